// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/command_line.h"

namespace reelwit {
namespace {

constexpr const char* kUsage =
    "Usage: reelwit [--help | --version]\n"
    "\n"
    "Starts Reelwit, a three-wheel slot machine whose wins are paid for right\n"
    "answers to trivia questions.\n"
    "\n"
    "  -h, --help     show this text and end\n"
    "  -v, --version  show the version and end\n"
    "\n"
    "Saved games and banner texts are kept in $XDG_DATA_HOME/reelwit\n"
    "(~/.local/share/reelwit); a game started from its build folder keeps them\n"
    "there instead when that folder may be written to.\n"
    "See man reelwit, or Help > Manual in the game.\n";

}  // namespace

// The program's name and version joined by one space, with no line end.
std::string VersionLine() { return std::string(kProgramName) + " " + std::string(kProgramVersion); }

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    // No arguments gives the default CommandLine.
    if (args.empty()) return {};
    const std::string& first = args.front();
    const bool alone = args.size() == 1;
    // Help and version are honoured only as the one argument, and both end with status 0.
    if (alone && (first == "--help" || first == "-h")) return {CommandLine::Action::ShowHelp, kUsage, 0};
    if (alone && (first == "--version" || first == "-v")) return {CommandLine::Action::ShowVersion, VersionLine() + "\n", 0};
    std::string problem;
    // Anything after help or version, any other dash option, or any plain word is refused. The
    // wording names which case it was.
    if (first == "--help" || first == "-h" || first == "--version" || first == "-v")
        problem = "reelwit: " + first + " takes nothing after it";
    else if (!first.empty() && first.front() == '-')
        problem = "reelwit: unknown option " + first;
    else
        problem = "reelwit: unexpected argument " + first + " (the game takes no file names)";
    // Refusal prints the problem, a blank line and the usage, then ends with status 2.
    return {CommandLine::Action::Refuse, problem + "\n\n" + kUsage, 2};
}

}  // namespace reelwit
