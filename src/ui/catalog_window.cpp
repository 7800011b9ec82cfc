#include "ui/catalog_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fonts.h"

namespace reelwit {
namespace {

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

QString Heading(const QString& heading, const QString& intro) {
    return QStringLiteral("<h3 style='margin-top:12px'>%1</h3><p>%2</p>").arg(heading, intro);
}

QString Row(const QString& name, const QString& line) {
    return QStringLiteral("<tr><td style='padding-right:10px'><b>%1</b></td><td>%2</td></tr>").arg(name, line);
}

// Titles and category names come from the game-set files: escaped, never markup.
QString GameSetsSection(const std::vector<CatalogEntry>& gameSets) {
    const QString heading = QStringLiteral("Game-sets");
    if (gameSets.empty())
        return Heading(heading, QStringLiteral("No game-set was found, so File &gt; New Game is empty."));
    QString rows;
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

}  // namespace

CatalogWindow::CatalogWindow(QWidget* parent, const std::vector<CatalogEntry>& gameSets) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Reelwit Catalog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(DialogFont(8.25, false));

    auto* title = new QLabel(QStringLiteral("What comes with Reelwit"), this);
    title->setFont(DialogFont(12, true));

    auto* body = new QLabel(this);
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setFont(DialogFont(9.75, false));
    body->setText(GameSetsSection(gameSets) + ToolSection());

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

void RunCatalogWindow(QWidget* parent, const std::vector<CatalogEntry>& gameSets) {
    CatalogWindow window(parent, gameSets);
    window.exec();
}

}  // namespace reelwit
