// The match's sound effects, synthesised: punch, defend, win, lose, power-up, round bell and
// fail beep.

#include "Generators.h"
#include "Synth.h"

namespace assetgen {

namespace {

using namespace synth;

// A glove landing: a low thump that drops in pitch under a short slap of noise.
Buffer punch() {
    Buffer mix = silence(0.32);
    addAt(mix, glide(150, 45, 0.3, 11), 0, 1.0);
    addAt(mix, noiseBurst(11, 0.12, 38, 0.35), 0, 0.8);
    addAt(mix, noiseBurst(12, 0.03, 120, 0.9), 0, 0.35);
    finish(mix, 0.9);
    return mix;
}

// A blow caught on the gloves: a dull knock and a short metallic ring.
Buffer defend() {
    Buffer mix = silence(0.45);
    addAt(mix, glide(220, 110, 0.15, 25), 0, 0.7);
    addAt(mix, bell(620, 0.45, {1.0, 1.71, 2.63, 3.9}, {0.5, 0.3, 0.2, 0.1}, 9), 0, 0.5);
    addAt(mix, noiseBurst(21, 0.08, 60, 0.5), 0, 0.5);
    finish(mix, 0.85);
    return mix;
}

const std::vector<double> brass{1.0, 0.7, 0.5, 0.32, 0.2, 0.12, 0.07};

// A bright rising fanfare that ends on a held chord.
Buffer win() {
    Buffer mix = silence(2.0);
    const Envelope env{0.02, 0.08, 0.8, 0.18};
    const double notes[][3] = {{0.0, 0.16, 72}, {0.18, 0.16, 76}, {0.36, 0.16, 79}, {0.54, 1.1, 84}};
    for (const auto& n : notes) {
        addAt(mix, tone(midiToHz(n[2]), n[1], env, brass, 5.5, 0.004), n[0], 0.5);
    }
    for (double chord : {72.0, 76.0, 79.0}) {
        addAt(mix, tone(midiToHz(chord), 1.1, Envelope{0.05, 0.2, 0.6, 0.25}, {1.0, 0.3, 0.1}), 0.54, 0.25);
    }
    finish(mix, 0.85, 0.01);
    return mix;
}

// A slow, drooping line of four notes, the last one sagging.
Buffer lose() {
    Buffer mix = silence(2.3);
    const Envelope env{0.03, 0.1, 0.75, 0.2};
    const double notes[][3] = {{0.0, 0.35, 67}, {0.42, 0.35, 66}, {0.84, 0.35, 65}, {1.26, 0.8, 64}};
    for (const auto& n : notes) {
        const bool last = n[0] > 1.0;
        addAt(mix, tone(midiToHz(n[2] - 12), n[1], env, brass, last ? 4.5 : 0, last ? 0.02 : 0), n[0], 0.6);
    }
    finish(mix, 0.8, 0.01);
    return mix;
}

// A quick climbing arpeggio with a shimmer on top.
Buffer powerUp() {
    Buffer mix = silence(0.9);
    const Envelope env{0.005, 0.05, 0.6, 0.08};
    for (int i = 0; i < 8; ++i) {
        const double note = 64 + i * 3 + (i % 2) * 2;
        addAt(mix, tone(midiToHz(note), 0.07, env, {1.0, 0.0, 0.35, 0.0, 0.15}), i * 0.07, 0.5);
    }
    addAt(mix, bell(midiToHz(96), 0.4, {1.0, 2.0, 3.0}, {0.4, 0.15, 0.08}, 7), 0.5, 0.4);
    finish(mix, 0.8, 0.01);
    return mix;
}

// The ring bell, struck twice.
Buffer roundBell() {
    Buffer mix = silence(2.4);
    const std::vector<double> ratios{1.0, 2.76, 5.4, 8.93, 13.34};
    const std::vector<double> levels{1.0, 0.6, 0.35, 0.2, 0.1};
    addAt(mix, bell(880, 2.0, ratios, levels, 2.2), 0, 0.6);
    addAt(mix, bell(880, 2.0, ratios, levels, 2.2), 0.38, 0.6);
    addAt(mix, noiseBurst(31, 0.01, 300, 1.0), 0, 0.3);
    addAt(mix, noiseBurst(32, 0.01, 300, 1.0), 0.38, 0.3);
    finish(mix, 0.85, 0.02);
    return mix;
}

// Two short low buzzes: the move could not be made.
Buffer failBeep() {
    Buffer mix = silence(0.42);
    const Envelope env{0.005, 0.02, 0.9, 0.02};
    const std::vector<double> square{1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14};
    addAt(mix, tone(196, 0.12, env, square), 0.0, 0.6);
    addAt(mix, tone(147, 0.16, env, square), 0.2, 0.6);
    finish(mix, 0.75);
    return mix;
}

}  // namespace

void writeSounds(AssetWriter& out) {
    out.mp3("punch.mp3", punch(), sampleRate);
    out.mp3("defend.mp3", defend(), sampleRate);
    out.mp3("win.mp3", win(), sampleRate);
    out.mp3("lose.mp3", lose(), sampleRate);
    out.mp3("powerup.mp3", powerUp(), sampleRate);
    out.mp3("roundbell.mp3", roundBell(), sampleRate);
    out.mp3("failbeep.mp3", failBeep(), sampleRate);
}

}  // namespace assetgen
