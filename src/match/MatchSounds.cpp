/*
 * Keeps the match's sound ids in MatchVars and hands them to the engine's audio, so this class
 * holds no sound state of its own. loadSounds must run before the play methods can be heard, and
 * disposeAudio ends their use by setting the ids to -1. The named play methods go through the
 * private play, which checks the sound switch and the id at the moment of the call.
 */
#include "match/MatchSounds.h"

#include "engine/Engine.h"
#include "match/Match.h"

namespace boxing {

engine::SoundId MatchSounds::load(const std::string& file) { return match_.context.engine.audio().loadSound(file); }

void MatchSounds::loadSounds()
{
    MatchVars& mv = match_.data.matchVars;
    mv.defendSound = load("defend.mp3");
    mv.winSound = load("win.mp3");
    mv.loseSound = load("lose.mp3");
    mv.powerUp = load("powerup.mp3");
    mv.roundBell = load("roundbell.mp3");
    mv.failBeep = load("failbeep.mp3");
    mv.punchSound = load("punch.mp3");
}

void MatchSounds::play(engine::SoundId sound, int channel)
{
    // With the sound switch off, or once the sounds are released, nothing plays.
    if (!match_.data.matchFlags.soundActive || sound < 0) return;
    match_.context.engine.audio().play(sound, channel, 0);
}

void MatchSounds::playWin() { play(match_.data.matchVars.winSound, effectsChannel); }
void MatchSounds::playLose() { play(match_.data.matchVars.loseSound, effectsChannel); }
void MatchSounds::playPowerUp() { play(match_.data.matchVars.powerUp, effectsChannel); }
void MatchSounds::playDefend() { play(match_.data.matchVars.defendSound, effectsChannel); }
void MatchSounds::playRoundBell() { play(match_.data.matchVars.roundBell, effectsChannel); }
void MatchSounds::playFailBeep() { play(match_.data.matchVars.failBeep, effectsChannel); }
void MatchSounds::playPunch() { play(match_.data.matchVars.punchSound, punchChannel); }

void MatchSounds::disposeAudio()
{
    MatchVars& mv = match_.data.matchVars;
    // Pointers to the MatchVars fields, not copies of the ids, so that the -1 written below
    // reaches the fields that play reads.
    engine::SoundId* const sounds[] = {&mv.defendSound, &mv.winSound,   &mv.loseSound, &mv.powerUp,
                                       &mv.roundBell,   &mv.failBeep, &mv.punchSound};
    bool anyLoaded = false;
    // One id of 0 or more is enough to go on; when all seven are negative, neither the log nor the
    // channels are touched.
    for (engine::SoundId* sound : sounds) anyLoaded = anyLoaded || *sound >= 0;
    if (!anyLoaded) return;

    engine::Engine& engine = match_.context.engine;
    engine.log().line("dispose audio");
    // A sound is never released while it plays: both channels the match plays on are
    // stopped first. The music's channel plays on.
    engine.audio().stop(effectsChannel);
    engine.audio().stop(punchChannel);
    for (engine::SoundId* sound : sounds) {
        // Ids are tested one by one, since some may be negative while others still hold a sound.
        if (*sound >= 0) engine.audio().dispose(*sound);
        *sound = -1;
    }
}

}  // namespace boxing
