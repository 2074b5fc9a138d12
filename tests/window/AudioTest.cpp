// Sounds play on numbered mixer channels, the music as the one stream whatever channel
// it is given; pause all and resume all touch only what was playing; dispose stops a
// sound wherever it plays. Without an audio device the game runs silent.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Fixtures.h"
#include "engine/Log.h"
#include "engine/sdl/SdlAudio.h"

namespace windowtest {
namespace {

using engine::sdl::SdlAudio;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeToneWav(dir_.path() / "punch.wav", 400, 440);
        writeToneWav(dir_.path() / "music.wav", 2000, 220);
        writeToneMp3(dir_.path() / "punch.mp3", 400, 440);
        writeToneMp3(dir_.path() / "music.mp3", 2000, 220);
    }
    ScratchFolder dir_{"audio"};
    engine::Logger log_;
};

TEST_F(AudioTest, MusicIsTheStreamOnItsOwnChannelNumberAndSoundsUseTheirChannels) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(dir_.path(), log_);
    ASSERT_FALSE(audio.isSilent());
    const auto music = audio.loadStream("music.wav");
    const auto punch = audio.loadSound("punch.wav");
    ASSERT_GT(music, 0);
    ASSERT_GT(punch, 0);
    EXPECT_EQ(audio.loadSound("missing.mp3"), -1);

    audio.play(music, 2, -1);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.isChannelPlaying(2));  // the stream is not a chunk on mixer channel 2
    audio.play(punch, 2, -1);                 // a sound on the same number plays alongside
    audio.play(punch, 5, -1);
    EXPECT_TRUE(audio.isChannelPlaying(2));
    EXPECT_TRUE(audio.isChannelPlaying(5));
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.stop(5);
    EXPECT_FALSE(audio.isChannelPlaying(5));
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stop(2);  // the game's channel of the music: sound and music both stop
    EXPECT_FALSE(audio.isChannelPlaying(2));
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, PlaysMp3SoundsAndMp3Music) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(dir_.path(), log_);
    const auto music = audio.loadStream("music.mp3");
    const auto punch = audio.loadSound("punch.mp3");
    ASSERT_GT(music, 0);
    ASSERT_GT(punch, 0);
    audio.play(music, 2, -1);
    audio.play(punch, 1, 0);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isChannelPlaying(1));
    // A one-shot sound of 400 ms ends by itself; the looping music goes on.
    SDL_Delay(900);
    EXPECT_FALSE(audio.isChannelPlaying(1));
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(AudioTest, ResumeAllResumesOnlyWhatPauseAllPaused) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(dir_.path(), log_);
    const auto music = audio.loadStream("music.wav");
    const auto punch = audio.loadSound("punch.wav");
    audio.play(music, 2, -1);
    audio.play(punch, 3, -1);
    audio.play(punch, 4, -1);

    audio.pauseAll();
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_TRUE(audio.isChannelPaused(3));
    EXPECT_TRUE(audio.isChannelPaused(4));
    audio.stop(4);  // stopped while paused: stays stopped
    audio.resumeAll();
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isChannelPlaying(3));
    EXPECT_FALSE(audio.isChannelPlaying(4));
    EXPECT_FALSE(audio.isChannelPaused(4));

    // Nothing paused: resume all starts nothing.
    audio.stop(3);
    audio.resumeAll();
    EXPECT_FALSE(audio.isChannelPlaying(3));

    // A second pause all is harmless, and one resume all brings everything back.
    audio.pauseAll();
    audio.pauseAll();
    audio.resumeAll();
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(AudioTest, DisposeStopsTheSoundOnEveryChannelFirst) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(dir_.path(), log_);
    const auto music = audio.loadStream("music.wav");
    const auto punch = audio.loadSound("punch.wav");
    const auto other = audio.loadSound("punch.wav");
    audio.play(music, 2, -1);
    audio.play(punch, 1, -1);
    audio.play(punch, 6, -1);
    audio.play(other, 7, -1);

    audio.dispose(punch);
    EXPECT_FALSE(audio.isChannelPlaying(1));
    EXPECT_FALSE(audio.isChannelPlaying(6));
    EXPECT_TRUE(audio.isChannelPlaying(7));
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.dispose(music);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.play(punch, 1, 0);  // a disposed sound is gone: nothing plays, nothing breaks
    EXPECT_FALSE(audio.isChannelPlaying(1));
    audio.dispose(punch);
    EXPECT_EQ(audio.loadedCount(), 1u);
}

TEST_F(AudioTest, AHighChannelNumberGetsItsChannel) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(dir_.path(), log_);
    const auto punch = audio.loadSound("punch.wav");
    audio.play(punch, 40, 0);
    EXPECT_TRUE(audio.isChannelPlaying(40));
    audio.pauseAll();
    EXPECT_TRUE(audio.isChannelPaused(40));
}

TEST_F(AudioTest, WithoutAnAudioDeviceTheGameRunsSilent) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    log_.keepLines(true);
    SdlAudio audio(dir_.path(), log_);
    EXPECT_TRUE(audio.isSilent());
    EXPECT_TRUE(log_.contains("running silent"));
    const auto music = audio.loadStream("music.wav");
    const auto punch = audio.loadSound("punch.wav");
    EXPECT_GT(music, 0);
    EXPECT_GT(punch, 0);
    EXPECT_EQ(audio.loadSound("missing.mp3"), -1);
    audio.play(music, 2, -1);
    audio.play(punch, 1, 0);
    audio.pauseAll();
    audio.resumeAll();
    audio.stop(2);
    audio.dispose(punch);
    audio.dispose(music);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.loadedCount(), 0u);
}

}  // namespace
}  // namespace windowtest
