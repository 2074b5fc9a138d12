#pragma once
// The match's seven sound effects: loaded whole on entry, played on channel 1 (the punch on
// channel 3) while the sound switch is on, and released when the match is left. Channel 2
// belongs to the background music and is never touched here.

#include <string>

#include "engine/Audio.h"

namespace boxing {

struct Match;

class MatchSounds {
public:
    static constexpr int effectsChannel = 1;
    static constexpr int punchChannel = 3;

    explicit MatchSounds(Match& match) : match_(match) {}

    // Loads the seven sounds in the order defend, win, lose, power-up, bell, fail beep,
    // punch. Run by MatchEffects::build() at its place in the entry pass.
    void loadSounds();

    // Each plays its sound once, only while soundActive is on.
    void playWin();
    void playLose();
    void playPowerUp();
    void playDefend();
    void playRoundBell();
    void playFailBeep();
    void playPunch();

    // Stops the channels the match's sounds play on (1 and 3, never the music's), then
    // releases the seven sounds and clears them. A second call does nothing.
    void disposeAudio();

private:
    void play(engine::SoundId sound, int channel);
    engine::SoundId load(const std::string& file);

    Match& match_;
};

}  // namespace boxing
