// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/core/wav_check.h"

#include <cstdint>

#include "platform/core/little_endian.h"

namespace reelwit {
namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kALaw = 6;
constexpr std::uint16_t kMuLaw = 7;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 192000;
constexpr std::uint16_t kMostChannels = 8;

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
};

Format ReadFormat(std::string_view fmt) {
    Format f;
    f.tag = static_cast<std::uint16_t>(LittleEndianAt(fmt, 0, 2));
    f.channels = static_cast<std::uint16_t>(LittleEndianAt(fmt, 2, 2));
    f.rate = LittleEndianAt(fmt, 4, 4);
    f.blockAlign = static_cast<std::uint16_t>(LittleEndianAt(fmt, 12, 2));
    // The extensible form names its real encoding in its sub-format.
    if (f.tag == kExtensible && fmt.size() >= 26) f.tag = static_cast<std::uint16_t>(LittleEndianAt(fmt, 24, 2));
    return f;
}

// The most sample frames the data can hold. Plain encodings store whole
// frames of blockAlign bytes; the compressed ones the library knows take at
// least four bits a sample.
double MostFrames(const Format& f, std::size_t dataBytes) {
    const bool plain = f.tag == kPcm || f.tag == kFloat || f.tag == kALaw || f.tag == kMuLaw;
    if (plain && f.blockAlign > 0) return static_cast<double>(dataBytes / f.blockAlign);
    return static_cast<double>(dataBytes) * 2.0 / f.channels;
}

}  // namespace

std::optional<std::string> WavProblem(std::string_view bytes) {
    if (bytes.size() > kLargestSoundFile) return "larger than any sound";
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return "not a WAV file";
    std::optional<Format> format;
    std::size_t at = 12;
    while (bytes.size() - at >= kChunkHeader) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t length = LittleEndianAt(bytes, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        if (length > bytes.size() - body) return "a chunk runs past the end of the file";
        if (id == "fmt ") {
            if (length < 16) return "the format chunk is too short";
            format = ReadFormat(bytes.substr(body, length));
        } else if (id == "data") {
            if (!format) return "the samples come before their format";
            const Format& f = *format;
            if (f.channels == 0 || f.channels > kMostChannels) return "an unusual number of channels";
            if (f.rate < kLowestRate || f.rate > kHighestRate) return "an unusual sample rate";
            if (MostFrames(f, length) / f.rate > kLongestSoundSeconds) return "longer than any sound";
            // The library reads no further than the first samples either.
            return std::nullopt;
        }
        at = body + length + (length & 1);
        if (at > bytes.size()) break;  // the last chunk's pad byte may be missing
    }
    return "no samples";
}

}  // namespace reelwit
