// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composition root: one game state, one set of services, and every part of
// the game built on them.
#include <QImage>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/core/game_state.h"
#include "assets/graphics.h"
#include "banner/banner.h"
#include "board/accessible_board.h"
#include "board/board.h"
#include "gameset/game_sets.h"
#include "platform/core/data_folder.h"
#include "platform/client_screen.h"
#include "platform/core/program_folder.h"
#include "saves/saves.h"
#include "slot/reel_setup.h"
#include "slot/spin.h"
#include "sound/game_sounds.h"
#include "trivia/trivia.h"
#include "ui/menus.h"
#include "ui/options.h"
#include "ui/window_controls.h"

namespace reelwit {

class Clock;
class RandomSource;
class SoundDevice;
class EventPump;
class Dialogs;
class ReelwitWindow;

struct Services {
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    SoundDevice* sound = nullptr;
    EventPump* pump = nullptr;
    Dialogs* dialogs = nullptr;
    std::filesystem::path folder;         // the program folder: everything the game ships
    std::function<void()> endProgram;     // ends the program at once; writes nothing
    std::filesystem::path dataFolder;     // everything the game writes; empty: the program folder
};

class Game : public ClientScreen {
public:
    explicit Game(Services services);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Sets the start values, reads the memory sounds, paints the pictures,
    // creates the main window and opens the first game-set. The caller shows
    // the window.
    void StartProgram();
    // What the first board does not need, done once the player sees it: the
    // window's icon and the lit bonus lights.
    void FinishStartUp();

    Services services;
    ProgramFolder folder;
    DataFolder data;
    GameState state;
    Graphics graphics;
    Menus menus;
    std::unique_ptr<ReelwitWindow> window;
    WindowControls controls;  // the window's controls the parts drive, once it is built

    GameSets gameSets{{state.gameSet, state.bank, state.display, state.texts, menus, folder, data, *services.dialogs,
                       *this, controls, banner, reelSetup,
                       [this](const std::string& title) { accessibleBoard.GameSetOpened(title); }}};
    ReelSetup reelSetup{{state.gameSet, state.reels, graphics}};
    Board board{{state.gameSet, state.bank, state.reels, state.options, graphics, menus, accessibleBoard, *this}};
    Spin spin{SpinPartsOf()};
    Trivia trivia{TriviaPartsOf()};
    GameSounds sounds{
        {state.gameSet, state.options, state.clips, menus, folder, *services.random, *services.sound, *this}};
    Banner banner{{state.gameSet, state.display, graphics, menus, data, *services.dialogs, *this, controls}};
    Saves saves{SavePartsOf()};
    Options options{OptionsPartsOf()};
    AccessibleBoard accessibleBoard{{state.gameSet, state.bank, state.reels, state.display, menus, controls}};

    QImage& Client() override;
    void ShowClient() override;
    void FlushClient() override;
    void RepaintWindow() override;
    bool Minimized() const override;
    bool Ending() const override { return ending_; }
    void EndProgram();

private:
    SpinParts SpinPartsOf();
    TriviaParts TriviaPartsOf();
    SaveParts SavePartsOf();
    OptionsParts OptionsPartsOf();
    void LoadMainWindow();
    void ConnectMenus();
    bool ending_ = false;
};

}  // namespace reelwit
