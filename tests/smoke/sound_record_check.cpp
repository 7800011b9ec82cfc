// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what reached the audio device while the real game placed a bet and
// spun once (SDL's disk driver writes it out: 16-bit stereo at the rate of
// the game's own sounds) and
// checks it sound by sound against the game's WAV files:
//  - each sound plays from its first sample, alone, until the next one cuts
//    it or it ends, and then there is silence;
//  - the bet coin comes first, then the wheel ticks with the wheel stops
//    among them, then the sound that settles the spin, played whole.
//   sound-record-check RECORDING PROGRAM_FOLDER
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "sound/core/default_chime.h"
#include "sound/core/synth.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

struct Clip {
    std::string name;
    Samples samples;
};

struct Heard {
    std::size_t at;  // sample frame where the clip starts
    const Clip* clip;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The samples of a 16-bit mono WAV image at the game's own rate; nothing for
// other forms.
std::optional<Samples> MonoSamples(const std::string& b) {
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    bool plain = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t length = Le(b, at + 4, 4);
        if (at + 8 + length > b.size()) return std::nullopt;
        if (id == "fmt ")
            plain = length >= 16 && Le(b, at + 8, 2) == 1 && Le(b, at + 10, 2) == 1 && Le(b, at + 12, 4) == static_cast<std::uint32_t>(reelwit::synth::kSampleRate) &&
                    Le(b, at + 22, 2) == 16;
        if (id == "data") {
            if (!plain) return std::nullopt;
            Samples s(length / 2);
            for (std::size_t i = 0; i < s.size(); ++i)
                s[i] = static_cast<std::int16_t>(Le(b, at + 8 + 2 * i, 2));
            return s;
        }
        at += 8 + length + (length & 1);
    }
    return std::nullopt;
}

std::vector<Clip> ClipsIn(const fs::path& folder) {
    std::vector<Clip> clips;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (Lower(entry.path().extension().string()) != ".wav") continue;
        if (auto s = MonoSamples(FileBytes(entry.path()))) clips.push_back({Lower(entry.path().filename().string()), *s});
    }
    if (auto s = MonoSamples(reelwit::DefaultChimeWav())) clips.push_back({"default chime", *s});
    return clips;
}

// Where in the recording the clip starts, found by a stretch of its first
// clearly audible samples.
std::vector<std::size_t> StartsOf(const Clip& clip, const Samples& heard) {
    constexpr std::size_t kKey = 48;
    const auto loud = std::find_if(clip.samples.begin(), clip.samples.end(), [](std::int16_t s) { return std::abs(s) >= 256; });
    const auto lead = static_cast<std::size_t>(loud - clip.samples.begin());
    std::vector<std::size_t> starts;
    if (lead + kKey > clip.samples.size()) return starts;
    for (std::size_t p = lead; p + kKey <= heard.size(); ++p) {
        if (heard[p] != clip.samples[lead]) continue;
        if (std::equal(clip.samples.begin() + static_cast<long>(lead), clip.samples.begin() + static_cast<long>(lead + kKey),
                       heard.begin() + static_cast<long>(p)))
            starts.push_back(p - lead);
    }
    return starts;
}

int failures = 0;
void Fail(const std::string& what) {
    std::printf("\nFAILED: %s\n", what.c_str());
    ++failures;
}

// From its start to the next sound, the recording holds the clip's samples
// and then silence.
void CheckAlone(const Heard& h, std::size_t until, const Samples& heard) {
    const Samples& s = h.clip->samples;
    for (std::size_t i = h.at; i < until; ++i) {
        const std::int16_t expected = i - h.at < s.size() ? s[i - h.at] : 0;
        if (heard[i] != expected) {
            Fail(h.clip->name + " at sample " + std::to_string(h.at) + " differs " + std::to_string(i - h.at) +
                 " samples in");
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound-record-check RECORDING PROGRAM_FOLDER\n");
        return 2;
    }
    const std::string raw = FileBytes(argv[1]);
    Samples left(raw.size() / 4), right(raw.size() / 4);
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] = static_cast<std::int16_t>(Le(raw, 4 * i, 2));
        right[i] = static_cast<std::int16_t>(Le(raw, 4 * i + 2, 2));
    }
    std::printf("recording: %.2f s\n", static_cast<double>(left.size()) / reelwit::synth::kSampleRate);
    if (left != right) Fail("the two channels differ, but every sound is mono");

    const std::vector<Clip> clips = ClipsIn(argv[2]);
    std::vector<Heard> timeline;
    for (const Clip& clip : clips)
        for (std::size_t at : StartsOf(clip, left)) timeline.push_back({at, &clip});
    std::sort(timeline.begin(), timeline.end(), [](const Heard& a, const Heard& b) { return a.at < b.at; });

    if (timeline.empty()) {
        Fail("no sound of the game reached the device");
        return 1;
    }
    if (std::any_of(left.begin(), left.begin() + static_cast<long>(timeline.front().at), [](std::int16_t s) { return s != 0; }))
        Fail("something sounded before the first of the game's sounds");
    for (std::size_t i = 0; i < timeline.size(); ++i)
        CheckAlone(timeline[i], i + 1 < timeline.size() ? timeline[i + 1].at : left.size(), left);

    // The order: bet, ticks and three stops, then the sound that settles the spin.
    std::string order;
    int ticks = 0, stops = 0;
    std::size_t i = 0;
    const auto named = [&](const char* name) { return i < timeline.size() && timeline[i].clip->name == name; };
    if (named("reelwit7.wav")) ++i;
    else Fail("the first sound is " + timeline.front().clip->name + ", not the bet coin");
    for (; named("reelwit9.wav") || named("reelwit6.wav"); ++i) (named("reelwit9.wav") ? ticks : stops)++;
    std::printf("bet, %d ticks, %d stops", ticks, stops);
    std::fflush(stdout);
    if (ticks < 60) Fail("too few wheel ticks");
    // The right wheel stops on the last frame: the settling sound follows at
    // once and may cut its stop before the audio thread has sent any of it.
    if (stops < 2 || stops > 3) Fail("not the three wheel stops");
    if (i == timeline.size()) {
        Fail("no sound settles the spin");
    } else {
        const Heard& last = timeline[i];
        std::printf(", then %s", last.clip->name.c_str());
        if (i + 1 == timeline.size() && left.size() - last.at < last.clip->samples.size())
            Fail("the settling sound was cut short");
    }
    std::printf("\n");
    return failures == 0 ? 0 : 1;
}
