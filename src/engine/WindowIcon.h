#pragma once
// The window's icon: one square picture in the sizes desktops ask for, drawn by
// tools/assetgen into the asset folder as "windowicon16.png" to "windowicon256.png".

#include <array>
#include <string>

namespace engine {

inline constexpr std::array<int, 7> windowIconSizes{16, 24, 32, 48, 64, 128, 256};

inline std::string windowIconName(int size) { return "windowicon" + std::to_string(size) + ".png"; }

}  // namespace engine
