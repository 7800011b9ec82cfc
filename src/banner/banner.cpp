// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/banner.h"

#include <QFile>
#include <QTimer>
#include <QWidget>

#include "assets/graphics.h"
#include "banner/core/banner_scroll.h"
#include "board/core/display_state.h"
#include "gameset/core/open_game_set.h"
#include "platform/atomic_file.h"
#include "platform/client_screen.h"
#include "platform/core/data_folder.h"
#include "platform/core/dialogs.h"
#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "platform/core/win1252.h"
#include "platform/fonts.h"
#include "platform/game_text.h"
#include "platform/screen_picture.h"
#include "platform/surface.h"
#include "ui/menus.h"
#include "ui/window_controls.h"

namespace reelwit {
namespace {

// The plain patch of the machine body that clears the banner image and window.
constexpr int kTileX = 250;
constexpr int kTileY = 430;
constexpr int kTileWidth = 10;
constexpr int kBannerHeight = 20;
// Where the banner window sits in the client area.
constexpr int kWindowX = 32;
constexpr int kWindowY = 221;
constexpr int kRunningInterval = 80;  // ms between ticks once the text is drawn
// Only this many characters of a huge banner file are drawn, so the banner
// image stays a few megabytes however big the file is.
constexpr qsizetype kMostCharactersDrawn = 16384;
// A banner file is read this far, one byte a character: what can be drawn.
constexpr auto kLargestBannerFile = static_cast<std::size_t>(kMostCharactersDrawn);

void CopyTile(QImage& dst, int x, int y, const QImage& client) {
    BlockCopy(dst, x, y, kTileWidth, kBannerHeight, client, kTileX, kTileY);
}

std::string BannerFileName(const OpenGameSet& gameSet) { return gameSet.name + ".BAN"; }

}  // namespace

Banner::Banner(BannerParts parts) : parts_(parts) {}

Banner::~Banner() = default;

void Banner::RenderBanner(const std::string& text) {
    QImage& client = parts_.screen.Client();
    QString line = FromGameText(OneLineBannerText(text));
    if (line.size() > kMostCharactersDrawn) line.truncate(kMostCharactersDrawn);
    const QFont font = GameFont(9.75, true);
    const int width = TextWidth(font, line) + TextWidth(font, QString(25, QLatin1Char(' ')));
    parts_.display.bannerRendered = 1;

    QImage& image = parts_.graphics.banner;
    image = QImage(std::max(width, 1), kBannerHeight, QImage::Format_RGB32);
    if (image.isNull()) return;  // no memory for it: the ticks then show nothing
    for (int x = 0; x <= image.width(); x += kTileWidth) CopyTile(image, x, 0, client);
    DrawTextAt(image, 13, 3, line, font, QColor(0, 0, 0));
    DrawTextAt(image, 12, 2, line, font, QColor(255, 255, 0));
}

void Banner::Tick() {
    if (parts_.display.bannerRendered == 0) {
        RenderBanner(parts_.display.bannerText);
        parts_.controls.bannerTimer->setInterval(kRunningInterval);
    }
    const QImage& image = parts_.graphics.banner;
    const long long width = image.isNull() ? 0 : image.width();
    offset_ = AdvanceBannerOffset(offset_, width);
    QImage& client = parts_.screen.Client();
    const std::vector<BannerPiece> pieces = BannerPieces(offset_, width);
    for (const BannerPiece& p : pieces)
        BlockCopy(client, kWindowX + static_cast<int>(p.windowX), kWindowY, static_cast<int>(p.width), kBannerHeight,
                  image, static_cast<int>(p.sourceX), 0);
    // Only the banner window changed: an idle game ticks every 80 ms, so it
    // copies the slice onto the screen, or else repaints just that window.
    if (parts_.controls.view && !CopySlicesToScreen(pieces))
        parts_.controls.view->update(kWindowX, kWindowY, kBannerWindowWidth, kBannerHeight);
}

bool Banner::CopySlicesToScreen(const std::vector<BannerPiece>& pieces) {
    const QImage& image = parts_.graphics.banner;
    if (!onScreen_) onScreen_ = std::make_unique<ScreenPicture>(parts_.controls.view);
    if (onScreenKey_ != image.cacheKey()) {
        onScreenKey_ = image.cacheKey();
        if (!onScreen_->Load(image)) return false;
    }
    std::vector<ScreenPicture::Block> blocks;
    for (const BannerPiece& p : pieces)
        blocks.push_back({QRect(static_cast<int>(p.sourceX), 0, static_cast<int>(p.width), kBannerHeight),
                          QPoint(kWindowX + static_cast<int>(p.windowX), kWindowY)});
    return onScreen_->CopyTo(blocks);
}

void Banner::BlankBanner() {
    parts_.controls.bannerTimer->stop();
    QImage& client = parts_.screen.Client();
    for (int i = 0; i <= 30; ++i) CopyTile(client, 30 + kTileWidth * i, kWindowY, client);
    parts_.screen.ShowClient();
}

void Banner::ResumeIfOn() {
    QTimer* timer = parts_.controls.bannerTimer;
    if (parts_.menus.BannerOn() && !timer->isActive()) timer->start();
}

void Banner::BannerCommand(int index) {
    Menus& m = parts_.menus;
    if (index == 1) {
        m.bannerActions[0]->setChecked(false);
        BlankBanner();
    } else {
        m.bannerActions[1]->setChecked(false);
        // Keeps its interval: 1500 ms until the first tick has drawn the text.
        parts_.controls.bannerTimer->start();
    }
    m.bannerActions[static_cast<std::size_t>(index)]->setChecked(true);
}

void Banner::LoadBannerText() {
    const OpenGameSet& gameSet = parts_.gameSet;
    DisplayState& display = parts_.display;
    if (auto text = ReadBannerFile()) {
        display.bannerText = std::move(*text);
        return;
    }
    // No banner file, or one that cannot be used: greet the player.
    display.bannerText = "Welcome to " + Trimmed(gameSet.header.Title()) + "!";
}

std::optional<std::string> Banner::ReadBannerFile() {
    const auto path = parts_.data.FindEntry(BannerFileName(parts_.gameSet));
    if (!path) return std::nullopt;
    const std::string name = path->filename().string();
    const EntryKind kind = EntryKindAt(*path);
    if (kind != EntryKind::RegularFile) {
        TellOnce(name, "The banner file " + name + " " + WhyNotRegularFile(kind) +
                           ", so the game neither reads nor writes it; the banner greets the player instead.");
        return std::nullopt;
    }
    auto start = ReadFileStart(*path, kLargestBannerFile, Links::Refuse);
    if (!start) return std::nullopt;
    if (start->size > kLargestBannerFile)
        TellOnce(name, "The banner file " + name + " is larger than 16 KiB. The banner shows its first 16 KiB; "
                       "the rest is left out.");
    return std::move(start->bytes);
}

void Banner::TellOnce(const std::string& fileName, const std::string& text) {
    if (!toldAbout_.insert(fileName).second) return;
    parts_.dialogs.Problem(text, "Banner Text");
}

void Banner::BannerTextCommand() {
    const OpenGameSet& gameSet = parts_.gameSet;
    DisplayState& display = parts_.display;
    const std::string confirmed = parts_.dialogs.EditBannerText(Win1252ToUtf8(display.bannerText));
    if (parts_.screen.Ending()) return;
    display.enteredBannerText = Utf8ToWin1252(Trimmed(confirmed) + std::string(20, ' '));
    display.bannerText = display.enteredBannerText;
    display.bannerRendered = 0;
    // Without an open game-set there is no file the text would belong to.
    if (gameSet.name.empty()) return;
    const std::string name = BannerFileName(gameSet);
    if (auto why = WriteBannerFile(name))
        parts_.dialogs.Problem("The banner file " + parts_.data.PathOf(name).string() + " " + *why +
                                    ". The new banner text is used for this session only.",
                                "Banner Text Not Saved");
}

std::optional<std::string> Banner::WriteBannerFile(const std::string& name) {
    std::string why;
    // The first write makes the data folder; another copy of the game writing
    // there meanwhile is waited for.
    const auto path = parts_.data.PathForWriting(name, &why);
    const auto lock = path ? FolderLock::Take(parts_.data.Dir(), kFolderLockPatience, &why) : std::nullopt;
    if (!lock) return "could not be written: " + why;
    const std::filesystem::path at = parts_.data.PathOf(name);
    if (WriteProtected(at)) return "is write-protected, so the game leaves it as it is";
    // A link in the file's place is refused.
    if (!ReplaceFileAtomically(*lock, at, parts_.display.bannerText, &why))
        return "could not be written" + (why.empty() ? std::string() : ": " + why);
    return std::nullopt;
}

}  // namespace reelwit
