#pragma once
// A launched game on the headless backend, entered into one bout of the match screen, with
// the helpers the end-of-match tests share: pressing controls by name, playing simple
// moves, and reading what was heard and saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/headless/Driver.h"
#include "app/App.h"
#include "game/GameState.h"
#include "match/Match.h"
#include "match/MatchScreen.h"
#include "support/HeadlessGame.h"

namespace boxing::testing {

class MatchEndFixture : public ::testing::Test {
protected:
    MatchEndFixture() : game_(options(&random_)) {}

    static testkit::HeadlessGame::Options options(engine::ScriptedRandom** random)
    {
        testkit::HeadlessGame::Options o;
        o.random = testkit::scriptedRandom(engine::ScriptedRandom::WhenEmpty::Low, random);
        return o;
    }

    engine::headless::Driver& driver() { return game_.driver(); }
    engine::Engine& engine() { return game_.engine(); }
    GameState& state() { return game_.state(); }
    engine::ScriptedRandom& random() { return *random_; }
    std::string scene() { return game_.scene(); }

    // Enters the match screen for a bout, as the poster does (a new-move notice stays up).
    void enter(int bout)
    {
        game_.enterBout(bout, false);
        ASSERT_EQ(scene(), "game");
        ASSERT_NE(screenMatch(), nullptr);
    }

    Match* screenMatch() { return game_.match(); }
    Match& match() { return *screenMatch(); }
    MatchData& data() { return match().data; }

    void advance(engine::Ms ms) { game_.advance(ms); }
    // From entry to the first player turn: the banner at 1000 ms, gone 1700 ms later.
    void toPlayerTurn() { advance(1000 + 1700); }

    bool shown(const std::string& name) { return driver().isShown(name); }

    // Taps a control the player can see; fails the test when it is not there.
    void press(const std::string& name)
    {
        ASSERT_TRUE(shown(name)) << name << " is not on screen";
        driver().tap(name);
    }

    // The first player row (1..6) that offers its row button, 0 if none.
    int firstRowButton()
    {
        for (int k = 1; k <= 6; ++k) {
            if (shown("playerRowButtons" + std::to_string(k))) return k;
        }
        return 0;
    }

    // An attack of the given row (0: the first one offered) on the head or the body.
    void attack(const std::string& target, int row = 0)
    {
        press("attackButton");
        if (row == 0) row = firstRowButton();
        ASSERT_GT(row, 0) << "no attack row offered";
        press("playerRowButtons" + std::to_string(row));
        press(target == "body" ? "bodyButton" : "headButton");
    }

    // The opponent goes down with the next head attack; the win follows 1000 ms later.
    void knockOutOpponent()
    {
        data().enemyStats.Health = 1;
        random().setPolicy(engine::ScriptedRandom::WhenEmpty::High);
        attack("head");
        random().setPolicy(engine::ScriptedRandom::WhenEmpty::Low);
        ASSERT_EQ(data().enemyStats.Health, 0);
    }

    // Body attacks until the player's actions are spent, so the opponent's turn begins;
    // returns once it has begun.
    void endPlayerTurnWithBodyBlows()
    {
        while (data().playerStats.Actions >= 1) {
            attack("body");
            if (::testing::Test::HasFatalFailure()) return;
        }
        advance(0);
    }

    // Sounds played since the last clear: their files, in order.
    std::vector<engine::headless::AudioCall> audio(const std::string& op)
    {
        std::vector<engine::headless::AudioCall> calls;
        for (const auto& call : driver().platform().audioCalls()) {
            if (call.op == op) calls.push_back(call);
        }
        return calls;
    }
    int played(const std::string& file)
    {
        const auto plays = audio("play");
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&](const auto& call) { return call.file == file; }));
    }
    void clearAudio() { driver().platform().clearAudioCalls(); }

    int writesOf(const std::string& file)
    {
        const auto& writes = driver().writes();
        return static_cast<int>(std::count(writes.begin(), writes.end(), file));
    }
    int logCount(const std::string& fragment)
    {
        const auto& lines = engine().log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }

private:
    engine::ScriptedRandom* random_ = nullptr;
    testkit::HeadlessGame game_;
};

}  // namespace boxing::testing
