// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small synthesiser for the game's sounds: additive and FM voices with
// envelopes, seeded noise, simple filters and level balancing. Mono float
// samples in [-1, 1] at one fixed rate.
#include <cstdint>
#include <functional>
#include <vector>

namespace reelwit::synth {

inline constexpr int kSampleRate = 22050;

using Buffer = std::vector<float>;

int SampleCount(double seconds);
Buffer Silence(double seconds);
double Seconds(const Buffer& b);

// Frequency of a note: 69 is A4 (440 Hz), one step per semitone.
double Midi(double note);

// Attack and decay from the start, release before the end; times in seconds.
// The decay falls exponentially towards the sustain level.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.02;
};

// Envelope level at time t of a sound that lasts `length` seconds.
double EnvelopeAt(const Adsr& env, double t, double length);

// One sine component of a voice, at `ratio` times the voice frequency. `decay`
// adds its own exponential fade (per second), as high partials of struck
// metal die sooner than the fundamental.
struct Partial {
    double ratio = 1.0;
    double amp = 1.0;
    double decay = 0.0;
};

struct Voice {
    double freq = 440.0;
    double endFreq = 0.0;  // 0: steady pitch; else an exponential glide to it
    double seconds = 0.2;
    Adsr env;
    std::vector<Partial> partials{{1.0, 1.0, 0.0}};
    // Sine phase modulation of every partial; the index falls from fmIndex
    // to fmIndexEnd over the sound, which gives struck and brassy colours.
    double fmRatio = 0.0;
    double fmIndex = 0.0;
    double fmIndexEnd = 0.0;
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    // Optional brightness: partials above this frequency (Hz, a function of
    // time) are softened, like a filter opening and closing.
    std::function<double(double)> brightness{};
};

Buffer Render(const Voice& v);

// The first `count` harmonics with amplitude 1/n^tilt; oddOnly for hollow,
// square-like colours.
std::vector<Partial> Harmonics(int count, double tilt, bool oddOnly = false);

// Deterministic white noise; the same seed always gives the same samples.
Buffer Noise(double seconds, std::uint32_t seed);

// Multiplies by an exponential fade with the given time constant.
void DecayExp(Buffer& b, double tauSeconds);

// Two-pole filters (12 dB per octave).
void LowPass(Buffer& b, double cutoffHz, double q = 0.707);
void HighPass(Buffer& b, double cutoffHz, double q = 0.707);
void BandPass(Buffer& b, double centreHz, double q);
// A band-pass whose centre glides exponentially from one frequency to another.
void BandPassSweep(Buffer& b, double fromHz, double toHz, double q);

// Adds `what` times `gain` into `into` starting at `atSeconds`, growing it.
void MixInto(Buffer& into, const Buffer& what, double atSeconds, double gain = 1.0);

// Short linear ramps at both ends so a sound never starts or stops with a jump.
void FadeEdges(Buffer& b, double inSeconds, double outSeconds);

// Removes any constant offset, then scales so the peak sits at `peakDb` dBFS
// unless the loudest 100 ms would then be louder than `loudRmsDb` dBFS.
void Balance(Buffer& b, double peakDb = -3.0, double loudRmsDb = -13.0);

double PeakDb(const Buffer& b);
// RMS level of the loudest 100 ms window, in dBFS.
double LoudestRmsDb(const Buffer& b);

}  // namespace reelwit::synth
