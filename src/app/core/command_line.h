// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line: --help and --version, nothing else. Every other
// argument, Qt's own options too, is refused before any window exists.
#include <string>
#include <string_view>
#include <vector>

namespace reelwit {

inline constexpr std::string_view kProgramName = "Reelwit";
inline constexpr std::string_view kProgramVersion = "1.1";

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    std::string text;  // what to print: the usage, the version, or what was wrong and the usage
    int exitStatus = 0;
};

// The arguments after the program's own name.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// "Reelwit 1.1"
std::string VersionLine();

}  // namespace reelwit
