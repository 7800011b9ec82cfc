#include "ui/help_viewer.h"

#include <QDialogButtonBox>
#include <QPushButton>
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

// Markdown leaves paragraphs and headings without spacing; give the text room.
void SpaceOut(QTextDocument* document) {
    document->setDocumentMargin(14);
    QTextCursor cursor(document);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        const bool heading = format.headingLevel() > 0;
        const bool listItem = block.textList() != nullptr;
        format.setTopMargin(heading ? 14 : 0);
        format.setBottomMargin(heading ? 6 : listItem ? 2 : 8);
        format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
    }
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent, const std::filesystem::path& helpFile) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Reelwit Help"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(640, 600);

    browser = new QTextBrowser(this);
    browser->setOpenLinks(false);  // the manual has no links to follow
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
