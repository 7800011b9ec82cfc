// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls that the game parts show, hide, name and focus.
// The window is built after the parts, so every pointer stays empty until then.
class QLabel;
class QMainWindow;
class QTimer;
class QWidget;

namespace reelwit {

class QuestionPanel;

struct WindowControls {
    QMainWindow* window = nullptr;
    QWidget* view = nullptr;  // shows the client image
    QWidget* leverKnob = nullptr;
    QWidget* betDome = nullptr;
    QLabel* bonusLight = nullptr;
    QLabel* betHintPicture = nullptr;
    QLabel* spinHintPicture = nullptr;
    QLabel* titlePicture = nullptr;
    QuestionPanel* questionPanel = nullptr;
    QTimer* bannerTimer = nullptr;  // drives the banner
};

}  // namespace reelwit
