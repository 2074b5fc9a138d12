#include "Generators.h"

namespace assetgen {

void writeOpponentSheet(AssetWriter& /*out*/, int /*number*/) {}

}  // namespace assetgen
