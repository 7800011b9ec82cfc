// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's name and version as the About box shows them, and the line
// break of the texts it builds.
#include <string>

namespace reelwit {

struct ProgramTexts {
    std::string name;
    std::string version;
    std::string lineBreak;
};

}  // namespace reelwit
