// Hints of the first five bouts and the notice of each later group, shown once.

#include "matchend/MatchEndFixture.h"

namespace boxing::testing {
namespace {

// Checks which notices the match screen shows when a bout is entered and when their unlock flags
// reach the saved record. Each test enters a bout through the fixture, then compares what is
// visible with an expected list. The application and its flags live for the whole of one test, so
// an earlier entry decides what a later one shows. Between bouts the tests go back to the main
// menu by way of the pause menu.
class NoticesTest : public MatchEndFixture {
protected:
    const std::vector<std::string> objects{"newMoveMenu", "newMoveOK", "newAttack", "newDefend", "newSpecial",
                                           "newHealth",   "newStamina", "hint1",    "hint2",     "hint3",
                                           "hint4",       "hint5"};
    // Returns the visible names in the order of the objects list, not in drawing order. Expected
    // lists must follow that order, since vectors compare element by element.
    std::vector<std::string> shownNotices()
    {
        std::vector<std::string> names;
        for (const auto& name : objects) {
            if (shown(name)) names.push_back(name);
        }
        return names;
    }
    void leaveMatch()
    {
        press("pauseButton");
        press("pauseExitButton");
        press("quitYesButton");
        ASSERT_EQ(scene(), "gui");
    }
};

TEST_F(NoticesTest, EachOfTheFirstFiveBoutsShowsItsHintOnEveryEntryWithoutSaving)
{
    for (int bout = 1; bout <= 5; ++bout) {
        SCOPED_TRACE(bout);
        for (int visit = 0; visit < 2; ++visit) {
            // Cleared on each visit, so the count below covers this entry alone.
            driver().clearWrites();
            enter(bout);
            const std::vector<std::string> expected{"newMoveOK", "hint" + std::to_string(bout)};
            EXPECT_EQ(shownNotices(), expected);
            EXPECT_EQ(writesOf("myTable.json"), 0);
            leaveMatch();
        }
    }
    enter(3);
    press("newMoveOK");
    EXPECT_TRUE(shownNotices().empty());
}

// Bouts share a flag in groups of five: 6 to 10 use move6Unlocked, 11 to 15 move11Unlocked, and so
// on. The flags set by earlier cases persist, so the order of the table matters.
TEST_F(NoticesTest, AGroupsNoticeShowsOnItsFirstEntryOnlyAndItsFlagIsSavedAtOnce)
{
    struct Case {
        int bout;
        // A pointer to member lets one loop body check a different flag for each case.
        bool GlobalVars::*flag;
        const char* key;
        const char* notice;
        const char* logLine;  // the console line the notice writes, if any
    };
    const Case cases[] = {
        {7, &GlobalVars::move6Unlocked, "move6Unlocked", "newAttack", "newmove"},
        {12, &GlobalVars::move11Unlocked, "move11Unlocked", "newSpecial", "new special"},
        {20, &GlobalVars::move16Unlocked, "move16Unlocked", "newDefend", "new defend"},
        {21, &GlobalVars::move21Unlocked, "move21Unlocked", "newSpecial", nullptr},
        {30, &GlobalVars::move26Unlocked, "move26Unlocked", "newHealth", nullptr},
        {31, &GlobalVars::move31Unlocked, "move31Unlocked", "newStamina", nullptr},
        {40, &GlobalVars::move36Unlocked, "move36Unlocked", "newSpecial", nullptr},
        {41, &GlobalVars::move41Unlocked, "move41Unlocked", "newDefend", nullptr},
        {50, &GlobalVars::move46Unlocked, "move46Unlocked", "newStamina", nullptr},
        {51, &GlobalVars::move51Unlocked, "move51Unlocked", "newHealth", nullptr},
        {60, &GlobalVars::move56Unlocked, "move56Unlocked", "newSpecial", nullptr},
    };
    // Counts all three known lines by exact match, so the line of a wrong notice is caught too.
    // Cases with a null logLine must yield 0.
    const auto noticeLines = [&] {
        int count = 0;
        for (const std::string& line : engine().log().lines()) {
            count += line == "newmove" || line == "new special" || line == "new defend" ? 1 : 0;
        }
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bout);
        driver().clearWrites();
        engine().log().clear();
        enter(c.bout);
        const std::vector<std::string> expected{"newMoveMenu", "newMoveOK", c.notice};
        EXPECT_EQ(noticeLines(), c.logLine ? 1 : 0);
        // The guard is needed because logCount takes a std::string, which must not be built from a
        // null pointer.
        if (c.logLine) {
            EXPECT_EQ(logCount(c.logLine), 1);
        }
        EXPECT_EQ(shownNotices(), expected);
        EXPECT_TRUE(state().globalVars.*c.flag);
        EXPECT_EQ(writesOf("myTable.json"), 1);
        EXPECT_EQ(driver().readSaved("myTable.json")[c.key], true) << "saved before OK is pressed";
        leaveMatch();

        // Any later entry into the group shows nothing.
        driver().clearWrites();
        engine().log().clear();
        // The bout before lies in a group already seen. From 7 it is 6, in the same group; from 21
        // it is 20, whose flag move16Unlocked was set by the preceding case.
        enter(c.bout - 1);
        EXPECT_TRUE(shownNotices().empty());
        EXPECT_EQ(writesOf("myTable.json"), 0);
        EXPECT_EQ(noticeLines(), 0);
        leaveMatch();
    }
}

TEST_F(NoticesTest, OnlyTheChosenBoutsGroupCountsAndOkHidesTheNotice)
{
    // Setting the flag in memory stands in for an earlier visit to the group of bout 21. Bout 26
    // is still locked and must keep its own notice.
    state().globalVars.move21Unlocked = true;
    enter(21);
    EXPECT_TRUE(shownNotices().empty());
    EXPECT_FALSE(state().globalVars.move26Unlocked);
    leaveMatch();

    enter(26);
    EXPECT_FALSE(shownNotices().empty());
    press("newMoveOK");
    EXPECT_TRUE(shownNotices().empty());
}

TEST_F(NoticesTest, TheMatchRunsOnUnderANoticeAndTheRoundBannerDrawsAboveIt)
{
    enter(6);
    advance(1000);
    ASSERT_TRUE(data().roundNumberImage);
    // Children are drawn in list order, so a higher index lies further in front.
    const auto& children = match().scene.view().children();
    const auto indexOf = [&](const std::string& name) {
        return std::find_if(children.begin(), children.end(), [&](const auto& o) { return o->name == name; }) -
               children.begin();
    };
    EXPECT_GT(indexOf("roundNumberImage"), indexOf("newMoveMenu"));
    // The banner came at 1000 ms and goes at 2700 ms. The player's turn then starts although OK
    // was never pressed.
    advance(1700);
    EXPECT_TRUE(data().matchFlags.actionButtonsActive);
    EXPECT_TRUE(shown("newAttack"));
}

}  // namespace
}  // namespace boxing::testing
