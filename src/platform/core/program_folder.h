// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder that holds the program and every file it reads and writes.
// Names are matched without regard to letter case; reading never creates a file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelwit {

class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    const std::filesystem::path& Dir() const { return dir_; }

    // The existing regular file whose name matches, whatever its letter case.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    // Whatever stands under the name (a file, a link, a folder, ...), whatever
    // its letter case: for the files the game writes, where anything but a
    // regular file must be refused rather than passed over.
    std::optional<std::filesystem::path> FindEntry(std::string_view name) const;
    bool Exists(std::string_view name) const { return Find(name).has_value(); }

    // The path of the file: an existing match, or the name as the game spells it.
    std::filesystem::path PathFor(std::string_view name) const;

    // Regular files whose names end with the suffix (e.g. ".RWQ"), any case,
    // in the order the directory listing gives them.
    std::vector<std::filesystem::path> ListBySuffix(std::string_view suffix) const;

private:
    std::filesystem::path dir_;
};

// Whether a reader goes through a symbolic link at the path. The files the
// game writes itself are never used through a link: a link in a game-set's
// archive could otherwise make the game read or overwrite any file.
enum class Links { Follow, Refuse };

// Every reader below opens only a regular file, and never waits on a named
// pipe or a device put in its place.

// The whole content of a file; nothing for a missing or unreadable file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, Links links = Links::Follow);

// Up to `length` bytes at `offset`; fewer at the end of the file, nothing if
// the file cannot be opened.
std::optional<std::string> ReadFileRange(const std::filesystem::path& path, std::uint64_t offset,
                                         std::size_t length, Links links = Links::Follow);

// The first bytes of a file, at most `most`, and the file's whole size.
struct FileStart {
    std::string bytes;
    std::uint64_t size = 0;
};
std::optional<FileStart> ReadFileStart(const std::filesystem::path& path, std::size_t most,
                                       Links links = Links::Follow);

// Size of a regular file, or nothing.
std::optional<std::uint64_t> RegularFileSize(const std::filesystem::path& path, Links links = Links::Follow);

// What stands at a path, a symbolic link not followed.
enum class EntryKind { Missing, RegularFile, Link, Folder, Other };
EntryKind EntryKindAt(const std::filesystem::path& path);

// For a message: "is a symbolic link", "is a folder", "is not a regular file".
std::string WhyNotRegularFile(EntryKind kind);

// Letter case is folded for the ASCII letters A to Z only, in every locale
// (a Turkish one must still match "I" with "i").
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Below 0, 0 or above 0 as `a` sorts before, with or after `b`, byte by byte
// with the letters A to Z folded to lower case.
int CompareIgnoringCase(std::string_view a, std::string_view b);

// A companion of a game-set file (its pictures and own sounds): the file
// beside it, or else the program folder's. An empty game-set path means none
// is open.
std::filesystem::path CompanionPath(const ProgramFolder& folder, const std::string& gameSetPath,
                                    std::string_view name);

}  // namespace reelwit
