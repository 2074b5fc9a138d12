#include "Generators.h"

namespace assetgen {

// drawn by the art generators
void writeMatchArt(AssetWriter& /*out*/) {}

}  // namespace assetgen
