#include "gameset/game_sets.h"

#include <QImage>
#include <algorithm>
#include <cctype>

#include "app/game.h"
#include "app/reelwit_window.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/dialogs.h"
#include "platform/game_text.h"
#include "platform/core/number_text.h"

namespace reelwit {
namespace {

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Menu captions show "&" as written.
QString MenuCaption(const std::string& title) { return FromGameText(title).replace('&', QStringLiteral("&&")); }

bool SheetUsable(const std::filesystem::path& path, int minSize) {
    const QImage sheet(QString::fromStdString(path.string()));
    return !sheet.isNull() && sheet.width() >= minSize && sheet.height() >= minSize;
}

constexpr const char* kInvitation =
    "Visit the Reelwit web site to download more game-sets and our other programs.";
constexpr const char* kWebAddress = "https://reelwit.example.org";

}  // namespace

bool GameSets::Playable(const std::filesystem::path& path, std::string& reason) const {
    const auto header = ReadGameSetHeader(path);
    if (auto problem = GameSetFileProblem(header, RegularFileSize(path).value_or(0))) {
        reason = *problem;
        return false;
    }
    const std::string sheetName = GameSetNameFromPath(path) + ".BMP";
    const auto sheet = game_.folder.Find(sheetName);
    if (!sheet) {
        reason = "its symbol sheet " + sheetName + " is missing";
        return false;
    }
    if (!SheetUsable(*sheet, 192)) {
        reason = "its symbol sheet " + sheet->filename().string() +
                 " cannot be read or is smaller than 192 x 192 pixels";
        return false;
    }
    return true;
}

void GameSets::ListGameSets() {
    list1_.clear();
    problems_.clear();
    for (const auto& path : game_.folder.ListBySuffix(".RWQ")) {
        std::string reason;
        if (!Playable(path, reason)) {
            problems_.push_back(path.filename().string() + ": " + reason + ".");
            continue;
        }
        const GameSetHeader header = *ReadGameSetHeader(path);
        game_.state.currentHeader = header;
        Entry entry{header.Title() + path.string(), Trimmed(header.Title())};
        const auto at = std::upper_bound(list1_.begin(), list1_.end(), entry,
                                         [](const Entry& a, const Entry& b) { return LessIgnoringCase(a.key, b.key); });
        list1_.insert(at, entry);
    }
    Menus& menus = game_.menus;
    for (std::size_t j = 0; j < list1_.size(); ++j) {
        QAction* action = j == 0 ? menus.mnuGames[0] : menus.AddGameEntry();
        action->setEnabled(true);
        action->setText(MenuCaption(list1_[j].title));
        if (j > 0)
            QObject::connect(action, &QAction::triggered, game_.window.get(), [this, j] { ChooseGame(static_cast<int>(j)); });
    }
    QObject::connect(menus.mnuGames[0], &QAction::triggered, game_.window.get(), [this] { ChooseGame(0); });
    std::vector<QString> titles;
    for (const Entry& entry : list1_) titles.push_back(FromGameText(entry.title));
    menus.GroupGameEntries(titles);
}

void GameSets::ChooseGame(int index) {
    const std::string caption = list1_.empty() ? "<empty>" : list1_[static_cast<std::size_t>(index)].title;
    game_.window->setWindowTitle(QStringLiteral("Reelwit: ") + FromGameText(caption));
    for (const Entry& entry : list1_) {
        if (Trimmed(entry.key.substr(0, kTitleWidth)) == Trimmed(caption)) {
            game_.state.gameSetPath = Trimmed(entry.key.substr(kTitleWidth));
            LoadGameSet();
            return;
        }
    }
}

void GameSets::LoadGameSet() {
    GameState& s = game_.state;
    const std::filesystem::path path = s.gameSetPath;
    const auto header = ReadGameSetHeader(path);
    if (!header) {
        game_.dialogs().Problem("The game-set file " + path.filename().string() +
                                    " can no longer be read. The game goes on with the game-set that was open.",
                                "Game-Set Not Loaded");
        return;
    }
    s.currentHeader = *header;
    s.gameSetName = GameSetNameFromPath(path);
    game_.banner.LoadBannerText();

    const CategoryRanges ranges = ComputeCategoryRanges(s.currentHeader);
    for (int c = 0; c < kCategories; ++c) {
        s.categoryCount[c] = static_cast<std::int16_t>(ranges.count[c]);
        s.categoryStart[c] = static_cast<std::int16_t>(ranges.start[c]);
    }
    s.questionTotal = static_cast<std::int16_t>(ranges.total);

    s.symbolSheetPath = game_.PathOf(s.gameSetName + ".BMP").string();
    const auto small = game_.folder.Find(s.gameSetName + "B.BMP");
    s.smallSymbolSheetPath = small && SheetUsable(*small, 96) ? small->string() : std::string();

    if (game_.menus.SlotOnly())
        game_.reels.BuildSlotOnlyReels();
    else
        game_.reels.BuildTriviaReels();

    const std::string stem = path.stem().string();
    for (int i = 1; i <= 6; ++i) {
        const char letter = static_cast<char>('A' + i - 1);
        const bool own = game_.folder.Exists(stem + letter + ".WAV");
        s.winSoundNames[i] = (own ? s.gameSetName : std::string("REELWIT")) + letter;
    }
    s.winSoundNames[7] = "REELWITG";

    s.questionOrder.assign(static_cast<std::size_t>(std::max(0, s.questionTotal + 1)), 0);
    SetStartingBank();
    s.bonusPool = 100;
    for (int k = 1; k <= 6; ++k) s.collected[k] = 0;
    s.bannerRendered = 0;
    s.aboutText = "There are several Reelwit versions.  This one is " + Trimmed(s.currentHeader.Title()) + "." +
                  s.lineBreak + s.lineBreak + kInvitation + s.lineBreak + s.lineBreak + kWebAddress;
    game_.RepaintWindow();
}

void GameSets::SetStartingBank() {
    game_.state.credits = 500;
    game_.state.maxWager = 50;
}

void GameSets::ReportProblems() {
    if (problems_.empty()) return;
    std::string text = problems_.size() == 1 ? "This game-set cannot be played and was left out of the New Game menu:"
                                             : "These game-sets cannot be played and were left out of the New Game menu:";
    for (const auto& problem : problems_) text += "\n\n" + problem;
    game_.dialogs().Problem(text, "Game-Sets Left Out");
}

}  // namespace reelwit
