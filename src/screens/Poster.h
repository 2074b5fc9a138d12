#pragma once
// The fight poster "poster": the player facing the chosen bout's opponent, with the
// player's record in that bout; the match starts 3000 ms later. It has no controls.

#include "screens/MenuScreen.h"

namespace boxing {

class PosterScreen final : public MenuScreen {
public:
    using MenuScreen::MenuScreen;
    void create(const engine::SceneEvent& event) override;
    void layOut() override;

    static constexpr engine::Ms matchDelay = 3000;

private:
    void goToMatch();
};

// The relay screen "dummy": goes straight on to the match. Nothing goes to it.
class DummyScreen final : public MenuScreen {
public:
    using MenuScreen::MenuScreen;
    void create(const engine::SceneEvent& event) override;
};

}  // namespace boxing
