#include "match/roster/RosterImages.h"

#include "match/roster/BoutRoster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace boxing {
namespace {

std::set<std::string> imagesOf(const FighterSetup& s)
{
    std::set<std::string> names;
    const PlayerStats& p = s.playerStats;
    for (const RowTexts* texts : {&p.attackLabel, &p.attackIcon, &p.defendLabel, &p.defendIcon, &p.specialLabel,
                                  &p.specialIcon, &s.enemySpriteLabels.icon, &s.enemySpriteLabels.label}) {
        names.insert(texts->begin(), texts->end());
    }
    if (!p.fighterSprite.empty()) {
        names.insert(p.fighterSprite);
    }
    return names;
}

TEST(RosterImages, EveryNameOfEveryBoutAndOfTheDefaultsOnceInOrder)
{
    const std::vector<std::string> names = rosterImageNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());

    std::set<std::string> expected = imagesOf(FighterSetup::defaults());
    for (int bout = firstBout; bout <= lastBout; ++bout) {
        const std::set<std::string> ofBout = imagesOf(setupForBout(bout));
        expected.insert(ofBout.begin(), ofBout.end());
    }
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);

    // Names that only hidden rows, hidden slots or the defaults carry are in it too.
    for (const char* name : {"dummyplayerspecialicon.png", "dummyplayerattackicon.png", "dummyenemyicon.png",
                             "02e4ic.png", "02e4la.png", "atkIcon1c.png", "fighter01.png", "fighter30.png"}) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    }
}

// The asset build lists every file it writes in manifest.txt, one per line: the name
// relative to the asset folder first, then anything else (its size). Every image the
// roster names must be among them.
TEST(RosterImages, EveryNameIsAnAssetTheBuildMakes)
{
    const std::filesystem::path manifestPath = std::filesystem::path(BOXING_ASSET_DIR) / "manifest.txt";
    std::ifstream manifest(manifestPath);
    if (!manifest) {
        GTEST_SKIP() << "no asset manifest at " << manifestPath;
    }
    std::set<std::string> assets;
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream fields(line);
        std::string name;
        if (fields >> name) {
            assets.insert(name);
        }
    }
    for (const std::string& name : rosterImageNames()) {
        EXPECT_TRUE(assets.contains(name)) << name << " is not made by the asset build";
    }
}

}  // namespace
}  // namespace boxing
