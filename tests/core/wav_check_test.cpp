// SPDX-License-Identifier: GPL-3.0-or-later
// Which WAV images may reach the sound library: every chunk within the real
// size, a format before the samples, and a sensible length.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "sound/core/synth.h"
#include "sound/core/wav_check.h"
#include "sound/core/wav_file.h"

namespace reelwit {
namespace {

void PutLe(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
    std::string little;
    for (int i = 0; i < bytes; ++i) little += static_cast<char>((value >> (8 * i)) & 0xff);
    out.replace(at, little.size(), little);
}

// A 16-bit mono WAV of the given number of samples at 22,050 Hz: the RIFF
// header (12 bytes), the fmt chunk (at 12, 24 bytes), the data chunk (at 36).
std::string Wav(std::size_t samples = 100, int rate = 22050) {
    return EncodeWav(synth::Buffer(samples, 0.25f), rate);
}

std::string With(std::string wav, std::size_t at, std::uint32_t value, int bytes = 4) {
    PutLe(wav, at, value, bytes);
    return wav;
}

struct Case {
    const char* label;
    std::string bytes;
    bool playable;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.label; }

class WavCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(WavCheckTest, Judges) {
    const auto problem = WavProblem(GetParam().bytes);
    EXPECT_EQ(!problem, GetParam().playable) << problem.value_or("playable");
}

// The fuzzer's find: 47 bytes whose data chunk claims 3 GB.
std::string LyingWav() { return With(Wav(0) + "abc", 40, 0xC0000000u); }

std::string FormatAfterData() {
    const std::string wav = Wav();
    return wav.substr(0, 12) + wav.substr(36) + wav.substr(12, 24);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WavCheckTest,
    ::testing::Values(
        Case{"PlainPcm", Wav(), true},
        Case{"OddChunkWithoutItsLastPadByte", Wav() + "LIST" + std::string("\x03\0\0\0abc", 7), true},
        Case{"TrailingBytesShorterThanAChunkHeader", Wav() + "xyz", true},
        Case{"GarbageAfterTheSamples", Wav() + "junk" + std::string("\xff\xff\xff\xff", 4), true},
        Case{"RiffSizeLargerThanTheFile", With(Wav(), 4, 0x7FFFFFFFu), true},
        Case{"ThirtySeconds", Wav(30 * 1000, 1000), true},
        Case{"DataLengthOfThreeGigabytes", LyingWav(), false},
        Case{"DataLengthOneByteTooLong", With(Wav(), 40, 201), false},
        Case{"FormatLengthPastTheEnd", With(Wav(), 16, 0x10000), false},
        Case{"FormatTooShort", With(Wav(), 16, 8), false},
        Case{"SamplesBeforeTheirFormat", FormatAfterData(), false},
        Case{"NoSamples", Wav().substr(0, 36), false},
        Case{"NotRiff", "RIFX" + Wav().substr(4), false},
        Case{"Empty", "", false},
        Case{"HeaderOnly", Wav().substr(0, 12), false},
        Case{"NoChannels", With(Wav(), 22, 0, 2), false},
        Case{"SampleRateOfOneHertz", With(Wav(), 24, 1), false},
        Case{"SampleRateOfFourGigahertz", With(Wav(), 24, 0xFFFFFFFFu), false},
        Case{"LongerThanThirtySeconds", Wav(30 * 1000 + 2, 1000), false},
        Case{"LargerThanAnySoundFile", Wav(kLargestSoundFile / 2, 192000), false}),
    [](const auto& c) { return std::string(c.param.label); });

}  // namespace
}  // namespace reelwit
