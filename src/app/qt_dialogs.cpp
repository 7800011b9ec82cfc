// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_dialogs.h"

#include <QMessageBox>

#include "banner/custom_banner_dialog.h"
#include "saves/load_save_dialog.h"
#include "ui/about_dialog.h"
#include "ui/catalog_window.h"
#include "ui/help_viewer.h"

namespace reelwit {
namespace {

// exec runs a local event loop and returns only once the box is closed; the parent places it over
// the main window.
void Message(QWidget* parent, QMessageBox::Icon icon, const std::string& text, const std::string& title) {
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, parent);
    // Messages quote file names and titles as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void QtDialogs::Exclamation(const std::string& text, const std::string& title) {
    Message(parent_, QMessageBox::Warning, text, title);
}

void QtDialogs::Problem(const std::string& text, const std::string& title) {
    Message(parent_, QMessageBox::Critical, text, title);
}

// Uses the same dialog as saving, in load mode, and keeps only the chosen slot.
int QtDialogs::ChooseLoadSlot(const SlotNames& names) { return RunLoadSaveDialog(parent_, false, names).slot; }

SaveChoice QtDialogs::ChooseSaveSlot(const SlotNames& names) { return RunLoadSaveDialog(parent_, true, names); }

std::string QtDialogs::EditBannerText(const std::string& current) { return RunCustomBannerDialog(parent_, current); }

// The icon function is called each time the box opens, since the icon is painted after the first
// board; without one an empty icon is passed.
void QtDialogs::ShowAbout(const AboutInfo& info) { RunAboutDialog(parent_, info, icon_ ? icon_() : QIcon()); }

void QtDialogs::ShowManual(const std::filesystem::path& helpFile) { RunHelpViewer(parent_, helpFile); }

void QtDialogs::ShowCatalog(const std::vector<CatalogEntry>& gameSets, const FileFolders& folders) {
    RunCatalogWindow(parent_, gameSets, folders);
}

}  // namespace reelwit
