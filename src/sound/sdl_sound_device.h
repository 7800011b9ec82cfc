#pragma once
// The sound device on SDL2_mixer: one mixer channel, so a new sound always
// cuts the one playing. Call it from the UI thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/sound_device.h"

struct Mix_Chunk;

namespace reelwit {

class SdlSoundDevice final : public SoundDevice {
public:
    SdlSoundDevice();
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void PlayMemory(const std::string& wavBytes, unsigned flags) override;
    void PlayFile(const std::filesystem::path& path, unsigned flags) override;

    // False when no audio device could be opened: every call is then silent
    // and returns at once.
    bool IsOpen() const { return open_; }

    // For tests: the chunk last started on the channel (null after a silent
    // call), and whether it was the default chime.
    const Mix_Chunk* CurrentChunk() const { return current_; }
    bool LastPlayedWasDefault() const { return lastWasDefault_; }

    // What tells one file from another under the same name.
    struct FileIdentity {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const FileIdentity&) const = default;
    };

private:
    struct LoadedFile {
        FileIdentity identity;
        Mix_Chunk* chunk = nullptr;  // null: the file cannot be played
    };
    Mix_Chunk* MemoryChunk(const std::string& wavBytes);
    Mix_Chunk* FileChunk(const std::filesystem::path& path);
    Mix_Chunk* DefaultChunk();
    // Plays `chunk`, or the default chime when it is null and the flags allow.
    void Start(Mix_Chunk* chunk, unsigned flags);
    void WaitForEnd(const Mix_Chunk* chunk);

    bool open_ = false;
    // Decoded memory sounds by where their bytes live; those bytes stay fixed
    // for the whole run. Undecodable bytes are kept as null.
    std::map<std::pair<const char*, std::size_t>, Mix_Chunk*> memoryChunks_;
    // Decoded sound files by path, for the whole run.
    std::map<std::filesystem::path, LoadedFile> fileChunks_;
    Mix_Chunk* defaultChunk_ = nullptr;
    bool defaultTried_ = false;
    const Mix_Chunk* current_ = nullptr;
    bool lastWasDefault_ = false;
};

}  // namespace reelwit
