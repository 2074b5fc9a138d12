// The tutorial's words agree with what its mock shows and with the first bouts: the numbers
// it quotes of the move icon on screen are that icon's, the example label tells the same
// move, and what it says of the actions and the specials holds in the bouts it leads to.

#include "../../tools/assetgen/TutorialPages.h"

#include "match/roster/BoutRoster.h"
#include "match/roster/FighterRecords.h"
#include "menus/MenuHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace arttest {
namespace {

namespace tutorial = assetgen::tutorial;
using tutorial::mockMove;

const tutorial::Page& page(int number) {
    static const auto pages = tutorial::pages();
    return pages.at(static_cast<std::size_t>(number - 1));
}

bool says(const std::string& words, const std::string& part) { return words.find(part) != std::string::npos; }

TEST(TutorialWords, TheMockMoveIsTheBoutSlotItsIconIsDrawnFrom) {
    const boxing::FighterSetup s = boxing::setupForBout(mockMove.bout);
    const int k = mockMove.slot;
    ASSERT_LE(k, s.enemyStats.Actions) << "the icon must be one that its bout shows";
    EXPECT_EQ(s.enemySpriteLabels.icon[k], mockMove.icon);
    EXPECT_EQ(s.enemyActionTypes[k], boxing::slotKinds::enemyattack);
    EXPECT_EQ(s.enemyAttackHealthDMG[k], 0);
    EXPECT_EQ(s.enemyAttackHealthDMG[boxing::highEntry(k)], 0) << "a body punch deals no health damage";
    EXPECT_EQ(s.enemyAttackStaminaDMG[k], mockMove.staminaDamage);
    EXPECT_EQ(s.enemyAttackStaminaDMG[boxing::highEntry(k)], mockMove.staminaDamage);
    EXPECT_EQ(s.enemyAttackStaminaRequired[k], mockMove.staminaNeeded);
}

TEST(TutorialWords, TheIconPagesQuoteTheMockMovesNumbers) {
    const std::string damage = std::to_string(mockMove.staminaDamage);
    const std::string needed = std::to_string(mockMove.staminaNeeded);
    // Page 6: the damage is the other fighter's stamina lost; the need is no cost (page 3
    // says the player's own moves never use stamina up).
    EXPECT_TRUE(says(page(6).body, "knocks " + damage + " off the other fighter's stamina")) << page(6).body;
    EXPECT_TRUE(says(page(6).body, "dark " + needed + " is the stamina it needs")) << page(6).body;
    EXPECT_TRUE(says(page(3).body, "never use it up")) << page(3).body;
    // Page 7's example label stands for the same move.
    const tutorial::ExampleLabel label = tutorial::exampleLabel();
    EXPECT_TRUE(says(label.line, damage + " STAMINA DAMAGE")) << label.line;
    EXPECT_TRUE(says(label.line, "NEEDS " + needed)) << label.line;
}

TEST(TutorialWords, SpecialsComeWithTheBoutPageElevenNames) {
    const int first = tutorial::firstBoutWithSpecials;
    for (int bout = boxing::firstBout; bout <= boxing::lastBout; ++bout) {
        const boxing::FighterSetup s = boxing::setupForBout(bout);
        if (bout < first) {
            EXPECT_EQ(s.playerStats.Specials, 0) << "bout " << bout << " comes before the specials";
        } else {
            EXPECT_GE(s.playerStats.Specials, 1) << "bout " << bout << " is said to give a special";
        }
        // "each special helps once a match"
        for (int r = 1; r <= s.playerStats.Specials; ++r) {
            EXPECT_EQ(s.playerSpecialNumberOfUses[r], "oncePerMatch") << "bout " << bout << " special " << r;
        }
    }
    EXPECT_TRUE(says(page(11).body, "SPECIAL stays empty until bout " + std::to_string(first))) << page(11).body;
    EXPECT_TRUE(says(page(11).body, "once a match")) << page(11).body;
}

TEST(TutorialWords, TheActionsPageTellsTheFirstBoutsActions) {
    for (int bout = boxing::firstBout; bout < tutorial::firstBoutWithSpecials; ++bout) {
        EXPECT_EQ(boxing::setupForBout(bout).playerStats.Actions, tutorial::firstBoutsActions) << "bout " << bout;
    }
    EXPECT_TRUE(says(page(5).body, "You have " + std::to_string(tutorial::firstBoutsActions) + " actions a round"))
        << page(5).body;
}

// The screen side: while pages 6 and 7 are up, the icon at the player's first row is the
// mock move whose numbers they quote, and no other move icon is in view.
class TutorialScreen : public boxing::testing::MenuHarness {
protected:
    void SetUp() override { openTutorial(); }
    void release() { turnTutorialPage(); }
};

TEST_F(TutorialScreen, PagesSixAndSevenStandBesideTheMoveTheyDescribe) {
    for (int k = 2; k <= 6; ++k) {
        release();
    }
    for (int number : {6, 7}) {
        SCOPED_TRACE("page " + std::to_string(number));
        ASSERT_TRUE(shown("tutorialPages" + std::to_string(number)));
        bool iconDrawn = false;
        for (const auto& thing : drawnFrame()) {
            if (thing.look == mockMove.icon) {
                iconDrawn = true;
                EXPECT_NEAR(thing.x, 23, 0.01);
                EXPECT_NEAR(thing.y, 93, 0.01);
            }
            EXPECT_NE(thing.look, "02e4ic.png") << "the crossed-out icon belongs to page 8";
        }
        EXPECT_TRUE(iconDrawn);
        if (number == 6) release();
    }
}

}  // namespace
}  // namespace arttest
