#pragma once
// The folder that holds everything the game writes: saved games (<set>.SAV)
// and banner texts (<set>.BAN), and the game-sets a player adds. It is the
// program folder itself when the player may write there (a build folder, a
// copy in the home folder); otherwise the player's own folder under the XDG
// data home, so that an installation shared by every player stays untouched.
// Reading never creates the folder; the first write does.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/program_folder.h"

namespace reelwit {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path dir) : files_(std::move(dir)) {}

    const std::filesystem::path& Dir() const { return files_.Dir(); }

    // The existing regular file whose name matches, whatever its letter case.
    std::optional<std::filesystem::path> Find(std::string_view name) const { return files_.Find(name); }
    bool Exists(std::string_view name) const { return files_.Exists(name); }
    // Any entry whose name matches (a link, a folder...), not followed.
    std::optional<std::filesystem::path> FindEntry(std::string_view name) const { return files_.FindEntry(name); }
    std::vector<std::filesystem::path> ListBySuffix(std::string_view suffix) const {
        return files_.ListBySuffix(suffix);
    }

    // Where the file is or would be: an existing entry whose name matches,
    // whatever its case (a link or a folder too, for the caller to refuse),
    // or the name as the game spells it.
    std::filesystem::path PathOf(std::string_view name) const { return FindEntry(name).value_or(Dir() / name); }

    // Makes sure the folder exists (creating it and its parents if needed) and
    // gives PathOf(name) to write the file to. Nothing when the folder cannot
    // be made; `why` (when given) then says what the system reported.
    std::optional<std::filesystem::path> PathForWriting(std::string_view name, std::string* why = nullptr) const;

private:
    ProgramFolder files_;
};

// Where the game writes, given the program folder and whether the player may
// write there: that folder, or "reelwit" under the XDG data home. The data
// home is $XDG_DATA_HOME when it is an absolute path, otherwise
// $HOME/.local/share; with neither, the program folder is all there is.
std::filesystem::path ChooseDataFolder(const std::filesystem::path& programDir, bool programDirWritable,
                                       std::string_view xdgDataHome, std::string_view home);

// The same for this process: reads XDG_DATA_HOME and HOME and asks the system
// whether this user may create files in the program folder.
std::filesystem::path DataFolderForThisUser(const std::filesystem::path& programDir);

}  // namespace reelwit
