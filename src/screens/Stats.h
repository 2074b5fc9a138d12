#pragma once
// The statistics screen "stats": ten lines of totals over all sixty bouts.

#include <string>
#include <vector>

#include "screens/MenuScreen.h"

namespace boxing {

struct GameState;

// The ten lines, top to bottom, from the progress totals that showLotsOfStats has just
// computed; fills the three damage sums the lines need.
std::vector<std::string> statisticsLines(GameState& state);

class StatsScreen final : public MenuScreen {
public:
    using MenuScreen::MenuScreen;
    void create(const engine::SceneEvent& event) override;
    void layOut() override;

private:
    std::vector<std::string> lines_;  // as computed on entry
};

}  // namespace boxing
