/*
 * Plays a bout by tapping the game's controls by object name and reading back what the display or
 * the match data shows. enter comes first: it brings up the match and sets the time that
 * advanceToSinceEntry counts from. The two waits poll the game between small clock steps, and
 * attack, defend and special each turn one move into its series of taps.
 */
#include "support/MatchHarness.h"

#include <stdexcept>

#include "engine/Display.h"
#include "match/Match.h"
#include "match/MatchScreen.h"

namespace boxing::testing {

namespace {

constexpr engine::Ms step = 100;

}  // namespace

testkit::HeadlessGame::Options MatchHarness::options(const Settings& settings, engine::ScriptedRandom** random)
{
    testkit::HeadlessGame::Options o;
    o.assets = BOXING_ASSET_DIR;
    o.windowWidth = settings.windowWidth;
    o.windowHeight = settings.windowHeight;
    o.random = testkit::scriptedRandom(engine::ScriptedRandom::WhenEmpty::Low, random);
    return o;
}

MatchHarness::MatchHarness() : MatchHarness(Settings{}) {}

// random_ must stay declared before game_: options writes the pointer into it while game_ is being
// built, and a later null initialiser would wipe that out.
MatchHarness::MatchHarness(Settings settings)
    : settings_(settings), game_(options(settings, &random_))
{
    state().globalVars.soundOn = settings_.soundOn;
    state().globalVars.musicOn = settings_.musicOn;
}

bool MatchHarness::enter(int bout)
{
    const bool entered = game_.enterBout(bout, settings_.dismissNotices);
    enteredAt_ = now();
    return entered;
}

Match* MatchHarness::match() { return game_.match(); }

MatchData& MatchHarness::data()
{
    Match* m = match();
    if (m == nullptr) throw std::logic_error("no match is on screen");
    return m->data;
}

void MatchHarness::advanceToSinceEntry(engine::Ms ms)
{
    // Entered at 5000, an ms of 2700 gives 7700: at 7000 the clock moves on 700, at 8000 not at
    // all.
    const engine::Ms due = enteredAt_ + ms;
    if (due > now()) advance(due - now());
}

bool MatchHarness::waitForPlayerTurn(engine::Ms limit)
{
    // The match is looked at before each step, so a limit of 0 still looks once. A wait that runs
    // out at 40000 has moved the clock 40100 ms.
    for (engine::Ms waited = 0; waited <= limit; waited += step) {
        Match* m = match();
        if (m == nullptr) return false;
        if (m->data.matchFlags.actionButtonsActive) return true;
        advance(step);
    }
    return false;
}

bool MatchHarness::waitForResult(engine::Ms limit)
{
    for (engine::Ms waited = 0; waited <= limit; waited += step) {
        if (match() == nullptr) return false;
        if (shown("wonMatchOK") || shown("endOfMatchNoButton")) return true;
        advance(step);
    }
    return false;
}

std::string MatchHarness::text(const std::string& name) { return game_.text(name); }

int MatchHarness::number(const std::string& textName)
{
    auto t = driver().findAs<engine::Text>(textName);
    if (!t) return -1;
    // stoi reads the leading number and throws when there is none, so a text that is not a number
    // does not come back as -1.
    return std::stoi(t->text());
}

std::vector<int> MatchHarness::shownRows(const std::string& base)
{
    std::vector<int> rows;
    for (int k = 1; k <= 6; ++k) {
        if (shown(base + std::to_string(k))) rows.push_back(k);
    }
    return rows;
}

void MatchHarness::attack(int row, std::string_view target, std::optional<int> roll)
{
    // Queued before the taps, so the roll is already there when the move draws its number.
    if (roll) random().push(*roll);
    tap("attackButton");
    tap("playerRowButtons" + std::to_string(row));
    tap(target == "head" ? "headButton" : "bodyButton");
}

void MatchHarness::defend(int row, int slot, std::optional<int> roll)
{
    if (roll) random().push(*roll);
    tap("defendButton");
    tap("playerRowButtons" + std::to_string(row));
    tap("enemyRowArrows" + std::to_string(slot));
}

void MatchHarness::special(int row)
{
    tap("specialButton");
    tap("playerRowButtons" + std::to_string(row));
}

std::vector<engine::Ms> MatchHarness::playsOf(const std::string& file)
{
    std::vector<engine::Ms> times;
    for (const auto& call : driver().platform().audioCalls()) {
        if (call.op == "play" && call.file == file) times.push_back(call.time);
    }
    return times;
}

}  // namespace boxing::testing
