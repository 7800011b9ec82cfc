// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/program_folder.h"

#include <fstream>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelwit {
namespace fs = std::filesystem;

// Only A to Z are folded, so names differing in an accented letter's case do not match.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// Bytes compare unsigned, so bytes from 0x80 up sort after ASCII; a shorter prefix sorts first, as
// "abc" before "ABCD".
int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto cb = static_cast<unsigned char>(AsciiLower(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace {

// The error-code form makes an entry that vanished or cannot be examined read as false rather than
// throw.
bool IsRegularFile(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_regular_file(ec);
}

}  // namespace

// The name as spelled is tried first; otherwise the first case-insensitive match in listing order
// wins, and an error while listing ends the search with nothing.
std::optional<fs::path> ProgramFolder::Find(std::string_view name) const {
    std::error_code ec;
    const fs::path exact = dir_ / fs::path(std::string(name));
    if (fs::is_regular_file(exact, ec)) return exact;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsIgnoringCase(it->path().filename().string(), name) && IsRegularFile(*it)) return it->path();
    }
    return std::nullopt;
}

// Unlike Find, no type test is made: a folder, a device or a dangling link under the name is
// returned so the caller can refuse it.
std::optional<fs::path> ProgramFolder::FindEntry(std::string_view name) const {
    const fs::path exact = dir_ / fs::path(std::string(name));
    if (EntryKindAt(exact) != EntryKind::Missing) return exact;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsIgnoringCase(it->path().filename().string(), name)) return it->path();
    }
    return std::nullopt;
}

// With no existing match the path is still built from the name as given, so a new file gets the
// game's spelling.
fs::path ProgramFolder::PathFor(std::string_view name) const {
    if (auto found = Find(name)) return *found;
    return dir_ / fs::path(std::string(name));
}

std::vector<fs::path> ProgramFolder::ListBySuffix(std::string_view suffix) const {
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The strict length test keeps a name that is only the suffix, such as ".RWQ" itself, out
        // of the list.
        if (name.size() > suffix.size() &&
            EqualsIgnoringCase(std::string_view(name).substr(name.size() - suffix.size()), suffix) &&
            IsRegularFile(*it))
            found.push_back(it->path());
    }
    return found;
}

namespace {

// A regular file open for reading. Opening does not wait: a named pipe opens
// at once and is then turned away by its type, like a device or a folder.
class OpenRegularFile {
public:
    // O_NONBLOCK lets a named pipe open at once, O_CLOEXEC keeps the descriptor from child
    // programs, and O_NOFOLLOW refuses a link as the last part of the path.
    OpenRegularFile(const fs::path& path, Links links) {
        int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
        if (links == Links::Refuse) flags |= O_NOFOLLOW;
        fd_ = ::open(path.c_str(), flags);
        struct stat st {};
        // The type is checked on the descriptor already opened, so it is the type of what will
        // actually be read, not of whatever stood there earlier.
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) Close();
        // The size is taken once here; Read never goes past it, even if the file grows.
        if (fd_ >= 0) size_ = static_cast<std::uint64_t>(st.st_size);
    }
    ~OpenRegularFile() { Close(); }
    // Copying is refused because two copies would close the same descriptor.
    OpenRegularFile(const OpenRegularFile&) = delete;
    OpenRegularFile& operator=(const OpenRegularFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    std::uint64_t Size() const { return size_; }

    // Up to `length` bytes at `offset`, fewer at the end; nothing on a read error.
    std::optional<std::string> Read(std::uint64_t offset, std::size_t length) const {
        // An offset at or past the end gives an empty string, not nothing.
        if (offset >= size_) return std::string();
        // The length is clamped to the bytes left: size 100, offset 90, length 50 reads 10 bytes.
        std::string data(static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset)), '\0');
        std::size_t done = 0;
        while (done < data.size()) {
            // pread leaves the file position alone and may return fewer bytes than asked, hence
            // the loop.
            const ssize_t n = ::pread(fd_, data.data() + done, data.size() - done,
                                      static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;  // the file shrank meanwhile
            done += static_cast<std::size_t>(n);
        }
        // Drops the unfilled tail when the file shrank.
        data.resize(done);
        return data;
    }

private:
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace

// Reads exactly the size seen when the file was opened.
std::optional<std::string> ReadWholeFile(const fs::path& path, Links links) {
    const OpenRegularFile file(path, links);
    if (!file.IsOpen()) return std::nullopt;
    return file.Read(0, static_cast<std::size_t>(file.Size()));
}

std::optional<std::string> ReadFileRange(const fs::path& path, std::uint64_t offset, std::size_t length,
                                         Links links) {
    const OpenRegularFile file(path, links);
    if (!file.IsOpen()) return std::nullopt;
    return file.Read(offset, length);
}

// The returned size is the whole file's, even when fewer than `most` bytes were read.
std::optional<FileStart> ReadFileStart(const fs::path& path, std::size_t most, Links links) {
    const OpenRegularFile file(path, links);
    if (!file.IsOpen()) return std::nullopt;
    auto bytes = file.Read(0, most);
    if (!bytes) return std::nullopt;
    return FileStart{std::move(*bytes), file.Size()};
}

std::optional<std::uint64_t> RegularFileSize(const fs::path& path, Links links) {
    struct stat st {};
    // Only the type is checked, and nothing is opened; with Refuse a link gives nothing even when
    // its target is a regular file.
    const int found = links == Links::Refuse ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
    if (found != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

EntryKind EntryKindAt(const fs::path& path) {
    struct stat st {};
    // Every lstat failure, including lack of permission, reads as Missing.
    if (::lstat(path.c_str(), &st) != 0) return EntryKind::Missing;
    if (S_ISREG(st.st_mode)) return EntryKind::RegularFile;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    return EntryKind::Other;
}

std::string WhyNotRegularFile(EntryKind kind) {
    switch (kind) {
        case EntryKind::Link: return "is a symbolic link";
        case EntryKind::Folder: return "is a folder";
        case EntryKind::Missing: return "does not exist";
        // Other, and any kind without its own case, get the general text.
        default: return "is not a regular file";
    }
}

std::filesystem::path CompanionPath(const ProgramFolder& folder, const std::string& gameSetPath,
                                    std::string_view name) {
    // For a game-set path such as "/games/set1/show.dat", "/games/set1" is searched first, regular
    // files only.
    if (!gameSetPath.empty()) {
        const ProgramFolder beside(std::filesystem::path(gameSetPath).parent_path());
        if (auto found = beside.Find(name)) return *found;
    }
    // The fallback may name a file that does not exist yet.
    return folder.PathFor(name);
}

}  // namespace reelwit
