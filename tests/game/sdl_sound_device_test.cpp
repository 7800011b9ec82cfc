// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "sound/sdl_sound_device.h"
#include "sound/core/synth.h"
#include "sound/core/wav_file.h"

namespace {

namespace fs = std::filesystem;
using reelwit::SdlSoundDevice;
using namespace reelwit::synth;

std::string ToneWav(double seconds, double freq) {
    Voice v{.freq = freq, .seconds = seconds, .env = {0.005, 1.0, 1.0, 0.01}};
    Buffer b = Render(v);
    for (float& s : b) s *= 0.5f;
    return reelwit::EncodeWav(b);
}

// Runs with the dummy audio driver, which plays in real time into nowhere.
class SdlSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = std::make_unique<SdlSoundDevice>();
        if (!device_->IsOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }

    std::unique_ptr<SdlSoundDevice> device_;
};

TEST_F(SdlSoundDeviceTest, SynchronousPlayReturnsWhenTheSoundHasEnded) {
    const std::string wav = ToneWav(0.2, 440);
    // The program answers (all but the player's input) again and again while
    // the sound holds it.
    int passesWhilePlaying = 0;
    device_->WhileWaiting([&] { passesWhilePlaying += device_->Playing() ? 1 : 0; });
    const auto start = std::chrono::steady_clock::now();
    device_->PlayMemory(wav, reelwit::SndSync | reelwit::SndMemory);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(150));
    EXPECT_FALSE(device_->Playing());
    EXPECT_GE(passesWhilePlaying, 3);
}

TEST_F(SdlSoundDeviceTest, ANewSoundCutsTheOnePlaying) {
    const std::string first = ToneWav(2.0, 440);
    const std::string second = ToneWav(2.0, 660);
    device_->PlayMemory(first, reelwit::SndAsync | reelwit::SndMemory);
    const SdlSoundDevice::Chunk* firstChunk = device_->CurrentChunk();
    ASSERT_NE(firstChunk, nullptr);
    EXPECT_EQ(device_->ChunkOnDevice(), firstChunk);

    device_->PlayMemory(second, reelwit::SndAsync | reelwit::SndMemory);
    EXPECT_NE(device_->CurrentChunk(), firstChunk);
    EXPECT_EQ(device_->ChunkOnDevice(), device_->CurrentChunk());
    EXPECT_TRUE(device_->Playing());
}

TEST_F(SdlSoundDeviceTest, MemorySoundsAreDecodedOnce) {
    const std::string tick = ToneWav(0.02, 3000);
    device_->PlayMemory(tick, reelwit::SndAsync | reelwit::SndMemory);
    const SdlSoundDevice::Chunk* once = device_->CurrentChunk();
    device_->PlayMemory(tick, reelwit::SndAsync | reelwit::SndMemory);
    EXPECT_EQ(device_->CurrentChunk(), once);
    EXPECT_FALSE(device_->LastPlayedWasDefault());
}

TEST_F(SdlSoundDeviceTest, FilesPlayAndReplaceEachOther) {
    const fs::path dir = fs::temp_directory_path() / "reelwit_sdl_device_test";
    fs::create_directories(dir);
    ASSERT_TRUE(reelwit::WriteFileBytes(dir / "a.wav", ToneWav(1.0, 440)));
    ASSERT_TRUE(reelwit::WriteFileBytes(dir / "b.wav", ToneWav(1.0, 550)));
    // Each file is decoded once; one replaced under its name is decoded again,
    // its old chunk freed after halting it (a sanitizer build catches a chunk
    // freed while still sounding).
    const SdlSoundDevice::Chunk* first = nullptr;
    for (const char* name : {"a.wav", "b.wav", "a.wav"}) {
        device_->PlayFile(dir / name, reelwit::SndAsync);
        EXPECT_TRUE(device_->Playing()) << name;
        EXPECT_FALSE(device_->LastPlayedWasDefault()) << name;
        EXPECT_EQ(device_->ChunkOnDevice(), device_->CurrentChunk());
        if (!first) first = device_->CurrentChunk();
    }
    EXPECT_EQ(device_->CurrentChunk(), first);
    ASSERT_TRUE(reelwit::WriteFileBytes(dir / "a.wav", ToneWav(1.5, 330)));
    device_->PlayFile(dir / "a.wav", reelwit::SndAsync);
    EXPECT_TRUE(device_->Playing());
    EXPECT_EQ(device_->ChunkOnDevice(), device_->CurrentChunk());
    fs::remove_all(dir);
}

// A file that once could not be played, and then can: the game plays what is
// there now, and the bad file's failure cost no memory (a leak-checking build
// sees the library's own leak on failed loads).
TEST_F(SdlSoundDeviceTest, UnplayableFileThenItsRepair) {
    const fs::path path = fs::temp_directory_path() / "reelwit_sdl_device_repair.wav";
    std::string lying = ToneWav(0.0, 440) + "abc";
    lying[40] = '\0', lying[41] = '\0', lying[42] = '\0', lying[43] = '\xC0';  // 3 GB of samples, it says
    ASSERT_TRUE(reelwit::WriteFileBytes(path, lying));
    for (int i = 0; i < 3; ++i) {
        device_->PlayFile(path, reelwit::SndAsync);
        EXPECT_TRUE(device_->LastPlayedWasDefault());
    }
    ASSERT_TRUE(reelwit::WriteFileBytes(path, ToneWav(0.5, 440)));
    device_->PlayFile(path, reelwit::SndAsync);
    EXPECT_FALSE(device_->LastPlayedWasDefault());
    EXPECT_TRUE(device_->Playing());
    fs::remove(path);
}

// What a sound that cannot be played gives, with and without SndNoDefault.
struct Unplayable {
    const char* what;
    bool fromFile;
    std::string payload;  // file name or memory bytes
};

// Names the case in test listings, so that they read the same on every build.
void PrintTo(const Unplayable& u, std::ostream* out) { *out << u.what; }

class SdlSoundDeviceUnplayableTest : public SdlSoundDeviceTest,
                                     public ::testing::WithParamInterface<Unplayable> {
protected:
    void Play(unsigned flags) {
        const Unplayable& u = GetParam();
        if (u.fromFile) {
            device_->PlayFile(fs::temp_directory_path() / u.payload, flags);
        } else {
            device_->PlayMemory(u.payload, flags | reelwit::SndMemory);
        }
    }
};

TEST_P(SdlSoundDeviceUnplayableTest, PlaysTheDefaultChime) {
    Play(reelwit::SndAsync);
    EXPECT_TRUE(device_->LastPlayedWasDefault());
    EXPECT_TRUE(device_->Playing());
    EXPECT_EQ(device_->ChunkOnDevice(), device_->CurrentChunk());
}

TEST_P(SdlSoundDeviceUnplayableTest, StaysSilentWithNoDefault) {
    const std::string other = ToneWav(2.0, 440);
    device_->PlayMemory(other, reelwit::SndAsync | reelwit::SndMemory);
    Play(reelwit::SndAsync | reelwit::SndNoDefault);
    EXPECT_FALSE(device_->LastPlayedWasDefault());
    EXPECT_EQ(device_->CurrentChunk(), nullptr);
    EXPECT_FALSE(device_->Playing()) << "the silent sound still cuts the one playing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlSoundDeviceUnplayableTest,
    ::testing::Values(Unplayable{"MissingFile", true, "reelwit_no_such_sound.wav"},
                      Unplayable{"EmptyMemory", false, ""},
                      Unplayable{"GarbageMemory", false, std::string(64, 'x')},
                      Unplayable{"TruncatedMemory", false, ToneWav(0.1, 440).substr(0, 30)},
                      Unplayable{"DataLengthPastTheEndMemory", false, ToneWav(0.1, 440).substr(0, 1000)},
                      Unplayable{"FolderInPlaceOfTheFile", true, "."}),
    [](const auto& c) { return std::string(c.param.what); });

}  // namespace
