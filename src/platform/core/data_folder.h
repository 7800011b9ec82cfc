// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder that holds everything the game writes: saved games (<set>.SAV)
// and banner texts (<set>.BAN), and the game-sets a player adds. An installed
// game always keeps it under the player's XDG data home; a build folder or a
// copied program folder is its own data folder when the player may write
// there (see ChooseGameFolders).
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

// The two folders the game works with: `program` holds what it comes with
// (sounds, the manual, the shipped game-sets), `data` what it writes.
struct GameFolders {
    std::filesystem::path program;
    std::filesystem::path data;
};

// What decides the folders.
struct FolderFacts {
    std::filesystem::path executableDir;  // the folder of the running program
    bool executableDirWritable = false;   // whether this user may create files there
    // An installed game: built for installation and running from the folder
    // it was installed to. It reads its files from sharedDataDir and never
    // writes beside itself, not even as root.
    bool installed = false;
    std::filesystem::path sharedDataDir;
    std::string_view xdgDataHome;  // $XDG_DATA_HOME
    std::string_view home;         // $HOME
    std::string_view accountHome;  // the home folder of the user database
};

// The player's data home: $XDG_DATA_HOME when it is an absolute path,
// otherwise .local/share in $HOME or, when HOME is unset or relative, in the
// home folder of the user database. Empty when none of them is usable.
std::filesystem::path DataHome(std::string_view xdgDataHome, std::string_view home, std::string_view accountHome);

// An installed game reads from its shared data folder and writes into
// "reelwit" under the data home. A build folder or a copied program folder
// reads from the executable's folder and writes there too when the player
// may, otherwise into "reelwit" under the data home (the executable's folder
// when there is no data home at all). An installed game without any data home
// gets no data folder (empty): it has nowhere to write.
GameFolders ChooseGameFolders(const FolderFacts& facts);

// The same for this process: reads XDG_DATA_HOME, HOME and the user database
// and asks the system whether this user may create files beside the program.
// `installedBinDir` and `sharedDataDir` are where an installed build was put
// (empty for a build that is not made for installation).
GameFolders GameFoldersForThisProcess(const std::filesystem::path& executableDir,
                                      const std::filesystem::path& installedBinDir,
                                      const std::filesystem::path& sharedDataDir);

}  // namespace reelwit
