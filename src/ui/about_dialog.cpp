// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dialog.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/fonts.h"

namespace reelwit {

AboutDialog::AboutDialog(QWidget* parent, const AboutInfo& info, const QIcon& icon) : QDialog(parent) {
    // Without the default hints the title bar shows no system buttons, so OK is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(331, 336);
    setFont(DialogFont(8.25, true));
    setWindowTitle(QString::fromStdString(info.caption));

    textFrame = new QGroupBox(this);
    textFrame->setGeometry(8, 8, 313, 321);

    const QPixmap picture = icon.pixmap(32, 32);
    // Icon 0 sits left of the name line at x 8 and icon 1 right of it at x 272; the name label
    // spans x 40 to 273 between them.
    for (int i = 0; i < 2; ++i) {
        aboutIcon[i] = new QLabel(textFrame);
        aboutIcon[i]->setGeometry(i == 0 ? 8 : 272, 16, 32, 32);
        aboutIcon[i]->setPixmap(picture);
    }

    // A reader names the box by the program's name line as the focus enters it:
    // the line is too short to be read among the box's loose texts.
    textFrame->setAccessibleName(QString::fromStdString(info.nameLine));
    nameLabel = new QLabel(QString::fromStdString(info.nameLine), textFrame);
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setGeometry(40, 16, 233, 25);
    nameLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    nameLabel->setFont(DialogFont(12, true));

    // The text keeps its paragraphs; long lines wrap at the box's width.
    QString text = QString::fromStdString(info.aboutText);
    // Windows line ends become single line breaks for the plain-text label.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textLabel = new QLabel(text, textFrame);
    textLabel->setGeometry(16, 64, 281, 179);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setFont(DialogFont(9.75, false));
    textLabel->setStyleSheet(
        QStringLiteral("QLabel { color: white; background-color: rgb(0, 128, 128); border: 1px solid black; "
                       "padding: 3px; }"));

    okButton = new QPushButton(QStringLiteral("&OK"), textFrame);
    okButton->setGeometry(16, 280, 289, 33);
    okButton->setFont(DialogFont(12, true));
    // As the default and focused button, OK answers Enter.
    okButton->setDefault(true);
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centering waits for the show event, when the frame's size is known: on a 1920 by 1080 screen
    // a 339 by 365 frame goes to 790, 357. Without a primary screen the dialog stays where Qt put
    // it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
}

void RunAboutDialog(QWidget* parent, const AboutInfo& info, const QIcon& icon) {
    // exec runs the dialog modally; the dialog lives on the stack and is destroyed once exec
    // returns.
    AboutDialog dialog(parent, info, icon);
    dialog.exec();
}

}  // namespace reelwit
