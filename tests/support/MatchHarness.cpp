/*
 * Drives a whole game without a window: the constructor launches the app on the headless driver,
 * enter() opens one bout, and the other methods tap controls by object name, advance the virtual
 * clock and read back texts, rows and sounds. The match is looked up from the current scene at
 * each call, so nothing here goes stale when the scene changes. Call enter() before data(), which
 * throws without a match, and before the times measured from entry.
 */
#include "support/MatchHarness.h"

#include <stdexcept>

#include "engine/Display.h"
#include "match/Match.h"
#include "match/MatchScreen.h"

namespace boxing::testing {

namespace {

// Leaves a plain pointer in keep while ownership moves to the caller. It runs while driver_ is
// being initialised, so random_ has to stay declared before driver_; otherwise its nullptr
// initialiser would run later and wipe the pointer.
std::unique_ptr<engine::RandomSource> makeRandom(engine::ScriptedRandom*& keep)
{
    auto random = std::make_unique<engine::ScriptedRandom>(engine::ScriptedRandom::WhenEmpty::Low);
    keep = random.get();
    return random;
}

// Bout 20 is local, 21 national and 41 world. Numbers below 1 also give local; refusing a bout is
// left to the scene.
std::string championshipOf(int bout)
{
    if (bout >= 41) return "world";
    if (bout >= 21) return "national";
    return "local";
}

constexpr engine::Ms step = 100;

}  // namespace

engine::headless::HeadlessOptions MatchHarness::options(const Settings& settings)
{
    engine::headless::HeadlessOptions o;
    o.assetDir = BOXING_ASSET_DIR;
    o.windowWidth = settings.windowWidth;
    o.windowHeight = settings.windowHeight;
    return o;
}

MatchHarness::MatchHarness() : MatchHarness(Settings{}) {}

MatchHarness::MatchHarness(Settings settings)
    : settings_(settings), driver_(options(settings), makeRandom(random_))
{
    app_ = std::make_unique<App>(driver_.engine());
    app_->startUp();
    driver_.engine().settle();
    // Set after start-up, so the launch itself runs with the loaded settings and these apply from
    // then on.
    state().globalVars.soundOn = settings_.soundOn;
    state().globalVars.musicOn = settings_.musicOn;
}

bool MatchHarness::enter(int bout)
{
    state().levelSelect = bout;
    state().champSelection = championshipOf(bout);
    engine().scenes().gotoScene("game", state().options);
    engine().settle();
    // Taken once the scene has settled and before a notice is dismissed; sinceEntry() counts from
    // here.
    enteredAt_ = now();
    if (match() == nullptr) return false;
    if (settings_.dismissNotices && shown("newMoveOK")) tap("newMoveOK");
    return true;
}

Match* MatchHarness::match()
{
    if (engine().scenes().currentName() != "game") return nullptr;
    auto* screen = dynamic_cast<MatchScreen*>(engine().scenes().current());
    return screen ? screen->match() : nullptr;
}

MatchData& MatchHarness::data()
{
    Match* m = match();
    if (m == nullptr) throw std::logic_error("no match is on screen");
    return m->data;
}

void MatchHarness::advanceToSinceEntry(engine::Ms ms)
{
    const engine::Ms due = enteredAt_ + ms;
    if (due > now()) advance(due - now());
}

bool MatchHarness::waitForPlayerTurn(engine::Ms limit)
{
    // Checks at 0, 100 and so on up to the limit itself, then advances once more before giving up:
    // a limit of 200 checks three times and leaves the clock 300 ms on.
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

std::string MatchHarness::text(const std::string& name)
{
    auto t = driver_.findAs<engine::Text>(name);
    return t ? t->text() : std::string("<no text " + name + ">");
}

int MatchHarness::number(const std::string& textName)
{
    auto t = driver_.findAs<engine::Text>(textName);
    if (!t) return -1;
    // Throws when the text does not begin with a number; -1 stands only for a text that is not
    // there.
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
    // Queued before the taps, so the roll is waiting when the move draws its number. Any target
    // other than "head" goes to the body.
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
    for (const auto& call : driver_.platform().audioCalls()) {
        if (call.op == "play" && call.file == file) times.push_back(call.time);
    }
    return times;
}

}  // namespace boxing::testing
