// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device on SDL2's audio subsystem: one stream that plays one sound
// at a time, so a new sound always cuts the one playing. Like the sound card,
// the stream is one for the whole program, whichever device object plays on
// it. Call it from the UI thread only.
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sound_device.h"

namespace reelwit {

struct SdlAudioLibrary;

class SdlSoundDevice final : public SoundDevice {
public:
    // The program opens the audio device after its first paint, tests at once.
    enum class Opening { Now, Later };
    explicit SdlSoundDevice(Opening opening = Opening::Now);
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    // Loads SDL2 and opens the audio device; only the first call does anything.
    // A sound played before it opens the device itself.
    void Open();

    void PlayMemory(const std::string& wavBytes, unsigned flags) override;
    void PlayFile(const std::filesystem::path& path, unsigned flags) override;

    // Runs on every step of a wait for a sound's end, so that the program
    // still answers what is not the player's input while the sound holds it.
    void WhileWaiting(std::function<void()> pass) { whileWaiting_ = std::move(pass); }

    // False when no audio device could be opened: every call is then silent
    // and returns at once.
    bool IsOpen() const { return open_; }

    // A decoded sound: its samples in the stream's own format.
    struct Chunk {
        std::vector<std::uint8_t> samples;
    };

    // For tests: the chunk last started (null after a silent call), whether
    // it was the default chime, and what the stream is playing right now.
    const Chunk* CurrentChunk() const { return current_; }
    bool LastPlayedWasDefault() const { return lastWasDefault_; }
    bool Playing() const { return ChunkOnDevice() != nullptr; }
    const Chunk* ChunkOnDevice() const;
    // Whether the audio device is held open; it is let go after a moment of silence.
    static bool Awake();

    // What tells one file from another under the same name.
    struct FileIdentity {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const FileIdentity&) const = default;
    };

private:
    struct LoadedFile {
        FileIdentity identity;
        std::unique_ptr<Chunk> chunk;  // null: the file cannot be played
    };
    const Chunk* MemoryChunk(const std::string& wavBytes);
    const Chunk* FileChunk(const std::filesystem::path& path);
    const Chunk* DefaultChunk();
    // Plays `chunk`, or the default chime when it is null and the flags allow.
    void Start(const Chunk* chunk, unsigned flags);
    void Halt();
    void WaitForEnd(const Chunk* chunk);
    // Opens the stream if it rests; false when it cannot be opened.
    bool Wake();
    // Lets the audio device go once nothing plays: an open stream wakes the
    // processor for every buffer, even of silence.
    void RestWhenSilent();

    const SdlAudioLibrary* sdl_ = nullptr;
    bool tried_ = false;
    bool open_ = false;
    QTimer restTimer_;
    // Decoded memory sounds by where their bytes live; those bytes stay fixed
    // for the whole run. Undecodable bytes are kept as null.
    std::map<std::pair<const char*, std::size_t>, std::unique_ptr<Chunk>> memoryChunks_;
    // Decoded sound files by path, for the whole run.
    std::map<std::filesystem::path, LoadedFile> fileChunks_;
    std::unique_ptr<Chunk> defaultChunk_;
    bool defaultTried_ = false;
    const Chunk* current_ = nullptr;
    bool lastWasDefault_ = false;
    std::function<void()> whileWaiting_;
};

}  // namespace reelwit
