#pragma once
// The main menu "gui": the three championships (greyed until open), the statistics
// screen, the sound and music switches, and a star on every championship whose belt is won.

#include <memory>

#include "game/Championship.h"
#include "screens/MenuScreen.h"

namespace boxing {

class GuiScreen final : public MenuScreen {
public:
    using MenuScreen::MenuScreen;
    void create(const engine::SceneEvent& event) override;
    void layOut() override;

private:
    void chooseChampionship(Championship championship);
    void toggleSound();
    void toggleMusic();

    std::shared_ptr<engine::Image> soundRedCross_;
    std::shared_ptr<engine::Image> musicRedCross_;
};

}  // namespace boxing
