// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game.h"

#include <QShortcut>

#include "app/core/command_line.h"
#include "app/reelwit_window.h"
#include "platform/core/dialogs.h"
#include "platform/core/palette.h"
#include "platform/surface.h"
#include "ui/question_panel.h"

namespace reelwit {

// The member initializers read services.folder and services.dataFolder rather than s, which has
// already been moved from; this works because services is declared before folder and data, and
// every later member that dereferences services.dialogs or the other pointers is likewise built
// after services is set. An empty data folder falls back to the program folder.
Game::Game(Services s)
    : services(std::move(s)),
      folder(services.folder),
      data(services.dataFolder.empty() ? services.folder : services.dataFolder) {}

Game::~Game() = default;

// Sounds and pictures are made before LoadMainWindow because the window's constructor takes its
// pictures from graphics, and opening the first game-set paints the board.
void Game::StartProgram() {
    state.texts.lineBreak = "\r\n";
    state.options.soundOn = 1;
    state.options.spinDelay = 25;
    state.bank.spinWager = 0;
    state.bank.lastWager = 0;
    state.display.menusEnabled = 1;
    state.texts.name = kProgramName;
    state.texts.version = "v" + std::string(kProgramVersion);
    state.clips.stop = sounds.ReadSoundFile("reelwit6.wav");
    state.clips.tick = sounds.ReadSoundFile("reelwit9.wav");
    state.clips.bonus = sounds.ReadSoundFile("reelwit8.wav");
    graphics.PaintProgramArt();
    graphics.digits = graphics.DigitSheet(2);
    LoadMainWindow();
    // Only possible once LoadMainWindow has created the window.
    window->bonusLight->setPixmap(QPixmap::fromImage(graphics.Light(0)));
}

// Runs after StartProgram, so window is already built here.
void Game::FinishStartUp() {
    window->setWindowIcon(graphics.Icon());
    graphics.Light(1);
    graphics.Light(2);
    gameSets.CheckRemainingSheets();
}

// Runs from spin's member initializer, before trivia, sounds, banner and accessibleBoard are
// constructed, so those are handed over only as references; the question call goes through a
// lambda, which reaches trivia when it is invoked rather than now.
SpinParts Game::SpinPartsOf() {
    return {state.bank,
            state.reels,
            state.display,
            state.options,
            graphics,
            menus,
            *services.clock,
            *services.pump,
            *services.random,
            *services.dialogs,
            *this,
            controls,
            board,
            sounds,
            banner,
            accessibleBoard,
            [this](int category) { trivia.AskQuestion(category); }};
}

// The two callbacks let trivia pay a bonus and switch the menus through spin without holding spin
// itself.
TriviaParts Game::TriviaPartsOf() {
    return {state.gameSet,
            state.bank,
            state.reels,
            menus,
            *services.dialogs,
            *services.random,
            *this,
            controls,
            board,
            sounds,
            reelSetup,
            accessibleBoard,
            {[this](float bonus) { spin.PayBonus(bonus); }, [this](bool enabled) { spin.SetMenusEnabled(enabled); }}};
}

// The callbacks reach the same commands the bet, mode, difficulty, digit-colour and speed menus
// run, the two reel builders and a full repaint.
SaveParts Game::SavePartsOf() {
    return {state.gameSet,
            state.bank,
            state.reels,
            state.display,
            menus,
            data,
            *services.dialogs,
            [this](int i) { spin.BetAmount(i); },
            [this](int i) { trivia.GameMode(i); },
            [this](int i) { trivia.Difficulty(i); },
            [this](int i) { board.DigitColors(i); },
            [this](int i) { options.SpinSpeed(i); },
            [this] { reelSetup.BuildSlotOnlyReels(); },
            [this] { reelSetup.BuildTriviaReels(); },
            [this] { RepaintWindow(); },
            [this](const std::string& name) { accessibleBoard.GameLoaded(name); },
            [this](int slot) { accessibleBoard.GameSaved(slot); }};
}

// The catalog entries are fetched from gameSets each time the callback is called, not copied here.
OptionsParts Game::OptionsPartsOf() {
    return {state.gameSet,
            state.options,
            state.texts,
            menus,
            folder,
            data,
            *services.dialogs,
            [this](bool on) {
                // Both hint pictures are shown or hidden together; this needs the window to exist.
                window->betHintPicture->setVisible(on);
                window->spinHintPicture->setVisible(on);
            },
            [this] { return gameSets.CatalogEntries(); }};
}

void Game::LoadMainWindow() {
    window = std::make_unique<ReelwitWindow>(graphics, WindowHandlers{
        [this] { trivia.OkClicked(); },
        [this](int code) {
            // Trivia sees each game key first; only when its KeyDown returns false does the slot
            // machine get it.
            if (!trivia.KeyDown(code)) spin.KeyDown(code);
        },
        [this] { EndProgram(); },
        [this] {
            board.RedrawBoard();
            ShowClient();
        }});
    // Parts built earlier hold a reference to controls, so filling it here is what lets them reach
    // the window's widgets.
    controls = window->Controls();
    BuildMenus(window->menuBar(), menus);
    ConnectMenus();
    accessibleBoard.Build();
    // Wheel frames below are positioned from this left and top.
    state.reels.wheelLeft = 55;
    state.reels.wheelTop = 83;
    state.bank.betUnit = 1;
    state.bank.betUnitLabel = "$1";
    state.bank.betUnitColor = palette::kYellow;
    state.options.labelColor = palette::kRed;
    for (int w = kFirstWheel; w <= kLastWheel; ++w) {
        WheelFrame& rest = state.reels.Frame(w, kRestFrame);
        // x repeats every three wheels: with wheelLeft 55, w%3 of 0, 1 and 2 gives x 55, 150 and
        // 245; the offset grows by 66 per wheel, so wheel 2 gets 132.
        rest.x = static_cast<std::int16_t>((w % 3) * 95 + state.reels.wheelLeft);
        rest.y = state.reels.wheelTop;
        rest.offset = w * 66;
    }
    // The game-set actions must be listed before the first one is checked and chosen.
    gameSets.ListGameSets();
    // Opening the first game-set paints the board; without one it is painted here.
    const bool opened = menus.gameSetActions[0]->isEnabled() && gameSets.ChooseGame(0);
    // The banner timer runs only when the banner menu choice is on.
    if (menus.BannerOn()) window->bannerTimer->start();
    if (!opened) RepaintWindow();
    // Centring comes last, after the menu bar and widgets have given the window its size.
    window->Centre();
}

void Game::ConnectMenus() {
    // Each command sets its own check marks, so the mark Qt toggles on a click
    // is put back before the command runs.
    auto on = [this](QAction* action, auto handler) {
        // The window is the connection's context, so the connection ends when the window is
        // destroyed.
        QObject::connect(action, &QAction::triggered, window.get(), [action, handler] {
            if (action->isCheckable()) action->setChecked(!action->isChecked());
            handler();
        });
    };
    // Each loop count is how many entries of that action array are connected; i is both the
    // entry's position and the command's argument.
    for (int i = 0; i < 2; ++i) on(menus.loadSaveActions[i], [this, i] { saves.LoadSaveCommand(i); });
    on(menus.quitAction, [this] { window->close(); });
    for (int i = 0; i < 3; ++i) on(menus.betAmountActions[i], [this, i] { spin.BetAmount(i); });
    for (int i = 0; i < 7; ++i) on(menus.digitColorActions[i], [this, i] { board.DigitColors(i); });
    for (int i = 0; i < 2; ++i) on(menus.bannerActions[i], [this, i] { banner.BannerCommand(i); });
    for (int i = 0; i < 4; ++i) on(menus.speedActions[i], [this, i] { options.SpinSpeed(i); });
    for (int i = 0; i < 2; ++i) on(menus.modeActions[i], [this, i] { trivia.GameMode(i); });
    for (int i = 0; i < 2; ++i) on(menus.difficultyActions[i], [this, i] { trivia.Difficulty(i); });
    for (int i = 0; i < 2; ++i) on(menus.soundActions[i], [this, i] { sounds.SoundCommand(i); });
    on(menus.bannerTextAction, [this] { banner.BannerTextCommand(); });
    for (int i = 0; i < 5; ++i) on(menus.borrowActions[i], [this, i] { spin.Borrow(i); });
    on(menus.autoSpinAction, [this] { spin.AutoSpinCommand(); });
    on(menus.aboutAction, [this] { options.About(); });
    on(menus.quickHelpAction, [this] { options.QuickHelp(); });
    on(menus.manualAction, [this] { options.Manual(); });
    on(menus.catalogAction, [this] { options.Catalog(); });
    // F1 opens the manual whenever the Help menu could be opened.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), window.get()), &QShortcut::activated, window.get(),
                     [this] { if (menus.helpMenu->menuAction()->isEnabled()) options.Manual(); });
    // F10 opens the menu bar, as on every desktop; during a spin at Auto Play.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F10), window.get()), &QShortcut::activated, window.get(),
                     [this] { window->OpenMenuBar(); });
    // Trivia is told each time the Options menu is about to open, before it is shown.
    QObject::connect(menus.optionsMenu, &QMenu::aboutToShow, window.get(), [this] { trivia.OptionsMenuOpened(); });
    QObject::connect(window->bannerTimer, &QTimer::timeout, window.get(), [this] { banner.Tick(); });
    // A click or Space on the lever asks for a spin; the same on the dome places a bet.
    QObject::connect(window->leverKnob, &ClickArea::clicked, window.get(), [this] { spin.RequestSpin(); });
    QObject::connect(window->betDome, &ClickArea::clicked, window.get(), [this] { spin.PlaceBet(); });
    // Answer rows and the OK button of the question panel reach trivia directly, without Qt
    // signals.
    window->questionPanel->onAnswer = [this](int row) { trivia.AnswerClicked(row); };
    window->questionPanel->onOk = [this] { trivia.OkClicked(); };
}

// Unlike ShowClient, this has no null check and needs the window to exist.
QImage& Game::Client() { return window->view->image; }

// update only schedules a paint, so several calls in one pass give one paint; before the window
// exists nothing happens.
void Game::ShowClient() {
    if (window) window->view->update();
}

// repaint paints at once, for drawing that must be seen before control returns to the event loop.
void Game::FlushClient() {
    if (window) window->view->repaint();
}

// Order matters: grey fill, then the cabinet copied at the origin, then the board drawn over both.
void Game::RepaintWindow() {
    QImage& client = Client();
    client.fill(QColor(128, 128, 128));
    BlockCopy(client, 0, 0, graphics.cabinet.width(), graphics.cabinet.height(), graphics.cabinet, 0, 0);
    board.RedrawBoard();
    ShowClient();
}

// Reports false while no window exists.
bool Game::Minimized() const { return window && window->isMinimized(); }

void Game::EndProgram() {
    // Set first, so Ending() is true even when no endProgram function is set or it returns.
    ending_ = true;
    if (services.endProgram) services.endProgram();
}

}  // namespace reelwit
