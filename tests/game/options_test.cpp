// Spin Speed, Quick Help, the manual, the catalog and the About box.
#include <gtest/gtest.h>

#include <QTest>
#include <fstream>

#include "app/reelwit_window.h"
#include "support/game_fixture.h"
#include "ui/about_dialog.h"
#include "ui/catalog_window.h"
#include "ui/help_viewer.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

TEST(Options, SpinSpeedSetsTheDelayAndOnlyItsCheckMark) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const int delays[] = {10, 25, 40, 60};
    for (int i : {3, 0, 2, 1, 3, 3}) {
        game.menus.mnuSpeed[i]->trigger();
        EXPECT_EQ(game.state.spinDelay, delays[i]) << i;
        for (int j = 0; j < 4; ++j) EXPECT_EQ(game.menus.mnuSpeed[j]->isChecked(), j == i) << i << " " << j;
    }
}

TEST(Options, QuickHelpTogglesTheHintPictures) {
    GameFixture fixture;
    Game& game = fixture.Start();
    ReelwitWindow& w = *game.window;
    game.options.QuickHelp();
    EXPECT_FALSE(game.menus.mnuQuickHelp->isChecked());
    EXPECT_TRUE(w.imgBet->isHidden());
    EXPECT_TRUE(w.imgSpin->isHidden());
    game.options.QuickHelp();
    EXPECT_TRUE(game.menus.mnuQuickHelp->isChecked());
    EXPECT_FALSE(w.imgBet->isHidden());
    EXPECT_FALSE(w.imgSpin->isHidden());
    // After the third spin has put the hints away, Quick Help brings them back.
    game.menus.mnuQuickHelp->setChecked(false);
    w.imgBet->hide();
    w.imgSpin->hide();
    game.options.QuickHelp();
    EXPECT_TRUE(game.menus.mnuQuickHelp->isChecked());
    EXPECT_FALSE(w.imgBet->isHidden());
    EXPECT_FALSE(w.imgSpin->isHidden());
}

TEST(Options, ManualAndF1OpenTheHelpFileOfTheProgramFolder) {
    GameFixture fixture;
    std::ofstream(fixture.folder() / "reelwit.hlp") << "# Manual\n";
    Game& game = fixture.Start();
    game.menus.mnuHelp->trigger();
    EXPECT_EQ(fixture.dialogs.manualShown, 1);
    EXPECT_EQ(fixture.dialogs.manual, fixture.folder() / "reelwit.hlp");

    game.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game.window.get()));
    game.window->activateWindow();
    QTest::keyClick(game.window.get(), Qt::Key_F1);
    EXPECT_EQ(fixture.dialogs.manualShown, 2);
    // Not while a spin or a question has the Help menu disabled.
    game.menus.menu4->menuAction()->setEnabled(false);
    QTest::keyClick(game.window.get(), Qt::Key_F1);
    EXPECT_EQ(fixture.dialogs.manualShown, 2);
}

TEST(Options, CatalogOpensTheCatalogWindow) {
    GameFixture fixture;
    Game& game = fixture.Start();
    game.menus.mnuCatalog->trigger();
    EXPECT_EQ(fixture.dialogs.catalogShown, 1);
}

TEST(Options, AboutNamesTheOpenGameSet) {
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "AAAAAAA.RWQ", .title = "  Alpha Quiz  "},
                                                 {.fileName = "BBBBBBB.RWQ", .title = "B\xE9ta Quiz"}});
    Game& game = fixture.Start();
    game.menus.mnuAbout->trigger();
    const AboutInfo& about = fixture.dialogs.about;
    EXPECT_EQ(about.caption, "About Reelwit for Windows 95");
    EXPECT_EQ(about.nameLine, "Reelwit v1.1");
    EXPECT_EQ(about.aboutText.rfind("There are several Reelwit versions.  This one is Alpha Quiz.\r\n\r\n", 0), 0u)
        << about.aboutText;
    game.gameSets.ChooseGame(1);
    game.options.About();
    EXPECT_NE(fixture.dialogs.about.aboutText.find("This one is B\xC3\xA9ta Quiz."), std::string::npos);
    EXPECT_EQ(fixture.dialogs.aboutShown, 2);
}

TEST(AboutDialog, ShowsTheTextsAndClosesOnEnter) {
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
    EXPECT_EQ(dialog.command1->geometry(), QRect(16, 280, 289, 33));
    EXPECT_EQ(dialog.aboutIcon[1]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(dialog.command1->isDefault());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(HelpViewer, ShowsTheManualOrSaysWhyNot) {
    GameFixture fixture;
    const fs::path file = fixture.folder() / "REELWIT.HLP";
    {
        HelpViewer viewer(nullptr, file);
        EXPECT_EQ(viewer.windowTitle(), "Reelwit Help");
        EXPECT_FALSE(viewer.ShowsManual());
        EXPECT_TRUE(viewer.browser->toPlainText().contains("REELWIT.HLP was not found")) << viewer.browser->toPlainText().toStdString();
    }
    std::ofstream{file};  // empty
    EXPECT_TRUE(HelpViewer(nullptr, file).browser->toPlainText().contains("is empty"));
    std::ofstream(file) << "# How to play\n\nPull the **lever**.\n";
    HelpViewer viewer(nullptr, file);
    EXPECT_TRUE(viewer.ShowsManual());
    EXPECT_EQ(viewer.browser->toPlainText(), "How to play\nPull the lever.");
}

TEST(HelpViewer, TheGamesManualCoversPlayAndGameSets) {
    const fs::path manual = fs::path(__FILE__).parent_path() / "../../help/REELWIT.HLP";
    HelpViewer viewer(nullptr, manual);
    ASSERT_TRUE(viewer.ShowsManual());
    const QString text = viewer.browser->toPlainText();
    for (const char* needed : {"Slot Only", "Slot and Trivia", "Game Slot #1", "reelwit-gameset pack", "Borrow",
                               "Auto Spin", "Banner Text", "Difficulty Level", "Spin Speed", "bonus pool",
                               "screen reader", "Place a bet", "Spin the wheels"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(needed))) << needed;
}

TEST(CatalogWindow, ListsTheGameSetsAndTools) {
    CatalogWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Reelwit Catalog");
    QString all;
    for (const QLabel* label : window.findChildren<QLabel*>()) all += label->text();
    for (const char* name : {"World History", "Science and Nature", "Around the Globe", "reelwit-gameset", "pack",
                             "unpack", "check", "import", "odds"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(name))) << name;
}

}  // namespace
}  // namespace reelwit::testing
