// Prints the images the first screen's first frame shows, one a line, as the game names them: the web page
// fetches them together with the game's code (web/make-site.mjs).

#include <iostream>

#include "game/ImageNames.h"

int main() {
    for (const auto& file : boxing::mainMenuFirstFrameImages()) std::cout << file << '\n';
    return 0;
}
