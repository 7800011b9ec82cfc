// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_fixture.h"

#include <QCoreApplication>
#include <QPainter>
#include <fstream>
#include <random>
#include <unistd.h>

#include "gameset/core/rwq_file.h"
#include "ui/question_panel.h"

namespace reelwit::testing {
namespace fs = std::filesystem;

// The count rises before the callback runs, so onPass sees 1 on the first pass; Qt events are
// handled before it, and only when processQtEvents is set.
void CountingPump::PumpOnce() {
    ++passes;
    if (processQtEvents) QCoreApplication::processEvents();
    if (onPass) onPass(passes);
}

// Counted apart from passes and never calls onPass, so a scripted player event cannot fire while
// input is held back.
void CountingPump::PumpAllButInput() {
    ++holdingPasses;
    if (processQtEvents) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// k must be 0..8, one of the nine sheet cells; the small sheet's colour is the same hue darkened
// by factor 130.
QRgb SymbolColor(int k, bool small) {
    // Distinct, easily told apart; the small sheet is a little darker.
    static constexpr QRgb kColors[9] = {0xFFD700, 0x1E90FF, 0x32CD32, 0xFF4500, 0x9400D3,
                                        0x00CED1, 0xFF1493, 0x8B4513, 0x000000};
    const QColor c = QColor::fromRgb(kColors[k]);
    return small ? c.darker(130).rgb() : c.rgb();
}

namespace {

// Lays the nine cells out row by row in a 3×3 grid: cell k sits at column k % 3, row k / 3, so
// with cell 64, cell 5 fills x 128..191, y 64..127.
QImage SheetOf(int cell, bool small) {
    QImage sheet(cell * 3, cell * 3, QImage::Format_RGB32);
    QPainter p(&sheet);
    for (int k = 0; k < 9; ++k) p.fillRect((k % 3) * cell, (k / 3) * cell, cell, cell, QColor::fromRgb(SymbolColor(k, small)));
    return sheet;
}

}  // namespace

void WriteGameSet(const fs::path& folder, const TestGameSet& gameSet) {
    std::ofstream out(folder / gameSet.fileName, std::ios::binary);
    out << MakeHeader(gameSet.title, gameSet.categories, gameSet.counts).bytes;
    // Questions are written category by category, counts[c] of each; for category 2, question 0
    // the text is "Q2-0?", the right answer "R2-0" comes first, then "W2-0a" to "W2-0c".
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < gameSet.counts[c]; ++i) {
            const std::string n = std::to_string(c) + "-" + std::to_string(i);
            out << MakeQuestion({"Q" + n + "?", {"R" + n, "W" + n + "a", "W" + n + "b", "W" + n + "c"}}).bytes;
        }
    // The companions share the file name's stem: "TESTSET.RWQ" gives TESTSET.BMP with 64-pixel
    // cells and TESTSETB.BMP with 32-pixel cells; either is skipped when its flag is off.
    const std::string base = fs::path(gameSet.fileName).stem().string();
    if (gameSet.symbolSheet) SheetOf(64, false).save(QString::fromStdString((folder / (base + ".BMP")).string()), "BMP");
    if (gameSet.smallSheet) SheetOf(32, true).save(QString::fromStdString((folder / (base + "B.BMP")).string()), "BMP");
}

GameFixture::GameFixture(const std::vector<TestGameSet>& sets) {
    // The process id, a per-process counter and a random number keep folders apart across fixtures
    // and across parallel test processes.
    static int counter = 0;
    folder_ = fs::temp_directory_path() /
              ("reelwit_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) + "_" +
               std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    for (const auto& set : sets) WriteGameSet(folder_, set);
}

GameFixture::~GameFixture() {
    // The game goes first so nothing of it still uses the folder; owner permissions are added back
    // in case a test took them away, and the error_code forms keep the destructor from throwing.
    game_.reset();
    std::error_code ec;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder_, ec);
}

Game& GameFixture::Start() {
    // Services holds pointers to the fixture's fakes, so the fixture must outlive the game it
    // starts; endProgram only records that the game asked to end.
    Services services;
    services.clock = &clock;
    services.random = &random;
    services.sound = &sound;
    services.pump = &pump;
    services.dialogs = &dialogs;
    services.folder = folder_;
    services.dataFolder = dataFolder;
    services.endProgram = [this] { ended = true; };
    game_ = std::make_unique<Game>(services);
    game_->StartProgram();
    // What the program does once its window shows, less the pictures it adds.
    game_->gameSets.CheckRemainingSheets();
    return *game_;
}

}  // namespace reelwit::testing

namespace reelwit::testing {

void ScriptStops(ScriptedRandom& random, int left, int middle, int right) {
    // The wheels draw in frame order, left to right within a frame, while in
    // their random phase: the left wheel in frames 0..36, the middle one in
    // 0..48, the right one in 0..60. A wheel stops five symbols before its last draw.
    int draw = 0;
    // Traced: frames 0..36 take three draws each, so the left wheel's frame-36 draw is number 108;
    // frames 37..47 add 22, putting the middle wheel's frame-48 draw at 133; frames 49..59 add 11,
    // putting the right wheel's frame-60 draw at 146.
    const int lastDraw[3] = {108, 133, 146};
    const int stops[3] = {left, middle, right};
    for (int f = 0; f <= 60; ++f)
        for (int w = 0; w < 3; ++w) {
            if (f > 36 + 12 * w) continue;
            int symbol = 0;
            for (int k = 0; k < 3; ++k)
                if (draw == lastDraw[k]) symbol = (stops[k] + 5) % 28;
            random.PushBelow(symbol, 28);
            ++draw;
        }
}

void SetStrip(std::array<std::int16_t, 28>& strip, std::initializer_list<int> firstSymbols) {
    // Every index past the given list holds symbol 6.
    strip.fill(6);
    int i = 0;
    for (int s : firstSymbols) strip[static_cast<std::size_t>(i++)] = static_cast<std::int16_t>(s);
}

void UseKnownStrips(ReelState& reels) {
    SetStrip(reels.stripA, {0, 1, 2, 3, 4, 5, 6});
    // The second wheel differs from the first only at index 0, which shows symbol 1.
    SetStrip(reels.stripB, {1, 1, 2, 3, 4, 5, 6});
}

// Returns -1 when none of the four rows starts with 'R'.
int RightAnswerRow(const QuestionPanel& panel) {
    for (int row = 0; row < 4; ++row)
        if (panel.answerLabels[static_cast<std::size_t>(row)]->text().startsWith('R')) return row;
    return -1;
}

}  // namespace reelwit::testing
