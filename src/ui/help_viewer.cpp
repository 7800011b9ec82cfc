// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/program_folder.h"
#include "platform/fonts.h"
#include "ui/accessibility.h"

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

// Scrolls the heading that the link names to the top of the window and puts
// the reading place there, so that a screen reader goes on from the heading.
void JumpToHeading(QTextBrowser* browser, const QUrl& link) {
    if (!link.hasFragment()) return;
    QTextDocument* document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || HeadingAnchor(block.text()) != link.fragment()) continue;
        QTextCursor place(block);
        browser->setTextCursor(place);
        const qreal top = document->documentLayout()->blockBoundingRect(block).top();
        browser->verticalScrollBar()->setValue(static_cast<int>(top));
        return;
    }
}

// Each heading of the manual is a heading for screen readers too: a text with
// that role stands over it, painting nothing, and follows it as the page scrolls.
void MarkHeadings(QTextBrowser* browser) {
    QTextDocument* document = browser->document();
    auto marks = std::make_shared<std::vector<std::pair<SpokenText*, QTextBlock>>>();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        auto* mark = new SpokenText(browser->viewport(), QRect(), QAccessible::Heading);
        mark->SetText(block.text());
        marks->emplace_back(mark, block);
    }
    auto place = [browser, marks] {
        const QPoint scrolled(browser->horizontalScrollBar()->value(), browser->verticalScrollBar()->value());
        for (auto& [mark, block] : *marks) {
            const QRectF box = browser->document()->documentLayout()->blockBoundingRect(block);
            mark->setGeometry(box.toAlignedRect().translated(-scrolled));
        }
    };
    QObject::connect(browser->verticalScrollBar(), &QScrollBar::valueChanged, browser, place);
    QObject::connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, browser, place);
    place();
}

// The manual's page as screen readers read it: a read-only text whose lines
// are the lines shown, with the reading place where the keyboard left it.
class ManualPageAccess : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ManualPageAccess(ManualPage* page) : QAccessibleWidget(page, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.focusable = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = Page()->textCursor();
        *start = index == 0 && cursor.hasSelection() ? cursor.selectionStart() : 0;
        *end = index == 0 && cursor.hasSelection() ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return Page()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor cursor = Page()->textCursor();
        cursor.clearSelection();
        Page()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor(Page()->document());
        cursor.setPosition(Clamped(start));
        cursor.setPosition(Clamped(end), QTextCursor::KeepAnchor);
        Page()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Page()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor(Page()->document());
        cursor.setPosition(Clamped(position));
        Page()->setTextCursor(cursor);
    }
    QString text(int start, int end) const override {
        QTextCursor cursor(Page()->document());
        cursor.setPosition(Clamped(start));
        cursor.setPosition(Clamped(end), QTextCursor::KeepAnchor);
        return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        // The line as it is laid out on the page.
        const QTextBlock block = Page()->document()->findBlock(Clamped(offset));
        const QTextLine line =
            block.layout() ? block.layout()->lineForTextPosition(Clamped(offset) - block.position()) : QTextLine();
        *start = line.isValid() ? block.position() + line.textStart() : block.position();
        *end = line.isValid() ? *start + line.textLength() : block.position() + block.length() - 1;
        // The line's end belongs to it, as a reader expects.
        if (line.isValid() && line.lineNumber() == block.layout()->lineCount() - 1 && *end < characterCount())
            ++*end;
        return text(*start, *end);
    }
    int characterCount() const override { return Page()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(Page()->document());
        cursor.setPosition(Clamped(offset));
        const QRect place = Page()->cursorRect(cursor);
        const int width = Page()->fontMetrics().averageCharWidth();
        return QRect(Page()->viewport()->mapToGlobal(place.topLeft()), QSize(width, place.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Page()->cursorForPosition(Page()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        Page()->ensureCursorVisible();
    }
    // One run without attributes over the whole text: a reader that reads a
    // line run by run then reads all of it.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    ManualPage* Page() const { return static_cast<ManualPage*>(widget()); }
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* ManualPageReading(const QString& className, QObject* object) {
    if (className != QLatin1String("reelwit::ManualPage")) return nullptr;
    auto* page = qobject_cast<ManualPage*>(object);
    return page ? new ManualPageAccess(page) : nullptr;
}

void InstallManualReading() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(ManualPageReading);
}

// The keyboard reads the manual as a screen reader does: the arrows move a
// reading place line by line and Tab goes from link to link, Enter follows
// one. The reading place is not drawn, so the page looks as it always did.
void ReadByKeyboard(QTextBrowser* browser) {
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser->setCursorWidth(0);
    browser->setTabChangesFocus(false);
    browser->moveCursor(QTextCursor::Start);
    browser->setFocus(Qt::OtherFocusReason);
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent, const std::filesystem::path& helpFile) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Reelwit Help"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(640, 600);

    InstallAccessibility();
    InstallManualReading();
    browser = new ManualPage(this);
    // The manual's only links are those of its contents to its own sections.
    browser->setOpenLinks(false);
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
    // The manual opens with the keyboard in its text, at the top.
    MarkHeadings(browser);
    ReadByKeyboard(browser);
    // A link that Tab reaches is said: a reader says nothing of a selection.
    auto* linkNews = new SpokenText(this, QRect(), QAccessible::Notification);
    connect(browser, &ManualPage::linkReached, this,
            [linkNews](const QString& text) { linkNews->Announce(text + QStringLiteral(", link")); });
    // So is the heading a followed link leads to: the reading goes on below it.
    connect(browser, &QTextBrowser::anchorClicked, this, [this, linkNews](const QUrl& link) {
        JumpToHeading(browser, link);
        linkNews->Announce(browser->textCursor().block().text() + QStringLiteral(", heading"));
    });
}

bool ManualPage::focusNextPrevChild(bool next) {
    const bool movedInText = QTextBrowser::focusNextPrevChild(next);
    if (movedInText) {
        const QTextCursor cursor = textCursor();
        if (cursor.hasSelection() && cursor.charFormat().isAnchor()) emit linkReached(cursor.selectedText());
    }
    return movedInText;
}

void RunHelpViewer(QWidget* parent, const std::filesystem::path& helpFile) {
    HelpViewer viewer(parent, helpFile);
    viewer.exec();
}

}  // namespace reelwit
