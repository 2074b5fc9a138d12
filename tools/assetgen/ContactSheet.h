#pragma once
// One big picture with a thumbnail of every base-size image, to look the art over at once.

#include <string>
#include <vector>

namespace assetgen {

// `names` are files below assetDir; "@2x" variants and sounds are left out.
void writeContactSheet(const std::string& assetDir, const std::vector<std::string>& names, const std::string& path);

}  // namespace assetgen
