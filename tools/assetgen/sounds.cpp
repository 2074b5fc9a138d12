#include "Generators.h"

namespace assetgen {

void writeSounds(AssetWriter& /*out*/) {}

}  // namespace assetgen
