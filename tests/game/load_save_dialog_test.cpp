// SPDX-License-Identifier: GPL-3.0-or-later
// The load and save dialog, driven by mouse and keyboard without a modal loop.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/core/number_text.h"
#include "saves/load_save_dialog.h"
#include "support/game_fixture.h"
#include "ui/accessibility.h"

namespace reelwit::testing {
namespace {

// Builds the ten default button names, index k named for k + 1, so index 4 reads "Game Slot #5"
// and index 7 reads "Game Slot #8" in the tests below.
SlotNames DefaultNames() {
    SlotNames names;
    for (int k = 0; k < 10; ++k) names[k] = "Game Slot #" + std::to_string(k + 1);
    return names;
}

// QTest clicks at the widget's center when no position is given, so this presses the button as a
// player would.
void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Save mode (second argument true) opens showing only the slot buttons and Cancel; the prompt,
// name field and OK stay hidden until a slot is picked.
TEST(LoadSaveDialog, TheFormAsDesigned) {
    LoadSaveDialog dialog(nullptr, true, DefaultNames());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Save a Game");
    EXPECT_EQ(dialog.size(), QSize(312, 269));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.promptLabel->geometry(), QRect(8, 8, 129, 25));
    EXPECT_EQ(dialog.promptLabel->text(), "Name of Game:");
    EXPECT_EQ(dialog.nameField->geometry(), QRect(144, 8, 161, 25));
    for (int k = 0; k < 10; ++k) {
        // Slots 0 to 4 form the left column at x 8 and slots 5 to 9 the right column at x 160, in
        // rows 32 apart from y 48; slot 7 lands at (160, 48 + 32 * 2) = (160, 112).
        EXPECT_EQ(dialog.slotButtons[k]->geometry(), QRect(k < 5 ? 8 : 160, 48 + 32 * (k % 5), 145, 25)) << k;
        EXPECT_EQ(dialog.slotButtons[k]->text().toStdString(), "Game Slot #" + std::to_string(k + 1));
        EXPECT_FALSE(dialog.slotButtons[k]->font().bold());
    }
    EXPECT_EQ(dialog.slotFrame->geometry(), QRect(8, 208, 297, 57));
    EXPECT_EQ(dialog.slotFrame->title(), "");
    EXPECT_EQ(dialog.cancelButton->text(), "&Cancel");
    EXPECT_EQ(dialog.cancelButton->geometry(), QRect(16, 16, 121, 33));
    EXPECT_EQ(dialog.okButton->text(), "&OK");
    EXPECT_EQ(dialog.okButton->geometry(), QRect(160, 16, 121, 33));
    // Cancel starts as the default button, which is why Enter before any slot choice cancels the
    // dialog.
    EXPECT_TRUE(dialog.cancelButton->isDefault());
    EXPECT_TRUE(dialog.font().bold());
    EXPECT_TRUE(dialog.promptLabel->isHidden());
    EXPECT_TRUE(dialog.nameField->isHidden());
    EXPECT_TRUE(dialog.okButton->isHidden());
}

// In load mode a single slot click closes the dialog; Choice().slot is the zero-based button
// index, or -1 after Cancel.
TEST(LoadSaveDialog, LoadModeReturnsTheSlotClickedOrNothingOnCancel) {
    {
        LoadSaveDialog dialog(nullptr, false, DefaultNames());
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Load a Game");
        Click(dialog.slotButtons[7]);
        EXPECT_TRUE(dialog.isHidden());
        EXPECT_EQ(dialog.Choice().slot, 7);
    }
    {
        LoadSaveDialog dialog(nullptr, false, DefaultNames());
        dialog.show();
        Click(dialog.cancelButton);
        EXPECT_TRUE(dialog.isHidden());
        EXPECT_EQ(dialog.Choice().slot, -1);
    }
}

TEST(LoadSaveDialog, EnterBeforeASlotIsChosenPressesCancel) {
    // Runs once in load mode and once in save mode, since both start with Cancel as the default.
    for (bool saveMode : {false, true}) {
        LoadSaveDialog dialog(nullptr, saveMode, DefaultNames());
        dialog.show();
        // Also with a slot button holding the focus, Enter is not a click on it.
        dialog.slotButtons[3]->setFocus();
        // The key goes to the focused slot button itself, yet the dialog is rejected rather than
        // the slot being chosen.
        QTest::keyClick(dialog.slotButtons[3], Qt::Key_Return);
        EXPECT_TRUE(dialog.isHidden()) << saveMode;
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.Choice().slot, -1);
    }
}

// In save mode a slot click keeps the dialog open, reveals the prompt, field and OK, and moves the
// default from Cancel to OK.
TEST(LoadSaveDialog, ASlotClickInSaveModeOpensTheNameFieldWithTheNameSelected) {
    LoadSaveDialog dialog(nullptr, true, DefaultNames());
    dialog.show();
    Click(dialog.slotButtons[4]);
    EXPECT_FALSE(dialog.isHidden());
    EXPECT_EQ(dialog.SaveTarget(), 4);
    EXPECT_TRUE(dialog.promptLabel->isVisible());
    EXPECT_TRUE(dialog.nameField->isVisible());
    EXPECT_TRUE(dialog.okButton->isVisible());
    EXPECT_TRUE(dialog.okButton->isDefault());
    EXPECT_FALSE(dialog.cancelButton->isDefault());
    EXPECT_EQ(dialog.nameField->text(), "Game Slot #5");
    EXPECT_EQ(dialog.nameField->selectedText(), "Game Slot #5");
    // The spoken prompt numbers the slot from one, so SaveTarget 4 is announced as slot 5.
    EXPECT_EQ(dialog.nameNews->Text(), "Name of Game for slot 5: type the name, then Enter");
    // Typing replaces the old name; Enter now presses OK.
    QTest::keyClicks(dialog.nameField, "Typed name");
    EXPECT_EQ(dialog.nameField->text(), "Typed name");
    QTest::keyClick(dialog.nameField, Qt::Key_Return);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Choice().slot, 4);
    EXPECT_EQ(dialog.Choice().name, "Typed name");
}

// Picking a second slot replaces whatever was typed with that slot's own name, so "My own name" is
// dropped.
TEST(LoadSaveDialog, AnotherSlotMovesTheTargetAndTakesItsName) {
    GameFixture fixture;
    Game& game = fixture.Start();
    LoadSaveDialog dialog(nullptr, true, DefaultNames());
    dialog.show();
    Click(dialog.slotButtons[4]);
    QTest::keyClicks(dialog.nameField, "My own name");
    Click(dialog.slotButtons[7]);
    EXPECT_EQ(dialog.SaveTarget(), 7);
    EXPECT_EQ(dialog.nameField->text(), "Game Slot #8");
    Click(dialog.okButton);
    EXPECT_EQ(dialog.Choice().slot, 7);
    EXPECT_EQ(dialog.Choice().name, "Game Slot #8");

    // With the fixture answering the save dialog, LoadSaveCommand(1) writes TESTSET.SAV without
    // showing a real dialog.
    fixture.dialogs.saveAnswer = dialog.Choice();
    game.saves.LoadSaveCommand(1);
    const std::string file = ReadWholeFile(fixture.folder() / "TESTSET.SAV").value();
    // Each slot's text starts at its index times 483 bytes; the first 40 characters there hold the
    // name, padded, and the next 10 a padded amount.
    EXPECT_EQ(Trimmed(file.substr(483 * 7, 40)), "Game Slot #8");
    EXPECT_EQ(file.substr(483 * 7 + 40, 10), "500.00    ");  // saved, not the empty slot's "500"
    EXPECT_EQ(file.substr(483 * 4 + 40, 10), "500       ");
}

TEST(LoadSaveDialog, ANameOfSpacesSavesNothing) {
    for (const char* typed : {"   ", ""}) {
        LoadSaveDialog dialog(nullptr, true, DefaultNames());
        dialog.show();
        Click(dialog.slotButtons[2]);
        // Selecting all and pressing Backspace empties the field before the test text is typed.
        dialog.nameField->selectAll();
        QTest::keyClick(dialog.nameField, Qt::Key_Backspace);
        QTest::keyClicks(dialog.nameField, typed);
        Click(dialog.okButton);
        EXPECT_TRUE(dialog.isHidden());
        // A name that is empty or only spaces closes the dialog with slot -1, so nothing is saved.
        EXPECT_EQ(dialog.Choice().slot, -1) << "'" << typed << "'";
    }
}

TEST(LoadSaveDialog, ASavedNameShowsTrimmedOnItsButtonNextTime) {
    GameFixture fixture;
    Game& game = fixture.Start();
    fixture.dialogs.saveAnswer = {1, "Tom & Jerry"};
    // Saves under slot 1 and then runs the load command, so the fixture records the names the load
    // dialog was given.
    game.saves.LoadSaveCommand(1);
    game.saves.LoadSaveCommand(0);
    LoadSaveDialog dialog(nullptr, true, fixture.dialogs.shownNames);
    dialog.show();
    // The second button of the left column; "&" shows as itself.
    EXPECT_EQ(dialog.slotButtons[1]->geometry().topLeft(), QPoint(8, 80));
    // A single "&" in a button text marks a keyboard mnemonic in Qt, so the name is shown with it
    // doubled to appear as itself.
    EXPECT_EQ(dialog.slotButtons[1]->text(), "Tom && Jerry");
    Click(dialog.slotButtons[1]);
    // The name field gets the name as saved, with one "&".
    EXPECT_EQ(dialog.nameField->text(), "Tom & Jerry");
}

TEST(LoadSaveDialog, LoadThenCancelChangesNothing) {
    GameFixture fixture;
    Game& game = fixture.Start();
    // Fills slot 0, then changes the credits, so a load that went ahead would bring them back from
    // 77.
    game.saves.SaveGame(0, "Saved");
    game.state.bank.credits = 77;
    LoadSaveDialog dialog(nullptr, false, fixture.dialogs.shownNames);
    dialog.show();
    Click(dialog.cancelButton);
    // Cancel gives -1, which the fixture passes to the load command as the chosen slot.
    fixture.dialogs.loadAnswer = dialog.Choice().slot;
    game.saves.LoadSaveCommand(0);
    EXPECT_EQ(game.state.bank.credits, 77);
    EXPECT_EQ(game.state.display.chosenSaveSlot, -1);
}

}  // namespace
}  // namespace reelwit::testing
