// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace reelwit {

class ClientScreen;
class DataFolder;
class Dialogs;
class ScreenPicture;
struct BannerPiece;
struct DisplayState;
struct Graphics;
struct Menus;
struct OpenGameSet;
struct WindowControls;

// What the banner reads, draws into and times itself with.
struct BannerParts {
    const OpenGameSet& gameSet;
    DisplayState& display;
    Graphics& graphics;
    Menus& menus;
    DataFolder& data;
    Dialogs& dialogs;
    ClientScreen& screen;
    const WindowControls& controls;  // its timer drives the banner
};

class Banner {
public:
    explicit Banner(BannerParts parts);
    ~Banner();

    // The banner timer's tick.
    void Tick();
    void RenderBanner(const std::string& text);
    void BlankBanner();
    // Starts the banner again after the spinning has stopped, if it is on.
    void ResumeIfOn();
    // The Banner command: 0 on, 1 off.
    void BannerCommand(int index);
    // Sets BannerText for the game-set being loaded.
    void LoadBannerText();
    // The Banner Text command.
    void BannerTextCommand();
    long long Offset() const { return offset_; }

private:
    // Puts the banner window's new slices on the screen as block copies from
    // the banner image kept by the window system; false where that cannot be
    // done and the banner window is to be repainted instead.
    bool CopySlicesToScreen(const std::vector<BannerPiece>& pieces);
    // The banner file's text, at most its first 16 KiB; nothing when there is
    // no file or it cannot be used (the player is told once why).
    std::optional<std::string> ReadBannerFile();
    // Stores the banner text in its file under the data folder's lock.
    // Nothing when it is stored; otherwise what stood in the way, as the rest
    // of a sentence about the file.
    std::optional<std::string> WriteBannerFile(const std::string& name);
    // One message about the file for the whole run, however often it is read.
    void TellOnce(const std::string& fileName, const std::string& text);

    std::set<std::string> toldAbout_;
    long long offset_ = 0;
    BannerParts parts_;
    std::unique_ptr<ScreenPicture> onScreen_;  // the banner image, as the window system keeps it
    long long onScreenKey_ = 0;                // which banner image that is
};

}  // namespace reelwit
