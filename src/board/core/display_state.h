// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window shows besides the board: the banner, whether the menus may
// be used, and the slot last chosen in the Load/Save dialog.
#include <cstdint>
#include <string>

namespace reelwit {

struct DisplayState {
    std::string bannerText;  // Windows-1252 bytes
    std::int16_t bannerRendered = 0;
    std::string enteredBannerText;
    std::int16_t menusEnabled = 0;  // 0 while the wheels turn or a question waits
    std::int16_t chosenSaveSlot = 0;
};

}  // namespace reelwit
