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

}  // namespace

CatalogWindow::CatalogWindow(QWidget* parent) : QDialog(parent) {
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
                          true));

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

void RunCatalogWindow(QWidget* parent) {
    CatalogWindow window(parent);
    window.exec();
}

}  // namespace reelwit
