#pragma once
// Small deterministic synthesiser: every sound of the game is mixed from these voices.

#include <cstdint>
#include <vector>

namespace assetgen::synth {

inline constexpr int sampleRate = 44100;
inline constexpr double pi = 3.14159265358979323846;

using Buffer = std::vector<float>;

Buffer silence(double seconds);
int samplesOf(double seconds);

// Noise from a fixed seed, so the same build gives the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
    double next();  // in [-1, 1]

private:
    std::uint32_t state_;
};

double midiToHz(double note);

// An attack-decay-sustain-release envelope over a note held for `held` seconds.
struct Envelope {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
    double at(double t, double held) const;
    double length(double held) const { return held + release; }
};

// Adds `voice` into `mix` starting at `start` seconds, scaled by gain.
void addAt(Buffer& mix, const Buffer& voice, double start, double gain);

// A pitched tone made of harmonics (amplitude of harmonic k+1 at index k), with vibrato.
Buffer tone(double hz, double held, const Envelope& env, const std::vector<double>& harmonics,
            double vibratoHz = 0, double vibratoDepth = 0);
// A tone whose pitch glides exponentially from `fromHz` to `toHz` over its length.
Buffer glide(double fromHz, double toHz, double seconds, double decayPerSecond);
// Bell-like partials at inharmonic ratios, each decaying on its own.
Buffer bell(double hz, double seconds, const std::vector<double>& ratios, const std::vector<double>& levels,
            double decayPerSecond);
// Filtered noise burst: `brightness` 0..1 sets how much of the high end remains.
Buffer noiseBurst(std::uint32_t seed, double seconds, double decayPerSecond, double brightness);

// Scales to the given peak and rounds the ends so nothing clicks.
void finish(Buffer& b, double peak, double fadeSeconds = 0.004);

}  // namespace assetgen::synth
