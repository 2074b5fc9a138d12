#pragma once
// The pause menu: opening it freezes the match's manager timers and transitions and the
// opponent's sprite and dims the screen; it offers the music and sound switches (saved at
// once), restart and exit behind their confirm dialogs, and a cross that lets the match go
// on where it stopped. Once a result is shown the pause controls no longer act.

#include <memory>

#include "engine/Button.h"
#include "engine/Display.h"

namespace boxing {

struct Match;

class PauseMenu {
public:
    explicit PauseMenu(Match& match) : match_(match) {}

    // The entry step: the pause button (shown) and the menu's and dialogs' objects (hidden).
    void build();

    void togglePauseMenu();
    void pauseMatch();
    void resumeMatch();
    void closePauseMenu();
    void backToPauseMenu();
    void showQuitConfirm();
    void showRestartConfirm();
    void confirmQuit();
    void confirmRestart();
    void toggleSound();
    void toggleMusic();

    // A result is shown: an open menu or dialog closes without resuming the manager's
    // timers (they stay frozen for good); the fades and the sprite run on.
    void closeForResult();

    // The menu's and dialogs' own objects (the pause button, the small panel, No and the
    // restart Yes are shared with the results and live in MatchData).
    std::shared_ptr<engine::Image> pauseMenuBackground;
    std::shared_ptr<engine::Image> quitConfirmText;
    std::shared_ptr<engine::Image> restartConfirmText;
    std::shared_ptr<engine::Button> closePauseButton;
    std::shared_ptr<engine::Button> pauseSoundButton;
    std::shared_ptr<engine::Button> pauseMusicButton;
    std::shared_ptr<engine::Button> pauseExitButton;
    std::shared_ptr<engine::Button> pauseRestartButton;
    std::shared_ptr<engine::Button> closeConfirmButton;
    std::shared_ptr<engine::Button> quitYesButton;
    std::shared_ptr<engine::Image> soundOffCross;
    std::shared_ptr<engine::Image> musicOffCross;

private:
    void hideMenuObjects();
    bool resultShown() const;

    Match& match_;
};

}  // namespace boxing
