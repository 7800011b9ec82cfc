// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the program's name and version between two icons, a box
// that names the open game-set, and OK.
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "platform/core/dialogs.h"

namespace reelwit {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(QWidget* parent, const AboutInfo& info, const QIcon& icon);

    QGroupBox* textFrame = nullptr;
    std::array<QLabel*, 2> aboutIcon{};
    QLabel* nameLabel = nullptr;
    QLabel* textLabel = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

void RunAboutDialog(QWidget* parent, const AboutInfo& info, const QIcon& icon);

}  // namespace reelwit
