// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/core/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace reelwit {
namespace {

// Writes the low `bytes` bytes of value, least significant first; for example 0x12345678 with 4
// bytes gives 78 56 34 12.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string EncodeWav(const synth::Buffer& samples, int sampleRate) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBits = 16;
    constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
    // Each mono 16-bit sample takes two bytes, so 1000 samples give 2000 data bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of fmt chunk and 8
    // of data header make 36, plus the samples.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVE";
    out += "fmt ";
    PutLe(out, 16, 4);  // fmt chunk size
    PutLe(out, 1, 2);   // PCM
    PutLe(out, kChannels, 2);
    PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Byte rate: at 22050 Hz with two-byte blocks this is 44100.
    PutLe(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign, 4);
    PutLe(out, kBlockAlign, 2);
    PutLe(out, kBits, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (float s : samples) {
        const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        // Scaling by 32767 maps -1 to -32767; 0.5 gives 16383.5, which lround takes to 16384.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        // The unsigned cast keeps the two's-complement bits, so -1 is written as FF FF.
        PutLe(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The result is judged after the flush, so a write error that only shows when the buffered
    // bytes go out still gives false.
    return static_cast<bool>(file.flush());
}

}  // namespace reelwit
