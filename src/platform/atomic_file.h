// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file as a whole: the new content goes to a temporary file that
// then takes the old one's place, so a crash or a full disk never leaves a
// torn file behind. Every replace happens under the folder's lock, so two
// copies of the game that change the same file take turns instead of writing
// over each other's changes.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace reelwit {

// An advisory lock on a folder that every copy of the game takes before it
// reads a file it is about to change there, and keeps until the new file is
// in place. Released when it goes out of scope (or the process ends).
class FolderLock {
public:
    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // Waits up to `patience` for the lock on `folder`. Nothing if another
    // copy holds it all that time or the folder cannot be opened; `why` (when
    // given) then says so. Where the file system keeps no locks at all, the
    // lock is taken as granted and the write goes on as it always did.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, std::chrono::milliseconds patience,
                                          std::string* why = nullptr);

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

// How long the game waits for another copy to finish writing.
constexpr std::chrono::milliseconds kFolderLockPatience{2000};

// Whether the player has taken write permission away from the file: the
// permission bits that apply to this user (owner, group or others) have no
// write bit, or the system refuses writing. The bits count for the system
// administrator too, who could write anyway, so a protected file stays
// protected whoever plays. A missing file is not protected.
bool WriteProtected(const std::filesystem::path& path);

// Writes the whole file or leaves the old one as it was. Only a regular file
// is replaced, never a symbolic link (nor what it points to), a folder or a
// named pipe; a missing file is created, never through a link. The game's own
// temporary files for this name left by a copy that was killed while writing
// ("<name>.reelwit-<nine digits>", this user's regular files only) are removed
// first: under the lock no other copy can be writing one. On failure `why`
// (when given) says what stood in the way.
bool ReplaceFileAtomically(const FolderLock& lock, const std::filesystem::path& path, const std::string& bytes,
                           std::string* why = nullptr);

// The steps of a replace, for tests that end the process at each of them as
// a kill would.
enum class WriteStep { Locked, StaleRemoved, TemporaryCreated, HalfWritten, Written, Replaced };
using WriteStepHook = void (*)(WriteStep);
void SetWriteStepHook(WriteStepHook hook);

}  // namespace reelwit
