// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every game variable, grouped by the part of the game that owns it. Each
// part is handed only the groups it uses.
#include "board/core/display_state.h"
#include "gameset/core/open_game_set.h"
#include "platform/core/program_texts.h"
#include "slot/core/bank.h"
#include "slot/core/reel_state.h"
#include "sound/core/sound_clips.h"
#include "ui/core/option_settings.h"

namespace reelwit {

struct GameState {
    OpenGameSet gameSet;
    Bank bank;
    ReelState reels;
    DisplayState display;
    OptionSettings options;
    SoundClips clips;   // sounds kept in memory
    ProgramTexts texts;  // fixed texts
};

}  // namespace reelwit
