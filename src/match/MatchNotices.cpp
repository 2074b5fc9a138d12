/*
 * Builds the pop-ups that can greet the player on entering a bout and decides which one, if any,
 * to reveal. Everything is created hidden, then the selected bout number picks either a hint image
 * or an entry of a table that pairs a persistent flag with a notice kind. The flag lives in the
 * shared game state, so it outlasts this object and keeps a notice from returning on a later
 * entry. Pressing OK only hides images; it changes no flag.
 */
#include "match/MatchNotices.h"

#include <string>

#include "engine/Engine.h"
#include "game/GameState.h"
#include "match/Match.h"
#include "progress/ProgressStore.h"

namespace boxing {

namespace {

constexpr int boutsPerGroup = 5;
constexpr int hintedBouts = 5;

// What each group of five bouts from bout 6 on announces, group 2 first.
enum class Notice { Attack, Special, Defend, Health, Stamina };

// The flag is a pointer to member, so one table row can both test and set its own field in
// whichever GlobalVars it is applied to.
struct GroupNotice {
    bool GlobalVars::*flag;
    Notice notice;
    const char* logLine;  // nullptr: the notice writes nothing
};

// Position is meaning here: entry 0 belongs to group 2, entry 10 to group 12. Inserting, removing
// or reordering a row shifts the bouts of those after it.
constexpr GroupNotice groupNotices[] = {
    {&GlobalVars::move6Unlocked, Notice::Attack, "newmove"},
    {&GlobalVars::move11Unlocked, Notice::Special, "new special"},
    {&GlobalVars::move16Unlocked, Notice::Defend, "new defend"},
    {&GlobalVars::move21Unlocked, Notice::Special, nullptr},
    {&GlobalVars::move26Unlocked, Notice::Health, nullptr},
    {&GlobalVars::move31Unlocked, Notice::Stamina, nullptr},
    {&GlobalVars::move36Unlocked, Notice::Special, nullptr},
    {&GlobalVars::move41Unlocked, Notice::Defend, nullptr},
    {&GlobalVars::move46Unlocked, Notice::Stamina, nullptr},
    {&GlobalVars::move51Unlocked, Notice::Health, nullptr},
    {&GlobalVars::move56Unlocked, Notice::Special, nullptr},
};

// The entry of groupNotices for bout b (6..60), or nullptr.
const GroupNotice* groupNoticeOf(int bout)
{
    // This check keeps the index below inside the table; zero and negative bouts also end here.
    if (bout <= hintedBouts || bout > boutCount) return nullptr;
    // Bout 6 gives 5 / 5 + 1 = 2 and so entry 0; bout 10 gives 9 / 5 + 1 = 2 as well, and bout 11
    // starts group 3.
    const int group = (bout - 1) / boutsPerGroup + 1;  // 2..12
    return &groupNotices[group - 2];
}

}  // namespace

void MatchNotices::build()
{
    buildObjects();
    showForBout(match_.context.state.levelSelect);
}

void MatchNotices::buildObjects()
{
    engine::Engine& engine = match_.context.engine;
    engine::DisplayFactory& display = engine.display();
    engine::Group& view = match_.scene.view();
    const ScreenEdges e = screenEdges(engine.viewport());

    const auto image = [&](const std::string& objectName, const std::string& file, double y) {
        auto object = display.newImage(view, file, e.cx, y);
        object->name = objectName;
        object->anchor = engine::anchors::top;
        object->isVisible = false;
        return object;
    };
    newMoveMenu = image("newMoveMenu", "newmovemenu.png", e.T + 170);
    // The press handler captures this object, which must therefore still exist whenever the button
    // can be pressed.
    newMoveOKButton = display.newButton(view, engine::Look::fromFile("okbutton.png"),
                                        engine::Look::fromFile("okbuttonpressed.png"), [this] { newMoveOK(); }, e.cx,
                                        e.T + 190);
    newMoveOKButton->name = "newMoveOK";
    newMoveOKButton->anchor = engine::anchors::top;
    newMoveOKButton->isVisible = false;
    newAttack = image("newAttack", "newattack.png", e.T + 145);
    newDefend = image("newDefend", "newdefend.png", e.T + 145);
    newSpecial = image("newSpecial", "newspecial.png", e.T + 145);
    newHealth = image("newHealth", "healthincrease.png", e.T + 145);
    newStamina = image("newStamina", "staminaincrease.png", e.T + 145);
    for (int k = 1; k <= hintedBouts; ++k) {
        hints[k] = image("hint" + std::to_string(k), "hint" + std::to_string(k) + ".png", e.T + 165);
    }
}

void MatchNotices::showForBout(int bout)
{
    // Bouts 1 to 5: their own hint, on every entry, without the panel.
    if (bout >= 1 && bout <= hintedBouts) {
        hints[bout]->isVisible = true;
        newMoveOKButton->isVisible = true;
        // The button was created before the hint images, so it is raised to stand in front of
        // them.
        newMoveOKButton->toFront();
        return;
    }

    const GroupNotice* group = groupNoticeOf(bout);
    if (!group) return;
    GlobalVars& vars = match_.context.state.globalVars;
    // A reference, not a copy: the assignment further down writes straight into the game state
    // that is then saved.
    bool& unlocked = vars.*(group->flag);
    if (unlocked) return;

    std::shared_ptr<engine::Image> notice;
    switch (group->notice) {
    case Notice::Attack: notice = newAttack; break;
    case Notice::Special: notice = newSpecial; break;
    case Notice::Defend: notice = newDefend; break;
    case Notice::Health: notice = newHealth; break;
    case Notice::Stamina: notice = newStamina; break;
    }
    if (group->logLine) match_.context.engine.log().line(group->logLine);
    notice->isVisible = true;
    newMoveOKButton->isVisible = true;
    newMoveMenu->isVisible = true;

    // A notice shows once: its flag is set now, whatever the bout's outcome, and saved at once.
    unlocked = true;
    match_.context.store.saveSettings();
}

void MatchNotices::newMoveOK()
{
    // Hides every candidate rather than tracking which one is up; the null tests let this run even
    // before the objects are built.
    for (const auto& object : {newMoveMenu, newAttack, newDefend, newSpecial, newHealth, newStamina}) {
        if (object) object->isVisible = false;
    }
    for (const auto& hint : hints) {
        if (hint) hint->isVisible = false;
    }
    if (newMoveOKButton) newMoveOKButton->isVisible = false;
}

}  // namespace boxing
