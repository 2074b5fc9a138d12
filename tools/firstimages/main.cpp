// Prints the images the first screen shows, one a line, as the game names them: the web page
// fetches them together with the game's code (web/make-site.mjs).

#include <iostream>

#include "game/ImageNames.h"

int main() {
    for (const auto& file : boxing::mainMenuImages()) std::cout << file << '\n';
    return 0;
}
