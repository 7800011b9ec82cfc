#include "platform/core/program_folder.h"

#include <fstream>

namespace reelwit {
namespace fs = std::filesystem;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

namespace {

bool IsRegularFile(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_regular_file(ec);
}

}  // namespace

std::optional<fs::path> ProgramFolder::Find(std::string_view name) const {
    std::error_code ec;
    const fs::path exact = dir_ / fs::path(std::string(name));
    if (fs::is_regular_file(exact, ec)) return exact;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsIgnoringCase(it->path().filename().string(), name) && IsRegularFile(*it)) return it->path();
    }
    return std::nullopt;
}

fs::path ProgramFolder::PathFor(std::string_view name) const {
    if (auto found = Find(name)) return *found;
    return dir_ / fs::path(std::string(name));
}

std::vector<fs::path> ProgramFolder::ListBySuffix(std::string_view suffix) const {
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > suffix.size() &&
            EqualsIgnoringCase(std::string_view(name).substr(name.size() - suffix.size()), suffix) &&
            IsRegularFile(*it))
            found.push_back(it->path());
    }
    return found;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    const auto size = RegularFileSize(path);
    if (!size) return std::nullopt;
    return ReadFileRange(path, 0, static_cast<std::size_t>(*size));
}

std::optional<std::string> ReadFileRange(const fs::path& path, std::uint64_t offset, std::size_t length) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) return std::string();
    std::string data(length, '\0');
    in.read(data.data(), static_cast<std::streamsize>(length));
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

std::optional<std::uint64_t> RegularFileSize(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace reelwit
