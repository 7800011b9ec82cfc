// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each function feeds the bytes of one kind of file through the game's own
// reading of that kind of file, the way a player's copy of it would be read.
// The fuzz targets and the regression test share them. They abort on a broken
// promise (another save slot changed); crashes and hangs speak for themselves.
#include <string_view>

namespace reelwit::fuzz {

// The game-set file: header, start-up validation, question records, and, when
// it passes, loading it and asking a question of each category.
void GameSetFile(std::string_view bytes);
// The saved-game file: every slot decoded, a save into one slot (the others
// keep every byte) and loading a slot into the game.
void SaveFile(std::string_view bytes);
// The banner file: read, drawn into the banner picture and scrolled.
void BannerFile(std::string_view bytes);
// A sound: as a memory sound (ticks, stops, bonus) and as a sound file.
void WavFile(std::string_view bytes);
// A symbol sheet (and small sheet): loaded, turned into strips, board painted.
void SymbolSheet(std::string_view bytes);

// Ends the games the functions keep between calls; call it while the
// QApplication still lives.
void CloseGames();

}  // namespace reelwit::fuzz
