// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "sound/core/default_chime.h"
#include "sound/core/wav_file.h"
#include "sound_set.h"

namespace {

namespace fs = std::filesystem;

// Reads `bytes` bytes from `at` as an unsigned little-endian number by starting from the last byte
// and shifting each earlier one in below it. For example, bytes 34 and 86 give 86 * 256 + 34 =
// 22050. Callers must keep at + bytes within b.
std::uint32_t Le(const std::string& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The parts of a 16-bit mono PCM WAV image the game's players rely on.
struct ParsedWav {
    std::vector<std::int16_t> samples;
    double seconds = 0;
};

// Checks the fixed 44-byte header: a RIFF size of total - 8, a 16-byte fmt chunk, mono PCM at
// 22050 Hz with 2-byte samples (so 44100 bytes a second) and a data size of total - 44. Too short
// an image fails and yields no samples, so the reads below never leave the string.
ParsedWav ParseWav(const std::string& b) {
    EXPECT_GE(b.size(), 44u);
    if (b.size() < 44) return {};
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 4), "WAVE");
    EXPECT_EQ(b.substr(12, 4), "fmt ");
    EXPECT_EQ(Le(b, 16, 4), 16u);
    EXPECT_EQ(Le(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Le(b, 22, 2), 1u) << "mono";
    EXPECT_EQ(Le(b, 24, 4), 22050u) << "sample rate";
    EXPECT_EQ(Le(b, 28, 4), 44100u) << "byte rate";
    EXPECT_EQ(Le(b, 32, 2), 2u) << "block align";
    EXPECT_EQ(Le(b, 34, 2), 16u) << "bits";
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(Le(b, 40, 4), b.size() - 44);
    ParsedWav out;
    // Reads two bytes per sample, and a lone trailing byte is ignored.
    for (size_t at = 44; at + 1 < b.size(); at += 2) {
        // Casting the 16-bit unsigned value to int16_t turns values of 32768 and above into
        // negative samples.
        out.samples.push_back(static_cast<std::int16_t>(Le(b, at, 2)));
    }
    // The duration is the sample count over the 22050 samples a second.
    out.seconds = out.samples.size() / 22050.0;
    return out;
}

// A file that cannot be opened reads as an empty string, which ParseWav then reports as too short.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Expected {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Every file the game reads, with the length each kind of sound should have.
const Expected kFiles[] = {
    {"reelwit9.wav", 0.015, 0.0299},  // tick: restarted several times a frame
    {"reelwit6.wav", 0.15, 0.25},     // wheel stop
    {"reelwit7.wav", 0.2, 0.3},       // bet
    {"reelwit8.wav", 0.4, 0.55},      // bonus: must end before it is restarted
    {"REELWITA.WAV", 0.8, 1.6},       {"REELWITB.WAV", 0.8, 1.6}, {"REELWITC.WAV", 0.8, 1.6},
    {"REELWITD.WAV", 0.8, 1.6},       {"REELWITE.WAV", 0.8, 1.6}, {"REELWITF.WAV", 0.8, 1.6},
    {"REELWITG.WAV", 0.8, 1.2},  // right answer
    {"REELWIT0.WAV", 0.6, 1.2},       {"REELWIT1.WAV", 0.6, 1.2}, {"REELWIT2.WAV", 0.6, 1.2},
    {"REELWIT3.WAV", 0.6, 1.2},       {"REELWIT4.WAV", 0.6, 1.2}, {"REELWIT5.WAV", 0.6, 1.2},
};

// The sounds are written once for the whole suite. They go into a folder named by the test seed,
// which is removed first so old files cannot be counted. Writing to the "nested" subfolder of a
// missing folder requires the writer to create parent folders.
class SoundFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("reelwit_sounds_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(dir_);
        error_ = reelwit::sounds::WriteGameSounds(dir_ / "nested");
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    static fs::path Dir() { return dir_ / "nested"; }

    static inline fs::path dir_;
    // An empty text means the write succeeded.
    static inline std::string error_;
};

// Counting every directory entry against kFiles catches stray extra files as well as missing ones.
TEST_F(SoundFilesTest, WritesEveryFileAsValidWavOfTheRightLength) {
    ASSERT_EQ(error_, "");
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(Dir())) {
        (void)entry;
        ++count;
    }
    EXPECT_EQ(count, std::size(kFiles)) << "only the game's files are written";
    for (const Expected& e : kFiles) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(fs::exists(Dir() / e.name));
        const ParsedWav wav = ParseWav(ReadAll(Dir() / e.name));
        EXPECT_GE(wav.seconds, e.minSeconds);
        EXPECT_LE(wav.seconds, e.maxSeconds);
    }
}

// A peak below 32000 shows no sample reached full scale, and a peak above 32767 / 8 keeps each
// sound within reach of the others' level. Starting and ending within 200 of zero avoids an
// audible click when a sound starts or is cut off.
TEST_F(SoundFilesTest, NothingClipsOrStartsAndEndsWithAJump) {
    for (const Expected& e : kFiles) {
        SCOPED_TRACE(e.name);
        const ParsedWav wav = ParseWav(ReadAll(Dir() / e.name));
        ASSERT_FALSE(wav.samples.empty());
        int peak = 0;
        for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32000) << "full scale means clipping";
        EXPECT_GT(peak, 32767 / 8) << "far too quiet next to the others";
        EXPECT_LT(std::abs(wav.samples.front()), 200);
        EXPECT_LT(std::abs(wav.samples.back()), 200);
    }
}

// Only the sample data after the 44-byte header is compared. A failed emplace leaves `it` at the
// earlier file with the same data, so the message can name both.
TEST_F(SoundFilesTest, EverySoundIsDistinct) {
    std::map<std::string, std::string> seen;
    for (const Expected& e : kFiles) {
        const std::string data = ReadAll(Dir() / e.name).substr(44);
        const auto [it, fresh] = seen.emplace(data, e.name);
        EXPECT_TRUE(fresh) << e.name << " is the same as " << it->second;
    }
}

// Two renders must match sample for sample, so the synthesis may not depend on time or an unseeded
// random source.
TEST(SoundSynthTest, OutputIsTheSameOnEveryRun) {
    const auto first = reelwit::sounds::GameSounds();
    const auto second = reelwit::sounds::GameSounds();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].samples, second[i].samples) << first[i].fileName;
    }
}

// The blocker is a plain file, so no folder can be made beneath it, and the writer must report
// that as a non-empty error text.
TEST(SoundSynthTest, WriteReportsAnUnwritableFolder) {
    const fs::path blocker = fs::temp_directory_path() / "reelwit_sounds_blocker";
    std::ofstream(blocker) << "a file, not a folder";
    EXPECT_NE(reelwit::sounds::WriteGameSounds(blocker / "out"), "");
    fs::remove(blocker);
}

// Samples are clamped to [-1, 1] and scaled by 32767, so 2.0 and -3.0 become 32767 and -32767,
// never -32768. 0.5 gives 16383.5, which rounds to 16384.
TEST(WavEncodingTest, ClampsAndRoundsSamples) {
    const reelwit::synth::Buffer samples{0.0f, 1.0f, -1.0f, 2.0f, -3.0f, 0.5f};
    const ParsedWav wav = ParseWav(reelwit::EncodeWav(samples));
    const std::vector<std::int16_t> expected{0, 32767, -32767, 32767, -32767, 16384};
    EXPECT_EQ(wav.samples, expected);
}

TEST(DefaultChimeTest, IsAShortValidWav) {
    const std::string& bytes = reelwit::DefaultChimeWav();
    const ParsedWav wav = ParseWav(bytes);
    EXPECT_GE(wav.seconds, 0.2);
    EXPECT_LE(wav.seconds, 0.4);
    // Comparing addresses checks that each call returns the same string, not a new copy.
    EXPECT_EQ(&bytes, &reelwit::DefaultChimeWav()) << "made once and shared";
}

TEST(SynthBalanceTest, CapsPeakAndLoudness) {
    using namespace reelwit::synth;
    Voice quiet{.freq = 440.0, .seconds = 0.5, .env = {0.01, 1.0, 1.0, 0.01}};
    Buffer tone = Render(quiet);
    for (float& s : tone) s *= 0.01f;
    // The first limit caps the peak in dB and the second caps the loudest RMS in dB.
    Balance(tone, -3.0, -13.0);
    // A steady sine is held back by its loudness before its peak reaches -3 dB.
    EXPECT_NEAR(LoudestRmsDb(tone), -13.0, 0.1);
    EXPECT_LT(PeakDb(tone), -3.0);

    // A single non-zero sample has a tiny RMS, so only the -3 dB peak limit can bind, and the
    // click is raised to exactly that.
    Buffer click = Silence(0.1);
    click[10] = 0.1f;
    Balance(click, -3.0, -13.0);
    EXPECT_NEAR(PeakDb(click), -3.0, 0.01);
}

}  // namespace
