// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/data_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace reelwit {
namespace fs = std::filesystem;

// The error_code overloads report a failure instead of throwing.
std::optional<fs::path> DataFolder::PathForWriting(std::string_view name, std::string* why) const {
    std::error_code ec;
    if (!fs::is_directory(Dir(), ec)) {
        fs::create_directories(Dir(), ec);
        // An error from create_directories is ignored when the folder exists after all, such as
        // one another process made meanwhile.
        if (ec && !fs::is_directory(Dir())) {
            if (why) *why = "the folder " + Dir().string() + " could not be made (" + ec.message() + ")";
            return std::nullopt;
        }
    }
    return PathOf(name);
}

fs::path DataHome(std::string_view xdgDataHome, std::string_view home, std::string_view accountHome) {
    const fs::path xdg(xdgDataHome);
    // An empty or relative value is skipped: "data" falls through to the home folders.
    if (xdg.is_absolute()) return xdg;
    // $HOME comes before the user database's home; the first absolute one wins, and an empty
    // AccountHome() never does.
    for (const fs::path& homeDir : {fs::path(home), fs::path(accountHome)})
        if (homeDir.is_absolute()) return homeDir / ".local" / "share";
    return {};
}

GameFolders ChooseGameFolders(const FolderFacts& facts) {
    const fs::path dataHome = DataHome(facts.xdgDataHome, facts.home, facts.accountHome);
    const fs::path players = dataHome.empty() ? fs::path() : dataHome / "reelwit";
    // An installed game never writes beside itself, even when it has no data home and `players` is
    // empty.
    if (facts.installed) return {facts.sharedDataDir, players};
    // A writable executable folder wins over the data home; with no data home it is chosen even
    // when not writable.
    if (facts.executableDirWritable || players.empty()) return {facts.executableDir, facts.executableDir};
    return {facts.executableDir, players};
}

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A nonzero result, no entry or no home folder gives an empty string, which DataHome then
    // skips.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Empty paths never match, so a build with an empty installedBinDir is never installed; a
    // missing folder sets `ec` and gives false.
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

}  // namespace

GameFolders GameFoldersForThisProcess(const fs::path& executableDir, const fs::path& installedBinDir,
                                      const fs::path& sharedDataDir) {
    const std::string accountHome = AccountHome();
    FolderFacts facts;
    facts.executableDir = executableDir;
    facts.installed = SameFolder(executableDir, installedBinDir);
    // Creating a file in a folder needs both write and search permission there; an installed game
    // is never asked.
    facts.executableDirWritable = !facts.installed && ::access(executableDir.c_str(), W_OK | X_OK) == 0;
    facts.sharedDataDir = sharedDataDir;
    facts.xdgDataHome = Environment("XDG_DATA_HOME");
    facts.home = Environment("HOME");
    facts.accountHome = accountHome;
    return ChooseGameFolders(facts);
}

}  // namespace reelwit
