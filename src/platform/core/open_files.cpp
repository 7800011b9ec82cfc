// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/open_files.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace reelwit {
namespace {

// Probing every number is only done for small limits; /proc answers for big ones.
constexpr std::uint64_t kMostProbed = 1 << 16;
constexpr rlim_t kUsualLimit = 1024;

// Open files numbered below `limit`: those are the ones that use up room.
std::uint64_t CountOpenBelow(std::uint64_t limit) {
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(dir);
        std::uint64_t count = 0;
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
            const long fd = std::strtol(entry->d_name, nullptr, 10);
            if (fd != own && static_cast<std::uint64_t>(fd) < limit) ++count;
        }
        ::closedir(dir);
        return count;
    }
    // No room even to read the list, or no /proc: ask about each number.
    std::uint64_t count = 0;
    const std::uint64_t last = limit < kMostProbed ? limit : kMostProbed;
    for (std::uint64_t fd = 0; fd < last; ++fd)
        if (::fcntl(static_cast<int>(fd), F_GETFD) != -1) ++count;
    return count;
}

}  // namespace

std::uint64_t FilesLeft(const OpenFileRoom& room) { return room.limit > room.inUse ? room.limit - room.inUse : 0; }

std::optional<std::string> OpenFileShortage(const OpenFileRoom& room) {
    const std::uint64_t left = FilesLeft(room);
    if (left >= kOpenFilesNeeded) return std::nullopt;
    return "Reelwit cannot start: it may open only " + std::to_string(left) + " more files (the limit is " +
           std::to_string(room.limit) + " open files, " + std::to_string(room.inUse) +
           " of them open already), and it needs " + std::to_string(kOpenFilesNeeded) +
           " for its window, sound and files. Raise the limit (for example with ulimit -n 1024) and start "
           "it again.\n";
}

OpenFileRoom MeasureOpenFileRoom() {
    rlimit files {};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return {kOpenFilesNeeded, 0};
    const auto measure = [](rlim_t limit) {
        const std::uint64_t most = limit == RLIM_INFINITY ? kMostProbed : limit;
        return OpenFileRoom{most, CountOpenBelow(most)};
    };
    OpenFileRoom room = measure(files.rlim_cur);
    if (!OpenFileShortage(room) || files.rlim_cur >= files.rlim_max) return room;
    // A limit the player lowered for themselves may be raised again, up to the
    // system's own, to the usual 1024.
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max < kUsualLimit ? files.rlim_max : kUsualLimit;
    if (raised.rlim_cur <= files.rlim_cur || ::setrlimit(RLIMIT_NOFILE, &raised) != 0) return room;
    return measure(raised.rlim_cur);
}

}  // namespace reelwit
