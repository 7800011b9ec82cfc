// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many files the game may still open. The window system, the sound, the
// accessibility bus, the fonts and the game's own files each need some; with
// too few left the window system can wait for ever on a request it could not
// send, so the game says so and does not start instead.
#include <cstdint>
#include <optional>
#include <string>

namespace reelwit {

struct OpenFileRoom {
    std::uint64_t limit = 0;  // files this process may have open at once
    std::uint64_t inUse = 0;  // of those, open already (inherited ones too)
};

// Room the game needs beyond what is open when it starts: a few times what a
// whole game uses at its busiest.
constexpr std::uint64_t kOpenFilesNeeded = 64;

// Files that may still be opened.
std::uint64_t FilesLeft(const OpenFileRoom& room);

// What to tell the player when there is too little room; nothing when there
// is enough.
std::optional<std::string> OpenFileShortage(const OpenFileRoom& room);

// Raises this process's own limit as far as the system lets it, then counts
// the open files below it.
OpenFileRoom MeasureOpenFileRoom();

}  // namespace reelwit
