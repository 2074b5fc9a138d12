#include "Generators.h"

namespace assetgen {

// drawn by the art generators
void writeTutorialArt(AssetWriter& /*out*/) {}

}  // namespace assetgen
