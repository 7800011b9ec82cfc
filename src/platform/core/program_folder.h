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
    bool Exists(std::string_view name) const { return Find(name).has_value(); }

    // The path of the file: an existing match, or the name as the game spells it.
    std::filesystem::path PathFor(std::string_view name) const;

    // Regular files whose names end with the suffix (e.g. ".RWQ"), any case,
    // in the order the directory listing gives them.
    std::vector<std::filesystem::path> ListBySuffix(std::string_view suffix) const;

private:
    std::filesystem::path dir_;
};

// The whole content of a file; nothing for a missing or unreadable file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Up to `length` bytes at `offset`; fewer at the end of the file, nothing if
// the file cannot be opened.
std::optional<std::string> ReadFileRange(const std::filesystem::path& path, std::uint64_t offset,
                                         std::size_t length);

// Size of a regular file, or nothing.
std::optional<std::uint64_t> RegularFileSize(const std::filesystem::path& path);

// Letter case is folded for the ASCII letters A to Z only, in every locale
// (a Turkish one must still match "I" with "i").
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace reelwit
