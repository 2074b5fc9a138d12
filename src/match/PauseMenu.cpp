#include "match/PauseMenu.h"

namespace boxing {

void PauseMenu::build() {}
void PauseMenu::togglePauseMenu() {}
void PauseMenu::pauseMatch() {}
void PauseMenu::resumeMatch() {}
void PauseMenu::closePauseMenu() {}
void PauseMenu::backToPauseMenu() {}
void PauseMenu::showQuitConfirm() {}
void PauseMenu::showRestartConfirm() {}
void PauseMenu::confirmQuit() {}
void PauseMenu::confirmRestart() {}
void PauseMenu::toggleSound() {}
void PauseMenu::toggleMusic() {}
void PauseMenu::closeForResult() {}

}  // namespace boxing
