// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/game_sets.h"

#include <QCollator>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <algorithm>

#include "banner/banner.h"
#include "board/core/display_state.h"
#include "gameset/core/open_game_set.h"
#include "gameset/core/rwq_file.h"
#include "platform/client_screen.h"
#include "platform/core/data_folder.h"
#include "platform/core/dialogs.h"
#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "platform/core/program_texts.h"
#include "platform/core/win1252.h"
#include "platform/game_text.h"
#include "platform/picture_file.h"
#include "slot/core/bank.h"
#include "slot/reel_setup.h"
#include "ui/menus.h"
#include "ui/window_controls.h"

namespace reelwit {
namespace {

// Titles sort as the player's language sorts words, ignoring case (so "É"
// and "é" sort together), each with every one of its 40 characters, leading
// spaces included; equal titles sort by their paths, also ignoring case.
class TitleOrder {
public:
    // Case is ignored by the collator itself, so titles differing only in case compare equal and
    // fall through to the path comparison.
    TitleOrder() { collator_.setCaseSensitivity(Qt::CaseInsensitive); }
    bool Before(const std::string& titleA, const std::filesystem::path& pathA, const std::string& titleB,
                const std::filesystem::path& pathB) const {
        // The untrimmed 40-character titles are compared, so a leading space changes where a title
        // sorts.
        const int titles = collator_.compare(FromGameText(titleA), FromGameText(titleB));
        if (titles != 0) return titles < 0;
        const int paths = CompareIgnoringCase(pathA.string(), pathB.string());
        // Paths equal but for case are finally ordered exactly, so no two distinct files compare
        // equal and the order does not depend on listing order.
        return paths != 0 ? paths < 0 : pathA < pathB;
    }

private:
    QCollator collator_;
};

// Menu captions show "&" as written.
QString MenuCaption(const std::string& title) { return FromGameText(title).replace('&', QStringLiteral("&&")); }

// Any picture that can be read serves as a symbol sheet: where one is too
// small for a cell, the wheels and the pay table show that cell's missing part
// white.
bool SheetReadable(const std::filesystem::path& path) { return PictureFileReadable(path); }

// Joined into the About text by LoadGameSet, between the game-set's title and the data folder's
// path.
constexpr const char* kWhereFilesGo =
    "Your saved games and banner texts are kept in the folder below. Game-sets copied there appear in "
    "File > New Game; Help > Manual tells how to make your own.";

}  // namespace

bool GameSets::Playable(const std::filesystem::path& path, std::filesystem::path& sheet, std::string& reason) const {
    const auto header = ReadGameSetHeader(path);
    // An unreadable size reads as 0, which fails the length check whenever the header could be
    // read.
    if (auto problem = GameSetFileProblem(header, RegularFileSize(path).value_or(0))) {
        reason = *problem;
        return false;
    }
    const std::string sheetName = GameSetNameFromPath(path) + ".BMP";
    // The sheet is looked for beside the game-set file, named from the last seven characters of
    // its base name; only its presence is checked here, its readability later by SheetPlays.
    const auto found = ProgramFolder(path.parent_path()).Find(sheetName);
    if (!found) {
        reason = "its symbol sheet " + sheetName + " is missing";
        return false;
    }
    sheet = *found;
    return true;
}

bool GameSets::SheetPlays(Entry& entry) {
    // Marked before the read so that CheckRemainingSheets skips this entry whether its sheet
    // passed or failed.
    entry.sheetChecked = true;
    if (SheetReadable(entry.sheet)) return true;
    problems_.push_back(entry.path.filename().string() + ": its symbol sheet " + entry.sheet.filename().string() +
                        " cannot be read.");
    return false;
}

std::vector<std::filesystem::path> GameSets::GameSetFiles() const {
    std::vector<std::filesystem::path> files = parts_.data.ListBySuffix(".RWQ");
    std::error_code ec;
    // When both folders are the same place, listing the program folder too would list every file
    // twice.
    if (std::filesystem::equivalent(parts_.folder.Dir(), parts_.data.Dir(), ec)) return files;
    // A player's copy in the data folder stands in for a shipped one of the same name.
    const auto added = files;
    // Shipped files are compared against the data folder's own list, not the growing result, and
    // by name ignoring case.
    for (const auto& shipped : parts_.folder.ListBySuffix(".RWQ")) {
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const std::filesystem::path& own) {
            return EqualsIgnoringCase(own.filename().string(), shipped.filename().string());
        });
        if (!replaced) files.push_back(shipped);
    }
    return files;
}

// Both lists are rebuilt from scratch on each call.
void GameSets::ListGameSets() {
    gameSetsByTitle_.clear();
    problems_.clear();
    const TitleOrder order;
    for (const auto& path : GameSetFiles()) {
        std::string reason;
        std::filesystem::path sheet;
        if (!Playable(path, sheet, reason)) {
            problems_.push_back(path.filename().string() + ": " + reason + ".");
            continue;
        }
        // Playable has just read this header successfully, so the file is read a second time here
        // to fill the entry.
        const GameSetHeader header = *ReadGameSetHeader(path);
        parts_.gameSet.header = header;
        Entry entry{Trimmed(header.Title()), header.Title(), path, sheet, {}};
        for (int c = 0; c < kCategories; ++c) entry.categories[static_cast<std::size_t>(c)] = Trimmed(header.CategoryName(c));
        // upper_bound places an entry after any equal ones already present, keeping the vector
        // sorted by TitleOrder as it grows.
        const auto at = std::upper_bound(gameSetsByTitle_.begin(), gameSetsByTitle_.end(), entry, [&order](const Entry& a, const Entry& b) {
            return order.Before(a.fullTitle, a.path, b.fullTitle, b.path);
        });
        gameSetsByTitle_.insert(at, entry);
    }
    // The first game-set opens at start: its symbol sheet is looked at now.
    while (!gameSetsByTitle_.empty() && !SheetPlays(gameSetsByTitle_.front()))
        gameSetsByTitle_.erase(gameSetsByTitle_.begin());
    Menus& menus = parts_.menus;
    for (std::size_t j = 0; j < gameSetsByTitle_.size(); ++j) {
        // Entry 0 reuses the menu's existing first action; each later entry gets a new action
        // connected to its own index.
        QAction* action = j == 0 ? menus.gameSetActions[0] : menus.AddGameEntry();
        action->setEnabled(true);
        action->setText(MenuCaption(gameSetsByTitle_[j].title));
        if (j > 0)
            QObject::connect(action, &QAction::triggered, parts_.controls.window,
                             [this, j] { ChooseGame(static_cast<int>(j)); });
    }
    // Connected even when no game-set is listed, in which case ChooseGame shows "<empty>" in the
    // caption.
    QObject::connect(menus.gameSetActions[0], &QAction::triggered, parts_.controls.window, [this] { ChooseGame(0); });
    std::vector<QString> titles;
    for (const Entry& entry : gameSetsByTitle_) titles.push_back(FromGameText(entry.title));
    // Titles go over in menu order, converted from Windows-1252.
    menus.GroupGameEntries(titles);
}

void GameSets::CheckRemainingSheets() {
    for (std::size_t j = 0; j < gameSetsByTitle_.size(); ++j) {
        Entry& entry = gameSetsByTitle_[j];
        // Entries already checked, including the first one at listing time, are not read again.
        if (entry.sheetChecked || SheetPlays(entry)) continue;
        entry.leftOut = true;
        // The action is hidden, not removed, so the indexes captured by the menu connections still
        // match the list.
        parts_.menus.gameSetActions[j]->setVisible(false);
    }
    // A letter's submenu left with nothing to offer goes too.
    for (QMenu* letter : parts_.menus.newGameLetterMenus) {
        // A letter submenu stays visible only while at least one of its actions is.
        const QList<QAction*> entries = letter->actions();
        letter->menuAction()->setVisible(
            std::any_of(entries.begin(), entries.end(), [](const QAction* a) { return a->isVisible(); }));
    }
}

bool GameSets::ChooseGame(int index) {
    if (gameSetsByTitle_.empty()) {
        SetCaption("<empty>");
        return false;
    }
    // The index is used without a range check; callers pass positions of the listed entries.
    const std::string& title = gameSetsByTitle_[static_cast<std::size_t>(index)].title;
    // Equal titles open the first of them.
    for (const Entry& entry : gameSetsByTitle_) {
        // Choosing any of several equal trimmed titles opens the first of them that is still
        // offered, so a left-out entry can hand over to a same-titled one.
        if (entry.title == title && !entry.leftOut) {
            if (!LoadGameSet(entry.path)) return false;
            SetCaption(title);
            // The callback gets the title converted to UTF-8.
            if (parts_.opened) parts_.opened(Win1252ToUtf8(title));
            return true;
        }
    }
    return false;
}

void GameSets::SetCaption(const std::string& title) {
    parts_.controls.window->setWindowTitle(QStringLiteral("Reelwit: ") + FromGameText(title));
}

bool GameSets::LoadGameSet(const std::filesystem::path& path) {
    OpenGameSet& gameSet = parts_.gameSet;
    Bank& bank = parts_.bank;
    DisplayState& display = parts_.display;
    const ProgramTexts& texts = parts_.texts;
    const auto header = ReadGameSetHeader(path);
    // Nothing in the open game-set has been changed yet, so a failed read leaves it intact.
    if (!header) {
        parts_.dialogs.Problem("The game-set file " + path.filename().string() +
                                    " can no longer be read. The game goes on with the game-set that was open.",
                                "Game-Set Not Loaded");
        return false;
    }
    gameSet.path = path.string();
    gameSet.header = *header;
    gameSet.name = GameSetNameFromPath(path);
    // Path, header and name are already set for the new game-set when the banner loads its text.
    parts_.banner.LoadBannerText();

    const CategoryRanges ranges = ComputeCategoryRanges(gameSet.header);
    // Counts and starts are narrowed to 16 bits for the open game-set.
    for (int c = 0; c < kCategories; ++c) {
        gameSet.categoryCount[c] = static_cast<std::int16_t>(ranges.count[c]);
        gameSet.categoryStart[c] = static_cast<std::int16_t>(ranges.start[c]);
    }
    gameSet.questionTotal = static_cast<std::int16_t>(ranges.total);

    const ProgramFolder beside(path.parent_path());
    gameSet.symbolSheetPath = beside.PathFor(gameSet.name + ".BMP").string();
    const auto small = beside.Find(gameSet.name + "B.BMP");
    // The small sheet, named with a "B" before ".BMP", is optional: it is kept only if found and
    // readable, else the path is empty.
    gameSet.smallSymbolSheetPath = small && SheetReadable(*small) ? small->string() : std::string();

    // The wheels are built only after both sheet paths are set.
    if (parts_.menus.SlotOnly())
        parts_.reelSetup.BuildSlotOnlyReels();
    else
        parts_.reelSetup.BuildTriviaReels();

    const std::string stem = path.stem().string();
    // Slots 1 to 6 take letters A to F: the game-set's own sound name when its WAV file lies
    // beside it, otherwise the REELWIT one; slot 7 is always REELWITG and slot 0 is unused.
    for (int i = 1; i <= 6; ++i) {
        const char letter = static_cast<char>('A' + i - 1);
        const bool own = beside.Exists(stem + letter + ".WAV");
        gameSet.winSoundNames[i] = (own ? gameSet.name : std::string("REELWIT")) + letter;
    }
    gameSet.winSoundNames[7] = "REELWITG";

    // One slot per question number plus an unused slot 0, so 60 questions give 61 zeros; max stops
    // a negative total from asking for a negative size.
    gameSet.questionOrder.assign(static_cast<std::size_t>(std::max(0, gameSet.questionTotal + 1)), 0);
    // Opening a game-set starts a fresh bank: 500 credits, a 50 wager limit, a bonus pool of 100
    // and nothing collected.
    SetStartingBank();
    bank.bonusPool = 100;
    for (int k = 1; k <= 6; ++k) bank.collected[k] = 0;
    display.bannerRendered = 0;
    // The text is kept in Windows-1252, so the data folder's path is converted to match.
    gameSet.aboutText = "There are several Reelwit versions.  This one is " + Trimmed(gameSet.header.Title()) + "." +
                        texts.lineBreak + texts.lineBreak + kWhereFilesGo + texts.lineBreak + texts.lineBreak +
                        Utf8ToWin1252(parts_.data.Dir().string());
    parts_.screen.RepaintWindow();
    return true;
}

void GameSets::SetStartingBank() {
    parts_.bank.credits = 500;
    parts_.bank.maxWager = 50;
}

std::vector<CatalogEntry> GameSets::CatalogEntries() const {
    std::vector<CatalogEntry> entries;
    for (const Entry& entry : gameSetsByTitle_) {
        // Entries left out of the menu are left out of the catalog too, keeping both in the same
        // order.
        if (entry.leftOut) continue;
        std::string categories;
        for (const std::string& name : entry.categories) {
            if (name.empty()) continue;
            // Blank category names are skipped, so the rest join with ", " and no empty gaps.
            categories += (categories.empty() ? "" : ", ") + Win1252ToUtf8(name);
        }
        entries.push_back({Win1252ToUtf8(entry.title), categories});
    }
    return entries;
}

void GameSets::ReportProblems() {
    if (problems_.empty()) return;
    // One problem gets a singular heading, several a plural one; each problem follows after a
    // blank line.
    std::string text = problems_.size() == 1 ? "This game-set cannot be played and was left out of the New Game menu:"
                                             : "These game-sets cannot be played and were left out of the New Game menu:";
    for (const auto& problem : problems_) text += "\n\n" + problem;
    parts_.dialogs.Problem(text, "Game-Sets Left Out");
}

}  // namespace reelwit
