// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load and save dialog: ten slot buttons named from the saved-game file.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/core/dialogs.h"

namespace reelwit {

class SpokenText;

// The name field: taking the focus selects the name, so typing replaces it.
class SlotNameField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    void SelectName();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

class LoadSaveDialog : public QDialog {
    Q_OBJECT
public:
    // The caption, "Load a Game" or "Save a Game", decides what a slot click does.
    LoadSaveDialog(QWidget* parent, bool saveMode, const SlotNames& names);

    // Load mode: the slot clicked, or -1. Save mode: the slot and the trimmed
    // name confirmed with OK, or slot -1.
    SaveChoice Choice() const { return choice_; }
    int SaveTarget() const { return saveTarget_; }

    QLabel* promptLabel = nullptr;
    SlotNameField* nameField = nullptr;
    std::array<QPushButton*, 10> slotButtons{};
    QGroupBox* slotFrame = nullptr;
    QPushButton* cancelButton = nullptr;  // Cancel
    QPushButton* okButton = nullptr;  // OK
    // Says which slot the name field is for once a slot is chosen for saving.
    SpokenText* nameNews = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SlotClicked(int slot);
    void OkClicked();
    void CancelClicked();

    std::array<QString, 10> names_;  // the slots' names as their buttons show them
    int saveTarget_ = -1;
    SaveChoice choice_;
};

// Shows the dialog modally and returns its choice.
SaveChoice RunLoadSaveDialog(QWidget* parent, bool saveMode, const SlotNames& names);

}  // namespace reelwit
