#pragma once
// The app's settings: how the 320x480 content area is shown, and the ad units.
//
// Display: the content area is 320 by 480 units in portrait, letterboxed onto the screen
// (one scale factor in both directions, the largest at which all of it fits), drawn at
// 60 frames per second; images with the "@2x" suffix are used from a scale factor of 1.5.
// The screen shows past the content area as far as the backdrops reach (the engine's
// Viewport::maxVisibleWidth by maxVisibleHeight, 384 by 720 units around the content
// centre: about 4:5 at the widest, 4:9 at the tallest; the art is drawn to that extent); a
// screen of a shape beyond that shows bars.
//
// Ads: the provider is "admob". The two ad unit identifiers are not part of the code;
// each is taken from the first of these that has it:
//   1. the environment variables BOXING_BANNER_AD_UNIT and BOXING_INTERSTITIAL_AD_UNIT;
//   2. "ads.json" in the documents folder, then "ads.json" beside the asset folder (in
//      its parent folder), a JSON object such as
//        {"bannerAppID": "...", "interstitialAppID": "..."}
//   3. otherwise it stays empty, and one log line says so.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Logger;
}

namespace boxing {

enum class Scaling { Letterbox };

struct DisplaySettings {
    int contentWidth = 320;
    int contentHeight = 480;
    Scaling scaling = Scaling::Letterbox;
    int framesPerSecond = 60;
    const char* imageSuffix = "@2x";
    double imageSuffixScale = 1.5;  // the "@2x" images are used from this scale factor on
};

inline constexpr DisplaySettings displaySettings{};

struct AdSettings {
    std::string adProvider = "admob";
    std::string bannerAppID;
    std::string interstitialAppID;
};

// The game's version ("1.0.0"), set by the build.
const char* gameVersion();

inline constexpr const char* bannerAdUnitVariable = "BOXING_BANNER_AD_UNIT";
inline constexpr const char* interstitialAdUnitVariable = "BOXING_INTERSTITIAL_AD_UNIT";
inline constexpr const char* adSettingsFileName = "ads.json";

// Looks up an environment variable; nothing when it is unset or empty.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> processEnvironment(const std::string& name);

// The ad settings files to look in, in order.
std::vector<std::filesystem::path> adSettingsFiles(const std::filesystem::path& documentsDir,
                                                   const std::filesystem::path& assetDir);

AdSettings loadAdSettings(const std::vector<std::filesystem::path>& settingsFiles, engine::Logger& log,
                          const EnvironmentLookup& environment = processEnvironment);

}  // namespace boxing
