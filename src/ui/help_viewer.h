#pragma once
// The game manual in a modal, scrollable window.
#include <QDialog>
#include <QTextBrowser>
#include <QWidget>
#include <filesystem>

namespace reelwit {

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    // Shows the manual (Markdown text in the help file), or a message that
    // says why it cannot be shown.
    HelpViewer(QWidget* parent, const std::filesystem::path& helpFile);

    QTextBrowser* browser = nullptr;
    bool ShowsManual() const { return showsManual_; }

private:
    bool showsManual_ = false;
};

// Opens the game manual in a modal, scrollable window.
void RunHelpViewer(QWidget* parent, const std::filesystem::path& helpFile);

}  // namespace reelwit
