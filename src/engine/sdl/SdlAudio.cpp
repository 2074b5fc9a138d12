/*
 * Plays sounds through SDL_mixer, keeping a record of each loaded one under an id. Loading opens
 * the file at once, or marks the sound as waiting if its file has not arrived; play or
 * openArrivedStream then opens it later. Short sounds go to mixer channels, while a stream goes to
 * the mixer's single music slot, with the game's channel number kept beside it. pauseAll notes
 * what it paused, and resumeAll works from those notes. Without a device, ids are still handed out
 * but no file is opened for playing.
 */
#include "engine/sdl/SdlAudio.h"

#include <system_error>

#include "engine/FileCompleteness.h"
#include "engine/Log.h"
#include "engine/sdl/AssetArrival.h"
#include "engine/sdl/QuietStandardError.h"

namespace engine::sdl {

namespace {
constexpr int initialChannels = 16;
constexpr int maxChannels = 256;
// 23 ms of sound a buffer. Closing the device lets two buffers play out, so this also
// bounds what quitting waits for the sound to end.
constexpr int mixBufferFrames = 1024;
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assetDir, Logger& log) : assetDir_(std::move(assetDir)), log_(log) {
    std::string failure;
    {
        // Standard error is silenced for the device probe only; the failure text is carried out of
        // this block and logged once it is back.
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = std::string("no audio device (") + SDL_GetError() + ")";
        } else {
            // Kept apart from deviceOpen_: the subsystem can start and the mixer still fail to
            // open, and then the destructor has only the subsystem to shut down.
            subsystemStarted_ = true;
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, mixBufferFrames) != 0) {
                failure = std::string("cannot open the audio device (") + Mix_GetError() + ")";
            }
        }
    }
    if (!failure.empty()) {
        log_.warn("audio: " + failure + ", running silent");
        return;
    }
    deviceOpen_ = true;
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log_.warn(std::string("audio: MP3 decoder not initialised: ") + Mix_GetError());
    }
    channelCount_ = Mix_AllocateChannels(initialChannels);
}

// Playback is halted first, so that nothing is playing when its memory is freed. The two flags
// limit each step to what the constructor managed to start.
SdlAudio::~SdlAudio() {
    if (deviceOpen_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    sounds_.clear();  // chunks and music are freed while the device is still open
    if (deviceOpen_) Mix_CloseAudio();
    if (deviceOpen_) Mix_Quit();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId SdlAudio::loadSound(const std::string& file) { return load(file, false); }
SoundId SdlAudio::loadStream(const std::string& file) { return load(file, true); }

// Gives -1 for a file that is missing or cannot be opened. The existence check comes before any
// look at the device, so a silent run reports missing files too. A waiting sound gets its id now,
// and a failure to open it shows only later.
SoundId SdlAudio::load(const std::string& file, bool stream) {
    const std::filesystem::path path = assetDir_ / file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        log_.warn("audio: cannot open " + file + ": no such file");
        return -1;
    }
    Sound sound;
    sound.file = file;
    // A file still on its way is opened, and looked at, once it is here: a stream starts
    // then, a short sound is heard from then on. Nothing waits for it.
    sound.stream = stream;
    sound.waiting = deviceOpen_ && !assetArrived(path);
    if (sound.waiting && !stream) askForAssetSoon(path);
    if (!sound.waiting) warnIfCutShort(path, file);
    if (deviceOpen_ && !sound.waiting) {
        if (stream) {
            sound.music.reset(Mix_LoadMUS(path.string().c_str()));
        } else {
            sound.chunk.reset(Mix_LoadWAV(path.string().c_str()));
        }
        if (!sound.music && !sound.chunk) {
            log_.warn("audio: cannot open " + file + ": " + Mix_GetError());
            return -1;
        }
    }
    // Ids count up from 1 and are not reused, so an id kept after dispose finds nothing rather
    // than another sound, and -1 can stand for none.
    const SoundId id = nextId_++;
    sounds_.emplace(id, std::move(sound));
    return id;
}

// Channel numbers start at 0, so with 16 channels number 15 fits, and number 20 raises the count
// to 21. The count does not shrink here. play refuses numbers from maxChannels up before calling
// this.
void SdlAudio::ensureChannel(int channel) {
    if (channel < channelCount_) return;
    channelCount_ = Mix_AllocateChannels(channel + 1);
}

void SdlAudio::play(SoundId sound, int channel, int loops) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) {
        log_.warn("audio: play of an unknown sound " + std::to_string(sound));
        return;
    }
    if (!deviceOpen_) return;
    if (loops < -1) loops = -1;
    Sound& s = it->second;
    if (s.waiting && !s.stream && !openWaitingChunk(s)) return;  // not heard before its file is here
    // Short sounds have been dealt with above, so only a stream can still be waiting here. It
    // becomes the current music without sounding, which is how openArrivedStream finds it.
    if (s.waiting && !openWaitingStream(s)) {
        pausedChannels_.erase(channel);
        musicPausedByUs_ = false;
        // Held as the number of plays Mix_PlayMusic takes: loops 0 becomes 1, 2 becomes 3, and -1
        // stays -1 for endless.
        waitingPlays_ = loops < 0 ? -1 : loops + 1;
        currentMusic_ = sound;
        musicChannel_ = channel;
        return;
    }
    if (!s.music && !s.chunk) return;  // a stream that arrived but could not be opened
    if (s.music) {
        // The music stream has a mixer channel of its own; the game's channel number is
        // remembered so that stop(channel) still reaches it.
        pausedChannels_.erase(channel);
        musicPausedByUs_ = false;
        // Mix_PlayMusic counts plays, not repeats: 1 (like 0) plays once.
        const int plays = loops < 0 ? -1 : loops + 1;
        if (Mix_PlayMusic(s.music.get(), plays) != 0) {
            log_.warn("audio: cannot play " + s.file + ": " + Mix_GetError());
            return;
        }
        currentMusic_ = sound;
        musicChannel_ = channel;
        return;
    }
    if (channel >= maxChannels) {
        log_.warn("audio: channel " + std::to_string(channel) + " out of range");
        return;
    }
    int mixChannel = -1;  // a negative channel picks any free one
    if (channel >= 0) {
        ensureChannel(channel);
        mixChannel = channel;
        // The new sound replaces whatever the channel held, so a pause noted for the old one no
        // longer counts.
        pausedChannels_.erase(channel);
    }
    // Here loops counts repeats, so it is passed unchanged: 0 plays once. The call also fails when
    // a free channel was asked for and there is none.
    if (Mix_PlayChannel(mixChannel, s.chunk.get(), loops) < 0) {
        log_.warn("audio: cannot play " + s.file + ": " + Mix_GetError());
    }
}

void SdlAudio::pauseAll() {
    if (!deviceOpen_) return;
    for (int ch = 0; ch < channelCount_; ++ch) {
        // Mix_Playing is non-zero for a paused channel as well, so both are asked. A channel
        // already paused is left out, and a second pauseAll leaves the notes of the first in
        // place.
        if (Mix_Playing(ch) != 0 && Mix_Paused(ch) == 0) {
            Mix_Pause(ch);
            pausedChannels_.insert(ch);
        }
    }
    if (Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0) {
        Mix_PauseMusic();
        musicPausedByUs_ = true;
    }
    if (const auto music = sounds_.find(currentMusic_); music != sounds_.end() && music->second.waiting) {
        musicPausedByUs_ = true;  // it starts paused when it arrives
    }
}

void SdlAudio::resumeAll() {
    if (!deviceOpen_) return;
    for (int ch : pausedChannels_) {
        // A noted channel may have been halted since, so its state is checked again before it is
        // resumed.
        if (Mix_Playing(ch) != 0 && Mix_Paused(ch) != 0) Mix_Resume(ch);
    }
    pausedChannels_.clear();
    if (musicPausedByUs_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0) Mix_ResumeMusic();
    // Cleared for a stream still waiting too, which then starts unpaused when it arrives.
    musicPausedByUs_ = false;
}

// Needs an open device; stop and dispose both check that before calling.
void SdlAudio::haltMusic() {
    Mix_HaltMusic();
    currentMusic_ = -1;
    musicChannel_ = -1;
    musicPausedByUs_ = false;
}

void SdlAudio::stop(int channel) {
    if (!deviceOpen_) return;
    if (channel >= 0 && channel < channelCount_) {
        Mix_HaltChannel(channel);
        pausedChannels_.erase(channel);
    }
    // The current music may be a stream still waiting. Forgetting it here keeps openArrivedStream
    // from starting it later.
    if (currentMusic_ != -1 && musicChannel_ == channel) haltMusic();
}

void SdlAudio::dispose(SoundId sound) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    if (deviceOpen_) {
        Sound& s = it->second;
        if (s.chunk) {
            // Wherever the sound plays, it stops before its memory goes.
            for (int ch = 0; ch < channelCount_; ++ch) {
                // Mix_GetChunk can still name the last chunk of a channel that has finished, so
                // Mix_Playing is asked first.
                if (Mix_Playing(ch) != 0 && Mix_GetChunk(ch) == s.chunk.get()) {
                    Mix_HaltChannel(ch);
                    pausedChannels_.erase(ch);
                }
            }
        }
        // A stream disposed of while waiting has no music yet, so its id stays in currentMusic_;
        // the lookup in openArrivedStream then finds no such sound and starts nothing.
        if (s.music && currentMusic_ == sound) haltMusic();
    }
    sounds_.erase(it);
}

void SdlAudio::warnIfCutShort(const std::filesystem::path& path, const std::string& file) {
    if (!assetArrived(path)) return;  // nothing to judge yet
    // The decoder plays a file cut short up to the cut without a word.
    if (auto cut = cutShort(path)) {
        log_.warn("audio: " + file + " " + *cut + ": the file was cut short; playing what could be read of it");
    }
}

// False means only that the file is not here yet. True can come with a null music when opening
// failed, so callers check that themselves. waiting is cleared before the attempt, so a broken
// file is not tried again.
bool SdlAudio::openWaitingStream(Sound& sound) {
    const std::filesystem::path path = assetDir_ / sound.file;
    if (!assetArrived(path)) return false;
    sound.waiting = false;
    warnIfCutShort(path, sound.file);
    sound.music.reset(Mix_LoadMUS(path.string().c_str()));
    if (!sound.music) log_.line("audio: cannot open " + sound.file + ": " + Mix_GetError());
    return true;
}

// Unlike openWaitingStream, this is false for a failed opening too. Later plays of such a sound
// end at the null check in play.
bool SdlAudio::openWaitingChunk(Sound& sound) {
    const std::filesystem::path path = assetDir_ / sound.file;
    if (!assetArrived(path)) return false;
    sound.waiting = false;
    warnIfCutShort(path, sound.file);
    sound.chunk.reset(Mix_LoadWAV(path.string().c_str()));
    if (!sound.chunk) log_.line("audio: cannot open " + sound.file + ": " + Mix_GetError());
    return sound.chunk != nullptr;
}

void SdlAudio::openArrivedStream() {
    const auto it = sounds_.find(currentMusic_);
    // The last condition does the opening, so it must stay behind the other two. A current id of
    // -1 matches no sound.
    if (it == sounds_.end() || !it->second.waiting || !openWaitingStream(it->second)) return;
    Sound& s = it->second;
    if (!s.music) {
        currentMusic_ = -1;
        musicChannel_ = -1;
        musicPausedByUs_ = false;
        return;
    }
    if (Mix_PlayMusic(s.music.get(), waitingPlays_) != 0) {
        log_.line("audio: cannot play " + s.file + ": " + Mix_GetError());
        return;
    }
    // Music can be paused only once it has started, so this follows the play. The note stays set,
    // so that resumeAll resumes it.
    if (musicPausedByUs_) Mix_PauseMusic();
}

bool SdlAudio::isChannelPlaying(int channel) const {
    // The range check also keeps -1 from the mixer, which would take it as a question about all
    // channels together.
    if (!deviceOpen_ || channel < 0 || channel >= channelCount_) return false;
    return Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

bool SdlAudio::isChannelPaused(int channel) const {
    if (!deviceOpen_ || channel < 0 || channel >= channelCount_) return false;
    return Mix_Playing(channel) != 0 && Mix_Paused(channel) != 0;
}

bool SdlAudio::isMusicPlaying() const { return deviceOpen_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
bool SdlAudio::isMusicPaused() const { return deviceOpen_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0; }

}  // namespace engine::sdl
