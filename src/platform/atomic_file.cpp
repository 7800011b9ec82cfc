#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/program_folder.h"

namespace reelwit {
namespace {

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

bool FailWithErrno(std::string* why) { return Fail(why, std::strerror(errno)); }

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside the target, "<name>.<random>". O_EXCL makes the open fail
// rather than follow anything already standing under that name.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary, mode_t mode) {
    std::random_device seed;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = path;
        temporary += "." + std::to_string(seed() % 1000000000u);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* why) {
    const EntryKind kind = EntryKindAt(path);
    if (kind != EntryKind::Missing && kind != EntryKind::RegularFile)
        return Fail(why, "it " + WhyNotRegularFile(kind) + ", which the game does not write to");
    // The new file keeps the old one's permissions; a new one gets the usual.
    struct stat old {};
    const mode_t mode = kind == EntryKind::RegularFile && ::lstat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0666;

    std::filesystem::path temporary;
    const int fd = CreateTemporary(path, temporary, mode);
    if (fd < 0) return FailWithErrno(why);
    // A short write (a full disk) or a failed sync leaves the old file in place.
    bool ok = WriteAll(fd, bytes) && (kind == EntryKind::Missing || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    const int writeError = errno;
    ok = ::close(fd) == 0 && ok;
    // rename() replaces whatever is under the name itself; it never writes
    // through a link that appeared there since the check above.
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolder(path.parent_path());
        return true;
    }
    const int error = ok ? errno : writeError;
    ::unlink(temporary.c_str());
    errno = error != 0 ? error : EIO;
    return FailWithErrno(why);
}

}  // namespace reelwit
