#include "saves/saves.h"

#include "app/game.h"

namespace reelwit {

void Saves::EnsureSaveFile() {}
void Saves::SaveGame(int, const std::string&) {}
void Saves::LoadGame(int) {}
void Saves::LoadSaveCommand(int) {}

}  // namespace reelwit
