// "boxingmusic.mp3": the background music, a bright 32-second loop at 120 beats a minute
// over C, G, A minor and F, with drums, bass, soft chords and a lead tune.

#include "Generators.h"
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

namespace {

using namespace synth;

// Renders the tune into one sample buffer and writes it as an MP3. music walks through the bars
// and has drums, bass, pad and lead each add their sounds to the shared mix, at times counted from
// barStart. Bass, chords and tune all pick their entry with bar % 4, so their tables must keep the
// same chord order. The buffer is longer than the loop; its tail is folded back before the level
// is measured and set.
constexpr double beat = 0.5;  // seconds
constexpr int beatsPerBar = 4;
constexpr int bars = 16;
constexpr double loopLength = bars * beatsPerBar * beat;

struct Note {
    double start;  // beats from the start of the bar
    double length; // beats
    int pitch;     // MIDI note
};

// Four bars of tune each; the chords change every bar: C, G, A minor, F.
const std::array<std::vector<Note>, 4> phraseA{{
    {{0, 1, 76}, {1, 1, 79}, {2, 1.5, 84}, {3.5, 0.5, 83}},
    {{0, 1, 79}, {1, 1, 74}, {2, 2, 71}},
    {{0, 1, 72}, {1, 1, 76}, {2, 1.5, 81}, {3.5, 0.5, 79}},
    {{0, 1, 77}, {1, 1, 76}, {2, 2, 74}},
}};
const std::array<std::vector<Note>, 4> phraseB{{
    {{0, 0.5, 76}, {0.5, 0.5, 77}, {1, 1, 79}, {2, 1, 76}, {3, 1, 72}},
    {{0, 1, 74}, {1, 0.5, 76}, {1.5, 0.5, 74}, {2, 2, 71}},
    {{0, 1, 69}, {1, 1, 72}, {2, 1, 76}, {3, 1, 81}},
    {{0, 1.5, 79}, {1.5, 0.5, 77}, {2, 2, 76}},
}};
const std::array<std::vector<Note>, 4> phraseC{{
    {{0, 1, 84}, {1, 0.5, 83}, {1.5, 0.5, 81}, {2, 2, 79}},
    {{0, 1, 79}, {1, 1, 81}, {2, 1, 83}, {3, 1, 86}},
    {{0, 1.5, 84}, {1.5, 0.5, 83}, {2, 1, 81}, {3, 1, 76}},
    {{0, 1, 77}, {1, 1, 81}, {2, 1, 79}, {3, 1, 74}},
}};
const std::array<std::vector<Note>, 4> phraseD{{
    {{0, 0.5, 76}, {0.5, 0.5, 77}, {1, 1, 79}, {2, 1, 84}, {3, 1, 79}},
    {{0, 1, 74}, {1, 1, 79}, {2, 2, 83}},
    {{0, 1, 81}, {1, 1, 79}, {2, 1, 76}, {3, 1, 72}},
    {{0, 1, 74}, {1, 1, 77}, {2, 2, 79}},
}};

constexpr std::array<int, 4> roots{48, 43, 45, 41};  // C3, G2, A2, F2
const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}}};

double barStart(int bar) { return bar * beatsPerBar * beat; }

void drums(Buffer& mix, int bar) {
    const double t0 = barStart(bar);
    for (int b = 0; b < beatsPerBar; ++b) {
        const double t = t0 + b * beat;
        if (b % 2 == 0) {
            addAt(mix, glide(110, 42, 0.28, 12), t, 0.55);
        } else {
            // The first arguments of the noise bursts differ throughout the piece: these run from
            // 101 to 223, those of the half beats below from 500 to 747, and those of the fills
            // from 903 to 915.
            addAt(mix, noiseBurst(static_cast<std::uint32_t>(100 + bar * 8 + b), 0.18, 22, 0.55), t, 0.3);
            addAt(mix, glide(220, 160, 0.08, 40), t, 0.15);
        }
        for (int half = 0; half < 2; ++half) {
            const double gain = half == 0 ? 0.07 : 0.05;
            addAt(mix, noiseBurst(static_cast<std::uint32_t>(500 + bar * 16 + b * 2 + half), 0.04, 90, 1.0),
                  t + half * beat / 2, gain);
        }
    }
    // True for bars 3, 7, 11 and 15; the last one leads back into the start of the loop.
    if (bar % 4 == 3) {  // a little fill into the next phrase
        addAt(mix, noiseBurst(static_cast<std::uint32_t>(900 + bar), 0.12, 28, 0.5), t0 + 3.5 * beat, 0.22);
    }
}

void bass(Buffer& mix, int bar) {
    const int root = roots[static_cast<std::size_t>(bar % 4)];
    const Envelope env{0.005, 0.08, 0.6, 0.05};
    const std::vector<double> harmonics{1.0, 0.5, 0.3, 0.18, 0.1};
    // Semitones above the root, one entry for each half beat: 12 is the octave and 7 the fifth.
    // Over a C of 48 the bar goes 48, 48, 60, 48, 55, 48, 60, 55.
    const int pattern[] = {0, 0, 12, 0, 7, 0, 12, 7};
    for (int i = 0; i < 8; ++i) {
        addAt(mix, tone(midiToHz(root + pattern[i]), beat * 0.42, env, harmonics), barStart(bar) + i * beat / 2, 0.22);
    }
}

void pad(Buffer& mix, int bar) {
    const Envelope env{0.25, 0.3, 0.7, 0.5};
    for (int pitch : chords[static_cast<std::size_t>(bar % 4)]) {
        // Each chord note sounds twice, 0.06 of a semitone flat and sharp, so the two beat slowly
        // against each other.
        for (double detune : {-0.06, 0.06}) {
            addAt(mix, tone(midiToHz(pitch + detune), beatsPerBar * beat - 0.2, env, {1.0, 0.2, 0.05}),
                  barStart(bar), 0.035);
        }
    }
}

void lead(Buffer& mix, int bar) {
    const std::array<std::vector<Note>, 4>* phrase = &phraseD;
    // Bars 0 to 3 take phrase A, 4 to 7 B and 8 to 11 C; the rest keep D from the initial value.
    switch (bar / 4) {
        case 0: phrase = &phraseA; break;
        case 1: phrase = &phraseB; break;
        case 2: phrase = &phraseC; break;
        default: break;
    }
    const Envelope env{0.015, 0.1, 0.65, 0.12};
    const std::vector<double> reed{1.0, 0.45, 0.3, 0.12, 0.08};
    for (const Note& n : (*phrase)[static_cast<std::size_t>(bar % 4)]) {
        // A one-beat note gets 0.45 of its 0.5 seconds, which separates repeated pitches.
        addAt(mix, tone(midiToHz(n.pitch), n.length * beat * 0.9, env, reed, 5.2, 0.003),
              barStart(bar) + n.start * beat, 0.16);
    }
}

Buffer music() {
    // Render a little past the end, then fold the tail onto the start so the loop is seamless.
    Buffer mix = silence(loopLength + 2.0);
    for (int bar = 0; bar < bars; ++bar) {
        drums(mix, bar);
        bass(mix, bar);
        pad(mix, bar);
        lead(mix, bar);
    }
    const std::size_t loop = static_cast<std::size_t>(samplesOf(loopLength));
    // The tail is about 2 seconds and the loop 32, so i - loop stays within the opening seconds
    // and no sample is folded twice.
    for (std::size_t i = loop; i < mix.size(); ++i) {
        mix[i - loop] += mix[i];
    }
    mix.resize(loop);
    // Measured after the fold, since adding the tail can raise the peak.
    float highest = 0;
    for (float s : mix) {
        highest = std::max(highest, std::abs(s));
    }
    for (float& s : mix) {
        // Soft limiting: the peak becomes exactly 0.8, while quieter samples are lifted. Half the
        // peak gives tanh(0.6) / tanh(1.2) * 0.8, about 0.52 instead of 0.4.
        s = static_cast<float>(std::tanh(1.2 * s / highest) / std::tanh(1.2) * 0.8);
    }
    return mix;
}

}  // namespace

void writeMusic(AssetWriter& out) { out.mp3("boxingmusic.mp3", music(), sampleRate); }

}  // namespace assetgen
