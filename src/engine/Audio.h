#pragma once
// Audio: short sounds loaded whole, one streamed music, numbered channels.

#include <string>

namespace engine {

using SoundId = int;  // -1: nothing loaded

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Paths are relative to the asset folder. -1 when the file cannot be opened (logged).
    virtual SoundId loadSound(const std::string& file) = 0;
    virtual SoundId loadStream(const std::string& file) = 0;
    // loops: extra repeats after the first play; -1 repeats without end.
    virtual void play(SoundId sound, int channel, int loops) = 0;
    virtual void pauseAll() = 0;   // pauses every channel that is playing
    virtual void resumeAll() = 0;  // resumes only what pauseAll paused
    virtual void stop(int channel) = 0;
    // Stops the sound first, on whatever channel it plays, then releases it.
    virtual void dispose(SoundId sound) = 0;
};

}  // namespace engine
