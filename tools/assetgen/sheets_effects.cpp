#include "Generators.h"

namespace assetgen {

void writeEffectSheets(AssetWriter& /*out*/) {}

}  // namespace assetgen
