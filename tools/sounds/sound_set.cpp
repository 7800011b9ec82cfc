// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_set.h"

#include <cmath>
#include <numbers>
#include <system_error>

#include "sound/core/wav_file.h"

namespace reelwit::sounds {
namespace {

using namespace synth;

// One note of a phrase: when it starts, its pitch, how long it sounds and how
// loud it is against the others.
struct Step {
    double at;
    double note;
    double seconds;
    double gain = 1.0;
};

Buffer Play(Voice voice, double note, double seconds) {
    voice.freq = Midi(note);
    voice.seconds = seconds;
    return Render(voice);
}

Buffer Phrase(const Voice& voice, const std::vector<Step>& steps) {
    Buffer out;
    for (const Step& s : steps) MixInto(out, Play(voice, s.note, s.seconds), s.at, s.gain);
    return out;
}

// Cuts or pads to the exact length, smooths both ends and sets the level.
Buffer Finish(Buffer b, double seconds, double fadeIn = 0.002, double fadeOut = 0.03) {
    b.resize(static_cast<size_t>(SampleCount(seconds)), 0.0f);
    FadeEdges(b, fadeIn, fadeOut);
    Balance(b);
    return b;
}

// A noise burst shaped into a click: high-passed, dying within milliseconds.
Buffer Click(double seconds, std::uint32_t seed, double lowCutHz, double tau) {
    Buffer n = Noise(seconds, seed);
    HighPass(n, lowCutHz);
    DecayExp(n, tau);
    return n;
}

// ---- Timbres ---------------------------------------------------------------

Voice Bell() {
    return {.env = {0.002, 0.25, 0.0, 0.05},
            .partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 6.0}},
            .fmRatio = 3.5,
            .fmIndex = 1.4,
            .fmIndexEnd = 0.0};
}

Voice Glass() {
    return {.env = {0.004, 0.35, 0.0, 0.08},
            .partials = {{1.0, 1.0, 0.0}, {2.0, 0.2, 6.0}, {3.0, 0.08, 10.0}},
            .fmRatio = 1.0,
            .fmIndex = 0.4,
            .fmIndexEnd = 0.0};
}

Voice Marimba() {
    return {.env = {0.002, 0.14, 0.0, 0.03},
            .partials = {{1.0, 1.0, 0.0}, {4.0, 0.35, 30.0}, {10.0, 0.08, 70.0}}};
}

Voice Chip() {
    return {.env = {0.004, 0.18, 0.45, 0.04},
            .partials = Harmonics(7, 1.0, true),
            .brightness = [](double) { return 2800.0; }};
}

Voice ElectricPiano() {
    return {.env = {0.003, 0.3, 0.15, 0.05},
            .partials = {{1.0, 1.0, 0.0}, {2.0, 0.15, 4.0}},
            .fmRatio = 1.0,
            .fmIndex = 1.6,
            .fmIndexEnd = 0.2};
}

Voice Organ() {
    return {.env = {0.012, 0.4, 0.65, 0.06},
            .partials = {{1.0, 1.0, 0.0}, {2.0, 0.5, 0.0}, {3.0, 0.3, 0.0}, {4.0, 0.18, 0.0}, {6.0, 0.08, 0.0}},
            .vibratoHz = 6.0,
            .vibratoSemitones = 0.06};
}

// A brassy tone whose brightness opens quickly after the attack.
Voice Brass() {
    return {.env = {0.025, 0.25, 0.7, 0.06},
            .partials = Harmonics(12, 1.0),
            .vibratoHz = 5.5,
            .vibratoSemitones = 0.12,
            .brightness = [](double t) { return 700.0 + 2600.0 * std::min(1.0, t / 0.06); }};
}

// A muted, rounded trombone colour; wah opens and closes the mute per note.
Voice Trombone(bool wah) {
    Voice v{.env = {0.03, 0.5, 0.8, 0.07}, .partials = Harmonics(10, 1.0)};
    if (wah) {
        v.brightness = [](double t) {
            const double open = std::sin(std::numbers::pi * std::min(1.0, t / 0.26));
            return 250.0 + 1500.0 * open * open;
        };
    } else {
        v.brightness = [](double) { return 900.0; };
    }
    return v;
}

Voice Pluck() {
    std::vector<Partial> partials;
    for (int n = 1; n <= 8; ++n) partials.push_back({double(n), 1.0 / std::pow(n, 1.4), 6.0 * n});
    return {.env = {0.003, 0.25, 0.0, 0.05}, .partials = partials};
}

// ---- Machine sounds --------------------------------------------------------

// The lever and wheel tick: nearly all its energy sits in the first few
// milliseconds, so it still sounds whole when the next tick cuts it.
Buffer Tick() {
    Buffer out = Click(0.02, 0x71C4u, 1800.0, 0.0018);
    Voice ping{.freq = 3100.0, .seconds = 0.02, .env = {0.0003, 0.004, 0.0, 0.003},
               .partials = {{1.0, 1.0, 0.0}, {1.63, 0.5, 0.0}}};
    Voice body{.freq = 900.0, .seconds = 0.02, .env = {0.0003, 0.006, 0.0, 0.004}};
    MixInto(out, Render(ping), 0.0, 0.5);
    MixInto(out, Render(body), 0.0, 0.35);
    return Finish(out, 0.02, 0.0003, 0.004);
}

// A reel locking: a falling low thump, a wooden knock and the latch click.
Buffer WheelStop() {
    Voice thump{.freq = 150.0, .endFreq = 60.0, .seconds = 0.2, .env = {0.002, 0.05, 0.0, 0.04},
                .partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 20.0}}};
    Voice knock{.freq = 420.0, .seconds = 0.08, .env = {0.001, 0.018, 0.0, 0.02},
                .partials = {{1.0, 1.0, 0.0}, {2.3, 0.4, 40.0}}};
    Buffer latch = Noise(0.03, 0x5EEDu);
    LowPass(latch, 1500.0);
    DecayExp(latch, 0.006);
    Buffer out = Render(thump);
    MixInto(out, Render(knock), 0.0, 0.5);
    MixInto(out, latch, 0.0, 0.6);
    return Finish(out, 0.2, 0.0005);
}

// A coin dropping into the slot: a ringing metal strike and quicker bounces.
Buffer Bet() {
    struct Hit {
        double at, freq, gain;
    };
    const Hit hits[] = {{0.0, 1850.0, 1.0}, {0.075, 1880.0, 0.55}, {0.13, 1835.0, 0.3}, {0.165, 1860.0, 0.15}};
    Buffer out;
    std::uint32_t seed = 0xC014u;
    for (const Hit& h : hits) {
        Voice metal{.freq = h.freq, .seconds = 0.25 - h.at, .env = {0.0005, 0.08, 0.0, 0.02},
                    .partials = {{1.0, 1.0, 0.0}, {2.32, 0.6, 12.0}, {4.25, 0.35, 25.0}, {6.63, 0.2, 40.0}}};
        MixInto(out, Render(metal), h.at, h.gain);
        MixInto(out, Click(0.01, seed++, 3000.0, 0.002), h.at, h.gain * 0.8);
    }
    return Finish(out, 0.25, 0.0005);
}

// The bonus burst: a brass "ta-da" under a quick cascade of bells.
Buffer Bonus() {
    Buffer out = Phrase(Brass(), {{0.0, 67, 0.09, 0.8}, {0.09, 72, 0.41}});
    const Buffer bells = Phrase(Bell(), {{0.0, 79, 0.5}, {0.045, 84, 0.45}, {0.09, 88, 0.41}, {0.135, 91, 0.36}});
    MixInto(out, bells, 0.0, 0.6);
    return Finish(out, 0.5, 0.002, 0.08);
}

// ---- Win jingles, from the smallest win to the largest -------------------

Buffer WinA() {
    return Finish(Phrase(Chip(), {{0.0, 72, 0.1}, {0.09, 76, 0.1}, {0.18, 79, 0.1}, {0.27, 84, 0.55}}), 0.85);
}

Buffer WinB() {
    Buffer out = Phrase(Marimba(), {{0.0, 67, 0.3}, {0.08, 71, 0.3}, {0.16, 74, 0.3}, {0.24, 79, 0.3},
                                    {0.32, 83, 0.3}, {0.40, 86, 0.55}, {0.40, 79, 0.55, 0.6}});
    return Finish(out, 0.95);
}

Buffer WinC() {
    Buffer out = Phrase(ElectricPiano(), {{0.0, 77, 0.15}, {0.12, 81, 0.15}, {0.24, 84, 0.15},
                                          {0.42, 81, 0.1}, {0.5, 84, 0.1}, {0.58, 89, 0.52},
                                          {0.58, 77, 0.52, 0.5}, {0.58, 81, 0.52, 0.5}});
    return Finish(out, 1.1);
}

Buffer WinD() {
    std::vector<Step> steps;
    const double notes[] = {62, 66, 69, 74, 78, 81, 86};
    for (int i = 0; i < 7; ++i) steps.push_back({0.07 * i, notes[i], 1.25 - 0.07 * i, 1.0 - 0.05 * i});
    return Finish(Phrase(Bell(), steps), 1.25, 0.002, 0.1);
}

Buffer WinE() {
    const Voice organ = Organ();
    Buffer out = Phrase(organ, {{0.0, 76, 0.16}, {0.16, 80, 0.16}, {0.32, 83, 0.16}, {0.48, 88, 0.2},
                                {0.68, 83, 0.08}, {0.76, 88, 0.08}, {0.84, 83, 0.08}, {0.92, 88, 0.48}});
    const Buffer harmony = Phrase(organ, {{0.0, 73, 0.16}, {0.16, 76, 0.16}, {0.32, 80, 0.16},
                                          {0.48, 85, 0.2}, {0.92, 80, 0.48}, {0.92, 76, 0.48}});
    MixInto(out, harmony, 0.0, 0.45);
    return Finish(out, 1.4, 0.002, 0.08);
}

Buffer WinF() {
    const Voice brass = Brass();
    const double third = 0.1;
    Buffer out = Phrase(brass, {{0.0, 67, third}, {third, 67, third}, {2 * third, 67, third},
                                {3 * third, 72, 0.25}, {0.55, 72, 1.05}, {0.55, 76, 1.05, 0.7},
                                {0.55, 79, 1.05, 0.7}});
    const Buffer sparkle = Phrase(Bell(), {{0.55, 79, 1.0}, {0.62, 84, 0.95}, {0.69, 88, 0.9}, {0.76, 91, 0.84}});
    MixInto(out, sparkle, 0.0, 0.35);
    return Finish(out, 1.6, 0.002, 0.12);
}

// A rising chime for a right answer.
Buffer RightAnswer() {
    return Finish(Phrase(Glass(), {{0.0, 72, 1.0}, {0.12, 76, 0.88}, {0.24, 79, 0.76, 0.9}}), 1.0, 0.002, 0.1);
}

// ---- Loss sounds -----------------------------------------------------------

// Four falling notes, each opening and closing like a muted horn.
Buffer LossWahWah() {
    Voice horn = Trombone(true);
    Buffer out = Phrase(horn, {{0.0, 67, 0.26}, {0.26, 66, 0.26}, {0.52, 65, 0.26}});
    horn.vibratoHz = 6.0;
    horn.vibratoSemitones = 0.35;
    horn.brightness = [](double t) { return 350.0 + 1300.0 * std::min(1.0, t / 0.12) * std::exp(-t * 2.0); };
    MixInto(out, Play(horn, 64, 0.66), 0.78);
    return Finish(out, 1.2, 0.002, 0.1);
}

// A soft, low game-show buzzer: two slightly apart hollow tones, filtered.
Buffer LossBuzzer() {
    Voice buzz{.seconds = 0.6, .env = {0.01, 1.0, 1.0, 0.08}, .partials = Harmonics(15, 1.0, true),
               .brightness = [](double) { return 1100.0; }};
    buzz.freq = 98.0;
    Buffer out = Render(buzz);
    buzz.freq = 103.5;
    MixInto(out, Render(buzz), 0.0, 0.8);
    return Finish(out, 0.6, 0.005, 0.08);
}

// One long sliding trombone note, closing down as it falls.
Buffer LossSlide() {
    Voice slide = Trombone(false);
    slide.freq = Midi(62);
    slide.endFreq = Midi(50);
    slide.seconds = 1.0;
    slide.vibratoHz = 5.5;
    slide.vibratoSemitones = 0.3;
    slide.brightness = [](double t) { return 1800.0 * std::exp(-t * 1.3) + 300.0; };
    return Finish(Render(slide), 1.0, 0.002, 0.12);
}

// A balloon letting its air go: a wobbling reed falling in pitch over a
// hiss whose colour falls with it.
Buffer LossDeflate() {
    Voice reed{.freq = 520.0, .endFreq = 90.0, .seconds = 0.9, .env = {0.02, 0.6, 0.5, 0.15},
               .partials = Harmonics(8, 1.2), .vibratoHz = 17.0, .vibratoSemitones = 0.9,
               .brightness = [](double) { return 1400.0; }};
    Buffer air = Noise(0.9, 0xA17u);
    BandPassSweep(air, 2500.0, 300.0, 2.0);
    DecayExp(air, 0.5);
    Buffer out = Render(reed);
    MixInto(out, air, 0.0, 0.5);
    return Finish(out, 0.9, 0.01, 0.12);
}

// "Uh-oh": two soft vowel-like notes a major third apart, the second sagging.
Buffer LossUhOh() {
    Voice voice{.env = {0.03, 0.3, 0.6, 0.06},
                .partials = {{1.0, 1.0, 0.0}, {2.0, 0.5, 0.0}, {3.0, 0.25, 0.0}, {4.0, 0.1, 0.0}},
                .brightness = [](double) { return 900.0; }};
    Buffer out = Play(voice, 64, 0.24);
    voice.endFreq = Midi(59);
    MixInto(out, Play(voice, 60, 0.44), 0.26);
    return Finish(out, 0.7, 0.005, 0.08);
}

// A plucked minor arpeggio falling to a low thud.
Buffer LossPluckDown() {
    Buffer out = Phrase(Pluck(), {{0.0, 69, 0.4}, {0.12, 65, 0.4}, {0.24, 62, 0.4}, {0.36, 57, 0.54}});
    Voice thud{.freq = 110.0, .endFreq = 70.0, .seconds = 0.4, .env = {0.003, 0.1, 0.0, 0.06}};
    MixInto(out, Render(thud), 0.48, 0.7);
    return Finish(out, 0.9, 0.002, 0.1);
}

}  // namespace

std::vector<NamedSound> GameSounds() {
    std::vector<NamedSound> out;
    out.push_back({"reelwit9.wav", Tick()});
    out.push_back({"reelwit6.wav", WheelStop()});
    out.push_back({"reelwit7.wav", Bet()});
    out.push_back({"reelwit8.wav", Bonus()});
    out.push_back({"REELWITA.WAV", WinA()});
    out.push_back({"REELWITB.WAV", WinB()});
    out.push_back({"REELWITC.WAV", WinC()});
    out.push_back({"REELWITD.WAV", WinD()});
    out.push_back({"REELWITE.WAV", WinE()});
    out.push_back({"REELWITF.WAV", WinF()});
    out.push_back({"REELWITG.WAV", RightAnswer()});
    out.push_back({"REELWIT0.WAV", LossWahWah()});
    out.push_back({"REELWIT1.WAV", LossBuzzer()});
    out.push_back({"REELWIT2.WAV", LossSlide()});
    out.push_back({"REELWIT3.WAV", LossDeflate()});
    out.push_back({"REELWIT4.WAV", LossUhOh()});
    out.push_back({"REELWIT5.WAV", LossPluckDown()});
    return out;
}

std::string WriteGameSounds(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return "cannot create " + dir.string() + ": " + ec.message();
    for (const NamedSound& sound : GameSounds()) {
        const std::filesystem::path path = dir / sound.fileName;
        if (!WriteFileBytes(path, EncodeWav(sound.samples))) return "cannot write " + path.string();
    }
    return {};
}

}  // namespace reelwit::sounds
