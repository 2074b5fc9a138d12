#pragma once
// The match screen, the scene "game". Every entry builds a fresh Match from the chosen bout
// in one pass; leaving the screen drops it with everything it built.

#include <memory>

#include "engine/Scene.h"

namespace boxing {

struct GameContext;
struct Match;

class MatchScreen final : public engine::Scene {
public:
    explicit MatchScreen(GameContext& context);
    ~MatchScreen() override;

    void create(const engine::SceneEvent& event) override;
    void enter(const engine::SceneEvent& event) override;
    void exit(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

    // The match of the current visit; null before entry, after leaving, or when the bout
    // number was refused.
    Match* match() { return match_.get(); }

private:
    void tearDown();

    GameContext& context_;
    std::unique_ptr<Match> match_;
};

}  // namespace boxing
