#include "Generators.h"

namespace assetgen {

// drawn by the art generators
void writeMoveArt(AssetWriter& /*out*/) {}

}  // namespace assetgen
