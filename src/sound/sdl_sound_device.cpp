#include "sound/sdl_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>

#include "platform/core/program_folder.h"
#include "sound/core/default_chime.h"
#include "sound/core/wav_check.h"

namespace reelwit {
namespace {

constexpr int kChannel = 0;
constexpr Uint32 kWaitStepMs = 5;
// Slack on top of a sound's own length before a synchronous wait gives up,
// in case the audio device stalls.
constexpr Uint32 kWaitSlackMs = 1000;

// Only a WAV image whose chunks lie within it reaches the library: it would
// otherwise allocate whatever a chunk length claims. The reader is closed
// here, as the library does not free it on every failure.
Mix_Chunk* DecodeWav(std::string_view bytes) {
    if (WavProblem(bytes)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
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

Mix_Chunk* DecodeWavFile(const std::filesystem::path& path) {
    // One byte beyond the largest sound shows a file too large to be one.
    const auto start = ReadFileStart(path, kLargestSoundFile + 1);
    return start ? DecodeWav(start->bytes) : nullptr;
}

// Play time of a decoded chunk in the device's own format.
Uint32 ChunkMilliseconds(const Mix_Chunk* chunk) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return 0;
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<Uint32>(channels);
    if (frameBytes == 0) return 0;
    return static_cast<Uint32>(static_cast<Uint64>(chunk->alen) / frameBytes * 1000 / static_cast<Uint64>(rate));
}

}  // namespace

SdlSoundDevice::SdlSoundDevice() {
    // The game ends on SIGTERM and SIGINT like any program; SDL would turn them
    // into quit events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    open_ = true;
}

SdlSoundDevice::~SdlSoundDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : memoryChunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [path, file] : fileChunks_) {
        if (file.chunk) Mix_FreeChunk(file.chunk);
    }
    if (defaultChunk_) Mix_FreeChunk(defaultChunk_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::PlayMemory(const std::string& wavBytes, unsigned flags) {
    if (!open_) return;
    Start(MemoryChunk(wavBytes), flags);
}

void SdlSoundDevice::PlayFile(const std::filesystem::path& path, unsigned flags) {
    if (!open_) return;
    Start(FileChunk(path), flags);
}

Mix_Chunk* SdlSoundDevice::FileChunk(const std::filesystem::path& path) {
    // Each file is decoded once, a failure remembered too, until another file
    // takes its name.
    const FileIdentity identity = IdentityOf(path);
    const auto found = fileChunks_.find(path);
    if (found != fileChunks_.end()) {
        if (found->second.identity == identity) return found->second.chunk;
        // The old chunk may still be sounding: stop the channel before freeing it.
        Mix_HaltChannel(kChannel);
        current_ = nullptr;
        if (found->second.chunk) Mix_FreeChunk(found->second.chunk);
        fileChunks_.erase(found);
    }
    Mix_Chunk* chunk = DecodeWavFile(path);
    fileChunks_.emplace(path, LoadedFile{identity, chunk});
    return chunk;
}

Mix_Chunk* SdlSoundDevice::MemoryChunk(const std::string& wavBytes) {
    const auto key = std::make_pair(wavBytes.data(), wavBytes.size());
    const auto found = memoryChunks_.find(key);
    if (found != memoryChunks_.end()) return found->second;
    Mix_Chunk* chunk = DecodeWav(wavBytes);
    memoryChunks_.emplace(key, chunk);
    return chunk;
}

Mix_Chunk* SdlSoundDevice::DefaultChunk() {
    if (!defaultTried_) {
        defaultTried_ = true;
        defaultChunk_ = DecodeWav(DefaultChimeWav());
    }
    return defaultChunk_;
}

void SdlSoundDevice::Start(Mix_Chunk* chunk, unsigned flags) {
    lastWasDefault_ = false;
    if (!chunk && !(flags & SndNoDefault)) {
        chunk = DefaultChunk();
        lastWasDefault_ = chunk != nullptr;
    }
    Mix_HaltChannel(kChannel);
    current_ = chunk;
    if (!chunk || Mix_PlayChannel(kChannel, chunk, 0) < 0) {
        current_ = nullptr;
        lastWasDefault_ = false;
        return;
    }
    if (!(flags & SndAsync)) WaitForEnd(chunk);
}

void SdlSoundDevice::WaitForEnd(const Mix_Chunk* chunk) {
    const Uint32 limit = ChunkMilliseconds(chunk) + kWaitSlackMs;
    const Uint32 start = SDL_GetTicks();
    while (Mix_Playing(kChannel) && SDL_GetTicks() - start < limit) SDL_Delay(kWaitStepMs);
}

}  // namespace reelwit
