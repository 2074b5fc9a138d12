// A bare SDL program: starts what the game starts before its first frame (see BareWindow),
// presents one frame and quits. The floor for the launch of the game itself. Like the game,
// it says on standard output when its first frame was presented, on the monotonic clock.

#include <chrono>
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
    std::printf("video: first frame presented at %.1f ms (monotonic clock)\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
    return 0;
}
