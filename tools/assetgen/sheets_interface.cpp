#include "Generators.h"

namespace assetgen {

void writeInterfaceSheet(AssetWriter& /*out*/) {}

}  // namespace assetgen
