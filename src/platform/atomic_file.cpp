// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomic_file.h"

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/core/program_folder.h"

namespace reelwit {
namespace {

WriteStepHook writeStepHook = nullptr;

void Reached(WriteStep step) {
    if (writeStepHook) writeStepHook(step);
}

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

bool FailWithErrno(std::string* why) { return Fail(why, std::strerror(errno)); }

bool WriteAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The bytes go out in two halves, so that a test can end the process between
// them as a kill in mid-write would.
bool WriteContent(int fd, const std::string& bytes) {
    const std::size_t half = bytes.size() / 2;
    if (!WriteAll(fd, bytes.data(), half)) return false;
    Reached(WriteStep::HalfWritten);
    return WriteAll(fd, bytes.data() + half, bytes.size() - half);
}

// The game's temporary files are named "<name>.reelwit-<nine digits>": a
// name no player gives a copy of their own (such as "GLOBETR.SAV.1"), so the
// clearing up below never takes one of the player's files for the game's.
constexpr std::string_view kTemporaryMark = ".reelwit-";
constexpr std::size_t kTemporaryDigits = 9;

std::string TemporarySuffix(std::uint32_t draw) {
    std::string digits = std::to_string(draw % 1000000000u);
    return std::string(kTemporaryMark) + std::string(kTemporaryDigits - digits.size(), '0') + digits;
}

// A new file beside the target under a temporary name. O_EXCL makes the open
// fail rather than follow anything already standing under that name.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary, mode_t mode) {
    std::random_device seed;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = path;
        temporary += TemporarySuffix(seed());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Whether `entry` is the name of one of the game's temporary files for
// `target`: the target's name in any letter case, the mark and nine digits.
bool TemporaryNameOf(std::string_view entry, std::string_view target) {
    if (entry.size() != target.size() + kTemporaryMark.size() + kTemporaryDigits) return false;
    if (!EqualsIgnoringCase(entry.substr(0, target.size()), target)) return false;
    entry.remove_prefix(target.size());
    if (entry.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
    entry.remove_prefix(kTemporaryMark.size());
    for (const char c : entry)
        if (c < '0' || c > '9') return false;
    return true;
}

// Removes what a copy killed while writing left behind: regular files of this
// user under the temporary names of `path`. Links, folders and other users'
// files of the same name are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const std::string target = path.filename().string();
    std::vector<std::string> stale;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (TemporaryNameOf(entry->d_name, target)) stale.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    for (const std::string& name : stale) {
        const std::filesystem::path at = folder / name;
        struct stat st {};
        if (::lstat(at.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlink(at.c_str());
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool InGroup(gid_t group) {
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == group) return true;
    return false;
}

// Waits in the system's queue for the lock on the folder open as `fd`, for
// at most `patience`: a copy that writes again and again cannot keep another
// waiting for ever, as it could a copy that only asks now and then. The wait
// runs on a thread of its own with a second handle on the same open folder,
// so the lock it gets is `fd`'s; one that comes too late is let go at once.
bool WaitInLine(int fd, std::chrono::milliseconds patience) {
    struct Queue {
        std::mutex mutex;
        std::condition_variable done;
        bool locked = false;
        bool finished = false;
    };
    const int handle = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (handle < 0) return false;
    auto queue = std::make_shared<Queue>();
    std::thread waiter;
    try {
        waiter = std::thread([queue, handle] {
            int result;
            do result = ::flock(handle, LOCK_EX);
            while (result != 0 && errno == EINTR);
            std::lock_guard<std::mutex> hold(queue->mutex);
            queue->locked = result == 0;
            queue->finished = true;
            // In time, the lock stays with `fd`; too late, the waiting copy
            // has closed `fd`, so closing this last handle lets the lock go.
            ::close(handle);
            queue->done.notify_one();
        });
    } catch (const std::system_error&) {
        ::close(handle);  // no thread to wait on
        return false;
    }
    waiter.detach();
    std::unique_lock<std::mutex> hold(queue->mutex);
    return queue->done.wait_for(hold, patience, [&] { return queue->finished; }) && queue->locked;
}

std::string WaitText(std::chrono::milliseconds wait) {
    if (wait.count() % 1000 != 0) return std::to_string(wait.count()) + " milliseconds";
    const auto seconds = wait.count() / 1000;
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the folder releases the lock
}

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::chrono::milliseconds patience,
                                           std::string* why) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail(why, "the folder " + folder.string() + " could not be opened (" + std::strerror(errno) + ")");
        return std::nullopt;
    }
    FolderLock lock(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK && !WaitInLine(fd, patience)) {
        Fail(why, "another copy of the game is writing in the folder " + folder.string() +
                      " and did not finish within " + WaitText(patience));
        return std::nullopt;
    }
    // Any other failure is a file system that keeps no locks: there is
    // nothing to wait for.
    Reached(WriteStep::Locked);
    return lock;
}

bool WriteProtected(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    mode_t bit = S_IWOTH;
    if (st.st_uid == ::geteuid())
        bit = S_IWUSR;
    else if (InGroup(st.st_gid))
        bit = S_IWGRP;
    if ((st.st_mode & bit) == 0) return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

bool ReplaceFileAtomically(const FolderLock&, const std::filesystem::path& path, const std::string& bytes,
                           std::string* why) {
    const EntryKind kind = EntryKindAt(path);
    if (kind != EntryKind::Missing && kind != EntryKind::RegularFile)
        return Fail(why, "it " + WhyNotRegularFile(kind) + ", which the game does not write to");
    RemoveStaleTemporaries(path);
    Reached(WriteStep::StaleRemoved);
    // The new file keeps the old one's permissions; a new one gets the usual.
    struct stat old {};
    const mode_t mode = kind == EntryKind::RegularFile && ::lstat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666;

    std::filesystem::path temporary;
    const int fd = CreateTemporary(path, temporary, mode);
    if (fd < 0) return FailWithErrno(why);
    Reached(WriteStep::TemporaryCreated);
    // A short write (a full disk) or a failed sync leaves the old file in place.
    bool ok = WriteContent(fd, bytes) && (kind == EntryKind::Missing || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    const int writeError = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok) Reached(WriteStep::Written);
    // rename() replaces whatever is under the name itself; it never writes
    // through a link that appeared there since the check above.
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) {
        Reached(WriteStep::Replaced);
        SyncFolder(path.parent_path());
        return true;
    }
    const int error = ok ? errno : writeError;
    ::unlink(temporary.c_str());
    errno = error != 0 ? error : EIO;
    return FailWithErrno(why);
}

void SetWriteStepHook(WriteStepHook hook) { writeStepHook = hook; }

}  // namespace reelwit
