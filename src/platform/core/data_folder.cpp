#include "platform/core/data_folder.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace reelwit {
namespace fs = std::filesystem;

std::optional<fs::path> DataFolder::PathForWriting(std::string_view name, std::string* why) const {
    std::error_code ec;
    if (!fs::is_directory(Dir(), ec)) {
        fs::create_directories(Dir(), ec);
        if (ec && !fs::is_directory(Dir())) {
            if (why) *why = "the folder " + Dir().string() + " could not be made (" + ec.message() + ")";
            return std::nullopt;
        }
    }
    return PathOf(name);
}

fs::path ChooseDataFolder(const fs::path& programDir, bool programDirWritable, std::string_view xdgDataHome,
                          std::string_view home) {
    if (programDirWritable) return programDir;
    const fs::path xdg(xdgDataHome);
    if (xdg.is_absolute()) return xdg / "reelwit";
    const fs::path homeDir(home);
    if (homeDir.is_absolute()) return homeDir / ".local" / "share" / "reelwit";
    return programDir;
}

fs::path DataFolderForThisUser(const fs::path& programDir) {
    const auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value ? value : "");
    };
    const bool writable = ::access(programDir.c_str(), W_OK | X_OK) == 0;
    return ChooseDataFolder(programDir, writable, env("XDG_DATA_HOME"), env("HOME"));
}

}  // namespace reelwit
