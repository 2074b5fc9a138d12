#pragma once
// What every screen is handed: the engine, the shared state, the saved progress store and
// the statistics operations.

namespace engine {
class Engine;
}

namespace boxing {

struct GameState;
class ProgressStore;
class Statistics;

struct GameContext {
    engine::Engine& engine;
    GameState& state;
    ProgressStore& store;
    Statistics& stats;
};

}  // namespace boxing
