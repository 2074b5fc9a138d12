/*
 * Picks the file on disk for each named image, preferring a suffixed variant when the image scale
 * is high enough and that variant exists, and drops repeats from a list.
 */
#include "engine/sdl/ImageFiles.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

namespace engine::sdl {

// With suffix "-big", "ui/a.png" becomes "ui/a-big.png". A dot before the last slash belongs to a
// directory, so "ui.d/icon" becomes "ui.d/icon-big".
std::string suffixedName(const std::string& file, const std::string& suffix) {
    const auto slash = file.find_last_of('/');
    const auto dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + suffix;
    return file.substr(0, dot) + suffix + file.substr(dot);
}

ImageFile chooseImageFile(const std::filesystem::path& assetDir, const std::string& file, double imageScale,
                          const std::string& suffix, double suffixScale) {
    if (!suffix.empty() && imageScale >= suffixScale) {
        std::error_code ec;
        std::filesystem::path doubled = assetDir / suffixedName(file, suffix);
        // With the error code a failed lookup gives false instead of throwing, and the plain file
        // is returned, without a check that it exists.
        if (std::filesystem::is_regular_file(doubled, ec)) return ImageFile{std::move(doubled), 2};
    }
    return ImageFile{assetDir / file, 1};
}

std::vector<ChosenImage> chooseImageFiles(const std::filesystem::path& assetDir, const std::vector<std::string>& files,
                                          double imageScale, const std::string& suffix, double suffixScale) {
    std::vector<ChosenImage> chosen;
    for (const std::string& file : files) {
        ImageFile image = chooseImageFile(assetDir, file, imageScale, suffix, suffixScale);
        // Compared by chosen path, not by name; the first name that led to a path is kept, in list
        // order.
        const bool seen = std::any_of(chosen.begin(), chosen.end(),
                                      [&image](const ChosenImage& c) { return c.file.path == image.path; });
        if (!seen) chosen.push_back(ChosenImage{file, std::move(image)});
    }
    return chosen;
}


}  // namespace engine::sdl
