// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/load_save_dialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "platform/fonts.h"
#include "ui/accessibility.h"

namespace reelwit {
namespace {

// Fixed client size in pixels; every child below is placed at absolute coordinates inside it.
constexpr int kWidth = 312;
constexpr int kHeight = 269;

QPushButton* Button(QWidget* parent, const QString& caption, QRect geometry, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setFont(font);
    // Enter goes to the dialog's default button, whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Selects the name without trailing blanks: for "Joe  " the trimmed size is 3, so only "Joe" is
// selected and typing replaces it.
void SlotNameField::SelectName() { setSelection(0, static_cast<int>(text().trimmed().size())); }

void SlotNameField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    SelectName();
}

LoadSaveDialog::LoadSaveDialog(QWidget* parent, bool saveMode, const SlotNames& names) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);
    setFont(DialogFont(8.25, true));

    promptLabel = new QLabel(QStringLiteral("Name of Game:"), this);
    promptLabel->setGeometry(8, 8, 129, 25);
    promptLabel->setFont(DialogFont(9.75, true));
    promptLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128); background: transparent;"));
    promptLabel->hide();

    nameField = new SlotNameField(this);
    nameField->setGeometry(144, 8, 161, 25);
    nameField->setAccessibleName(QStringLiteral("Name of Game"));
    promptLabel->setBuddy(nameField);
    nameField->hide();

    const QFont slotFont = DialogFont(8.25, false);
    for (int k = 0; k < 10; ++k) {
        // Slots 0 to 4 fill the left column and 5 to 9 the right, 32 pixels apart: slot 7 stands
        // at x 160, y 48 + 2 × 32 = 112.
        const QRect place(k < 5 ? 8 : 160, 48 + (k % 5) * 32, 145, 25);
        names_[k] = QString::fromStdString(names[static_cast<std::size_t>(k)]);
        // A name too long for its button ends in "..." there and shows whole
        // as the button's tip; a "&" shows as itself, not as an access key.
        const QString shown = QFontMetrics(slotFont).elidedText(names_[k], Qt::ElideRight, place.width() - 12);
        slotButtons[k] = Button(this, QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")), place, slotFont);
        if (shown != names_[k]) slotButtons[k]->setToolTip(names_[k]);
        // k is captured by value, so each button reports its own slot.
        connect(slotButtons[k], &QPushButton::clicked, this, [this, k] { SlotClicked(k); });
    }

    slotFrame = new QGroupBox(this);
    slotFrame->setGeometry(8, 208, 297, 57);
    cancelButton = Button(slotFrame, QStringLiteral("&Cancel"), {16, 16, 121, 33}, font());
    okButton = Button(slotFrame, QStringLiteral("&OK"), {160, 16, 121, 33}, font());
    okButton->hide();
    // Until a slot is picked for saving, Enter cancels; SlotClicked moves the default to OK.
    cancelButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &LoadSaveDialog::CancelClicked);
    connect(okButton, &QPushButton::clicked, this, &LoadSaveDialog::OkClicked);

    nameNews = new SpokenText(this, QRect(), QAccessible::Notification);
    // SlotClicked compares the title against "Save a Game", so the two strings must stay
    // identical.
    setWindowTitle(saveMode ? QStringLiteral("Save a Game") : QStringLiteral("Load a Game"));
}

// Centres the frame, decorations included, on the primary screen: on a 1920 × 1080 screen a 320 ×
// 300 frame moves to (800, 390).
void LoadSaveDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
}

void LoadSaveDialog::SlotClicked(int slot) {
    // Load mode: the click is the choice and closes the dialog with an empty name.
    if (windowTitle() != QStringLiteral("Save a Game")) {
        choice_ = {slot, {}};
        accept();
        return;
    }
    // Save mode: the slot is only remembered; another slot clicked before OK retargets it and
    // refills the field with that slot's name.
    saveTarget_ = slot;
    promptLabel->show();
    nameField->setText(names_[slot]);
    nameField->show();
    okButton->show();
    okButton->setDefault(true);
    cancelButton->setDefault(false);
    nameField->setFocus(Qt::OtherFocusReason);
    // Selected again because setFocus sends no focus-in event when the field already has focus.
    nameField->SelectName();
    // A screen reader meets the new text before the focus and reads only the
    // text: the field's name and what to do are said too.
    nameNews->Announce(QStringLiteral("Name of Game for slot %1: type the name, then Enter").arg(slot + 1));
}

void LoadSaveDialog::OkClicked() {
    // An empty or blank name, or no slot picked yet, still closes the dialog but yields the empty
    // choice, so nothing is saved.
    const QString name = nameField->text().trimmed();
    if (!name.isEmpty() && saveTarget_ >= 0)
        choice_ = {saveTarget_, name.toStdString()};
    else
        choice_ = {};
    accept();
}

void LoadSaveDialog::CancelClicked() {
    choice_ = {};
    reject();
}

SaveChoice RunLoadSaveDialog(QWidget* parent, bool saveMode, const SlotNames& names) {
    // The dialog lives on the stack: exec blocks until accept or reject, and the choice is read
    // before it is destroyed.
    LoadSaveDialog dialog(parent, saveMode, names);
    dialog.exec();
    return dialog.Choice();
}

}  // namespace reelwit
