// The opponent's sprite, the stars, the defended markers and the match's sounds.

#include "matchend/MatchEndFixture.h"

#include "atlases/SheetInfo.h"
#include "match/MatchLayout.h"

namespace boxing::testing {
namespace {

// Adds lookups for pictures and rows to the match fixture. A test has to call enter() before it
// uses the helpers that read sheets, since those sheets come from the match's data.
class EffectsTest : public MatchEndFixture {
protected:
    // Worked out from the viewport on each call, so expected positions are relative to the
    // screen's edges and not fixed numbers.
    ScreenEdges edges() { return screenEdges(engine().viewport()); }

    // The result is empty when no such image is in the scene, which the tests use to check that a
    // star has gone.
    std::shared_ptr<engine::Image> image(const std::string& name) { return driver().findAs<engine::Image>(name); }

    // Whether an image shows the named frame of an effect sheet.
    static bool showsFrame(const engine::Image& image, const atlases::SheetInfo& info, const engine::ImageSheet& sheet,
                           const std::string& frameName)
    {
        // The name is turned into a frame index and then into that frame's rectangle on the sheet,
        // which must equal the rectangle the image shows. An unknown name gives false, so the
        // expectation fails without reading a frame.
        const auto k = info.getFrameIndex(frameName);
        if (!k) return false;
        const engine::Rect want = sheet.frame(*k).source;
        const engine::Rect got = image.picture().source;
        return want.x == got.x && want.y == got.y && want.width == got.width && want.height == got.height;
    }
    bool showsDamageStar(const engine::Image& star, const std::string& frameName)
    {
        return showsFrame(star, *data().matchVars.damageStarsSheetInfo, *data().matchVars.damageStarsImageSheet,
                          frameName);
    }
    bool showsPlusStar(const engine::Image& star, const std::string& frameName)
    {
        return showsFrame(star, *data().matchVars.plusStarsSheetInfo, *data().matchVars.plusStarsImageSheet,
                          frameName);
    }
    // Gives the visible rows of a numbered family in rising order, for example 1, 2 and 3 for
    // three attack labels.
    std::vector<int> shownRowsOf(const std::string& base)
    {
        std::vector<int> rows;
        for (int k = 1; k <= 6; ++k) {
            if (shown(base + std::to_string(k))) rows.push_back(k);
        }
        return rows;
    }
    bool showsMarker(const engine::Image& marker, const std::string& frameName)
    {
        return showsFrame(marker, *data().matchVars.defendedSheetInfo, *data().matchVars.defendedImageSheet,
                          frameName);
    }
};

TEST_F(EffectsTest, EntryBuildsTheRingFirstAndTheOpponentInStance)
{
    enter(25);
    const auto& children = match().scene.view().children();
    // front() needs a list that is not empty, so the test stops here if nothing was built.
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.front()->name, "background");
    const auto ring = image("background");
    ASSERT_TRUE(ring);
    EXPECT_DOUBLE_EQ(ring->x, edges().cx);
    EXPECT_DOUBLE_EQ(ring->y, edges().cy - 60);
    const auto& sprite = *data().enemySprite;
    EXPECT_EQ(sprite.sequence(), "stance");
    EXPECT_DOUBLE_EQ(sprite.x, edges().cx - 45);
    EXPECT_DOUBLE_EQ(sprite.y, 240);
    EXPECT_DOUBLE_EQ(data().greyScreen->alpha, 0);
    // The same seven sounds are played and released in the last two tests. Calls are recorded in
    // order, so front and back fix the first and the last sound loaded.
    EXPECT_EQ(audio("loadSound").size(), 7u);
    EXPECT_EQ(audio("loadSound").front().file, "defend.mp3");
    EXPECT_EQ(audio("loadSound").back().file, "punch.mp3");
}

// Each sequence is started directly and sampled once per frame, so both the order of the frames
// and their even spacing over the pass are checked.
TEST_F(EffectsTest, SequencesPlayTheirFramesAndNothingReplacesTheKnockout)
{
    enter(1);
    MatchEffects& effects = match().effects;
    const auto& sprite = *data().enemySprite;
    struct Case {
        void (MatchEffects::*play)();
        const char* name;
        std::vector<int> frames;
        // Time for one run through all the frames, equal to the matching animation timer in the
        // tuning constants.
        engine::Ms pass;
    };
    // The knockout has to stay last, because no sequence started after it would take effect.
    const Case cases[] = {
        {&MatchEffects::playPunchAnimation, "punch", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 600},
        {&MatchEffects::playPunchedAnimation, "punched", {16, 17, 18, 19, 18, 17, 16}, 500},
        {&MatchEffects::playStanceAnimation, "stance", {20, 21, 22, 23, 22, 21}, 1280},
        {&MatchEffects::playKOAnimation, "ko", {16, 17, 18, 19, 1, 2, 3, 4, 5}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (effects.*c.play)();
        EXPECT_EQ(sprite.sequence(), c.name);
        const auto n = static_cast<engine::Ms>(c.frames.size());
        std::vector<int> seen;
        engine::Ms at = 0;
        for (engine::Ms i = 0; i < n; ++i) {
            // Samples about 1 ms after each frame is due. With 7 frames in 500 the second is due
            // at about 71.4 and is read at about 72, so rounding cannot catch the frame before.
            const engine::Ms due = c.pass * i / n + 1;
            // advance() takes a step and not a point in time, so the time already passed is
            // subtracted.
            advance(due - at);
            at = due;
            seen.push_back(sprite.frame());
        }
        EXPECT_EQ(seen, c.frames);
        // Runs on to 1000 past the end of the pass. After the knockout, this wait is what shows
        // that its last frame is held.
        advance(c.pass - at + 1000);
    }
    // Knocked out: the last pose stays, whatever sequence is asked for after it.
    EXPECT_EQ(sprite.frame(), 5);
    effects.playStanceAnimation();
    effects.playPunchAnimation();
    effects.playPunchedAnimation();
    EXPECT_EQ(sprite.sequence(), "ko");
    EXPECT_EQ(sprite.frame(), 5);
}

TEST_F(EffectsTest, AHeadAttackShowsADamageStarThatSinksFadesAndGoes)
{
    enter(1);
    toPlayerTurn();
    clearAudio();
    // Row 3 does 1 and the reduction is 5, so the result stops at 0 and does not turn negative. A
    // star is still shown for it.
    data().matchVars.playerAttackDefReduction[3] = 5;  // more than the roll: a star of 0
    attack("head", 3);
    EXPECT_EQ(played("punch.mp3"), 1);
    auto star = image("enemyHealthDamageStar");
    ASSERT_TRUE(star);
    EXPECT_TRUE(showsDamageStar(*star, "damagestar00"));
    EXPECT_DOUBLE_EQ(star->x, edges().L + 87);
    EXPECT_DOUBLE_EQ(star->y, edges().T + 20);
    EXPECT_DOUBLE_EQ(star->alpha, 1);
    // An attack also costs one action, so a second star with a 1 appears by the player's action
    // count.
    auto actions = image("playerActionDamageStar");
    ASSERT_TRUE(actions);
    EXPECT_TRUE(showsDamageStar(*actions, "damagestar01"));
    EXPECT_DOUBLE_EQ(actions->x, edges().R - 23);
    EXPECT_DOUBLE_EQ(actions->y, edges().B - 65);

    // Half of the 2000 a star lives. The upper star moves from T + 20 to T + 75, so it is 27.5
    // lower at T + 47.5; the lower one rises 75 in all, so 37.5 by now.
    advance(1000);
    EXPECT_NEAR(star->y, edges().T + 47.5, 1e-9);
    EXPECT_NEAR(star->alpha, 0.5, 1e-9);
    EXPECT_NEAR(actions->y, edges().B - 65 - 37.5, 1e-9);
    // Together with the next step this pins the removal to 2000 exactly: still there at 1999, gone
    // at 2000.
    advance(999);
    EXPECT_TRUE(image("enemyHealthDamageStar"));
    advance(1);
    EXPECT_FALSE(image("enemyHealthDamageStar"));
    EXPECT_FALSE(image("playerActionDamageStar"));
    // The test's own pointer keeps the image alive after it has left the scene, so its state can
    // still be read.
    EXPECT_TRUE(star->isRemoved());
}

// The effects are called directly with chosen amounts, which reaches values that the blows of bout
// 1 would not give.
TEST_F(EffectsTest, StarsAtEveryNumberWithTheirFramesAndTheLargestForAmountsAbove20)
{
    enter(1);
    MatchEffects& effects = match().effects;
    const ScreenEdges e = edges();
    // The target word picks the number the star belongs to: "body" gives the stamina star and
    // "head" the health star.
    effects.enemyHealthDamageStarAnimation(7, "body");
    effects.playerHealthDamageStarAnimation(4);
    effects.playerStaminaDamageStarAnimation(20);
    // The frames expected here end at 20, so 24 must show plusstar20.
    effects.enemyHealthPlusStarAnimation(24, "head");
    effects.enemyHealthPlusStarAnimation(3, "body");
    effects.playerActionPlusStarAnimation();
    effects.playerHealthPlusStarAnimation(5);
    effects.playerStaminaPlusStarAnimation(0);

    struct Case {
        const char* name;
        // Selects the sheet to compare with: damage stars or plus stars.
        bool damage;
        const char* frame;
        double x;
        double y;
        double endY;
    };
    const Case cases[] = {
        {"enemyStaminaDamageStar", true, "damagestar07", e.cx + 32, e.T + 20, e.T + 75},
        {"playerHealthDamageStar", true, "damagestar04", e.L + 87, e.B - 65, e.B - 140},
        {"playerStaminaDamageStar", true, "damagestar20", e.cx + 32, e.B - 65, e.B - 140},
        {"enemyHealthPlusStar", false, "plusstar20", e.L + 87, e.T + 20, e.T + 75},
        {"enemyStaminaPlusStar", false, "plusstar03", e.cx + 32, e.T + 20, e.T + 75},
        {"playerActionPlusStar", false, "plusstar01", e.R - 23, e.B - 65, e.B - 140},
        {"playerHealthPlusStar", false, "plusstar05", e.L + 87, e.B - 65, e.B - 140},
        {"playerStaminaPlusStar", false, "plusstar00", e.cx + 32, e.B - 65, e.B - 140},
    };
    // Kept because the stars can no longer be found by name once they are removed.
    std::vector<std::shared_ptr<engine::Image>> stars;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto star = image(c.name);
        ASSERT_TRUE(star);
        EXPECT_TRUE(c.damage ? showsDamageStar(*star, c.frame) : showsPlusStar(*star, c.frame));
        EXPECT_DOUBLE_EQ(star->x, c.x);
        EXPECT_DOUBLE_EQ(star->y, c.y);
        stars.push_back(star);
    }
    // One millisecond before the end a star is at most 75 / 2000, about 0.04, short of its goal,
    // which the tolerance of 0.1 below covers.
    advance(1999);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(stars[i]->y, cases[i].endY, 0.1);
        EXPECT_DOUBLE_EQ(stars[i]->x, cases[i].x);
        EXPECT_FALSE(stars[i]->isRemoved());
    }
    advance(1);
    for (const auto& star : stars) EXPECT_TRUE(star->isRemoved());
}

TEST_F(EffectsTest, ACutmanRestoringMoreThan20ShowsTheLargestPlusStarAndRestoresItAll)
{
    enter(1);
    EnemyStats& enemy = data().enemyStats;
    enemy.cutman = true;
    enemy.startingHealth = 25;
    enemy.Health = 1;
    // Sets the round and calls the banner directly, so the restoring is tested without playing
    // round 1.
    state().roundCounter = 2;
    match().flow.showRoundNumber();
    // From 1 to 25 is 24 restored. The limit of 20 applies to the star's picture and not to the
    // health given back.
    EXPECT_EQ(enemy.Health, 25);
    auto star = image("enemyHealthPlusStar");
    ASSERT_TRUE(star);
    EXPECT_TRUE(showsPlusStar(*star, "plusstar20"));
    EXPECT_DOUBLE_EQ(star->x, edges().L + 87);
}

// Two clocks are told apart here: the pause menu stops a star's movement and fade, while its
// removal still comes 2000 after it was made.
TEST_F(EffectsTest, AStarMadeBeforeTheMenuStopsUnderItAndIsStillRemovedOnTime)
{
    enter(1);
    match().effects.playerHealthDamageStarAnimation(3);
    auto star = image("playerHealthDamageStar");
    advance(500);
    match().pause.pauseMatch();
    const double y = star->y;
    advance(1000);
    EXPECT_DOUBLE_EQ(star->y, y);
    // 500 of 2000 had passed when the menu opened, so a quarter of the fade is done, and it stays
    // at that.
    EXPECT_NEAR(star->alpha, 0.75, 1e-9);
    // A star made under the menu keeps still too.
    match().effects.playerStaminaDamageStarAnimation(2);
    auto late = image("playerStaminaDamageStar");
    // 500 + 1000 + 499 makes 1999 since the first star was made, so the next millisecond removes
    // it.
    advance(499);
    EXPECT_DOUBLE_EQ(late->alpha, 1);
    EXPECT_FALSE(star->isRemoved());
    advance(1);
    EXPECT_TRUE(star->isRemoved());
    // The second star was made 1500 after the first and has lived 500 by now; this completes its
    // own 2000.
    advance(1500);
    EXPECT_TRUE(late->isRemoved());
}

TEST_F(EffectsTest, PlayerMarkersShowTheirReductionOnShownAttackRowsOnly)
{
    enter(1);  // three attack rows
    auto& d = data();
    // The braces list rows 1 to 6: row 2 is reduced by 3 and row 4 by 7.
    d.playerDefendedMarkerValue = RowTable{0, 3, 0, 7, 0, 0};
    match().effects.buildPlayerDefendedMarkers();
    EXPECT_FALSE(driver().find("playerDefendedMarkers1")) << "a row without a reduction has no marker";
    auto marker = image("playerDefendedMarkers2");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(shown("playerDefendedMarkers2"));
    EXPECT_TRUE(showsMarker(*marker, "defended03"));
    EXPECT_DOUBLE_EQ(marker->x, edges().L + 104);
    EXPECT_DOUBLE_EQ(marker->y, rowY(edges(), 2));
    EXPECT_FALSE(shown("playerDefendedMarkers4")) << "row 4 is beyond the bout's three attacks";

    match().effects.hidePlayerDefendedMarkers();
    EXPECT_FALSE(shown("playerDefendedMarkers2"));
    // The marker built for row 2 still exists, so its value has to be checked again when it is
    // shown, whether all rows or this one alone are asked for.
    d.playerDefendedMarkerValue[2] = 0;
    match().effects.showPlayerDefendedMarkers();
    match().effects.showPlayerDefendedMarker(2);
    EXPECT_FALSE(shown("playerDefendedMarkers2")) << "a marker whose value went back to 0 shows again";

    // Rebuilding replaces the six markers.
    const std::size_t count = match().scene.view().numChildren();
    match().effects.buildPlayerDefendedMarkers();
    // Row 2 now has no reduction, so its marker is not built again and the scene has one child
    // fewer. Old markers left behind would keep the count from falling.
    EXPECT_EQ(match().scene.view().numChildren(), count - 1);
}

// The marker's whole life is followed: made by the defend, kept to one slot, and gone by the
// player's next turn.
TEST_F(EffectsTest, APlayerDefendMarksTheOpponentsSlotUntilTheNextRoundBanner)
{
    enter(1);
    toPlayerTurn();
    clearAudio();
    // The order counts: the button opens the defend list, the row picks the defend, and the arrow
    // picks the opponent's slot it is used against.
    press("defendButton");
    press("playerRowButtons1");
    press("enemyRowArrows1");
    EXPECT_EQ(played("defend.mp3"), 1);
    auto marker = image("enemyDefendedMarkers1");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(shown("enemyDefendedMarkers1"));
    EXPECT_TRUE(showsMarker(*marker, "defended02"));
    EXPECT_DOUBLE_EQ(marker->x, edges().R - 104);
    EXPECT_DOUBLE_EQ(marker->y, rowY(edges(), 1));
    for (int k = 2; k <= 6; ++k) EXPECT_FALSE(shown("enemyDefendedMarkers" + std::to_string(k)));

    endPlayerTurnWithBodyBlows();
    // The opponent plays two actions at 3000 and 6000, the next banner comes at 9000, and the
    // player's turn starts 1700 after it.
    advance(3 * 3000 + 1700);  // the next player turn: the reduction has ended
    EXPECT_FALSE(shown("enemyDefendedMarkers1"));
}

TEST_F(EffectsTest, ADefendThatReducesNothingShowsNoMarkerOnEitherSide)
{
    enter(14);  // after its jab it defends three times
    toPlayerTurn();
    // The player's defend rolls 0: the slot carries no reduction and no marker.
    data().matchVars.playerDefendDMGLo[1] = 0;
    // With both ends of the range at 0 the roll can only be 0.
    data().matchVars.playerDefendDMGHi[1] = 0;
    press("defendButton");
    press("playerRowButtons1");
    press("enemyRowArrows1");
    EXPECT_EQ(data().matchVars.EnemyAttackDefReduction[1], 0);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(shown("enemyDefendedMarkers" + std::to_string(k))) << k;

    // The opponent's defends roll 0 too: no player marker when they land, nor with the
    // attack list in the next turn.
    for (int slot = 2; slot <= 4; ++slot) {
        data().enemyDefendDMG[slot] = 0;
        // Each slot has two entries six places apart, so slot 2 clears [2] and [8]; both must be 0
        // for the roll to be 0.
        data().enemyDefendDMG[slot + 6] = 0;
    }
    while (data().playerStats.Actions >= 1) attack("head", 4);  // its stamina stays whole
    // Starts the opponent's turn, from which the times below are counted.
    advance(0);
    // The jab plays at 3000 and the first defend at 6000; the extra 1005 goes past the point where
    // its marker would appear.
    advance(6000 + 1005);  // its first defend has landed and would show its marker now
    // Without a visible attack list, the missing markers below would prove nothing.
    EXPECT_FALSE(shownRowsOf("playerAttackLabels").empty()) << "the defend found no attack row";
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(shown("playerDefendedMarkers" + std::to_string(k))) << k;
    // Now 13005 into the turn, which is 1005 after the third defend at 12000.
    advance(6000);  // and the third
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(shown("playerDefendedMarkers" + std::to_string(k))) << k;
    // Four actions put the next banner at 5 x 3000 and the player's turn 1700 later, at 16700; the
    // 13005 already passed is taken off.
    advance(15000 + 1700 - 13005);  // four actions: the player's next turn
    // The attack button does nothing before the turn is live, so the last check would pass without
    // testing anything.
    ASSERT_TRUE(data().matchFlags.actionButtonsActive);
    press("attackButton");
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(shown("playerDefendedMarkers" + std::to_string(k))) << k;
}

TEST_F(EffectsTest, TheOpponentTurnBannerFadesInAndOutOnTheManagersTime)
{
    enter(1);
    match().effects.hideEnemyTurnLabel();  // before any banner: nothing happens
    match().effects.showEnemyTurnLabel();
    auto banner = image("displayEnemyTurnLabel");
    ASSERT_TRUE(banner);
    EXPECT_DOUBLE_EQ(banner->x, edges().cx);
    EXPECT_DOUBLE_EQ(banner->y, edges().cy);
    EXPECT_DOUBLE_EQ(banner->alpha, 0);
    advance(200);
    EXPECT_DOUBLE_EQ(banner->alpha, 1);
    // The banner fades in over 200, stays for 1300 and fades out over 200. This is 1600 after its
    // start, the middle of the fade out.
    advance(1300 + 100);
    EXPECT_NEAR(banner->alpha, 0.5, 1e-9);
    // Called in the middle of the fade, so the label has to vanish at once and not wait for the
    // fade to end.
    match().effects.hideEnemyTurnLabel();
    EXPECT_FALSE(shown("displayEnemyTurnLabel"));
}

TEST_F(EffectsTest, DisposeAudioStopsTheMatchChannelsOnlyAndReleasesOnce)
{
    enter(1);
    clearAudio();
    match().sounds.disposeAudio();
    // The second call must change nothing: the counts below are those of a single release, with
    // two stops, seven disposals and one log line.
    match().sounds.disposeAudio();
    const auto stops = audio("stop");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].channel, 1);
    EXPECT_EQ(stops[1].channel, 3);
    EXPECT_EQ(audio("dispose").size(), 7u);
    EXPECT_EQ(logCount("dispose audio"), 1);
    // One sound from each of the two channels is tried after the release; both calls must pass
    // quietly.
    match().sounds.playPunch();
    match().sounds.playWin();
    EXPECT_TRUE(audio("play").empty()) << "a released sound played";
}

TEST_F(EffectsTest, EverySoundPlaysOnItsChannelWhileSoundIsOn)
{
    enter(1);
    clearAudio();
    MatchSounds& sounds = match().sounds;
    struct Case {
        void (MatchSounds::*play)();
        const char* file;
        int channel;
    };
    // The order matters, because the recorded plays are compared with this table by position. The
    // punch alone uses channel 3, the other six share channel 1.
    const Case cases[] = {
        {&MatchSounds::playWin, "win.mp3", 1},           {&MatchSounds::playLose, "lose.mp3", 1},
        {&MatchSounds::playPowerUp, "powerup.mp3", 1},   {&MatchSounds::playDefend, "defend.mp3", 1},
        {&MatchSounds::playRoundBell, "roundbell.mp3", 1}, {&MatchSounds::playFailBeep, "failbeep.mp3", 1},
        {&MatchSounds::playPunch, "punch.mp3", 3},
    };
    for (const Case& c : cases) (sounds.*c.play)();
    const auto plays = audio("play");
    ASSERT_EQ(plays.size(), 7u);
    for (std::size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].file, cases[i].file);
        EXPECT_EQ(plays[i].channel, cases[i].channel);
        EXPECT_EQ(plays[i].loops, 0);
    }
    // The flag is read when a sound is asked for, so switching it off during a match silences all
    // seven and the count stays at 7.
    data().matchFlags.soundActive = false;
    for (const Case& c : cases) (sounds.*c.play)();
    EXPECT_EQ(audio("play").size(), 7u);
}

}  // namespace
}  // namespace boxing::testing
