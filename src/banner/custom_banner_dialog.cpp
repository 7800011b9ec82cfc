// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/custom_banner_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "platform/fonts.h"

namespace reelwit {
namespace {

// The "Change the Banner Text" dialog. OK is its only way out: Escape and the
// window's close button do nothing.
class CustomBanner final : public QDialog {
public:
    // The text box is filled and focused only after the OK button exists. The box's keys pass
    // through eventFilter first, so Enter can press OK.
    CustomBanner(QWidget* parent, const QString& text)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName(QStringLiteral("CustomBanner"));
        setWindowTitle(QStringLiteral("Change the Banner Text"));
        setFont(DialogFont(8.25, true));
        setFixedSize(491, 150);
        setModal(true);

        textField_ = new QPlainTextEdit(this);
        textField_->setObjectName(QStringLiteral("bannerTextField"));
        textField_->setGeometry(16, 8, 457, 97);
        textField_->setFont(DialogFont(12));
        textField_->setPlainText(text);
        textField_->installEventFilter(this);

        auto* okButton = new QPushButton(QStringLiteral("&OK"), this);
        okButton->setObjectName(QStringLiteral("okButton"));
        okButton->setGeometry(96, 112, 297, 33);
        okButton->setFont(DialogFont(12, true));
        okButton->setDefault(true);
        connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
        ok_ = okButton;

        textField_->setFocus();
    }

    QString Text() const { return textField_->toPlainText(); }

    // QDialog routes Escape and other rejects here. Doing nothing keeps exec() running until OK
    // calls accept.
    void reject() override {}

protected:
    // The banner is one line: Enter in the text box presses OK.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == textField_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ok_->click();
                // Consuming the key keeps a line break out of the text. Shift+Enter is caught too,
                // since only the key is tested.
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    // Ignoring the close request leaves the dialog open.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            // Accepting Escape here keeps it from QDialog's default handling.
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    QPlainTextEdit* textField_ = nullptr;
    QPushButton* ok_ = nullptr;
};

void CentreOnScreen(QWidget& dialog) {
    // Before it is shown the dialog may have no screen yet, so the primary screen stands in. With
    // no screen at all, the dialog stays where it is.
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // On a 1920×1080 screen at the origin, the 491×150 dialog moves to (714, 465).
    dialog.move(area.x() + (area.width() - dialog.width()) / 2, area.y() + (area.height() - dialog.height()) / 2);
}

}  // namespace

std::string RunCustomBannerDialog(QWidget* parent, const std::string& current) {
    CustomBanner dialog(parent, QString::fromStdString(current));
    CentreOnScreen(dialog);
    // Only OK ends the dialog; if the program is ending instead, the text stays as it was.
    if (dialog.exec() != QDialog::Accepted) return current;
    // Pasted text can still hold line breaks, since the filter catches only a typed Enter.
    return dialog.Text().toStdString();
}

}  // namespace reelwit
