#pragma once
// What the game tells the web page it runs in (web/page.js shows it and keeps it on
// `window.ringside`), and what it asks of the page.

#include <string>

namespace engine::sdl::web {

// The files the page brings before any screen (the font, the music, the settings) are here.
bool pageReady();
// Another frame was presented, showing this scene.
void framePresented(long frames, const std::string& scene);
// The documents folder holds whole batches now: its files go to IndexedDB in one transaction
// (web/saves.js), at once if no write is under way, else right after it.
void keepSavesInBrowser();
// The game has ended (its quit was confirmed): the page says so and how to play again.
void gameEnded();
// The game could not start or stopped on a failure: the page says so.
void gameFailed(const std::string& reason);

}  // namespace engine::sdl::web
