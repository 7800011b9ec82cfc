// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal windows the game opens. Each takes data in and gives one result out,
// so that tests can answer them.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace reelwit {

using SlotNames = std::array<std::string, 10>;  // UTF-8

struct SaveChoice {
    int slot = -1;     // -1: nothing to save
    std::string name;  // UTF-8, trimmed
};

struct AboutInfo {
    std::string caption;    // UTF-8
    std::string nameLine;
    std::string aboutText;
};

// Where the game's files are: what it ships, and what it writes.
struct FileFolders {
    std::filesystem::path program;
    std::filesystem::path data;
};

// A game-set as the catalog lists it.
struct CatalogEntry {
    std::string title;       // UTF-8
    std::string categories;  // UTF-8, the six category names joined by ", "
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A refused wager: modal, exclamation icon, one OK button.
    virtual void Exclamation(const std::string& text, const std::string& title) = 0;
    // A file the game could not use, and what happens now.
    virtual void Problem(const std::string& text, const std::string& title) = 0;
    // The load dialog: the chosen slot, or -1.
    virtual int ChooseLoadSlot(const SlotNames& names) = 0;
    // The save dialog: the chosen slot and name, or slot -1.
    virtual SaveChoice ChooseSaveSlot(const SlotNames& names) = 0;
    // The banner text dialog: the text as confirmed (UTF-8, untrimmed).
    virtual std::string EditBannerText(const std::string& current) = 0;
    virtual void ShowAbout(const AboutInfo& info) = 0;
    virtual void ShowManual(const std::filesystem::path& helpFile) = 0;
    // The catalog window, with the game-sets that were found and where the files are.
    virtual void ShowCatalog(const std::vector<CatalogEntry>& gameSets, const FileFolders& folders) = 0;
};

}  // namespace reelwit
