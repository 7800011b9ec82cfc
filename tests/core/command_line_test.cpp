// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: help and version, and everything else refused.
#include <gtest/gtest.h>

#include "app/core/command_line.h"

namespace reelwit {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OnlyHelpAndVersionAreUnderstood) {
    // The arguments come after the program name. `says` is a fragment that the produced text must
    // contain.
    const struct {
        std::vector<std::string> args;
        Action action;
        int status;
        const char* says;
    } cases[] = {
        {{}, Action::Play, 0, ""},
        {{"--help"}, Action::ShowHelp, 0, "Usage: reelwit"},
        {{"-h"}, Action::ShowHelp, 0, "Usage: reelwit"},
        {{"--version"}, Action::ShowVersion, 0, "Reelwit 1.1\n"},
        {{"--bogus"}, Action::Refuse, 2, "unknown option --bogus"},
        {{"-platform", "offscreen"}, Action::Refuse, 2, "unknown option -platform"},  // Qt's own
        {{"--version", "--help"}, Action::Refuse, 2, "--version takes nothing after it"},
        {{"HISTORY.RWQ"}, Action::Refuse, 2, "unexpected argument HISTORY.RWQ"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.args);
        // An empty argument list is shown as "(none)", so every failure message names its case.
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.exitStatus, c.status) << shown;
        EXPECT_NE(line.text.find(c.says), std::string::npos) << shown << ": " << line.text;
        // Every refusal must also carry the usage text, so a refused run still shows how to call
        // the game.
        if (c.action == Action::Refuse) {
            EXPECT_NE(line.text.find("Usage: reelwit"), std::string::npos) << shown;
        }
    }
    // The version text must be exactly this line, with nothing more, whereas the table above only
    // looks for a fragment.
    EXPECT_EQ(ReadCommandLine({"--version"}).text, "Reelwit 1.1\n");
}

}  // namespace
}  // namespace reelwit
