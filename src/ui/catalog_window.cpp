#include "ui/catalog_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fonts.h"

namespace reelwit {
namespace {

struct Entry {
    const char* name;
    const char* line;
};

constexpr Entry kGameSets[] = {
    {"World History", "From the ancient world to the modern age."},
    {"Science and Nature", "Physics, chemistry, living things and the planet."},
    {"Around the Globe", "Countries, capitals, landmarks and peoples."},
};

constexpr Entry kTools[] = {
    {"pack", "turns a source text into a game-set: its .RWQ file and symbol pictures."},
    {"unpack", "writes a game-set back out as a source text to edit."},
    {"check", "reports every problem of a source text or a game-set."},
    {"import", "makes a source text from a CSV table or Open Trivia DB questions."},
    {"odds", "shows how often each mode pays and how much it returns."},
};

QString Section(const QString& heading, const QString& intro, const Entry* entries, std::size_t count,
                bool monoNames) {
    QString html =
        QStringLiteral("<h3 style='margin-top:12px'>%1</h3><p>%2</p><table cellspacing='0' cellpadding='3'>").arg(heading, intro);
    for (std::size_t i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(entries[i].name).toHtmlEscaped();
        html += QStringLiteral("<tr><td style='padding-right:10px'><b>%1</b></td><td>%2</td></tr>")
                    .arg(monoNames ? "<code>" + name + "</code>" : name, QString::fromUtf8(entries[i].line).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

QString FolderName(const std::filesystem::path& dir) {
    return QStringLiteral("<code>") + QString::fromStdString(dir.string()).toHtmlEscaped() + QStringLiteral("</code>");
}

QString WhereFilesAre(const FileFolders& folders) {
    QString html = QStringLiteral("<h3 style='margin-top:12px'>Where the files are</h3>");
    html += QStringLiteral("<p>The game-sets, sounds and manual that come with the game:<br>%1</p>").arg(FolderName(folders.program));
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

CatalogWindow::CatalogWindow(QWidget* parent, const FileFolders& folders) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Reelwit Catalog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(DialogFont(8.25, false));

    auto* title = new QLabel(QStringLiteral("What comes with Reelwit"), this);
    title->setFont(DialogFont(12, true));

    auto* body = new QLabel(this);
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setFont(DialogFont(9.75, false));
    body->setText(Section(QStringLiteral("Game-sets"), QStringLiteral("Each is in File &gt; New Game, with its own "
                                                                      "questions, symbols and saved games."),
                          kGameSets, std::size(kGameSets), false) +
                  Section(QStringLiteral("The reelwit-gameset tool"),
                          QStringLiteral("Make your own game-sets from a plain text file:"), kTools, std::size(kTools),
                          true) +
                  WhereFilesAre(folders));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(title);
    layout->addSpacing(6);
    layout->addWidget(body);
    layout->addWidget(buttons);
    body->setFixedWidth(420);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RunCatalogWindow(QWidget* parent, const FileFolders& folders) {
    CatalogWindow window(parent, folders);
    window.exec();
}

}  // namespace reelwit
