// SPDX-License-Identifier: GPL-3.0-or-later
// Every source file names its licence in its first line (after a shebang):
// `// SPDX-License-Identifier: GPL-3.0-or-later` in C++, `# SPDX-...` in
// scripts, CMake files and makefiles. New files are held to it too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kLicence = "SPDX-License-Identifier: GPL-3.0-or-later";

// Folders that hold no sources of ours: builds (also a package build's), the
// version control's own, the packages debhelper assembles.
bool Skipped(const fs::path& dir) {
    const std::string name = dir.filename().string();
    static const std::set<std::string> kPackaging = {".debhelper", "tmp", "reelwit", "reelwit-data", "reelwit-dbgsym"};
    return name == ".git" || name.rfind("build", 0) == 0 || name.rfind("obj-", 0) == 0 ||
           (kPackaging.contains(name) && dir.parent_path().filename() == "debian");
}

std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// "//" for C++, "#" for the rest; nothing for files that are not sources.
std::string CommentOf(const fs::path& file) {
    const std::string ext = file.extension().string();
    const std::string name = file.filename().string();
    if (ext == ".cpp" || ext == ".h") return "//";
    if (ext == ".py" || ext == ".sh" || ext == ".cmake" || name == "CMakeLists.txt" || name == "Makefile") return "#";
    const auto perms = fs::status(file).permissions();
    if ((perms & fs::perms::owner_exec) != fs::perms::none && FirstLine(file).rfind("#!", 0) == 0) return "#";
    return {};
}

std::vector<std::string> FilesWithoutTheirTag() {
    const fs::path top(REELWIT_SOURCE_DIR);
    std::vector<std::string> missing;
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && Skipped(it->path())) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        const std::string comment = CommentOf(it->path());
        if (comment.empty()) continue;
        std::ifstream in(it->path());
        std::string line;
        std::getline(in, line);
        if (line.rfind("#!", 0) == 0) std::getline(in, line);
        if (line != comment + " " + kLicence) missing.push_back(fs::relative(it->path(), top).generic_string());
    }
    return missing;
}

TEST(LicenceTags, EverySourceFileNamesItsLicenceInItsFirstLine) {
    const std::vector<std::string> missing = FilesWithoutTheirTag();
    std::string list;
    for (const std::string& file : missing) list += "\n  " + file;
    EXPECT_TRUE(missing.empty()) << missing.size() << " source files lack the line \"// " << kLicence
                                 << "\" (\"# ...\" in scripts), first in the file or after its shebang:" << list;
}

}  // namespace
