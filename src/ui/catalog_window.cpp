// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catalog_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fonts.h"

namespace reelwit {
namespace {

// One command of the game-set tool, with its one-line description for the catalog.
struct Tool {
    const char* name;
    const char* line;
};

constexpr Tool kTools[] = {
    {"pack", "turns a source text into a game-set: its .RWQ file and symbol pictures."},
    {"unpack", "writes a game-set back out as a source text to edit."},
    {"check", "reports every problem of a source text or a game-set."},
    {"import", "makes a source text from a CSV table or Open Trivia DB questions."},
    {"odds", "shows how often each mode pays and how much it returns."},
};

// Both arguments go into the markup as they are, so callers escape any text that is not meant as
// HTML.
QString Heading(const QString& heading, const QString& intro) {
    return QStringLiteral("<h3 style='margin-top:12px'>%1</h3><p>%2</p>").arg(heading, intro);
}

QString Row(const QString& name, const QString& line) {
    return QStringLiteral("<tr><td style='padding-right:10px'><b>%1</b></td><td>%2</td></tr>").arg(name, line);
}

// Titles and category names come from the game-set files: escaped, never markup.
QString GameSetsSection(const std::vector<CatalogEntry>& gameSets) {
    const QString heading = QStringLiteral("Game-sets");
    // With nothing found, only the heading and this note are shown, with no table; "&gt;" is
    // escaped because the body is rich text.
    if (gameSets.empty())
        return Heading(heading, QStringLiteral("No game-set was found, so File &gt; New Game is empty."));
    QString rows;
    // Each game-set gets one table row, in the order given.
    for (const CatalogEntry& entry : gameSets)
        rows += Row(QString::fromStdString(entry.title).toHtmlEscaped(),
                    QString::fromStdString(entry.categories).toHtmlEscaped());
    return Heading(heading, QStringLiteral("Each is in File &gt; New Game, with its own questions, symbols and "
                                           "saved games.")) +
           QStringLiteral("<table cellspacing='0' cellpadding='3'>") + rows + QStringLiteral("</table>");
}

QString ToolSection() {
    QString rows;
    for (const Tool& tool : kTools)
        rows += Row(QStringLiteral("<code>%1</code>").arg(QString::fromUtf8(tool.name)),
                    QString::fromUtf8(tool.line).toHtmlEscaped());
    return Heading(QStringLiteral("The reelwit-gameset tool"),
                   QStringLiteral("Make your own game-sets from a plain text file:")) +
           QStringLiteral("<table cellspacing='0' cellpadding='3'>") + rows + QStringLiteral("</table>");
}

QString FolderName(const std::filesystem::path& dir) {
    // The path is escaped, so a folder name with & or < in it shows as written.
    return QStringLiteral("<code>") + QString::fromStdString(dir.string()).toHtmlEscaped() + QStringLiteral("</code>");
}

QString WhereFilesAre(const FileFolders& folders) {
    QString html = QStringLiteral("<h3 style='margin-top:12px'>Where the files are</h3>");
    html += QStringLiteral("<p>The game-sets, sounds and manual that come with the game:<br>%1</p>").arg(FolderName(folders.program));
    // When saved games share the program's folder, one sentence covers both; otherwise the data
    // folder is named on its own.
    if (folders.data == folders.program)
        html += QStringLiteral("<p>Saved games and banner texts are kept in the same folder, and game-sets you copy "
                               "there appear in File &gt; New Game.</p>");
    else
        html += QStringLiteral("<p>Your saved games and banner texts:<br>%1<br>Copy a game-set's files (its .RWQ and "
                               "pictures) there and it appears in File &gt; New Game.</p>")
                    .arg(FolderName(folders.data));
    return html;
}

}  // namespace

CatalogWindow::CatalogWindow(QWidget* parent, const std::vector<CatalogEntry>& gameSets, const FileFolders& folders)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Reelwit Catalog"));
    // As in the About box, the title bar shows no system buttons, so Close is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(DialogFont(8.25, false));

    auto* title = new QLabel(QStringLiteral("What comes with Reelwit"), this);
    title->setFont(DialogFont(12, true));

    auto* body = new QLabel(this);
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setFont(DialogFont(9.75, false));
    // The three sections are joined into one rich-text label: game-sets, then the tool, then the
    // folders.
    body->setText(GameSetsSection(gameSets) + ToolSection() + WhereFilesAre(folders));

    auto* buttons = new QDialogButtonBox(this);
    // Close has the accept role and its click calls accept, so the dialog ends as accepted; as the
    // default button it also answers Enter.
    QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(title);
    layout->addSpacing(6);
    layout->addWidget(body);
    layout->addWidget(buttons);
    // A fixed 420-pixel body lets word wrap settle the text's height, and SetFixedSize then sizes
    // the dialog to its contents, so it cannot be resized.
    body->setFixedWidth(420);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RunCatalogWindow(QWidget* parent, const std::vector<CatalogEntry>& gameSets, const FileFolders& folders) {
    // The window runs modally and is destroyed when exec returns.
    CatalogWindow window(parent, gameSets, folders);
    window.exec();
}

}  // namespace reelwit
