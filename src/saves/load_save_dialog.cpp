#include "saves/load_save_dialog.h"

namespace reelwit {

SaveChoice RunLoadSaveDialog(QWidget*, bool, const SlotNames&) { return {}; }

}  // namespace reelwit
