#include "Generators.h"

namespace assetgen {

// drawn by the art generators
void writeMenuArt(AssetWriter& /*out*/) {}

}  // namespace assetgen
