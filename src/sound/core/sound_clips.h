// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The short sounds kept in memory, played without touching the disk.
#include <string>

namespace reelwit {

struct SoundClips {
    std::string stop;   // a wheel comes to rest
    std::string tick;   // the wheels click round
    std::string bonus;  // the bonus is paid
};

}  // namespace reelwit
