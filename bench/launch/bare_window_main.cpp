// A bare SDL program: opens a 640 x 960 window, presents one frame and quits. The floor
// for the launch of the game itself.

#include <cstdio>

#include "launch/BareWindow.h"

int main(int, char**)
{
    boxing::bench::BareWindow window(640, 960);
    if (!window.ok()) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    window.presentOneFrame();
    return 0;
}
