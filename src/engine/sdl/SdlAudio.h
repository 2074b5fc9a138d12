#pragma once
// Audio through SDL_mixer: short sounds are Mix_Chunks played on numbered mixer channels;
// the one streamed music is a Mix_Music, whatever channel number the game plays it on.
// When no audio device can be opened the game runs silent: loads still hand out ids for
// files that exist, and playing them does nothing.

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/Audio.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {
class Logger;
}

namespace engine::sdl {

class SdlAudio final : public AudioOutput {
public:
    // Opens the audio device (SDL picks the driver; $SDL_AUDIODRIVER chooses one).
    SdlAudio(std::filesystem::path assetDir, Logger& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    SoundId loadSound(const std::string& file) override;
    SoundId loadStream(const std::string& file) override;
    void play(SoundId sound, int channel, int loops) override;
    void pauseAll() override;
    void resumeAll() override;
    void stop(int channel) override;
    void dispose(SoundId sound) override;

    // A stream whose file had not arrived when it was loaded (in the browser, where files come
    // as they are fetched) is opened once it has, and plays then if it was played meanwhile,
    // paused if it was paused. Called between frames; nothing to do on the desktop.
    void openArrivedStream();

    // For tests and logs.
    bool isSilent() const { return !deviceOpen_; }
    bool isChannelPlaying(int channel) const;  // playing and not paused
    bool isChannelPaused(int channel) const;
    bool isMusicPlaying() const;               // playing and not paused
    bool isMusicPaused() const;
    std::size_t loadedCount() const { return sounds_.size(); }

private:
    struct Sound {
        std::string file;
        ChunkPtr chunk;  // short sounds
        MusicPtr music;  // the stream
        bool waiting = false;  // a file that has not arrived yet
        bool stream = false;
    };
    bool openWaitingStream(Sound& sound);
    // A short sound whose file has arrived since it was loaded is opened; true once it is.
    bool openWaitingChunk(Sound& sound);
    void warnIfCutShort(const std::filesystem::path& path, const std::string& file);
    SoundId load(const std::string& file, bool stream);
    void ensureChannel(int channel);
    void haltMusic();

    std::filesystem::path assetDir_;
    Logger& log_;
    bool subsystemStarted_ = false;
    bool deviceOpen_ = false;
    int channelCount_ = 0;
    std::map<SoundId, Sound> sounds_;
    SoundId nextId_ = 1;
    // The music stream playing now (or paused), and the channel number the game gave it.
    SoundId currentMusic_ = -1;
    int musicChannel_ = -1;
    // What pauseAll paused, so resumeAll resumes exactly that.
    std::set<int> pausedChannels_;
    bool musicPausedByUs_ = false;
    // The plays asked of the current music while its file was still on its way.
    int waitingPlays_ = 0;
};

}  // namespace engine::sdl
