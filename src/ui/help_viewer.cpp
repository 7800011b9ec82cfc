#include "ui/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVBoxLayout>

#include "platform/core/program_folder.h"
#include "platform/fonts.h"

namespace reelwit {
namespace {

constexpr std::uint64_t kLargestManual = 4 * 1024 * 1024;

bool IsCode(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    return format.hasProperty(QTextFormat::BlockCodeLanguage) || format.hasProperty(QTextFormat::BlockCodeFence) ||
           format.nonBreakableLines();
}

// Markdown leaves paragraphs and headings without spacing; give the text room.
// The lines of an example stay together, as they would be typed.
void SpaceOut(QTextDocument* document) {
    document->setDocumentMargin(14);
    QTextCursor cursor(document);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        const bool heading = format.headingLevel() > 0;
        const bool listItem = block.textList() != nullptr;
        const bool code = IsCode(block);
        format.setTopMargin(heading ? 14 : 0);
        format.setBottomMargin(heading ? 6 : listItem ? 2 : code && IsCode(block.next()) ? 0 : 8);
        format.setLineHeight(code ? 100 : 115, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
    }
}

// The anchor a heading is linked by: its words in lower case joined by "-",
// without punctuation ("## 2. What pays: the pay tables" is
// "#2-what-pays-the-pay-tables").
QString HeadingAnchor(const QString& heading) {
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber())
            anchor += c;
        else if (c.isSpace() && !anchor.endsWith(QLatin1Char('-')))
            anchor += QLatin1Char('-');
    }
    return anchor;
}

// Scrolls the heading that the link names to the top of the window.
void JumpToHeading(QTextBrowser* browser, const QUrl& link) {
    if (!link.hasFragment()) return;
    QTextDocument* document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || HeadingAnchor(block.text()) != link.fragment()) continue;
        const qreal top = document->documentLayout()->blockBoundingRect(block).top();
        browser->verticalScrollBar()->setValue(static_cast<int>(top));
        return;
    }
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent, const std::filesystem::path& helpFile) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Reelwit Help"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(640, 600);

    browser = new QTextBrowser(this);
    // The manual's only links are those of its contents to its own sections.
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { JumpToHeading(browser, link); });
    browser->setFont(DialogFont(9.75, false));

    const auto size = RegularFileSize(helpFile);
    const auto bytes = size && *size <= kLargestManual ? ReadWholeFile(helpFile) : std::nullopt;
    const QString name = QString::fromStdString(helpFile.filename().string());
    if (bytes && !bytes->empty()) {
        browser->setMarkdown(QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())));
        SpaceOut(browser->document());
        showsManual_ = true;
    } else {
        const QString why = !size ? QStringLiteral("was not found in the program folder")
                            : *size > kLargestManual ? QStringLiteral("is too large to be the manual")
                            : bytes ? QStringLiteral("is empty")
                                    : QStringLiteral("could not be read");
        browser->setMarkdown(QStringLiteral("# The manual cannot be shown\n\nThe help file **%1** %2:\n\n`%3`\n\n"
                                            "The game itself is not affected. Reinstalling the game puts the help "
                                            "file back.")
                                 .arg(name, why, QString::fromStdString(helpFile.string())));
        SpaceOut(browser->document());
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);
}

void RunHelpViewer(QWidget* parent, const std::filesystem::path& helpFile) {
    HelpViewer viewer(parent, helpFile);
    viewer.exec();
}

}  // namespace reelwit
