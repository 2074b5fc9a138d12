/*
 * Finds the two ad unit identifiers, looking in the environment first and then in a list of JSON
 * files, and returns the version string set by the build. loadAdSettings runs the same search once
 * per identifier, so the two may come from different sources. adSettingsFiles builds the list, and
 * its order is the order of preference. A missing or malformed file only makes the search move on
 * to the next one.
 */
#include "config.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace boxing {

namespace {

// The identifier under `key` in a settings file, if the file exists, is JSON and has a
// non-empty string there. A file that is there but unreadable is logged.
std::optional<std::string> adUnitFromFile(const std::filesystem::path& file, const std::string& key,
                                          engine::Logger& log)
{
    // With an error_code the check does not throw, so a path that cannot be examined counts as
    // absent.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file);
    // The last argument turns parse exceptions off: malformed or empty text gives a discarded
    // value, which the next test catches.
    const auto settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        log.warn("Ad settings \"" + file.string() + "\" are not a JSON object; ignored");
        return std::nullopt;
    }
    const auto found = settings.find(key);
    if (found == settings.end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
    return found->get<std::string>();
}

std::string adUnit(const std::string& key, const char* variable,
                   const std::vector<std::filesystem::path>& settingsFiles, engine::Logger& log,
                   const EnvironmentLookup& environment)
{
    if (auto value = environment(variable)) return *value;
    for (const auto& file : settingsFiles) {
        if (auto value = adUnitFromFile(file, key, log)) return *value;
    }
    log.line(std::string("No ad unit set for ") + key + " (set " + variable + " or \"" + adSettingsFileName +
             "\"); it stays empty");
    return {};
}

}  // namespace

const char* gameVersion() { return BOXING_VERSION; }

std::optional<std::string> processEnvironment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    // An empty variable counts as unset; otherwise adUnit would accept the empty string and never
    // reach the files.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::vector<std::filesystem::path> adSettingsFiles(const std::filesystem::path& documentsDir,
                                                   const std::filesystem::path& assetDir)
{
    std::vector<std::filesystem::path> files;
    if (!documentsDir.empty()) files.push_back(documentsDir / adSettingsFileName);
    if (!assetDir.empty()) {
        auto folder = assetDir;
        if (!folder.has_filename()) folder = folder.parent_path();  // "assets/" names the folder too
        // With "/data/assets" or "/data/assets/" this gives "/data/ads.json"; a bare "assets" has
        // no parent and gives the relative path "ads.json".
        files.push_back(folder.parent_path() / adSettingsFileName);
    }
    return files;
}

AdSettings loadAdSettings(const std::vector<std::filesystem::path>& settingsFiles, engine::Logger& log,
                          const EnvironmentLookup& environment)
{
    AdSettings settings;
    settings.bannerAppID = adUnit("bannerAppID", bannerAdUnitVariable, settingsFiles, log, environment);
    settings.interstitialAppID =
        adUnit("interstitialAppID", interstitialAdUnitVariable, settingsFiles, log, environment);
    return settings;
}

}  // namespace boxing
