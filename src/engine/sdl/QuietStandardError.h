#pragma once
// While one lives, the process's standard error goes nowhere. SDL probes libraries that
// write their own complaints there when they find nothing (Wayland without a runtime
// folder; PulseAudio, PipeWire and ALSA without sound hardware); the game says in its own
// log line what came of the probe instead.

namespace engine::sdl {

class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;  // the real standard error, given back at the end
    bool quiet_ = false;
};

}  // namespace engine::sdl
