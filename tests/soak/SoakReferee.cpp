/*
 * Watches a soak run from outside and reports, as plain sentences, each rule of the game it finds
 * broken. After a step, check compares the saved files, the tables in memory, the stage, the
 * timers and the texts on screen with each other and with what earlier checks remembered. Its
 * memory has three spans: the whole run (saved records, results seen), one launch (list positions,
 * current scene) and one visit to a match (starting tables, result, snapshots). After a relaunch
 * checkRelaunch must run in place of check, because it compares the old launch's memory before
 * replacing it.
 */
#include "soak/SoakReferee.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>

#include "engine/Scene.h"
#include "match/Match.h"
#include "match/MatchScreen.h"

namespace boxing::soak {

namespace fs = std::filesystem;

// The order matters: tablesOf fills its snapshots by position in this list, and checkStillness
// picks the tables that must not move under the pause menu by index. A new entry in the middle
// would shift those indices.
const std::array<SavedTableFile, 10> savedTableFiles{{
    {"myLevelTable.json", &GameState::globalLevelsCompleted},
    {"winTable.json", &GameState::globalMatchWins},
    {"lossTable.json", &GameState::globalMatchLosses},
    {"totalRoundsTable.json", &GameState::globalRoundsPlayed},
    {"healthDamageDealtTable.json", &GameState::globalHealthDamgeDealt},
    {"healthDamageReceivedTable.json", &GameState::globalHealthDamgeReceived},
    {"staminaDamageDealtTable.json", &GameState::globalStaminaDamgeDealt},
    {"staminaDamageReceivedTable.json", &GameState::globalStaminaDamgeReceived},
    {"globalMatchMovesTable.json", &GameState::globalMatchMoves},
    {"roundTable.json", &GameState::globalMatchRounds},
}};

namespace {

// Ties a key of the settings file to the flag it stores, through a pointer to member, so one loop
// can check the file's shape, the memory and a relaunch.
struct Switch {
    const char* name;
    bool GlobalVars::*flag;
    bool savedAtOnce;  // the belt flags reach the file only with the next save
};

// The length of this list is also the number of keys the settings file must have. The message in
// settingsShapeProblem spells out 16 and has to change along with it.
constexpr Switch switches[] = {
    {"soundOn", &GlobalVars::soundOn, true},
    {"musicOn", &GlobalVars::musicOn, true},
    {"localBeltWon", &GlobalVars::localBeltWon, false},
    {"nationalBeltWon", &GlobalVars::nationalBeltWon, false},
    {"worldBeltWon", &GlobalVars::worldBeltWon, false},
    {"move6Unlocked", &GlobalVars::move6Unlocked, true},
    {"move11Unlocked", &GlobalVars::move11Unlocked, true},
    {"move16Unlocked", &GlobalVars::move16Unlocked, true},
    {"move21Unlocked", &GlobalVars::move21Unlocked, true},
    {"move26Unlocked", &GlobalVars::move26Unlocked, true},
    {"move31Unlocked", &GlobalVars::move31Unlocked, true},
    {"move36Unlocked", &GlobalVars::move36Unlocked, true},
    {"move41Unlocked", &GlobalVars::move41Unlocked, true},
    {"move46Unlocked", &GlobalVars::move46Unlocked, true},
    {"move51Unlocked", &GlobalVars::move51Unlocked, true},
    {"move56Unlocked", &GlobalVars::move56Unlocked, true},
};

// The 0LL start makes the addition run in long long; a plain 0 would add up in int.
long long sum(const BoutTable& table) { return std::accumulate(table.begin(), table.end(), 0LL); }

std::string nameOf(const engine::DisplayObject& object) { return object.name.empty() ? "<unnamed>" : object.name; }

// Climbs the parent links from the object. An object that was taken off the stage but is still
// owned by someone ends at a null parent and gives false, which is how checkScenes tells "on the
// stage" from "still alive".
bool onStage(const engine::DisplayObject& object, const engine::Group& layer)
{
    for (const engine::Group* p = object.parent(); p != nullptr; p = p->parent()) {
        if (p == &layer) return true;
    }
    return false;
}

// Gathers groups as well as their contents. The pointers are weak so that the referee's own list
// does not keep the objects alive; shared ones would make every left screen look like a leak.
void collectAll(const engine::Group& group, std::vector<std::weak_ptr<engine::DisplayObject>>& out)
{
    for (const auto& child : group.children()) {
        out.push_back(child);
        if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) collectAll(*inner, out);
    }
}

// Walks a layer: removed objects and broken parent links are faults; counts what could draw.
void walk(const engine::Group& group, bool visible, int& drawable, std::vector<std::string>& out)
{
    for (const auto& child : group.children()) {
        if (child->isRemoved()) out.push_back("removed object '" + nameOf(*child) + "' is still on the stage");
        if (child->parent() != &group) out.push_back("object '" + nameOf(*child) + "' has a wrong parent");
        // An object shows only if each group above it shows too, so the flag is handed down
        // through the recursion.
        const bool shows = visible && child->isVisible;
        if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) {
            walk(*inner, shows, drawable, out);
        } else if (shows) {
            // Groups are not counted, only the objects inside them.
            ++drawable;
        }
    }
}

// On failure the result is empty and problem holds the end of a sentence, which the caller puts
// after the file name.
std::optional<nlohmann::json> readJson(const fs::path& file, std::string& problem)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "is missing";
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // The last argument turns exceptions off: broken text gives a discarded value, which is tested
    // next, and does not end the soak.
    auto parsed = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (parsed.is_discarded()) {
        problem = "is not valid JSON: '" + buffer.str().substr(0, 80) + "'";
        return std::nullopt;
    }
    return parsed;
}

// Bout 1 is element 0 of the JSON array. Both at() and get() throw on a wrong shape, so this may
// be used only on a record that has passed tableShapeProblem.
int entryOf(const nlohmann::json& table, int bout) { return table.at(static_cast<std::size_t>(bout - 1)).get<int>(); }

}  // namespace

// Returns an empty string when the shape is right. The right number of keys together with every
// expected name being present also rules out unknown keys.
std::string settingsShapeProblem(const nlohmann::json& saved)
{
    if (!saved.is_object()) return std::string("is a JSON ") + saved.type_name() + ", not an object";
    if (saved.size() != std::size(switches)) return "has " + std::to_string(saved.size()) + " keys, not 16";
    for (const Switch& s : switches) {
        // Must come before the type test, since at() throws for a key that is not there.
        if (!saved.contains(s.name)) return std::string("lacks \"") + s.name + "\"";
        if (!saved.at(s.name).is_boolean()) return std::string("\"") + s.name + "\" is not a boolean";
    }
    return {};
}

// Like settingsShapeProblem, gives an empty string for a good record. With completionMarks the
// entries are flags, so 2 is a fault there but a fair count in the other tables.
std::string tableShapeProblem(const nlohmann::json& saved, bool completionMarks)
{
    if (!saved.is_array()) return std::string("is a JSON ") + saved.type_name() + ", not an array";
    if (saved.size() != 60) return "has " + std::to_string(saved.size()) + " entries, not 60";
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const auto& entry = saved[i];
        const std::string where = "entry " + std::to_string(i + 1) + " (" + entry.dump() + ")";
        // A number written as 3.0 is refused as well, because the JSON library reads it as
        // floating point.
        if (!entry.is_number_integer()) return where + " is not a whole number";
        const auto value = entry.get<long long>();
        if (value < 0) return where + " is negative";
        if (completionMarks && value > 1) return where + " is neither 0 nor 1";
    }
    return {};
}

// Takes a snapshot of the ten tables; position i belongs to savedTableFiles[i]. Later changes to
// the game state do not reach it, which is what makes the comparisons between steps possible.
SoakReferee::Tables SoakReferee::tablesOf(const GameState& state)
{
    Tables tables{};
    for (std::size_t i = 0; i < savedTableFiles.size(); ++i) tables[i] = state.*(savedTableFiles[i].table);
    return tables;
}

// The first reading fills disk_ as the starting point, and what it finds wrong is dropped.
// takeLaunch has to come first: it sets writesSeen_ to 0, while checkSavedFiles moves it past the
// writes already made. The win and loss sums are the base for checkResults, so results from before
// the soak are not counted as unseen.
SoakReferee::SoakReferee(SoakSession& session)
{
    std::vector<std::string> ignored;
    takeLaunch(session);
    checkSavedFiles(session, true, ignored);
    winsAtStart_ = sum(session.state().globalMatchWins);
    lossesAtStart_ = sum(session.state().globalMatchLosses);
}

// Forgets what belongs to one launch. The positions in the write, history and sound lists go back
// to 0 so that the new launch's lists are read from their beginning. disk_, winsSeen_, lossesSeen_
// and the starting sums are left alone, as they span the whole run.
void SoakReferee::takeLaunch(SoakSession& session)
{
    tally_.launches = session.launches();
    memory_ = tablesOf(session.state());
    writesSeen_ = 0;
    historySeen_ = 0;
    scene_ = nullptr;
    sceneName_.clear();
    inMatch_ = false;
    visitResultShown_ = false;
    afterResult_.reset();
    underPause_.reset();
    audioSeen_ = 0;
    viewObjects_.clear();
    view_.reset();
}

// The order of the checks matters. Files come first because checkTables compares memory with
// disk_. checkScenes comes before checkResults because it starts a match visit and takes its base
// values, and checkResults before checkStillness because it sets visitResultShown_. rememberView
// runs after checkScenes, which still needs the objects of the previous step's screen.
std::vector<std::string> SoakReferee::check(SoakSession& session, bool onlyTimePassed)
{
    std::vector<std::string> out;
    ++tally_.steps;
    checkSavedFiles(session, false, out);
    checkTables(session, out);
    checkScenes(session, out);
    checkResults(session, out);
    checkTimers(session, out);
    checkStage(session, out);
    checkScreens(session, out);
    checkStillness(session, onlyTimePassed, out);
    rememberView(session);
    // Set at the very end: if the next step enters a match, startVisit begins at this position, so
    // sounds loaded during that same step belong to the visit.
    audioSeen_ = session.driver().platform().audioCalls().size();
    return out;
}

// Compares the new launch with what was remembered of the closed one. disk_ holds what the last
// check read, so a check is needed after the closed launch's final save; otherwise the tables
// loaded now would be newer than the record they are compared with.
std::vector<std::string> SoakReferee::checkRelaunch(SoakSession& session)
{
    std::vector<std::string> out;
    // Nothing of the closed launch lives on.
    for (const auto& weak : viewObjects_) {
        // A weak pointer that can still be locked means something owns the object. One report is
        // enough, since a leaked view would bring all its children along.
        if (auto object = weak.lock()) {
            out.push_back("object '" + nameOf(*object) + "' of screen '" + sceneName_ + "' outlived the app");
            break;
        }
    }
    // The new launch holds what the old one saved.
    const GameState& state = session.state();
    for (std::size_t i = 0; i < savedTableFiles.size(); ++i) {
        const auto found = disk_.find(savedTableFiles[i].file);
        // A file that has not yet been read in a good shape has no record to compare with.
        if (found == disk_.end()) continue;
        const BoutTable& loaded = state.*(savedTableFiles[i].table);
        for (int bout = 1; bout <= boutCount; ++bout) {
            if (loaded[bout] != entryOf(found->second, bout)) {
                out.push_back(std::string("after a relaunch ") + savedTableFiles[i].file + " entry " +
                              std::to_string(bout) + " reads " + std::to_string(loaded[bout]) + ", saved " +
                              std::to_string(entryOf(found->second, bout)));
                break;
            }
        }
    }
    if (const auto found = disk_.find(settingsFile); found != disk_.end()) {
        // All the switches are compared here, those not saved at once included: whatever the file
        // said is what the new launch must have loaded.
        for (const Switch& s : switches) {
            if (state.globalVars.*(s.flag) != found->second.at(s.name).get<bool>()) {
                out.push_back(std::string("after a relaunch ") + s.name + " differs from the saved record");
            }
        }
    }
    // Only now may the old launch's view objects and tables be dropped. Since memory_ then equals
    // the current tables, the checkTables call below can find no fall, only differences between
    // memory and disk.
    takeLaunch(session);
    checkSavedFiles(session, true, out);
    checkTables(session, out);
    return out;
}

// With everyFile the settings and all ten tables are read; otherwise only the files written since
// the last look. disk_ ends up with the latest well-shaped content of each file.
void SoakReferee::checkSavedFiles(SoakSession& session, bool everyFile, std::vector<std::string>& out)
{
    // The disk is looked at once everything saved so far is on it.
    session.engine().storage().flush();
    std::vector<std::string> files;
    const auto& writes = session.driver().writes();
    if (everyFile) {
        files.push_back(settingsFile);
        for (const auto& t : savedTableFiles) files.push_back(t.file);
    } else {
        for (std::size_t i = writesSeen_; i < writes.size(); ++i) {
            // A file written three times within one step is listed once, and only its final
            // content is examined.
            if (std::find(files.begin(), files.end(), writes[i]) == files.end()) files.push_back(writes[i]);
        }
    }
    writesSeen_ = writes.size();

    for (const std::string& file : files) {
        std::string problem;
        const auto saved = readJson(session.documents() / file, problem);
        if (!saved) {
            out.push_back(file + " " + problem);
            // An unreadable or misshapen file leaves the earlier record in disk_, so later
            // comparisons still have something sound to work with.
            continue;
        }
        const auto table = std::find_if(savedTableFiles.begin(), savedTableFiles.end(),
                                        [&](const SavedTableFile& t) { return file == t.file; });
        if (file == settingsFile) {
            problem = settingsShapeProblem(*saved);
        } else if (table != savedTableFiles.end()) {
            problem = tableShapeProblem(*saved, file == std::string("myLevelTable.json"));
        } else {
            problem = "is a file the game has no business writing";
        }
        if (!problem.empty()) {
            out.push_back(file + " " + problem);
            continue;
        }
        // A table on disk only grows.
        if (table != savedTableFiles.end()) {
            // Must be done before disk_ is overwritten below. If entry 7 was 3 and is now 2, the
            // fall is reported; the first record of a file has nothing before it and passes.
            if (const auto before = disk_.find(file); before != disk_.end()) {
                for (int bout = 1; bout <= boutCount; ++bout) {
                    if (entryOf(*saved, bout) < entryOf(before->second, bout)) {
                        out.push_back(file + " entry " + std::to_string(bout) + " fell on disk from " +
                                      std::to_string(entryOf(before->second, bout)) + " to " +
                                      std::to_string(entryOf(*saved, bout)));
                        break;
                    }
                }
            }
        }
        // Stored only after the shape test, which is why entryOf and the boolean reads elsewhere
        // can rely on disk_. A table that fell is stored too, so the same fall is not reported
        // again at the next reading.
        disk_[file] = *saved;
    }

    if (!files.empty()) {
        std::error_code ec;
        // With the error code a folder that cannot be opened gives an empty loop, not an
        // exception. The length test in the loop keeps the subtraction from wrapping for names
        // under four characters.
        for (const auto& entry : fs::directory_iterator(session.documents(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) {
                out.push_back("temporary file " + name + " stayed in the documents folder");
            }
        }
    }
}

// Compares each table twice: with the previous check, where no entry may fall, and with the last
// good record on disk, where each entry must be equal. At most one entry per table and comparison
// is reported.
void SoakReferee::checkTables(SoakSession& session, std::vector<std::string>& out)
{
    const GameState& state = session.state();
    const Tables now = tablesOf(state);
    for (std::size_t i = 0; i < now.size(); ++i) {
        const std::string file = savedTableFiles[i].file;
        for (int bout = 1; bout <= boutCount; ++bout) {
            if (now[i][bout] < memory_[i][bout]) {
                out.push_back(file + " entry " + std::to_string(bout) + " fell in memory from " +
                              std::to_string(memory_[i][bout]) + " to " + std::to_string(now[i][bout]));
                break;
            }
        }
        // What is on disk is what the game holds.
        if (const auto saved = disk_.find(file); saved != disk_.end()) {
            for (int bout = 1; bout <= boutCount; ++bout) {
                if (now[i][bout] != entryOf(saved->second, bout)) {
                    out.push_back(file + " entry " + std::to_string(bout) + " is " + std::to_string(now[i][bout]) +
                                  " in memory but " + std::to_string(entryOf(saved->second, bout)) + " on disk");
                    break;
                }
            }
        }
    }
    if (const auto saved = disk_.find(settingsFile); saved != disk_.end()) {
        for (const Switch& s : switches) {
            // A belt flag may rightly be ahead of the file until the next save, so a difference
            // here would be a false alarm. checkRelaunch does compare it.
            if (!s.savedAtOnce) continue;
            if (state.globalVars.*(s.flag) != saved->second.at(s.name).get<bool>()) {
                out.push_back(std::string(s.name) + " is " + (state.globalVars.*(s.flag) ? "on" : "off") +
                              " in memory but not on disk");
            }
        }
    }
    // Taken over even after a fall, so one fall gives one report and the next step is measured
    // from the new values.
    memory_ = now;
}

// Takes the base values for one match. The sums tell how many results the visit counted, and the
// copied tables tell for which bout. On any other screen the old values stay, which does no harm
// because their readers first ask for inMatch_.
void SoakReferee::startVisit(SoakSession& session, const std::string& sceneName)
{
    const GameState& state = session.state();
    inMatch_ = sceneName == "game";
    if (!inMatch_) return;
    ++tally_.matchesEntered;
    visitBout_ = state.levelSelect;
    visitWins_ = sum(state.globalMatchWins);
    visitLosses_ = sum(state.globalMatchLosses);
    visitWinsTable_ = state.globalMatchWins;
    visitLossesTable_ = state.globalMatchLosses;
    visitResultShown_ = false;
    visitResult_.clear();
    visitAudioFrom_ = audioSeen_;
    afterResult_.reset();
    underPause_.reset();
}

void SoakReferee::checkScenes(SoakSession& session, std::vector<std::string>& out)
{
    engine::SceneManager& scenes = session.engine().scenes();
    const auto& history = scenes.history();
    const void* scene = scenes.current();
    // The pointer alone is not enough: a new scene can be created at the address of a freed one.
    // The length of the history shows that change as well.
    if (scene == scene_ && history.size() == historySeen_) return;

    // The screen that was left: nothing of it stays on the stage, nor alive.
    if (!viewObjects_.empty()) {
        // viewObjects_ was filled at the end of the previous check, so it describes the screen
        // before this change. The first object that survives is reported and the rest are passed
        // over.
        const engine::Group& layer = session.engine().sceneLayer();
        for (const auto& weak : viewObjects_) {
            auto object = weak.lock();
            if (!object) continue;
            if (onStage(*object, layer)) {
                out.push_back("object '" + nameOf(*object) + "' of the left screen '" + sceneName_ +
                              "' is still on the stage");
            } else {
                out.push_back("object '" + nameOf(*object) + "' of the left screen '" + sceneName_ +
                              "' is still alive");
            }
            break;
        }
    }
    // inMatch_ and visitAudioFrom_ still describe the screen that was left. This has to run before
    // startVisit below replaces them.
    if (inMatch_) checkSounds(session, out);

    // One step can pass through several scenes, and each one is counted here, though only the last
    // gets a visit of its own.
    for (std::size_t i = historySeen_; i < history.size(); ++i) {
        ++tally_.sceneChanges;
        ++tally_.screensVisited[history[i]];
    }
    historySeen_ = history.size();
    scene_ = scene;
    sceneName_ = scenes.currentName();
    startVisit(session, sceneName_);
}

void SoakReferee::checkSounds(SoakSession& session, std::vector<std::string>& out)
{
    // Every sound the match loaded is released when it is left.
    const auto& calls = session.driver().platform().audioCalls();
    std::map<std::string, int> held;
    // Counts loads minus releases for each file. Two loads and one release leave 1, which is
    // reported. A count below 0 is ignored: such a sound was released here but loaded before the
    // visit.
    for (std::size_t i = visitAudioFrom_; i < calls.size(); ++i) {
        if (calls[i].op == "loadSound") ++held[calls[i].file];
        if (calls[i].op == "dispose") --held[calls[i].file];
    }
    for (const auto& [file, count] : held) {
        if (count > 0) out.push_back("the match left " + file + " loaded (" + std::to_string(count) + ")");
    }
    int streams = 0;
    // Goes over the whole list, not just this visit, because the limit of one stream holds for the
    // launch.
    for (const auto& call : calls) streams += call.op == "loadStream" ? 1 : 0;
    if (streams > 1) out.push_back("the music was streamed " + std::to_string(streams) + " times in one launch");
}

// Matches the results the player was shown with those the tables counted. Within a match there may
// be one result, of one kind, for the bout that was entered; over the whole run the totals must
// agree.
void SoakReferee::checkResults(SoakSession& session, std::vector<std::string>& out)
{
    const GameState& state = session.state();
    engine::headless::Driver& driver = session.driver();
    const long long wins = sum(state.globalMatchWins);
    const long long losses = sum(state.globalMatchLosses);

    if (inMatch_) {
        // A win shows "you win", or the championship's belt when the win completes it; the
        // OK button comes with either.
        const bool won = driver.isShown("youWinText") || driver.isShown("localBelt") ||
                         driver.isShown("nationalBelt") || driver.isShown("worldBelt");
        const bool lostByKO = driver.isShown("youLosebyKOText");
        const bool lostOnPoints = driver.isShown("youLosebyPointsText");
        const int shown = (won ? 1 : 0) + (lostByKO ? 1 : 0) + (lostOnPoints ? 1 : 0);
        const std::string result = won ? "won" : lostByKO ? "lost by knockout" : lostOnPoints ? "lost on points" : "";
        if (shown > 1) out.push_back("two results are shown at once");
        // The result texts stay up over several steps, so a result is counted only the first time
        // it is seen in a visit. Later steps only make sure that it stays the same one.
        if (shown > 0 && !visitResultShown_) {
            visitResultShown_ = true;
            visitResult_ = result;
            (won ? winsSeen_ : lossesSeen_) += 1;
            (won ? tally_.wins : tally_.losses) += 1;
        } else if (shown > 0 && result != visitResult_) {
            out.push_back("the match showed '" + visitResult_ + "' and then '" + result + "'");
        }
        // If the sums were 5 wins and 3 losses at entry and are now 6 and 3, this is 1. A win and
        // a loss from the same match would give 2 and be reported.
        const long long grown = (wins - visitWins_) + (losses - visitLosses_);
        if (grown > 1) out.push_back("one match counted " + std::to_string(grown) + " results");
        for (int bout = 1; bout <= boutCount; ++bout) {
            if (bout == visitBout_) continue;
            if (state.globalMatchWins[bout] != visitWinsTable_[bout] ||
                state.globalMatchLosses[bout] != visitLossesTable_[bout]) {
                out.push_back("the match of bout " + std::to_string(visitBout_) + " counted a result for bout " +
                              std::to_string(bout));
                break;
            }
        }
    }
    // Checked on every screen, so a result counted outside a match is caught as well. Starting
    // from 4 wins, a sum of 6 needs two wins seen on screen. Neither side is adjusted after a
    // mismatch, so it is reported at each check until the numbers agree again.
    if (wins - winsAtStart_ != winsSeen_) {
        out.push_back(std::to_string(wins - winsAtStart_) + " wins were counted but " + std::to_string(winsSeen_) +
                      " shown");
    }
    if (losses - lossesAtStart_ != lossesSeen_) {
        out.push_back(std::to_string(losses - lossesAtStart_) + " losses were counted but " +
                      std::to_string(lossesSeen_) + " shown");
    }
}

// Each pending timer and running transition must belong to a known owner. If the app holds 1
// timer, the scene 2 and the match 3, the scheduler must have exactly 6; a seventh was left behind
// by something, and fewer means an owner still lists one that is gone.
void SoakReferee::checkTimers(SoakSession& session, std::vector<std::string>& out)
{
    engine::Engine& engine = session.engine();
    engine::Scene* scene = engine.scenes().current();
    std::size_t timers = engine.appTimers().pendingCount();
    std::size_t transitions = 0;
    if (scene != nullptr) {
        timers += scene->timers().pendingCount();
        transitions += scene->transitions().runningCount();
        // The cast gives null on other screens, and a match screen can be without a match, so both
        // are tested before the match's own timers are added.
        if (auto* screen = dynamic_cast<MatchScreen*>(scene); screen && screen->match()) {
            const auto& manager = screen->match()->data.matchVars.timerTransitionManager;
            if (manager) {
                timers += manager->pendingTimers();
                transitions += manager->runningTransitions();
            }
        }
    }
    if (engine.scheduler().pendingCount() != timers) {
        out.push_back(std::to_string(engine.scheduler().pendingCount()) + " timers are pending on '" +
                      engine.scenes().currentName() + "', but its screen, its match and the app hold " +
                      std::to_string(timers));
    }
    if (engine.tweener().runningCount() != transitions) {
        out.push_back(std::to_string(engine.tweener().runningCount()) + " transitions run on '" +
                      engine.scenes().currentName() + "', but its screen and its match hold " +
                      std::to_string(transitions));
    }
}

void SoakReferee::checkStage(SoakSession& session, std::vector<std::string>& out)
{
    engine::Engine& engine = session.engine();
    engine::Scene* scene = engine.scenes().current();
    const auto& views = engine.sceneLayer().children();
    // Without a scene the layer must be empty; with one it must hold exactly that scene's view. A
    // second view would be a screen that was left but not taken down.
    if (scene == nullptr ? !views.empty() : (views.size() != 1 || views.front() != scene->viewPtr())) {
        out.push_back("the stage holds " + std::to_string(views.size()) + " views on '" +
                      engine.scenes().currentName() + "'");
    }
    const bool alert = engine.alerts().isOpen();
    if (!alert && engine.overlayLayer().numChildren() != 0) out.push_back("the alert overlay stayed after the alert");
    if (alert && engine.overlayLayer().numChildren() == 0) out.push_back("an open alert draws nothing");

    int drawable = 0;
    // Both layers add to the same counter, since the frame compared below holds the draws of both.
    walk(engine.sceneLayer(), true, drawable, out);
    walk(engine.overlayLayer(), true, drawable, out);
    // Draws afresh so that the frame matches the tree just walked; the last frame could be older
    // than the latest changes.
    engine.render();
    const auto& frame = session.driver().platform().lastFrame();
    // Only too many draws are a fault. Fewer are accepted, so this does not prove that every
    // showing object was drawn.
    if (static_cast<int>(frame.size()) > drawable) {
        out.push_back("the frame has " + std::to_string(frame.size()) + " draws but only " +
                      std::to_string(drawable) + " objects show");
    }
}

void SoakReferee::checkScreens(SoakSession& session, std::vector<std::string>& out)
{
    engine::headless::Driver& driver = session.driver();
    const GameState& state = session.state();
    const auto text = [&driver](const std::string& name) -> std::optional<std::string> {
        const auto found = driver.findAs<engine::Text>(name);
        if (!found) return std::nullopt;
        return found->text();
    };
    const std::string& screen = sceneName_;
    // The range test comes first because indexing the tables with a bout outside 1 to 60 throws.
    if (screen == "poster" && BoutTable::contains(state.levelSelect)) {
        // The record of the chosen bout, as the tables hold it.
        const std::string expected = "Wins: " + std::to_string(state.globalMatchWins[state.levelSelect]) +
                                     "  Losses: " + std::to_string(state.globalMatchLosses[state.levelSelect]);
        const auto shown = text("recordLine");
        if (shown != expected) {
            out.push_back("the poster of bout " + std::to_string(state.levelSelect) + " reads '" +
                          shown.value_or("<none>") + "', the tables say '" + expected + "'");
        }
    } else if (screen == "stats") {
        const long long wins = sum(state.globalMatchWins);
        const long long losses = sum(state.globalMatchLosses);
        const std::string fights = "Total Fights: " + std::to_string(wins + losses);
        const std::string won = "Total Wins: " + std::to_string(wins);
        if (text("statsLine1") != fights || text("statsLine2") != won) {
            out.push_back("the statistics read '" + text("statsLine1").value_or("<none>") + "', '" +
                          text("statsLine2").value_or("<none>") + "'; the tables say '" + fights + "', '" + won + "'");
        }
    } else if (screen == "game") {
        // The numbers of both status rows are whole numbers of at least 0.
        for (const char* name : {"playerHealthText", "playerStaminaText", "playerActionsText", "enemyHealthText",
                                 "enemyStaminaText"}) {
            const auto shown = text(name);
            // A number that is not there is no fault here, unlike on the poster and the
            // statistics.
            if (!shown) continue;
            // Only digits pass, so "-5", "2.5" and an empty text are all reported.
            const bool whole = !shown->empty() && shown->find_first_not_of("0123456789") == std::string::npos;
            if (!whole) out.push_back(std::string(name) + " shows '" + *shown + "'");
        }
    }
}

// Looks for changes at times when nothing may change: after a match has shown its result, and
// under the pause menu in a step that only let time pass. Each case keeps its own snapshot of the
// tables and status numbers.
void SoakReferee::checkStillness(SoakSession& session, bool onlyTimePassed, std::vector<std::string>& out)
{
    if (!inMatch_) return;
    auto* screen = dynamic_cast<MatchScreen*>(session.engine().scenes().current());
    if (screen == nullptr || screen->match() == nullptr) return;
    Still now{tablesOf(session.state()), {}};
    for (const char* name : {"playerHealthText", "playerStaminaText", "playerActionsText", "enemyHealthText",
                             "enemyStaminaText"}) {
        const auto text = session.driver().findAs<engine::Text>(name);
        // An absent text is kept as an empty string, so the five positions stay fixed and a number
        // that appears or disappears counts as a change.
        now.numbers.push_back(text ? text->text() : std::string());
    }
    const auto describeNumbers = [](const std::vector<std::string>& numbers) {
        std::string joined;
        for (const auto& n : numbers) joined += (joined.empty() ? "" : " ") + n;
        return joined;
    };

    // After the result: the step that showed it set everything; nothing moves after that.
    if (afterResult_) {
        ++tally_.stepsAfterResults;
        for (std::size_t i = 0; i < now.tables.size(); ++i) {
            if (now.tables[i] != afterResult_->tables[i]) {
                out.push_back(std::string(savedTableFiles[i].file) + " changed after the match showed its result");
                break;
            }
        }
        if (now.numbers != afterResult_->numbers) {
            out.push_back("the status numbers changed after the result, from " + describeNumbers(afterResult_->numbers) +
                          " to " + describeNumbers(now.numbers));
        }
    } else if (visitResultShown_) {
        // checkResults has set the flag earlier in this same check, so the snapshot already
        // includes what the result itself changed. Comparing starts with the next step, and the
        // snapshot is not renewed during the visit.
        afterResult_ = now;
    }

    // Under the pause menu: no blow lands and no move is counted while time passes (the
    // result of a knockout already decided may still come, and close the menu).
    const bool paused = screen->match()->data.matchFlags.pauseMenuActive;
    // underPause_ is set only if the previous check also saw the menu open, so the step that opens
    // it is not judged. Steps with touches or keys are left out because they may rightly change
    // things, such as a restart.
    if (paused && onlyTimePassed && underPause_ && !visitResultShown_) {
        ++tally_.pausedStepsChecked;
        // These are positions in savedTableFiles. The win, loss and round tables are left out
        // because a knockout already decided may still be counted.
        static constexpr std::size_t moving[] = {4, 5, 6, 7, 8};  // damage dealt and received, moves
        for (std::size_t i : moving) {
            if (now.tables[i] != underPause_->tables[i]) {
                out.push_back(std::string(savedTableFiles[i].file) + " changed while the match was paused");
                break;
            }
        }
        if (now.numbers != underPause_->numbers) {
            out.push_back("the status numbers changed under the pause menu, from " +
                          describeNumbers(underPause_->numbers) + " to " + describeNumbers(now.numbers));
        }
    }
    if (paused) {
        // Renewed at every paused check, touches included, so the next step is compared with the
        // state directly before it.
        underPause_ = now;
    } else {
        underPause_.reset();
    }
}

// Leaves a list of the current screen's objects for the checkScenes or checkRelaunch that follows.
// It is rebuilt at each check, because a screen may add and drop objects while it is shown.
void SoakReferee::rememberView(SoakSession& session)
{
    viewObjects_.clear();
    engine::Scene* scene = session.engine().scenes().current();
    if (scene == nullptr) return;
    // The view itself is added by hand, since collectAll lists only what lies below the group it
    // is given.
    viewObjects_.push_back(scene->viewPtr());
    collectAll(scene->view(), viewObjects_);
}

}  // namespace boxing::soak
