#pragma once
// What must hold after every step of the soak, whatever the player did:
// - a match gives at most one result, and the win and loss tables grow by exactly the
//   results the player was shown (one per result, in the chosen bout's entry);
// - the per-bout tables only grow, in memory and on disk, and what is on disk is what the
//   game holds; a new launch loads exactly what the last one saved;
// - every saved file is valid JSON of its shape ("myTable.json": an object of the sixteen
//   switches; the ten tables: 60 whole numbers of at least 0), and no temporary file stays;
// - nothing outlives its screen: the engine's timers and transitions are those of the
//   screen in view, its match and the app; the stage holds only that screen's view and
//   nothing removed; no object of a screen that was left is still on the stage or alive;
// - once a match has shown its result, nothing in it counts or changes any more; under the
//   pause menu time passes without a blow landing or a move being counted;
// - the poster and the statistics screen show what the tables hold; the match's status
//   numbers are whole numbers of at least 0;
// - the match's sounds are released when it is left; the music is streamed once a launch.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Display.h"
#include "game/GameState.h"
#include "soak/SoakSession.h"

namespace boxing::soak {

struct SavedTableFile {
    const char* file;
    BoutTable GameState::*table;
};

// The ten per-bout tables and their files.
extern const std::array<SavedTableFile, 10> savedTableFiles;
inline constexpr const char* settingsFile = "myTable.json";

// What is wrong with a saved file's content ("" when it has the right shape).
std::string settingsShapeProblem(const nlohmann::json& saved);
std::string tableShapeProblem(const nlohmann::json& saved, bool completionMarks);

struct SoakTally {
    int steps = 0;
    int launches = 0;
    int sceneChanges = 0;
    int matchesEntered = 0;
    int wins = 0;
    int losses = 0;
    int pausedStepsChecked = 0;     // time steps under the pause menu
    int stepsAfterResults = 0;      // steps of a match after its result
    std::map<std::string, int> screensVisited;
};

class SoakReferee {
public:
    // Checks the state right after a launch and takes it as the starting point.
    explicit SoakReferee(SoakSession& session);

    // After each step: the broken rules, in words (empty when all hold). `onlyTimePassed`:
    // the step touched nothing and pressed nothing.
    std::vector<std::string> check(SoakSession& session, bool onlyTimePassed = false);
    // Right after the app was launched again on the same saves.
    std::vector<std::string> checkRelaunch(SoakSession& session);

    const SoakTally& tally() const { return tally_; }

private:
    using Tables = std::array<BoutTable, 10>;
    static Tables tablesOf(const GameState& state);

    void checkSavedFiles(SoakSession& session, bool everyFile, std::vector<std::string>& out);
    void checkTables(SoakSession& session, std::vector<std::string>& out);
    void checkResults(SoakSession& session, std::vector<std::string>& out);
    void checkScenes(SoakSession& session, std::vector<std::string>& out);
    void checkTimers(SoakSession& session, std::vector<std::string>& out);
    void checkStage(SoakSession& session, std::vector<std::string>& out);
    void checkSounds(SoakSession& session, std::vector<std::string>& out);
    void checkScreens(SoakSession& session, std::vector<std::string>& out);
    void checkStillness(SoakSession& session, bool onlyTimePassed, std::vector<std::string>& out);
    void startVisit(SoakSession& session, const std::string& sceneName);
    void rememberView(SoakSession& session);
    void takeLaunch(SoakSession& session);

    SoakTally tally_;

    // Tables: the last ones seen in memory and on disk.
    Tables memory_{};
    std::map<std::string, nlohmann::json> disk_;
    std::size_t writesSeen_ = 0;

    // Results: the wins and losses at the start, and those the player has been shown since.
    long long winsAtStart_ = 0;
    long long lossesAtStart_ = 0;
    int winsSeen_ = 0;
    int lossesSeen_ = 0;

    // The visit of the screen in view.
    std::size_t historySeen_ = 0;
    const void* scene_ = nullptr;
    std::string sceneName_;
    bool inMatch_ = false;
    int visitBout_ = 0;
    long long visitWins_ = 0;
    long long visitLosses_ = 0;
    BoutTable visitWinsTable_{};
    BoutTable visitLossesTable_{};
    bool visitResultShown_ = false;
    std::string visitResult_;
    std::size_t visitAudioFrom_ = 0;
    std::size_t audioSeen_ = 0;

    // What must stand still: the match after its result, and the match under the pause menu.
    struct Still {
        Tables tables{};
        std::vector<std::string> numbers;
    };
    std::optional<Still> afterResult_;
    std::optional<Still> underPause_;
    std::vector<std::weak_ptr<engine::DisplayObject>> viewObjects_;
    std::weak_ptr<engine::Group> view_;
};

}  // namespace boxing::soak
