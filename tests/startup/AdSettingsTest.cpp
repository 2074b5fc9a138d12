// Where the ad unit identifiers come from.

#include <map>

#include "StartupFixture.h"
#include "config.h"
#include "engine/Log.h"

namespace boxing::testing {
namespace {

// Lookups go to a map instead of the real process environment, so variables set on the machine
// cannot change a result.
class AdSettingsTest : public ::testing::Test {
protected:
    // The lookup captures the fixture and reads the map at call time, so it must not outlive the
    // test.
    EnvironmentLookup environment()
    {
        return [this](const std::string& name) -> std::optional<std::string> {
            auto found = variables.find(name);
            if (found == variables.end()) return std::nullopt;
            return found->second;
        };
    }
    void writeFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
    AdSettings load()
    {
        // The assets path only serves to locate the file beside it, build/ads.json; the tests
        // never create that folder.
        return loadAdSettings(adSettingsFiles(documents.path(), build.path() / "assets"), log, environment());
    }

    std::map<std::string, std::string> variables;
    ScratchFolder documents{"startup"};
    ScratchFolder build{"startup"};
    engine::Logger log;
};

TEST_F(AdSettingsTest, WithNothingSetBothUnitsAreEmptyAndSaidSo)
{
    log.keepLines(true);
    const AdSettings settings = load();
    EXPECT_EQ(settings.adProvider, "admob");
    EXPECT_EQ(settings.bannerAppID, "");
    EXPECT_EQ(settings.interstitialAppID, "");
    // One line for each missing unit, and nothing else logged.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("bannerAppID"));
    EXPECT_TRUE(log.contains("interstitialAppID"));
}

TEST_F(AdSettingsTest, EnvironmentComesFirstThenTheDocumentsFileThenTheFileBesideTheAssets)
{
    log.keepLines(true);
    writeFile(build.path() / "ads.json", R"({"bannerAppID": "beside-banner", "interstitialAppID": "beside-full"})");
    EXPECT_EQ(load().bannerAppID, "beside-banner");
    EXPECT_EQ(load().interstitialAppID, "beside-full");

    // This file sets only the banner, which shows that sources are merged key by key: the
    // interstitial unit still comes from the file beside the assets.
    writeFile(documents.path() / "ads.json", R"({"bannerAppID": "documents-banner"})");
    EXPECT_EQ(load().bannerAppID, "documents-banner");
    EXPECT_EQ(load().interstitialAppID, "beside-full");

    variables["BOXING_INTERSTITIAL_AD_UNIT"] = "env-full";
    variables["BOXING_BANNER_AD_UNIT"] = "env-banner";
    EXPECT_EQ(load().bannerAppID, "env-banner");
    EXPECT_EQ(load().interstitialAppID, "env-full");
    // Covers all six loads above: as long as some source gives each unit, nothing is logged.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdSettingsTest, AnUnreadableSettingsFileIsLoggedAndSkipped)
{
    log.keepLines(true);
    writeFile(documents.path() / "ads.json", "{not json");
    // The 7 is not a string, so that unit stays empty and is logged as not set, while the banner
    // from the same file is still used.
    writeFile(build.path() / "ads.json", R"({"bannerAppID": "beside-banner", "interstitialAppID": 7})");
    const AdSettings settings = load();
    EXPECT_EQ(settings.bannerAppID, "beside-banner");
    EXPECT_EQ(settings.interstitialAppID, "");
    EXPECT_TRUE(log.contains("are not a JSON object"));
    EXPECT_TRUE(log.contains("No ad unit set for interstitialAppID"));
}

TEST_F(AdSettingsTest, StartUpHandsTheUnitsToTheAdService)
{
    ScratchFolder assets{"startup"};
    Launch run(documents.path(), assets.path());
    // Written after the launch object is built but before startUp, so the test passes only if
    // startUp is what reads the settings.
    writeFile(documents.path() / "ads.json", R"({"bannerAppID": "b-unit", "interstitialAppID": "i-unit"})");
    run.app.startUp();
    EXPECT_EQ(run.driver.engine().ads().adUnit(), "b-unit");
    EXPECT_TRUE(run.driver.engine().log().contains("ads: interstitial, unit i-unit"));
    EXPECT_EQ(run.app.adSettings().interstitialAppID, "i-unit");
}

}  // namespace
}  // namespace boxing::testing
