/*
 * Makes sounds as float buffers at sampleRate: the voice functions each return a new buffer, addAt
 * sums them into a mix, and finish sets the level. Nothing limits the sum on the way, so finish
 * belongs after the last addAt. Each noise burst seeds its own generator, so equal arguments give
 * equal samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {

int samplesOf(double seconds) { return static_cast<int>(std::lround(seconds * sampleRate)); }

Buffer silence(double seconds) { return Buffer(static_cast<std::size_t>(samplesOf(seconds)), 0.0f); }

double Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The constructor's odd seed keeps the state from being 0, where xorshift would stick. The
    // largest state, 4294967295, divides to 2 and gives exactly 1.
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double Envelope::at(double t, double held) const {
    double level = 0;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    // Release scales the level the curve has at t: with sustain 0.7 and release 0.1, a point 0.05
    // after the hold gives 0.35.
    if (t > held) {
        const double r = (t - held) / release;
        level *= std::max(0.0, 1.0 - r);
    }
    return level;
}

void addAt(Buffer& mix, const Buffer& voice, double start, double gain) {
    const int offset = samplesOf(start);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        // The mix never grows: samples past its end are dropped. With a negative start the index
        // wraps to a huge value until i catches up, which cuts off the voice's head.
        const std::size_t at = static_cast<std::size_t>(offset) + i;
        if (at < mix.size()) {
            mix[at] += static_cast<float>(voice[i] * gain);
        }
    }
}

Buffer tone(double hz, double held, const Envelope& env, const std::vector<double>& harmonics, double vibratoHz,
            double vibratoDepth) {
    Buffer out = silence(env.length(held));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double f = hz * (1.0 + vibratoDepth * std::sin(2 * pi * vibratoHz * t));
        // Summing the phase keeps the wave unbroken while the vibrato changes the frequency.
        phase += 2 * pi * f / sampleRate;
        double v = 0;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            // Harmonics from about 20045 Hz up are left out, as those above half the sample rate
            // would fold back as false tones. At 4000 Hz the fifth passes and the sixth does not.
            if (hz * static_cast<double>(k + 1) < sampleRate / 2.2) {
                v += harmonics[k] * std::sin(phase * static_cast<double>(k + 1));
            }
        }
        out[i] = static_cast<float>(v * env.at(t, held));
    }
    return out;
}

Buffer glide(double fromHz, double toHz, double seconds, double decayPerSecond) {
    Buffer out = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Equal times give equal ratios, so 400 to 100 Hz passes 200 halfway; both ends must be
        // above 0.
        const double f = fromHz * std::pow(toHz / fromHz, t / seconds);
        phase += 2 * pi * f / sampleRate;
        out[i] = static_cast<float>(std::sin(phase) * std::exp(-decayPerSecond * t));
    }
    return out;
}

Buffer bell(double hz, double seconds, const std::vector<double>& ratios, const std::vector<double>& levels,
            double decayPerSecond) {
    Buffer out = silence(seconds);
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        const double f = hz * ratios[k];
        // Higher partials die away sooner.
        const double decay = decayPerSecond * (1.0 + 0.6 * static_cast<double>(k));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double attack = std::min(1.0, t / 0.002);
            // levels is read at every index of ratios, so it needs at least as many entries.
            out[i] += static_cast<float>(levels[k] * attack * std::exp(-decay * t) * std::sin(2 * pi * f * t));
        }
    }
    return out;
}

Buffer noiseBurst(std::uint32_t seed, double seconds, double decayPerSecond, double brightness) {
    Buffer out = silence(seconds);
    Noise noise(seed);
    double low = 0;
    // At 1 the noise passes unfiltered; the floor of 0.01 keeps the filter from standing still at
    // 0, which would give silence.
    const double keep = std::clamp(brightness, 0.01, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        low += keep * (noise.next() - low);  // one-pole low-pass
        out[i] = static_cast<float>(low * std::exp(-decayPerSecond * t));
    }
    return out;
}

void finish(Buffer& b, double peak, double fadeSeconds) {
    float highest = 0;
    for (float s : b) {
        highest = std::max(highest, std::abs(s));
    }
    if (highest > 0) {
        const float k = static_cast<float>(peak / highest);
        for (float& s : b) {
            s *= k;
        }
    }
    // Capped at half the buffer so the two ramps never overlap in a short sound. The default 0.004
    // seconds is 176 samples, and the first and last samples become 0.
    const std::size_t fade = std::min(b.size() / 2, static_cast<std::size_t>(samplesOf(fadeSeconds)));
    for (std::size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        b[i] *= k;
        b[b.size() - 1 - i] *= k;
    }
}

}  // namespace assetgen::synth
