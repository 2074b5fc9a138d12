#include "match/MatchEffects.h"

#include <algorithm>
#include <cstdio>

#include "atlases/Atlases.h"
#include "engine/Engine.h"
#include "game/GameState.h"
#include "match/Match.h"
#include "match/MatchImages.h"

namespace boxing {

namespace {

// Two-digit frame numbers: "defended01", "damagestar00".
std::string twoDigitName(const char* stem, int value)
{
    // Pads to two digits and never cuts a longer number: 5 gives "05", 12 gives "12", 100 gives
    // "100".
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return std::string(stem) + digits;
}

// The frame of a named frame of an effect sheet; frame 0 (nothing drawn) if the sheet lacks it.
engine::Look sheetFrame(const atlases::SheetInfo* info, const std::shared_ptr<engine::ImageSheet>& sheet,
                        const std::string& frameName)
{
    int frame = 0;
    // A null info is tested first, then an unknown name falls back through value_or, so both
    // misses end at frame 0.
    if (info) frame = info->getFrameIndex(frameName).value_or(0);
    return engine::Look::fromSheet(sheet, frame);
}

// Marker entries are null for rows without a reduction, so the test here spares each caller its
// own.
void setShown(const std::shared_ptr<engine::Image>& image, bool shown)
{
    if (image) image->isVisible = shown;
}

// The opponent sheets' knocked-out pose, the ko sequence's last frame.
constexpr int knockedOutFrame = 5;

// Where the knocked-out opponent comes to lie, in content units: centred across the ring
// (which is centred on the content), his lowest point on the canvas 318 units down. That is
// just above the bottom paper of the shortest screen (its top at B - 160, B = 480) and low
// enough that the tallest knocked-out pose (67 units) stays below the result panel there
// (its art ends at T + 249, T = 0); taller screens show more of the ring around the same spot.
constexpr double knockedOutLowestY = 318;

}  // namespace

// ---- Construction ------------------------------------------------------------------------

void MatchEffects::build()
{
    buildBackground();
    buildEnemySprite();
    match_.sounds.loadSounds();
    buildEnemyDefendedMarkers();
    buildPlayerDefendedMarkers();
    hidePlayerDefendedMarkers();
    buildGreyScreen();
}

const MatchEffects::FrameNames& MatchEffects::frameNames()
{
    static const FrameNames names = [] {
        FrameNames made;
        for (int v = 1; v <= largestMarkerValue; ++v) made.defended[v] = twoDigitName("defended", v);
        for (int v = 0; v <= largestStarAmount; ++v) {
            made.damageStar[static_cast<std::size_t>(v)] = twoDigitName("damagestar", v);
            made.plusStar[static_cast<std::size_t>(v)] = twoDigitName("plusstar", v);
        }
        return made;
    }();
    return names;
}

void MatchEffects::buildBackground()
{
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());
    auto& ring = match_.data.matchVars.background;
    // y grows downward, so the ring's centre lies 60 units above the content centre.
    ring = match_.context.engine.display().newImage(match_.scene.view(), ringImage(match_.context.state.champSelection),
                                                    e.cx, e.cy - 60);
    ring->name = "background";
    // The ring lies under everything else of the screen.
    ring->toBack();
}

void MatchEffects::buildEnemySprite()
{
    engine::Engine& engine = match_.context.engine;
    MatchData& d = match_.data;
    const MatchVars& mv = d.matchVars;
    const ScreenEdges e = screenEdges(engine.viewport());

    const atlases::SheetInfo* info = atlases::findAtlas(d.playerStats.animationFile);
    std::shared_ptr<engine::ImageSheet> sheet;
    if (info) {
        sheet = engine.display().newImageSheet(d.playerStats.fighterSprite, info->getSheet());
        enemySheet_ = sheet;
    } else {
        engine.log().warn("No opponent atlas \"" + d.playerStats.animationFile + "\": the opponent is not drawn");
    }

    // Frames of every opponent sheet: 1-5 ko, 6-15 punch, 16-19 punched, 20-23 stance.
    std::vector<engine::SequenceData> sequences{
        {"stance", {20, 21, 22, 23, 22, 21}, mv.stanceAnimationTimer, 0},
        {"ko", {16, 17, 18, 19, 1, 2, 3, 4, 5}, mv.KOAnimationTimer, 1},
        {"punch", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, mv.punchAnimationTimer, 1},
        {"punched", {16, 17, 18, 19, 18, 17, 16}, mv.punchedAnimationTimer, 1},
    };
    d.enemySprite = engine.display().newSprite(match_.scene.view(), sheet, std::move(sequences), e.cx - 45,
                                               engine::Viewport::contentHeight / 2);
    d.enemySprite->name = "enemySprite";
    d.enemySprite->setSequence("stance");
    d.enemySprite->play();
}

void MatchEffects::buildGreyScreen()
{
    // Black, 3000 units square on the content origin: it covers the screen whatever its shape.
    auto& grey = match_.data.greyScreen;
    grey = match_.context.engine.display().newRect(match_.scene.view(), 0, 0, 3000, 3000, engine::Color{0, 0, 0, 1});
    grey->name = "greyScreen";
    // Hidden through its opacity and not through isVisible, because the two fades below change
    // nothing but opacity.
    grey->alpha = 0;
}

// ---- The opponent's sprite ---------------------------------------------------------------

void MatchEffects::switchSequence(const std::string& sequenceName)
{
    auto& sprite = match_.data.enemySprite;
    if (!sprite || knockedOut_) return;  // a knocked-out opponent stays down
    // Set, play, then pause if needed: in this order the sprite under an open pause menu already
    // stands in the new sequence, and resumeEnemySprite only has to call play().
    sprite->setSequence(sequenceName);
    sprite->play();
    // While the pause menu is open the sprite stands still, whatever falls due.
    if (match_.data.matchFlags.pauseMenuActive) sprite->pause();
}

void MatchEffects::playStanceAnimation() { switchSequence("stance"); }

void MatchEffects::playPunchAnimation()
{
    // switchSequence would refuse the punch by itself; this test also keeps the punch sound silent
    // after a knockout.
    if (knockedOut_) return;
    switchSequence("punch");
    match_.sounds.playPunch();
}

void MatchEffects::playPunchedAnimation() { switchSequence("punched"); }

void MatchEffects::playKOAnimation()
{
    if (knockedOut_) return;
    switchSequence("ko");
    fallIntoTheRing();
    knockedOut_ = true;
}

void MatchEffects::fallIntoTheRing()
{
    // The poses are drawn for a fighter who stands at the front of the ring, his feet below
    // its edge, and falls where he stands: left of the ring and below it. Knocked back over
    // the sequence's time, he lands on the canvas instead.
    auto& sprite = match_.data.enemySprite;
    if (!sprite || !enemySheet_) return;
    const engine::Picture pose = enemySheet_->frame(knockedOutFrame);
    if (pose.storedSize.width <= 0) return;
    const double poseCentreX = pose.storedOffset.x + pose.storedSize.width / 2 - pose.drawnSize.width / 2;
    const double poseBottom = pose.storedOffset.y + pose.storedSize.height - pose.drawnSize.height / 2;
    engine::TweenTarget knockedBack;
    knockedBack.time = match_.data.matchVars.KOAnimationTimer;
    knockedBack.x = screenEdges(match_.context.engine.viewport()).cx - poseCentreX;
    knockedBack.y = knockedOutLowestY - poseBottom;
    const engine::TransitionId id = match_.data.matchVars.timerTransitionManager->addTransition(sprite, knockedBack);
    // Under the pause menu he stays where he is until it closes, as the sprite does.
    if (match_.data.matchFlags.pauseMenuActive) match_.context.engine.tweener().pause(id);
}

void MatchEffects::pauseEnemySprite()
{
    if (match_.data.enemySprite) match_.data.enemySprite->pause();
}

void MatchEffects::resumeEnemySprite()
{
    // No sequence is set here, so the one that was frozen goes on.
    if (match_.data.enemySprite) match_.data.enemySprite->play();
}

// ---- The opponent-turn banner ------------------------------------------------------------

void MatchEffects::showEnemyTurnLabel()
{
    engine::Engine& engine = match_.context.engine;
    MatchVars& mv = match_.data.matchVars;
    const ScreenEdges e = screenEdges(engine.viewport());

    auto banner = engine.display().newImage(match_.scene.view(), "enemyturn.png", e.cx, e.cy);
    banner->name = "displayEnemyTurnLabel";
    banner->alpha = 0;
    // Kept so that hideEnemyTurnLabel can reach it; a later banner takes over this entry.
    mv.displayEnemyTurnLabel = banner;

    engine::TweenTarget fadeIn;
    fadeIn.time = mv.roundNumberFadeInTime;
    fadeIn.alpha = 1;
    mv.timerTransitionManager->addTransition(banner, fadeIn);
    // Starting the fade-out one fade before the wait time makes it end exactly on the wait time.
    // With a fade of 500 and a wait of 2000, the banner is full at 500, starts fading at 1500 and
    // is gone at 2000. The callback holds its own pointer to the banner, so it fades this one even
    // if a newer one has been stored.
    mv.timerTransitionManager->addTimer(mv.roundNumberWaitTime - mv.roundNumberFadeInTime, [this, banner] {
        MatchVars& vars = match_.data.matchVars;
        engine::TweenTarget fadeOut;
        fadeOut.time = vars.roundNumberFadeInTime;
        fadeOut.alpha = 0;
        vars.timerTransitionManager->addTransition(banner, fadeOut);
    });
}

void MatchEffects::hideEnemyTurnLabel()
{
    // The pointer is null until the first banner is made. Hiding does not cancel the fades; they
    // run on unseen.
    if (auto& banner = match_.data.matchVars.displayEnemyTurnLabel) banner->isVisible = false;
}

// ---- Defended markers --------------------------------------------------------------------

std::shared_ptr<engine::Image> MatchEffects::newMarker(const std::string& markerName, int value, double x, double y)
{
    // A row without a reduction has no marker at all, so nothing can ever show one.
    if (value < 1) return nullptr;
    const MatchVars& mv = match_.data.matchVars;
    auto marker = match_.context.engine.display().newImage(
        match_.scene.view(), sheetFrame(mv.defendedSheetInfo, mv.defendedImageSheet, defendedFrameName(value)), x, y);
    marker->name = markerName;
    // The markers sit on the grids' rows: the opponent's keep to the right edge, the player's to the left.
    marker->anchor = x > match_.context.engine.viewport().contentCenterX() ? engine::anchors::topRight
                                                                          : engine::anchors::topLeft;
    marker->isVisible = false;
    return marker;
}

// Removing takes the image off the screen, and clearing the entry makes later show, hide and
// ordering calls skip it.
void MatchEffects::removeEnemyDefendedMarkers()
{
    for (auto& marker : match_.data.enemyDefendedMarkers) {
        if (marker) marker->removeSelf();
        marker = nullptr;
    }
}

// Overwrites the entries without removing images that are already there, so a rebuild has to call
// removeEnemyDefendedMarkers first. The player's version below does its own removal.
void MatchEffects::buildEnemyDefendedMarkers()
{
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());
    for (int k = 1; k <= rowCount; ++k) {
        // 104 units in from the edge is also the label column of MatchLayout, which puts the
        // marker on the opponent's label.
        d.enemyDefendedMarkers[k] =
            newMarker("enemyDefendedMarkers" + std::to_string(k), d.enemyDefendedMarkerValue[k], e.R - 104, rowY(e, k));
    }
}

void MatchEffects::buildPlayerDefendedMarkers()
{
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());
    // The entries need no clearing here: the next loop assigns rows 1 to rowCount, with null where
    // the value is below 1.
    for (auto& marker : d.playerDefendedMarkers) {
        if (marker) marker->removeSelf();
    }
    for (int k = 1; k <= rowCount; ++k) {
        d.playerDefendedMarkers[k] = newMarker("playerDefendedMarkers" + std::to_string(k),
                                               d.playerDefendedMarkerValue[k], e.L + 104, rowY(e, k));
    }
    // New markers start hidden, so those with a value are shown again here. A caller that wants
    // them hidden must hide them afterwards, as build() does.
    showPlayerDefendedMarkers();
}

// Leaves the values alone, so showPlayerDefendedMarkers can bring the same markers back.
void MatchEffects::hidePlayerDefendedMarkers()
{
    for (auto& marker : match_.data.playerDefendedMarkers) setShown(marker, false);
}

void MatchEffects::showPlayerDefendedMarkers()
{
    for (int k = 1; k <= rowCount; ++k) showPlayerDefendedMarker(k);
}

void MatchEffects::showPlayerDefendedMarker(int row)
{
    MatchData& d = match_.data;
    // The range test comes first, so a bad row never indexes the tables. With Attacks at 3, rows 4
    // and up stay hidden even if they carry a value.
    if (!RowTable::contains(row) || row > d.playerStats.Attacks) return;
    if (d.playerDefendedMarkerValue[row] > 0) setShown(d.playerDefendedMarkers[row], true);
}

void MatchEffects::showEnemyDefendedMarker(int slot)
{
    MatchData& d = match_.data;
    if (!RowTable::contains(slot)) return;
    // A positive marker value means an image was built for the slot, but the reduction must be
    // positive too. A slot whose reduction is 0 stays hidden although its image exists.
    if (d.matchVars.EnemyAttackDefReduction[slot] > 0 && d.enemyDefendedMarkerValue[slot] > 0) {
        setShown(d.enemyDefendedMarkers[slot], true);
    }
}

void MatchEffects::hideEnemyDefendedMarkers()
{
    for (auto& marker : match_.data.enemyDefendedMarkers) setShown(marker, false);
}

void MatchEffects::removeDefendedMarkers()
{
    removeEnemyDefendedMarkers();
    for (auto& marker : match_.data.playerDefendedMarkers) {
        if (marker) marker->removeSelf();
        marker = nullptr;
    }
}

// Only the drawing order changes. Visibility is left as it was, so bringing the markers forward
// again shows exactly those that were shown before.
void MatchEffects::sendDefendedMarkersToBack()
{
    for (auto& marker : match_.data.enemyDefendedMarkers) {
        if (marker) marker->toBack();
    }
    for (auto& marker : match_.data.playerDefendedMarkers) {
        if (marker) marker->toBack();
    }
}

// Raises the markers above everything on the screen at that moment; whatever must lie over them
// has to be raised after this call.
void MatchEffects::bringDefendedMarkersToFront()
{
    for (auto& marker : match_.data.enemyDefendedMarkers) {
        if (marker) marker->toFront();
    }
    for (auto& marker : match_.data.playerDefendedMarkers) {
        if (marker) marker->toFront();
    }
}

// ---- Stars -------------------------------------------------------------------------------

void MatchEffects::starAnimation(StarKind kind, const std::string& starName, int amount, double x, double y,
                                 double endY, engine::Anchor anchor)
{
    engine::Engine& engine = match_.context.engine;
    MatchVars& mv = match_.data.matchVars;
    const bool damage = kind == StarKind::Damage;
    // Amounts beyond the sheet (an opponent's cutman restoring more than 20) show its
    // largest star; the number itself is restored in full by the caller.
    const engine::Look look =
        damage ? sheetFrame(mv.damageStarsSheetInfo, mv.damageStarsImageSheet, damageStarFrameName(amount))
               : sheetFrame(mv.plusStarsSheetInfo, mv.plusStarsImageSheet, plusStarFrameName(amount));
    auto star = engine.display().newImage(match_.scene.view(), look, x, y);
    star->name = starName;
    star->anchor = anchor;

    const engine::Ms life = damage ? mv.damageStarTimer : mv.plusStarTimer;
    engine::TweenTarget drift;
    drift.time = life;
    drift.alpha = 0;
    drift.y = endY;
    const engine::TransitionId id = mv.timerTransitionManager->addTransition(star, drift);
    // A star made under the pause menu keeps still until the menu closes.
    if (match_.data.matchFlags.pauseMenuActive) engine.tweener().pause(id);
    // The star goes on time, paused or not; a plain timer of the screen, so it dies with it.
    match_.scene.timers().after(life, [star] { star->removeSelf(); });
}

void MatchEffects::starFrom(StarKind kind, StatusNumber number, int amount)
{
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());
    const MatchVars& mv = match_.data.matchVars;
    const double distance = kind == StarKind::Damage ? mv.damageStarDistance : mv.plusStarDistance;
    struct Place {
        const char* name;
        double x;
        bool opponent;  // the opponent's numbers are at the top, and their stars drift down
        engine::Edge horizontal;
    };
    const Place place = [&]() -> Place {
        switch (number) {
            case StatusNumber::EnemyHealth: return {"enemyHealth", e.L + 87, true, engine::Edge::Near};
            case StatusNumber::EnemyStamina: return {"enemyStamina", e.cx + 32, true, engine::Edge::None};
            case StatusNumber::PlayerHealth: return {"playerHealth", e.L + 87, false, engine::Edge::Near};
            case StatusNumber::PlayerStamina: return {"playerStamina", e.cx + 32, false, engine::Edge::None};
            case StatusNumber::PlayerActions: break;
        }
        return {"playerAction", e.R - 23, false, engine::Edge::Far};
    }();
    const double y = place.opponent ? e.T + 20 : e.B - 65;
    const double endY = place.opponent ? e.T + distance : e.B - 65 - distance;
    const std::string starName =
        std::string(place.name) + (kind == StarKind::Damage ? "DamageStar" : "PlusStar");
    const engine::Anchor anchor{place.horizontal, place.opponent ? engine::Edge::Near : engine::Edge::Far};
    starAnimation(kind, starName, amount, place.x, y, endY, anchor);
}

void MatchEffects::enemyHealthDamageStarAnimation(int amount, std::string_view part)
{
    // Only "body" selects the stamina number; any other part goes to the health number.
    starFrom(StarKind::Damage, part == "body" ? StatusNumber::EnemyStamina : StatusNumber::EnemyHealth, amount);
}

// The star for actions takes no amount and shows 1.
void MatchEffects::playerActionDamageStarAnimation() { starFrom(StarKind::Damage, StatusNumber::PlayerActions, 1); }

void MatchEffects::playerHealthDamageStarAnimation(int amount)
{
    starFrom(StarKind::Damage, StatusNumber::PlayerHealth, amount);
}

void MatchEffects::playerStaminaDamageStarAnimation(int amount)
{
    starFrom(StarKind::Damage, StatusNumber::PlayerStamina, amount);
}

void MatchEffects::enemyHealthPlusStarAnimation(int amount, std::string_view part)
{
    // The part is read as for the damage stars, so a restored amount appears on the number that
    // was raised.
    starFrom(StarKind::Plus, part == "body" ? StatusNumber::EnemyStamina : StatusNumber::EnemyHealth, amount);
}

void MatchEffects::playerActionPlusStarAnimation() { starFrom(StarKind::Plus, StatusNumber::PlayerActions, 1); }

void MatchEffects::playerHealthPlusStarAnimation(int amount)
{
    starFrom(StarKind::Plus, StatusNumber::PlayerHealth, amount);
}

void MatchEffects::playerStaminaPlusStarAnimation(int amount)
{
    starFrom(StarKind::Plus, StatusNumber::PlayerStamina, amount);
}

// ---- The grey overlay --------------------------------------------------------------------

void MatchEffects::fadeInGreyScreen(engine::Ms time, double opacity)
{
    auto& grey = match_.data.greyScreen;
    if (!grey) return;
    // Raised at each fade-in, because stars, banners and rebuilt markers made since would
    // otherwise lie above the overlay. Anything meant to stay above it has to be raised
    // afterwards.
    grey->toFront();
    engine::TweenTarget fade;
    fade.time = time;
    fade.alpha = opacity;
    // The overlay was created at 0, 0, so these targets hold it in place during the fade.
    fade.x = 0;
    fade.y = 0;
    // A plain transition: the pause it goes with does not stop it.
    match_.scene.transitions().to(grey, fade);
}

// The rectangle stays on the screen at opacity 0 instead of being removed, so the next fade-in can
// use it again.
void MatchEffects::fadeOutGreyScreen(engine::Ms time)
{
    auto& grey = match_.data.greyScreen;
    if (!grey) return;
    engine::TweenTarget fade;
    fade.time = time;
    fade.alpha = 0;
    fade.x = 0;
    fade.y = 0;
    match_.scene.transitions().to(grey, fade);
}

// ---- Frame names -------------------------------------------------------------------------

const std::string& MatchEffects::defendedFrameName(int value) const
{
    return frameNames().defended[std::clamp(value, 1, largestMarkerValue)];
}

const std::string& MatchEffects::damageStarFrameName(int amount) const
{
    return frameNames().damageStar[static_cast<std::size_t>(std::clamp(amount, 0, largestStarAmount))];
}

const std::string& MatchEffects::plusStarFrameName(int amount) const
{
    return frameNames().plusStar[static_cast<std::size_t>(std::clamp(amount, 0, largestStarAmount))];
}

}  // namespace boxing
