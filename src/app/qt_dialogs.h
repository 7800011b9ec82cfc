// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real modal windows, shown over the main window.
#include <QIcon>
#include <QWidget>
#include <functional>
#include <utility>

#include "platform/core/dialogs.h"

namespace reelwit {

class QtDialogs final : public Dialogs {
public:
    // The program's icon is painted after the first board: asked for when shown.
    void SetParent(QWidget* parent, std::function<QIcon()> icon) {
        parent_ = parent;
        icon_ = std::move(icon);
    }
    void Exclamation(const std::string& text, const std::string& title) override;
    void Problem(const std::string& text, const std::string& title) override;
    int ChooseLoadSlot(const SlotNames& names) override;
    SaveChoice ChooseSaveSlot(const SlotNames& names) override;
    std::string EditBannerText(const std::string& current) override;
    void ShowAbout(const AboutInfo& info) override;
    void ShowManual(const std::filesystem::path& helpFile) override;
    void ShowCatalog(const std::vector<CatalogEntry>& gameSets, const FileFolders& folders) override;

private:
    QWidget* parent_ = nullptr;
    std::function<QIcon()> icon_;
};

}  // namespace reelwit
