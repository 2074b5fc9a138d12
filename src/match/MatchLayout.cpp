/*
 * Places the fixed objects of the match screen and rewrites its five status numbers. Positions are
 * measured from the screen edges found by screenEdges, and rowY gives the shared height of a grid
 * row, so both sides and the effects drawn over them line up. The build steps store what they make
 * in MatchData, where the rest of the match shows, hides or changes it, and buttons pass their
 * releases on to MoveLists. Later objects are drawn over earlier ones, so the order of the build
 * steps is also the stacking order. The interface sheet and both fighters' stats must be in
 * MatchData before build runs.
 */
#include "match/MatchLayout.h"

#include <string>

#include "atlases/SheetInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/Match.h"

namespace boxing {

namespace {

constexpr double numberFontSize = 17;
// Row 1 of both grids lies this far below the top edge; each row is this far below the last.
constexpr double firstRowOffset = 93;
// Row k is thus 93 + 42 * (k - 1) below the top edge: row 1 at 93, row 3 at 93 + 84 = 177.
constexpr double rowSpacing = 42;

// Columns of the grids: the player's from the left edge, the opponent's from the right.
constexpr double iconInset = 23;
constexpr double rowButtonInset = 98;
// MatchEffects puts its defended markers at the same 104 from either side edge, written there as a
// plain number, so a change here has to be made there too or the markers leave the labels.
constexpr double labelInset = 104;

std::string numbered(const std::string& base, int k) { return base + std::to_string(k); }

}  // namespace

// L and T are the visible screen's corner in content units and need not be 0, which is why R and B
// add the actual size to them. With T = -44 and an actual height of 568, B is 524. The centre
// comes from the content area instead and does not depend on these sums.
ScreenEdges screenEdges(const engine::Viewport& viewport)
{
    ScreenEdges e;
    e.L = viewport.screenOriginX();
    e.T = viewport.screenOriginY();
    e.R = e.L + viewport.actualContentWidth();
    e.B = e.T + viewport.actualContentHeight();
    e.cx = viewport.contentCenterX();
    e.cy = viewport.contentCenterY();
    return e;
}

// Rows count from 1, as the row tables do; k = 0 would give a height one spacing above the first
// row. The defended markers call this as well, so moving a row moves its marker with it.
double rowY(const ScreenEdges& edges, int k) { return edges.T + firstRowOffset + rowSpacing * (k - 1); }

// Looks a frame up by name in the interface sheet. If the sheet's table is null or lacks the name,
// the screen is still built: a warning goes to the log and frame 0 stands in, the same fallback
// the effect sheets use, though those do not log it.
engine::Look MatchLayout::uiFrame(std::string_view frameName) const
{
    const MatchData& d = match_.data;
    const std::optional<int> index = d.sheetInfo ? d.sheetInfo->getFrameIndex(frameName) : std::nullopt;
    if (!index) {
        match_.context.engine.log().warn("Interface frame \"" + std::string(frameName) + "\" is missing");
        return engine::Look::fromSheet(d.uiImageSheet, 0);
    }
    return engine::Look::fromSheet(d.uiImageSheet, *index);
}

void MatchLayout::build()
{
    engine::DisplayFactory& display = match_.context.engine.display();
    engine::Group& view = match_.scene.view();
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());

    // Each object's anchor names the screen edges its position is measured from: this one is
    // placed from T and anchored to the top, the star banner from R and T and anchored top right.
    // Change the two together, or the object no longer keeps to the edge it was placed by.
    d.topPaperBackground = display.newImage(view, "sprites/papertop.jpg", e.cx, e.T - 69);
    d.topPaperBackground->name = "topPaperBackground";
    d.topPaperBackground->anchor = engine::anchors::top;
    d.bottomPaperBackground = display.newImage(view, "sprites/paperbottom.jpg", e.cx, e.B - 30);
    d.bottomPaperBackground->name = "bottomPaperBackground";
    d.bottomPaperBackground->anchor = engine::anchors::bottom;
    d.starBanner = display.newImage(view, uiFrame("starbanner"), e.R - 355, e.T + 54);
    d.starBanner->name = "starBanner";
    d.starBanner->anchor = engine::anchors::topRight;
    d.blueBanner = display.newImage(view, uiFrame("bluebanner"), e.cx, e.B - 150);
    d.blueBanner->name = "blueBanner";
    d.blueBanner->anchor = engine::anchors::bottom;

    // These four steps come after the papers and banners so that their objects lie above them.
    buildStatusRows();
    buildActionButtons();
    buildTarget();
    buildGrids();
}

// Builds the player's row at the bottom with three numbers and the opponent's at the top with two,
// since no action count is shown for the opponent. Only the number objects are kept in MatchData,
// because the show methods rewrite them later; labels and stars stay as built.
void MatchLayout::buildStatusRows()
{
    engine::DisplayFactory& display = match_.context.engine.display();
    engine::Group& view = match_.scene.view();
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());

    // One entry of a status row: its label, its star and the number drawn over the star.
    auto entry = [&](const std::string& objectName, engine::Anchor anchor, std::string_view labelFrame,
                     double labelX, std::string_view starFrame, double starX, double y, int value) {
        auto label = display.newImage(view, uiFrame(labelFrame), labelX, y);
        label->name = objectName + "Label";
        label->anchor = anchor;
        auto star = display.newImage(view, uiFrame(starFrame), starX, y);
        star->name = objectName + "Star";
        star->anchor = anchor;
        // The number shares the star's position and is made after it, so it is drawn on top.
        auto text = display.newText(view, engine::shortNumber(value), starX, y, numberFontSize);
        text->name = objectName + "Text";
        text->anchor = anchor;
        return text;
    };

    // MatchEffects::starFrom repeats these places (B - 65, T + 20, L + 87, cx + 32 and R - 23) to
    // start its damage and plus stars at the numbers. Moving a number here means moving its star
    // there.
    const double playerY = e.B - 65;
    d.playerHealthText = entry("playerHealth", engine::anchors::bottomLeft, "healthlabel", e.L + 50, "bluestar1", e.L + 87, playerY,
                               d.playerStats.Health);
    d.playerStaminaText = entry("playerStamina", engine::anchors::bottom, "staminalabel", e.cx - 5, "bluestar2", e.cx + 32, playerY,
                                d.playerStats.Stamina);
    d.playerActionsText = entry("playerActions", engine::anchors::bottomRight, "actionslabel", e.R - 60, "bluestar3", e.R - 23, playerY,
                                d.playerStats.Actions);

    const double enemyY = e.T + 20;
    d.enemyHealthText = entry("enemyHealth", engine::anchors::topLeft, "healthlabel", e.L + 50, "bluestar2", e.L + 87, enemyY,
                              d.enemyStats.Health);
    d.enemyStaminaText = entry("enemyStamina", engine::anchors::top, "staminalabel", e.cx - 5, "bluestar3", e.cx + 32, enemyY,
                               d.enemyStats.Stamina);
}

void MatchLayout::buildActionButtons()
{
    engine::DisplayFactory& display = match_.context.engine.display();
    engine::Group& view = match_.scene.view();
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());
    const double y = e.B - 116;

    // The kind supplies every name: "attack" gives the frames "attackbutton" and
    // "attackbuttonpressed" and the objects "attackButton" and "attackButtonGrey". The two
    // reference parameters are the MatchData fields that receive the button and its grey cover.
    auto button = [&](const std::string& kind, double x, engine::Anchor anchor, void (MoveLists::*handler)(),
                      std::shared_ptr<engine::Button>& object, std::shared_ptr<engine::Image>& grey) {
        // The handler is captured by value because the callback runs long after this function has
        // returned; a reference to the parameter would dangle by then.
        object = display.newButton(view, uiFrame(kind + "button"), uiFrame(kind + "buttonpressed"),
                                   [this, handler] { (match_.lists.*handler)(); }, x, y);
        object->name = kind + "Button";
        object->anchor = anchor;
        // The grey ticket sits exactly over the button, made after it so that it covers it, and
        // stays hidden until the button is to look disabled.
        grey = display.newImage(view, uiFrame("greyticket"), x, y);
        grey->name = kind + "ButtonGrey";
        grey->anchor = anchor;
        grey->isVisible = false;
    };
    button("attack", e.L + 60, engine::anchors::bottomLeft, &MoveLists::attackButtonRelease, d.attackButton, d.attackButtonGrey);
    button("defend", e.cx, engine::anchors::bottom, &MoveLists::defendButtonRelease, d.defendButton, d.defendButtonGrey);
    button("special", e.R - 60, engine::anchors::bottomRight, &MoveLists::specialButtonRelease, d.specialButton, d.specialButtonGrey);
}

// Builds the head-or-body choice completely hidden, so opening it later only needs the objects
// made visible. Heights are all measured from the top edge: the head button at T + 150 and the
// body button at T + 234 lie either side of the picture's centre at T + 200.
void MatchLayout::buildTarget()
{
    engine::DisplayFactory& display = match_.context.engine.display();
    engine::Group& view = match_.scene.view();
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());

    auto image = [&](const char* objectName, std::string_view frame, double x, double y) {
        auto object = display.newImage(view, uiFrame(frame), x, y);
        object->name = objectName;
        object->anchor = engine::anchors::top;
        object->isVisible = false;
        return object;
    };
    auto button = [&](const char* objectName, std::string_view frame, double x, double y,
                      void (MoveLists::*handler)()) {
        auto object = display.newButton(view, uiFrame(frame), uiFrame(std::string(frame) + "pressed"),
                                        [this, handler] { (match_.lists.*handler)(); }, x, y);
        object->name = objectName;
        object->anchor = engine::anchors::top;
        object->isVisible = false;
        return object;
    };
    // The background and the picture share one centre, so the background has to be made first; the
    // texts and buttons follow and lie over both.
    d.targetBackground = image("targetBackground", "bodyheadtargetbackground", e.cx, e.T + 200);
    d.targetPicture = image("targetPicture", "bodyheadtarget", e.cx, e.T + 200);
    d.bodyShotText = image("bodyShotText", "bodyshottext", e.cx - 6, e.T + 300);
    d.headShotText = image("headShotText", "headshottext", e.cx - 10, e.T + 100);
    d.headButton = button("headButton", "headbutton", e.cx, e.T + 150, &MoveLists::headButtonRelease);
    d.bodyButton = button("bodyButton", "bodybutton", e.cx, e.T + 234, &MoveLists::bodyButtonRelease);
    d.targetCrossButton = button("targetCrossButton", "crossbutton", e.cx + 85, e.T + 90, &MoveLists::cancelTarget);
}

void MatchLayout::buildGrids()
{
    engine::DisplayFactory& display = match_.context.engine.display();
    engine::Group& view = match_.scene.view();
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());

    // The opponent's column keeps to the right edge, the player's to the left, both below the top.
    auto image = [&](const std::string& objectName, const std::string& file, double x, double y) {
        auto object = display.newImage(view, file, x, y);
        object->name = objectName;
        // The side follows from the position, so callers pass no anchor: R - 23 lies right of the
        // centre and keeps to the right edge, L + 23 to the left. This holds while the insets are
        // smaller than half the screen's width.
        object->anchor = x > e.cx ? engine::anchors::topRight : engine::anchors::topLeft;
        object->isVisible = false;
        return object;
    };

    // The opponent's icons and labels, then the crosses of both sides.
    for (int k = 1; k <= rowCount; ++k) {
        d.enemyIcons[k] = image(numbered("enemyIcons", k), d.enemySpriteLabels.icon[k], e.R - iconInset, rowY(e, k));
        d.enemyLabels[k] =
            image(numbered("enemyLabels", k), d.enemySpriteLabels.label[k], e.R - labelInset, rowY(e, k));
    }
    for (int k = 1; k <= rowCount; ++k) {
        // The opponent's crosses use the icons' own position and are made after them, so a shown
        // cross lies over its icon.
        d.enemyCrosses[k] = image(numbered("enemyCrosses", k), "iconcross.png", e.R - iconInset, rowY(e, k));
    }
    for (int k = 1; k <= rowCount; ++k) {
        d.playerCrosses[k] = image(numbered("playerCrosses", k), "iconcross.png", e.L + iconInset, rowY(e, k));
    }

    // The opponent's arrows, then the player's row buttons.
    for (int k = 1; k <= rowCount; ++k) {
        // k is captured by value, so each arrow reports its own row; the loop variable is gone by
        // the time an arrow is released. The player's row buttons below do the same.
        auto arrow = display.newButton(view, engine::Look::fromFile("rightarrow.png"),
                                       engine::Look::fromFile("rightarrowpressed.png"),
                                       [this, k] { match_.lists.enemyRowRelease(k); }, e.R - rowButtonInset,
                                       rowY(e, k));
        arrow->name = numbered("enemyRowArrows", k);
        arrow->anchor = engine::anchors::topRight;
        arrow->isVisible = false;
        d.enemyRowArrows[k] = arrow;
    }
    for (int k = 1; k <= rowCount; ++k) {
        auto rowButton = display.newButton(view, engine::Look::fromFile("leftbutton.png"),
                                           engine::Look::fromFile("leftbuttonpressed.png"),
                                           [this, k] { match_.lists.playerRowRelease(k); }, e.L + rowButtonInset,
                                           rowY(e, k));
        rowButton->name = numbered("playerRowButtons", k);
        rowButton->anchor = engine::anchors::topLeft;
        rowButton->isVisible = false;
        d.playerRowButtons[k] = rowButton;
    }

    // The player's lists: attack labels and icons, defend icons and labels, special icons
    // and labels.
    const PlayerStats& p = d.playerStats;
    // The attack, defend and special lists all use these two columns and the same rows. Everything
    // starts hidden, and two lists shown together would overlap, so one must be hidden before
    // another is shown.
    const double iconX = e.L + iconInset;
    const double labelX = e.L + labelInset;
    for (int k = 1; k <= rowCount; ++k) {
        d.playerAttackLabels[k] = image(numbered("playerAttackLabels", k), p.attackLabel[k], labelX, rowY(e, k));
        d.playerAttackIcons[k] = image(numbered("playerAttackIcons", k), p.attackIcon[k], iconX, rowY(e, k));
    }
    for (int k = 1; k <= rowCount; ++k) {
        d.playerDefendIcons[k] = image(numbered("playerDefendIcons", k), p.defendIcon[k], iconX, rowY(e, k));
        d.playerDefendLabels[k] = image(numbered("playerDefendLabels", k), p.defendLabel[k], labelX, rowY(e, k));
    }
    for (int k = 1; k <= rowCount; ++k) {
        d.playerSpecialIcons[k] = image(numbered("playerSpecialIcons", k), p.specialIcon[k], iconX, rowY(e, k));
        d.playerSpecialLabels[k] =
            image(numbered("playerSpecialLabels", k), p.specialLabel[k], labelX, rowY(e, k));
    }
}

// Not called by build, so the caller chooses when the overlays enter the stack: they cover the
// opponent's labels and icons only if those exist already. They use the same insets and rows, and
// start hidden. Each call makes a fresh set and nothing here removes an earlier one, so call it
// once for a screen.
void MatchLayout::buildGreyedOverlays()
{
    engine::DisplayFactory& display = match_.context.engine.display();
    engine::Group& view = match_.scene.view();
    MatchData& d = match_.data;
    const ScreenEdges e = screenEdges(match_.context.engine.viewport());
    for (int k = 1; k <= rowCount; ++k) {
        d.enemyGreyedLabels[k] = display.newImage(view, "greyedlabel.png", e.R - labelInset, rowY(e, k));
        d.enemyGreyedLabels[k]->name = numbered("enemyGreyedLabels", k);
        d.enemyGreyedLabels[k]->anchor = engine::anchors::topRight;
        d.enemyGreyedLabels[k]->isVisible = false;
    }
    for (int k = 1; k <= rowCount; ++k) {
        d.enemyGreyedIcons[k] = display.newImage(view, "greyedicon.png", e.R - iconInset, rowY(e, k));
        d.enemyGreyedIcons[k]->name = numbered("enemyGreyedIcons", k);
        d.enemyGreyedIcons[k]->anchor = engine::anchors::topRight;
        d.enemyGreyedIcons[k]->isVisible = false;
    }
}

namespace {

void setNumber(const std::shared_ptr<engine::Text>& text, int value)
{
    // Before the status rows are built the pointer is null and the call does nothing; the build
    // reads the current stats itself, so no value is lost. shortNumber is also what the build
    // uses, so a number keeps one format throughout.
    if (text) text->setText(engine::shortNumber(value));
}

}  // namespace

// The show methods copy the stat as it stands at the call and do not watch it, so change the stat
// first and call the matching method afterwards; otherwise the screen keeps the old number.
void MatchLayout::showPlayerHealth() { setNumber(match_.data.playerHealthText, match_.data.playerStats.Health); }
void MatchLayout::showPlayerStamina() { setNumber(match_.data.playerStaminaText, match_.data.playerStats.Stamina); }
void MatchLayout::showPlayerActions() { setNumber(match_.data.playerActionsText, match_.data.playerStats.Actions); }
void MatchLayout::showEnemyHealth() { setNumber(match_.data.enemyHealthText, match_.data.enemyStats.Health); }
void MatchLayout::showEnemyStamina() { setNumber(match_.data.enemyStaminaText, match_.data.enemyStats.Stamina); }

}  // namespace boxing
