#pragma once
// The pause menu: opening it freezes the match's manager timers and transitions and the
// opponent's sprite and dims the screen; it offers the music and sound switches (saved at
// once), restart and exit behind their confirm dialogs, and a cross that lets the match go
// on where it stopped. Once a result is shown the pause controls no longer act.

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

private:
    void hideMenuObjects();
    bool resultShown() const;

    Match& match_;
};

}  // namespace boxing
