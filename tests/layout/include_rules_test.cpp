// SPDX-License-Identifier: GPL-3.0-or-later
// How the source folders may include each other: the rules library includes
// no shell code, nothing below the start-up code includes it, the platform
// layer includes nothing above it, and no two folders include each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;    // the including file, relative to src/
    std::string header;  // as written between the quotes
};

// Every project include of every file under src/.
std::vector<Include> ProjectIncludes() {
    static const std::regex kInclude(R"(^\s*#\s*include\s+"([^"]+)\")");
    const fs::path src = fs::path(REELWIT_SOURCE_DIR) / "src";
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, kInclude))
                includes.push_back({fs::relative(entry.path(), src).generic_string(), match[1]});
    }
    return includes;
}

// A folder's rules ("slot/core") and its shell ("slot") are told apart;
// main.cpp is a unit of its own.
std::string UnitOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return path;
    const std::string folder = path.substr(0, slash);
    return path.compare(slash + 1, 5, "core/") == 0 ? folder + "/core" : folder;
}

bool IsRules(const std::string& unit) { return unit.ends_with("/core"); }

using Graph = std::map<std::string, std::set<std::string>>;

Graph UnitGraph(const std::vector<Include>& includes) {
    Graph graph;
    for (const Include& include : includes) {
        const std::string from = UnitOf(include.file);
        const std::string to = UnitOf(include.header);
        if (from != to) graph[from].insert(to);
    }
    return graph;
}

// A path of units that leads back to where it started, if there is one.
std::optional<std::vector<std::string>> FindCycle(const Graph& graph) {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::optional<std::vector<std::string>> found;
    auto visit = [&](auto&& self, const std::string& unit) -> void {
        marks[unit] = Mark::OnPath;
        path.push_back(unit);
        const auto edges = graph.find(unit);
        if (edges != graph.end()) {
            for (const std::string& next : edges->second) {
                if (found) return;
                if (marks[next] == Mark::OnPath) {
                    found = std::vector<std::string>(std::find(path.begin(), path.end(), next), path.end());
                    found->push_back(next);
                    return;
                }
                if (marks[next] == Mark::Unseen) self(self, next);
            }
        }
        path.pop_back();
        marks[unit] = Mark::Done;
    };
    for (const auto& [unit, edges] : graph)
        if (!found && marks[unit] == Mark::Unseen) visit(visit, unit);
    return found;
}

std::string Joined(const std::vector<std::string>& units) {
    std::string text;
    for (const std::string& unit : units) text += (text.empty() ? "" : " -> ") + unit;
    return text;
}

TEST(IncludeRules, TheSourcesAreFound) { EXPECT_GT(ProjectIncludes().size(), 100u); }

// Each rule names the files it applies to and the headers they may not include.
struct Rule {
    const char* name;
    bool (*applies)(const std::string& file);
    bool (*forbidden)(const std::string& header);
};

const Rule kRules[] = {
    {"the rules library includes only rules",
     [](const std::string& file) { return IsRules(UnitOf(file)); },
     [](const std::string& header) { return !IsRules(UnitOf(header)); }},
    {"only the start-up code includes app/",
     [](const std::string& file) { return !file.starts_with("app/") && file != "main.cpp"; },
     [](const std::string& header) { return header.starts_with("app/"); }},
    {"the platform layer includes nothing above it",
     [](const std::string& file) { return file.starts_with("platform/"); },
     [](const std::string& header) { return !header.starts_with("platform/"); }},
    {"only the composition root and the real services include app/game.h",
     [](const std::string& file) { return file != "app/game.cpp" && file != "app/real_services.h"; },
     [](const std::string& header) { return header == "app/game.h"; }},
};

TEST(IncludeRules, NoFileBreaksARule) {
    const std::vector<Include> includes = ProjectIncludes();
    for (const Rule& rule : kRules)
        for (const Include& include : includes)
            EXPECT_FALSE(rule.applies(include.file) && rule.forbidden(include.header))
                << include.file << " includes \"" << include.header << "\", but " << rule.name;
}

TEST(IncludeRules, NoTwoFoldersIncludeEachOther) {
    const auto cycle = FindCycle(UnitGraph(ProjectIncludes()));
    EXPECT_FALSE(cycle) << "the folders include each other in a ring: " << Joined(*cycle);
}

TEST(IncludeRules, ARingOfIncludesIsFound) {
    const std::vector<Include> ring = {{"board/board.cpp", "trivia/question_panel.h"},
                                       {"trivia/trivia.cpp", "slot/spin.h"},
                                       {"slot/spin.cpp", "board/board.h"},
                                       {"slot/spin.cpp", "slot/core/bank.h"}};
    const auto cycle = FindCycle(UnitGraph(ring));
    ASSERT_TRUE(cycle);
    EXPECT_EQ(Joined(*cycle), "board -> trivia -> slot -> board");
    EXPECT_FALSE(FindCycle(UnitGraph({ring.begin() + 1, ring.end()})));
}

}  // namespace
