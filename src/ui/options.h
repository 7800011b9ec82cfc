// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace reelwit {

class DataFolder;
class Dialogs;
class ProgramFolder;
struct CatalogEntry;
struct Menus;
struct OpenGameSet;
struct OptionSettings;
struct ProgramTexts;

// What the option and Help commands read, set and open.
struct OptionsParts {
    const OpenGameSet& gameSet;
    OptionSettings& options;
    const ProgramTexts& texts;
    Menus& menus;
    const ProgramFolder& folder;
    const DataFolder& data;
    Dialogs& dialogs;
    std::function<void(bool on)> showQuickHelp;  // the hints beside the bet dome and the lever
    std::function<std::vector<CatalogEntry>()> catalogEntries;
};

class Options {
public:
    explicit Options(OptionsParts parts) : parts_(std::move(parts)) {}

    void SpinSpeed(int index);
    void QuickHelp();
    void Manual();
    void Catalog();
    void About();

private:
    OptionsParts parts_;
};

}  // namespace reelwit
