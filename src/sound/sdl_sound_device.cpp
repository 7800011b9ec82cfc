// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdl_sound_device.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

#include "platform/core/program_folder.h"
#include "sound/core/default_chime.h"
#include "sound/core/synth.h"
#include "sound/core/wav_check.h"
#include "sound/sdl_audio_library.h"

namespace reelwit {
namespace {

// The stream's format: every sound is converted to it once, when decoded.
// It runs at the rate of the game's own sounds, which thus play unconverted.
constexpr int kRate = synth::kSampleRate;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 2;
constexpr std::size_t kFrameBytes = 2 * kChannels;
// About 12 ms a buffer: a wheel tick is heard with its frame.
constexpr Uint16 kBufferFrames = 256;
constexpr Uint32 kWaitStepMs = 5;
// Slack on top of a sound's own length before a synchronous wait gives up,
// in case the audio device stalls.
constexpr Uint32 kWaitSlackMs = 1000;
// Silence after which the audio device is let go until the next sound.
constexpr int kRestAfterSilenceMs = 1000;

// The game's own sounds are 16-bit mono at the stream's rate: each sample is
// simply played on both sides.
bool MonoToStereo(const Uint8* samples, Uint32 length, std::vector<std::uint8_t>& out) {
    out.resize(static_cast<std::size_t>(length) / 2 * kFrameBytes);
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        std::memcpy(&out[2 * i], samples + i, 2);
        std::memcpy(&out[2 * i + 2], samples + i, 2);
    }
    return true;
}

// Any other sound goes through SDL's converter.
bool Convert(const SdlAudioLibrary& sdl, const SDL_AudioSpec& wavFormat, const Uint8* samples, Uint32 length,
             std::vector<std::uint8_t>& out) {
    SDL_AudioCVT cvt{};
    if (sdl.BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, kFormat, kChannels, kRate) < 0) return false;
    cvt.len = static_cast<int>(length);
    out.assign(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
    if (length > 0) std::memcpy(out.data(), samples, length);
    if (cvt.needed) {
        cvt.buf = out.data();
        if (sdl.ConvertAudio(&cvt) != 0) return false;
        out.resize(static_cast<std::size_t>(cvt.len_cvt));
    } else {
        out.resize(length);
    }
    return true;
}

// Only a WAV image whose chunks lie within it reaches SDL's WAV loader: it
// would otherwise allocate whatever a chunk length claims.
std::unique_ptr<SdlSoundDevice::Chunk> DecodeWav(const SdlAudioLibrary& sdl, std::string_view bytes) {
    if (WavProblem(bytes)) return nullptr;
    SDL_RWops* rw = sdl.RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_AudioSpec wavFormat{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const bool loaded = sdl.LoadWAV_RW(rw, 0, &wavFormat, &samples, &length) != nullptr;
    sdl.RWclose(rw);
    if (!loaded) return nullptr;
    auto chunk = std::make_unique<SdlSoundDevice::Chunk>();
    const bool converted = wavFormat.format == kFormat && wavFormat.channels == 1 && wavFormat.freq == kRate
                               ? MonoToStereo(samples, length, chunk->samples)
                               : Convert(sdl, wavFormat, samples, length, chunk->samples);
    sdl.FreeWAV(samples);
    if (!converted) return nullptr;
    chunk->samples.resize(chunk->samples.size() / kFrameBytes * kFrameBytes);
    return chunk;
}

// Tells a sound file from the one that stood under its name before.
SdlSoundDevice::FileIdentity IdentityOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

std::unique_ptr<SdlSoundDevice::Chunk> DecodeWavFile(const SdlAudioLibrary& sdl, const std::filesystem::path& path) {
    // One byte beyond the largest sound shows a file too large to be one.
    const auto start = ReadFileStart(path, kLargestSoundFile + 1);
    return start ? DecodeWav(sdl, start->bytes) : nullptr;
}

// The program's one sound channel: the SDL stream while it is awake and what
// it plays, shared with the audio thread under the stream's lock.
struct Channel {
    SDL_AudioDeviceID stream = 0;
    const SdlSoundDevice::Chunk* sounding = nullptr;
    std::size_t position = 0;
    int devices = 0;  // open device objects
};
Channel channel;

void Feed(void*, Uint8* stream, int length) {
    const auto wanted = static_cast<std::size_t>(length);
    std::size_t copied = 0;
    if (const SdlSoundDevice::Chunk* chunk = channel.sounding) {
        copied = std::min(wanted, chunk->samples.size() - channel.position);
        if (copied > 0) std::memcpy(stream, chunk->samples.data() + channel.position, copied);
        channel.position += copied;
        if (channel.position >= chunk->samples.size()) channel.sounding = nullptr;
    }
    std::memset(stream + copied, 0, wanted - copied);
}

Uint32 ChunkMilliseconds(const SdlSoundDevice::Chunk& chunk) {
    return static_cast<Uint32>(chunk.samples.size() / kFrameBytes * 1000 / kRate);
}

}  // namespace

SdlSoundDevice::SdlSoundDevice(Opening opening) {
    restTimer_.setSingleShot(true);
    QObject::connect(&restTimer_, &QTimer::timeout, [this] { RestWhenSilent(); });
    if (opening == Opening::Now) Open();
}

SdlSoundDevice::~SdlSoundDevice() {
    if (!open_) return;
    // Of this device's chunks only the last started can still be sounding.
    if (current_ && ChunkOnDevice() == current_) Halt();
    if (--channel.devices == 0 && channel.stream) {
        sdl_->CloseAudioDevice(channel.stream);
        channel.stream = 0;
    }
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundDevice::Awake() { return channel.stream != 0; }

void SdlSoundDevice::Open() {
    if (tried_) return;
    tried_ = true;
    sdl_ = SdlAudio();
    if (!sdl_) return;
    // The game ends on SIGTERM and SIGINT like any program; SDL would turn them
    // into quit events that nobody reads.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (!Wake()) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    ++channel.devices;
    restTimer_.start(kRestAfterSilenceMs);
}

bool SdlSoundDevice::Wake() {
    if (channel.stream) return true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = kFormat;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = &Feed;
    // SDL converts to whatever the sound card takes.
    SDL_AudioSpec have{};
    channel.stream = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (channel.stream) sdl_->PauseAudioDevice(channel.stream, 0);
    return channel.stream != 0;
}

void SdlSoundDevice::RestWhenSilent() {
    if (!channel.stream) return;
    if (Playing()) {
        restTimer_.start(kRestAfterSilenceMs);
        return;
    }
    sdl_->CloseAudioDevice(channel.stream);
    channel.stream = 0;
}

const SdlSoundDevice::Chunk* SdlSoundDevice::ChunkOnDevice() const {
    if (!channel.stream) return nullptr;
    sdl_->LockAudioDevice(channel.stream);
    const Chunk* chunk = channel.sounding;
    sdl_->UnlockAudioDevice(channel.stream);
    return chunk;
}

void SdlSoundDevice::PlayMemory(const std::string& wavBytes, unsigned flags) {
    Open();
    if (!open_) return;
    Start(MemoryChunk(wavBytes), flags);
}

void SdlSoundDevice::PlayFile(const std::filesystem::path& path, unsigned flags) {
    Open();
    if (!open_) return;
    Start(FileChunk(path), flags);
}

const SdlSoundDevice::Chunk* SdlSoundDevice::FileChunk(const std::filesystem::path& path) {
    // Each file is decoded once, a failure remembered too, until another file
    // takes its name.
    const FileIdentity identity = IdentityOf(path);
    const auto found = fileChunks_.find(path);
    if (found != fileChunks_.end()) {
        if (found->second.identity == identity) return found->second.chunk.get();
        // The old chunk may still be sounding: stop the stream before freeing it.
        Halt();
        current_ = nullptr;
        fileChunks_.erase(found);
    }
    auto chunk = DecodeWavFile(*sdl_, path);
    const Chunk* decoded = chunk.get();
    fileChunks_.emplace(path, LoadedFile{identity, std::move(chunk)});
    return decoded;
}

const SdlSoundDevice::Chunk* SdlSoundDevice::MemoryChunk(const std::string& wavBytes) {
    const auto key = std::make_pair(wavBytes.data(), wavBytes.size());
    const auto found = memoryChunks_.find(key);
    if (found != memoryChunks_.end()) return found->second.get();
    auto chunk = DecodeWav(*sdl_, wavBytes);
    const Chunk* decoded = chunk.get();
    memoryChunks_.emplace(key, std::move(chunk));
    return decoded;
}

const SdlSoundDevice::Chunk* SdlSoundDevice::DefaultChunk() {
    if (!defaultTried_) {
        defaultTried_ = true;
        defaultChunk_ = DecodeWav(*sdl_, DefaultChimeWav());
    }
    return defaultChunk_.get();
}

void SdlSoundDevice::Halt() {
    if (!channel.stream) return;
    sdl_->LockAudioDevice(channel.stream);
    channel.sounding = nullptr;
    channel.position = 0;
    sdl_->UnlockAudioDevice(channel.stream);
}

void SdlSoundDevice::Start(const Chunk* chunk, unsigned flags) {
    lastWasDefault_ = false;
    if (!chunk && !(flags & SndNoDefault)) {
        chunk = DefaultChunk();
        lastWasDefault_ = chunk != nullptr;
    }
    Halt();
    current_ = chunk;
    if (!chunk || !Wake()) {
        current_ = nullptr;
        lastWasDefault_ = false;
        return;
    }
    sdl_->LockAudioDevice(channel.stream);
    channel.sounding = chunk;
    channel.position = 0;
    sdl_->UnlockAudioDevice(channel.stream);
    restTimer_.start(static_cast<int>(ChunkMilliseconds(*chunk)) + kRestAfterSilenceMs);
    if (!(flags & SndAsync)) WaitForEnd(chunk);
}

void SdlSoundDevice::WaitForEnd(const Chunk* chunk) {
    const Uint32 limit = ChunkMilliseconds(*chunk) + kWaitSlackMs;
    const Uint32 start = sdl_->GetTicks();
    while (Playing() && sdl_->GetTicks() - start < limit) {
        if (whileWaiting_) whileWaiting_();
        sdl_->Delay(kWaitStepMs);
    }
}

}  // namespace reelwit
