#include "ui/options.h"

#include "app/game.h"

namespace reelwit {

void Options::SpinSpeed(int) {}
void Options::QuickHelp() {}
void Options::Manual() {}
void Options::Catalog() {}
void Options::About() {}

}  // namespace reelwit
