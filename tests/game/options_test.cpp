// SPDX-License-Identifier: GPL-3.0-or-later
// Spin Speed, Quick Help, the manual, the catalog and the About box.
#include <gtest/gtest.h>

#include <QAccessible>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <fstream>

#include "app/qt_dialogs.h"

#include "app/reelwit_window.h"
#include "support/game_fixture.h"
#include "support/shown_text.h"
#include "ui/about_dialog.h"
#include "ui/accessibility.h"
#include "ui/catalog_window.h"
#include "ui/help_viewer.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

TEST(Options, SpinSpeedSetsTheDelayAndOnlyItsCheckMark) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const int delays[] = {10, 25, 40, 60};
    // Each index picks its delay, 0 giving 10 and 3 giving 60; triggering 3 twice in a row checks
    // that re-choosing the checked speed leaves it the only checked one.
    for (int i : {3, 0, 2, 1, 3, 3}) {
        game.menus.speedActions[i]->trigger();
        EXPECT_EQ(game.state.options.spinDelay, delays[i]) << i;
        for (int j = 0; j < 4; ++j) EXPECT_EQ(game.menus.speedActions[j]->isChecked(), j == i) << i << " " << j;
    }
}

TEST(Options, QuickHelpTogglesTheHintPictures) {
    GameFixture fixture;
    Game& game = fixture.Start();
    ReelwitWindow& w = *game.window;
    // Quick Help starts on with both hints shown, so the first call turns it off and hides them.
    game.options.QuickHelp();
    EXPECT_FALSE(game.menus.quickHelpAction->isChecked());
    EXPECT_TRUE(w.betHintPicture->isHidden());
    EXPECT_TRUE(w.spinHintPicture->isHidden());
    game.options.QuickHelp();
    EXPECT_TRUE(game.menus.quickHelpAction->isChecked());
    EXPECT_FALSE(w.betHintPicture->isHidden());
    EXPECT_FALSE(w.spinHintPicture->isHidden());
    // After the third spin has put the hints away, Quick Help brings them back.
    game.menus.quickHelpAction->setChecked(false);
    w.betHintPicture->hide();
    w.spinHintPicture->hide();
    game.options.QuickHelp();
    EXPECT_TRUE(game.menus.quickHelpAction->isChecked());
    EXPECT_FALSE(w.betHintPicture->isHidden());
    EXPECT_FALSE(w.spinHintPicture->isHidden());
}

TEST(Options, ManualAndF1OpenTheHelpFileOfTheProgramFolder) {
    GameFixture fixture;
    // The manual is found in the program folder under this lowercase name, and only its path is
    // checked, not its contents.
    std::ofstream(fixture.folder() / "reelwit.hlp") << "# Manual\n";
    Game& game = fixture.Start();
    game.menus.manualAction->trigger();
    EXPECT_EQ(fixture.dialogs.manualShown, 1);
    EXPECT_EQ(fixture.dialogs.manual, fixture.folder() / "reelwit.hlp");

    // F1 goes to the window through QTest, so the window is shown, exposed and made active first.
    game.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game.window.get()));
    game.window->activateWindow();
    QTest::keyClick(game.window.get(), Qt::Key_F1);
    EXPECT_EQ(fixture.dialogs.manualShown, 2);
    // Not while a spin or a question has the Help menu disabled.
    game.menus.helpMenu->menuAction()->setEnabled(false);
    QTest::keyClick(game.window.get(), Qt::Key_F1);
    EXPECT_EQ(fixture.dialogs.manualShown, 2);
}

TEST(Options, TheCatalogListsTheGameSetsFound) {
    // Markup characters in a title and in a category check that the catalog passes them on
    // unchanged; categories are joined with ", ".
    TestGameSet markup{.fileName = "MARKUPS.RWQ", .title = "<b>Tags</b> & Co"};
    markup.categories = {"Tags", "<i>Italic</i>", "Forms", "Entities", "Lists", "Tables"};
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "ZETASET.RWQ", .title = "Zeta Quiz"}, markup});
    Game& game = fixture.Start();
    game.menus.catalogAction->trigger();
    EXPECT_EQ(fixture.dialogs.catalogShown, 1);
    EXPECT_EQ(fixture.dialogs.catalogFolders.program, fixture.folder());
    EXPECT_EQ(fixture.dialogs.catalogFolders.data, fixture.folder());
    const std::vector<CatalogEntry>& found = fixture.dialogs.catalog;
    // Both sets are found, and they are listed with the markup set first, not in the order the
    // fixture was given them.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].title, "<b>Tags</b> & Co");
    EXPECT_EQ(found[0].categories, "Tags, <i>Italic</i>, Forms, Entities, Lists, Tables");
    EXPECT_EQ(found[1].title, "Zeta Quiz");
}

TEST(Options, AboutNamesTheOpenGameSet) {
    // The spaces around the first title are trimmed when the About text names it.
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "AAAAAAA.RWQ", .title = "  Alpha Quiz  "},
                                                 {.fileName = "BBBBBBB.RWQ", .title = "B\xE9ta Quiz"}});
    Game& game = fixture.Start();
    game.menus.aboutAction->trigger();
    const AboutInfo& about = fixture.dialogs.about;
    EXPECT_EQ(about.caption, "About Reelwit for Windows 95");
    EXPECT_EQ(about.nameLine, "Reelwit v1.1");
    // rfind with start 0 is a starts-with check: the text must begin with this sentence and its
    // blank line.
    EXPECT_EQ(about.aboutText.rfind("There are several Reelwit versions.  This one is Alpha Quiz.\r\n\r\n", 0), 0u)
        << about.aboutText;
    // ChooseGame(1) opens the second set, so the About text must now name it; calling About
    // directly counts as the second showing.
    game.gameSets.ChooseGame(1);
    game.options.About();
    EXPECT_NE(fixture.dialogs.about.aboutText.find("This one is B\xC3\xA9ta Quiz."), std::string::npos);
    EXPECT_EQ(fixture.dialogs.aboutShown, 2);
}

TEST(AboutDialog, ShowsTheTextsAndClosesOnEnter) {
    // The info uses "\r\n" line ends; the label below shows plain "\n".
    const AboutInfo info{"About Reelwit for Windows 95", "Reelwit v1.1",
                         "There are several Reelwit versions.  This one is Test Set.\r\n\r\nVisit us.\r\n\r\nexample.org"};
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    AboutDialog dialog(nullptr, info, QIcon(pixmap));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "About Reelwit for Windows 95");
    EXPECT_EQ(dialog.size(), QSize(331, 336));
    EXPECT_EQ(dialog.nameLabel->text(), "Reelwit v1.1");
    EXPECT_EQ(dialog.textLabel->text(),
              "There are several Reelwit versions.  This one is Test Set.\n\nVisit us.\n\nexample.org");
    EXPECT_TRUE(dialog.textLabel->wordWrap());
    EXPECT_EQ(dialog.textLabel->geometry(), QRect(16, 64, 281, 179));
    EXPECT_EQ(dialog.okButton->geometry(), QRect(16, 280, 289, 33));
    // The second about icon shows the pixmap that was passed in, checked by a pixel of its red
    // fill.
    EXPECT_EQ(dialog.aboutIcon[1]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(dialog.okButton->isDefault());
    // Enter presses OK, the default button, so the dialog closes as accepted.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The manual's source, found whether or not the build shortens the sources'
// paths (a package build maps them to ".").
fs::path GamesManual() { return fs::path(REELWIT_SOURCE_DIR) / "help" / "REELWIT.HLP"; }

// A missing file, an empty file and a readable file each give a different browser text; only the
// readable one counts as showing the manual.
TEST(HelpViewer, ShowsTheManualOrSaysWhyNot) {
    GameFixture fixture;
    const fs::path file = fixture.folder() / "REELWIT.HLP";
    {
        HelpViewer viewer(nullptr, file);
        EXPECT_EQ(viewer.windowTitle(), "Reelwit Help");
        EXPECT_FALSE(viewer.ShowsManual());
        EXPECT_TRUE(viewer.browser->toPlainText().contains("REELWIT.HLP was not found")) << viewer.browser->toPlainText().toStdString();
    }
    // The temporary stream creates the file empty and closes it at the end of the statement.
    std::ofstream{file};  // empty
    EXPECT_TRUE(HelpViewer(nullptr, file).browser->toPlainText().contains("is empty"));
    std::ofstream(file) << "# How to play\n\nPull the **lever**.\n";
    HelpViewer viewer(nullptr, file);
    EXPECT_TRUE(viewer.ShowsManual());
    // The Markdown is rendered, so "#" and "**" are not shown, and toPlainText joins the heading
    // and paragraph blocks with one newline.
    EXPECT_EQ(viewer.browser->toPlainText(), "How to play\nPull the lever.");
}

// The manual from the source tree must mention each listed topic; a missing one is named in the
// failure.
TEST(HelpViewer, TheGamesManualCoversPlayAndGameSets) {
    HelpViewer viewer(nullptr, GamesManual());
    ASSERT_TRUE(viewer.ShowsManual());
    const QString text = viewer.browser->toPlainText();
    for (const char* needed : {"Slot Only", "Slot and Trivia", "Game Slot #1", "reelwit-gameset pack", "Borrow",
                               "Auto Spin", "Banner Text", "Difficulty Level", "Spin Speed", "bonus pool",
                               "screen reader", "Place a bet", "Spin the wheels"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(needed))) << needed;
}

// Scans blocks from `from`, or from the document's start, and returns an invalid block when none
// starts with `start`; the match is case-sensitive.
QTextBlock BlockStartingWith(const QTextDocument* document, const QString& start, QTextBlock from = {}) {
    for (QTextBlock b = from.isValid() ? from : document->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(start)) return b;
    return {};
}

TEST(HelpViewer, EachContentsEntryJumpsToItsSection) {
    HelpViewer viewer(nullptr, GamesManual());
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTextDocument* document = viewer.browser->document();
    QTextBlock entry = BlockStartingWith(document, "Contents").next();
    int entries = 0;
    // The contents entries are the list blocks after the "Contents" block; the loop stops at the
    // first block outside a list.
    for (; entry.isValid() && entry.textList(); entry = entry.next(), ++entries) {
        SCOPED_TRACE(entry.text().toStdString());
        QString href;
        // The link target is taken from the first fragment in the entry that carries one.
        for (auto it = entry.begin(); !it.atEnd() && href.isEmpty(); ++it) href = it.fragment().charFormat().anchorHref();
        ASSERT_FALSE(href.isEmpty()) << "not a link";
        const QString number = QString::number(entries + 1) + ". ";
        // Headings read "1. ", "2. " and so on; the search starts after the entry so the contents
        // list itself is passed over.
        const QTextBlock heading = BlockStartingWith(document, number, entry.next());
        ASSERT_TRUE(heading.isValid());
        ASSERT_GT(heading.blockFormat().headingLevel(), 0);
        // Scrolling back to the top first means each click is measured from the same place.
        viewer.browser->verticalScrollBar()->setValue(0);
        emit viewer.browser->anchorClicked(QUrl(href));
        const int top = static_cast<int>(document->documentLayout()->blockBoundingRect(heading).top());
        const QScrollBar* bar = viewer.browser->verticalScrollBar();
        // A heading near the end cannot be scrolled to the top, so the expected value is capped at
        // the bar's maximum.
        EXPECT_EQ(bar->value(), std::min(top, bar->maximum()));
    }
    // Thirteen entries, matching the last heading "13. Playing with a screen reader".
    EXPECT_EQ(entries, 13);
}

TEST(HelpViewer, AScreenReaderReadsItByKeyboardFromTheTop) {
    HelpViewer viewer(nullptr, GamesManual());
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTextBrowser* browser = viewer.browser;
    // The keyboard is in the text, at its start.
    EXPECT_EQ(viewer.focusWidget(), browser);
    EXPECT_EQ(browser->textCursor().position(), 0);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(browser);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->textInterface(), nullptr);
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_TRUE(text->state().readOnly);
    QAccessibleTextInterface* reading = text->textInterface();
    EXPECT_EQ(reading->cursorPosition(), 0);
    int start = -1, end = -1;
    // The first line read is the title, starting at offset 0.
    EXPECT_EQ(reading->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), "Reelwit Help");
    EXPECT_EQ(start, 0);
    // The text has no attribute runs that would cut a line into pieces.
    reading->attributes(3, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, reading->characterCount());
    // Down reads the next line as it is shown, not the whole manual.
    QTest::keyClick(browser, Qt::Key_Down);
    const int place = reading->cursorPosition();
    EXPECT_GT(place, 0);
    const QString line = reading->textAtOffset(place, QAccessible::LineBoundary, &start, &end);
    EXPECT_FALSE(line.trimmed().isEmpty());
    // Under 120 characters means one shown line was read, not a whole paragraph or the manual.
    EXPECT_LT(line.size(), 120) << line.toStdString();
    EXPECT_TRUE(reading->text(0, reading->characterCount()).contains("Playing with a screen reader"));

    // Every heading is a heading to screen readers, standing over its text.
    QStringList headings;
    // Each heading has a SpokenText marker on the browser's viewport that screen readers see with
    // the Heading role.
    for (const SpokenText* mark : browser->viewport()->findChildren<SpokenText*>()) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<SpokenText*>(mark))->role(), QAccessible::Heading);
        headings << mark->Text();
    }
    EXPECT_TRUE(headings.contains("Contents"));
    EXPECT_TRUE(headings.contains("13. Playing with a screen reader"));

    // Tab selects the first contents link; Enter follows it and the reading
    // goes on from the section's heading.
    browser->moveCursor(QTextCursor::Start);
    QStringList linksSaid;
    // Records each link the keyboard lands on, in order.
    QObject::connect(viewer.browser, &ManualPage::linkReached, [&](const QString& link) { linksSaid << link; });
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(browser->textCursor().selectedText(), "Playing a spin");
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Backtab);
    // Tab, Tab, Backtab reach the first link, the second, and the first again, each reported once.
    EXPECT_EQ(linksSaid, QStringList({"Playing a spin", "What pays: the pay tables", "Playing a spin"}));
    // The viewer's own direct SpokenText child announces where the keyboard is.
    const auto* linkNews = viewer.findChild<SpokenText*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(linkNews, nullptr);
    EXPECT_EQ(linkNews->Text(), "Playing a spin, link");
    // Enter follows the selected link: the cursor moves into the section's heading block and the
    // announcement names it as a heading.
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_TRUE(browser->textCursor().block().text().startsWith("1. Playing a spin"));
    EXPECT_EQ(linkNews->Text(), "1. Playing a spin, heading");
    EXPECT_GT(browser->textCursor().block().blockFormat().headingLevel(), 0);
}

TEST(HelpViewer, TheGameSetExampleIsSetCompactly) {
    HelpViewer viewer(nullptr, GamesManual());
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTextDocument* document = viewer.browser->document();
    // The example runs from "# A comment line" to the first block containing "...".
    const QTextBlock first = BlockStartingWith(document, "# A comment line");
    ASSERT_TRUE(first.isValid());
    QTextBlock last = first;
    int lines = 1;
    while (last.next().isValid() && !last.text().contains("...")) {
        last = last.next();
        // Wrapped blocks count each shown line, and empty blocks count as one.
        lines += std::max(1, last.layout()->lineCount());
    }
    const qreal top = document->documentLayout()->blockBoundingRect(first).top();
    const qreal bottom = document->documentLayout()->blockBoundingRect(last).bottom();
    const qreal lineSpacing = QFontMetricsF(QTextCursor(first).charFormat().font()).lineSpacing();
    EXPECT_GT(lines, 15);
    // The example's height may exceed its line count times the line spacing by at most a tenth, so
    // no paragraph gaps lie between its lines; 20 lines at 15 pixels allow 330 pixels.
    EXPECT_LE(bottom - top, lines * lineSpacing * 1.1) << lines << " lines";
}

TEST(QtDialogs, MessagesShowTheFileNamesTheyQuoteAsWritten) {
    QtDialogs dialogs;
    const std::string text = "<b>The game-set file <i>.RWQ</b> &lt; could not be read.";
    QString shown;
    // A zero timer fires once the message box's modal loop is running; it reads the shown text and
    // accepts the box so Problem returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // An ASSERT inside the lambda only leaves the lambda, and the box is then not accepted
        // here.
        ASSERT_NE(box, nullptr);
        shown = ShownText(box);
        box->accept();
    });
    // Problem blocks until the box is closed by the timer above.
    dialogs.Problem(text, "Game-Set Not Loaded");
    // The text comes back exactly as written, tags and entity included, so the box does not render
    // it as rich text.
    EXPECT_EQ(shown.toStdString(), text);
}

TEST(CatalogWindow, ListsTheGameSetsAsWrittenAndTheTools) {
    CatalogWindow window(nullptr, {{"<b>Tags</b> & Co", "Tags, <i>Italic</i>"}, {"World History", "Ancient World"}},
                         {"/usr/lib/reelwit", "/home/player/.local/share/reelwit"});
    EXPECT_EQ(window.windowTitle(), "Reelwit Catalog");
    QString all;
    // Collects the shown text of every label, so names anywhere in the window are found.
    for (const QLabel* label : window.findChildren<QLabel*>()) all += ShownText(label) + "\n";
    for (const char* name : {"<b>Tags</b> & Co", "Tags, <i>Italic</i>", "World History", "Ancient World",
                             "reelwit-gameset", "pack", "unpack", "check", "import", "odds", "/usr/lib/reelwit",
                             "/home/player/.local/share/reelwit"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(name))) << name << " in " << all.toStdString();
    // Only the two entries passed in are listed, not any other game-set.
    EXPECT_FALSE(all.contains("Science and Nature")) << "only the game-sets found are listed";

    // An empty list, with the same folder given twice, shows a message that no game-set was found.
    CatalogWindow none(nullptr, {}, {"/usr/lib/reelwit", "/usr/lib/reelwit"});
    all.clear();
    for (const QLabel* label : none.findChildren<QLabel*>()) all += ShownText(label);
    EXPECT_TRUE(all.contains("No game-set was found")) << all.toStdString();
}

}  // namespace
}  // namespace reelwit::testing
