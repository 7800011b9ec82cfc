// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/core/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reelwit::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Direct-form biquad; the state carries over so coefficients may change
// between calls of Step.
struct Biquad {
    // The coefficients come already divided by a0, so Step needs no a0.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    float Step(float in) {
        const double x = in;
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }

    void Run(Buffer& b) {
        for (float& s : b) s = Step(s);
    }

    // Copies only the coefficients; the past samples stay, so a sweep changes the filter without
    // restarting its state.
    void SetFrom(const Biquad& other) {
        b0 = other.b0;
        b1 = other.b1;
        b2 = other.b2;
        a1 = other.a1;
        a2 = other.a2;
    }
};

enum class FilterKind { Low, High, Band };

Biquad MakeFilter(FilterKind kind, double freq, double q) {
    // The frequency is clamped to between 10 Hz and 0.45 of the sample rate, keeping w below π.
    freq = std::clamp(freq, 10.0, kSampleRate * 0.45);
    const double w = kTwoPi * freq / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
        case FilterKind::Low:
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
            break;
        case FilterKind::High:
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
            break;
        case FilterKind::Band:  // peak gain 1 at the centre
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    return {.b0 = b0 / a0, .b1 = b1 / a0, .b2 = b2 / a0, .a1 = -2 * c / a0, .a2 = (1 - alpha) / a0};
}

// Gain of a partial at frequency f under a brightness limit, shaped like the
// response of a two-pole low-pass.
double BrightnessWeight(double f, double limit) {
    // A limit of 0 or less silences every partial; at r = 1 the weight is about 0.707, and at r =
    // 2 about 0.243.
    if (limit <= 0) return 0.0;
    const double r = f / limit;
    return 1.0 / std::sqrt(1.0 + r * r * r * r);
}

}  // namespace

int SampleCount(double seconds) {
    // Rounds to the nearest sample; negative durations give 0.
    return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate)));
}

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(SampleCount(seconds)), 0.0f); }

double Seconds(const Buffer& b) { return static_cast<double>(b.size()) / kSampleRate; }

// Equal temperament from note 69 at 440 Hz: note 81 gives 880 Hz.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Zero outside [0, length); the level is a linear attack, then an exponential fall toward sustain
// with time constant decay, then a linear fade over the last release seconds. For the chime's high
// tone at t = 0.094, the level is e^-1, about 0.37.
double EnvelopeAt(const Adsr& env, double t, double length) {
    if (t < 0 || t >= length) return 0.0;
    double level;
    if (env.attack > 0 && t < env.attack) {
        level = t / env.attack;
    } else {
        const double sinceAttack = t - env.attack;
        // With a decay of 0, the level drops straight to sustain after the attack.
        const double fall = env.decay > 0 ? std::exp(-sinceAttack / env.decay) : 0.0;
        level = env.sustain + (1.0 - env.sustain) * fall;
    }
    const double left = length - t;
    if (env.release > 0 && left < env.release) level *= left / env.release;
    return level;
}

std::vector<Partial> Harmonics(int count, double tilt, bool oddOnly) {
    std::vector<Partial> out;
    // count counts kept partials, not harmonic numbers: a count of 3 with oddOnly gives ratios 1,
    // 3 and 5, and a count of 0 or less gives none.
    for (int n = 1; static_cast<int>(out.size()) < count; ++n) {
        if (oddOnly && n % 2 == 0) continue;
        out.push_back({static_cast<double>(n), 1.0 / std::pow(n, tilt), 0.0});
    }
    return out;
}

Buffer Render(const Voice& v) {
    Buffer out = Silence(v.seconds);
    const double nyquistLimit = kSampleRate * 0.45;
    double phase = 0.0;
    double fmPhase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = v.seconds > 0 ? t / v.seconds : 0.0;
        // A glide is exponential: halfway through a glide from 200 to 800 Hz, the frequency is 400
        // Hz.
        double f = v.endFreq > 0 ? v.freq * std::pow(v.endFreq / v.freq, along) : v.freq;
        if (v.vibratoHz > 0) {
            // Vibrato grows in over the first third, as a player would add it.
            const double depth = v.vibratoSemitones * std::min(1.0, along * 3.0);
            f *= std::pow(2.0, depth / 12.0 * std::sin(kTwoPi * v.vibratoHz * t));
        }
        // The FM index moves linearly from fmIndex to fmIndexEnd over the length of the voice.
        const double index = v.fmIndex + (v.fmIndexEnd - v.fmIndex) * along;
        const double mod = v.fmRatio > 0 ? index * std::sin(fmPhase) : 0.0;
        const double limit = v.brightness ? v.brightness(t) : 0.0;

        double sum = 0.0;
        for (const Partial& p : v.partials) {
            const double pf = p.ratio * f;
            // Partials at or above 0.45 of the rate are skipped, so an upward glide drops high
            // partials as they pass that limit.
            if (pf >= nyquistLimit) continue;
            double amp = p.amp;
            if (p.decay > 0) amp *= std::exp(-p.decay * t);
            if (v.brightness) amp *= BrightnessWeight(pf, limit);
            // Every partial is driven from the one fundamental phase, so the partials stay locked
            // together through glides and vibrato.
            sum += amp * std::sin(p.ratio * phase + mod);
        }
        out[i] = static_cast<float>(sum * EnvelopeAt(v.env, t, v.seconds));

        // Wrapping at 64 turns rather than one keeps the phase small, while partials whose ratio
        // is a multiple of 1/64, such as every whole ratio, see no jump.
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi * 64.0);
        fmPhase = std::fmod(fmPhase + kTwoPi * f * v.fmRatio / kSampleRate, kTwoPi);
    }
    return out;
}

Buffer Noise(double seconds, std::uint32_t seed) {
    Buffer out = Silence(seconds);
    // A zero seed is replaced, since xorshift started from zero stays zero.
    std::uint32_t state = seed ? seed : 0x9e3779b9u;
    for (float& s : out) {
        // xorshift32: the same sequence on every platform and library.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to [-1, 1): a state of 0 gives -1, and 2^31 gives 0.
        s = static_cast<float>(static_cast<double>(state) / 2147483648.0 - 1.0);
    }
    return out;
}

void DecayExp(Buffer& b, double tauSeconds) {
    for (size_t i = 0; i < b.size(); ++i) {
        // After tauSeconds the gain is e^-1, about 0.37.
        b[i] *= static_cast<float>(std::exp(-static_cast<double>(i) / kSampleRate / tauSeconds));
    }
}

void LowPass(Buffer& b, double cutoffHz, double q) { MakeFilter(FilterKind::Low, cutoffHz, q).Run(b); }

void HighPass(Buffer& b, double cutoffHz, double q) { MakeFilter(FilterKind::High, cutoffHz, q).Run(b); }

void BandPass(Buffer& b, double centreHz, double q) { MakeFilter(FilterKind::Band, centreHz, q).Run(b); }

void BandPassSweep(Buffer& b, double fromHz, double toHz, double q) {
    constexpr size_t kBlock = 16;
    Biquad filter = MakeFilter(FilterKind::Band, fromHz, q);
    for (size_t i = 0; i < b.size(); ++i) {
        // Every 16 samples the centre moves along a geometric path from fromHz toward toHz,
        // reaching their geometric mean halfway; the filter state carries on through SetFrom.
        if (i % kBlock == 0) {
            const double along = static_cast<double>(i) / static_cast<double>(b.size());
            filter.SetFrom(MakeFilter(FilterKind::Band, fromHz * std::pow(toHz / fromHz, along), q));
        }
        b[i] = filter.Step(b[i]);
    }
}

void MixInto(Buffer& into, const Buffer& what, double atSeconds, double gain) {
    const size_t at = static_cast<size_t>(SampleCount(atSeconds));
    // The target grows as needed, so a late or long mix never drops samples.
    if (into.size() < at + what.size()) into.resize(at + what.size(), 0.0f);
    for (size_t i = 0; i < what.size(); ++i) into[at + i] += static_cast<float>(what[i] * gain);
}

void FadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    const size_t n = b.size();
    const size_t in = std::min(n, static_cast<size_t>(SampleCount(inSeconds)));
    const size_t out = std::min(n, static_cast<size_t>(SampleCount(outSeconds)));
    // The ramps are linear and start at 0, so the first and last samples become silent; a
    // zero-length ramp does nothing.
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(static_cast<double>(i) / in);
    for (size_t i = 0; i < out; ++i) b[n - 1 - i] *= static_cast<float>(static_cast<double>(i) / out);
}

double PeakDb(const Buffer& b) {
    float peak = 0.0f;
    for (float s : b) peak = std::max(peak, std::abs(s));
    // -200 dB stands for silence; a peak of 0.5 is about -6 dB.
    return peak > 0 ? 20.0 * std::log10(peak) : -200.0;
}

double LoudestRmsDb(const Buffer& b) {
    const size_t window = static_cast<size_t>(SampleCount(0.1));
    double sum = 0.0;
    double best = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        sum += static_cast<double>(b[i]) * b[i];
        // sum is a running sum of squares over the last 0.1 s, and best keeps its largest value.
        if (i >= window) sum -= static_cast<double>(b[i - window]) * b[i - window];
        best = std::max(best, sum);
    }
    // A sound shorter than the window counts as padded with silence.
    const double rms = std::sqrt(std::max(0.0, best) / window);
    return rms > 0 ? 20.0 * std::log10(rms) : -200.0;
}

void Balance(Buffer& b, double peakDb, double loudRmsDb) {
    const double peak = PeakDb(b);
    if (peak <= -200.0) return;
    // The smaller gain meets both targets: with room for +2 dB on the peak and +5 dB on loudness,
    // +2 dB is applied. The gain may be negative, and a silent buffer has already been left alone.
    const double gainDb = std::min(peakDb - peak, loudRmsDb - LoudestRmsDb(b));
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& s : b) s *= gain;
}

}  // namespace reelwit::synth
