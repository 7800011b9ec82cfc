// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game manual in a modal, scrollable window.
#include <QDialog>
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>

namespace reelwit {

// The manual's page: a text browser that screen readers read as a text with
// a reading place, line by line, rather than as one long label.
class ManualPage : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

signals:
    // Tab or Shift+Tab chose a link; its text is given.
    void linkReached(const QString& text);

protected:
    bool focusNextPrevChild(bool next) override;
};

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    // Shows the manual (Markdown text in the help file), or a message that
    // says why it cannot be shown.
    HelpViewer(QWidget* parent, const std::filesystem::path& helpFile);

    ManualPage* browser = nullptr;
    bool ShowsManual() const { return showsManual_; }

private:
    bool showsManual_ = false;
};

// Opens the game manual in a modal, scrollable window.
void RunHelpViewer(QWidget* parent, const std::filesystem::path& helpFile);

}  // namespace reelwit
