// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player reads in a widget: a label or message box that takes its
// text for markup shows the rendered markup, not the characters it was given;
// a button or menu entry turns "&x" into an access key and "&&" into "&".
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

namespace reelwit::testing {

inline QString ReadAs(const QString& text, Qt::TextFormat format) {
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

inline QString ShownText(const QLabel* label) { return ReadAs(label->text(), label->textFormat()); }
inline QString ShownText(const QMessageBox* box) { return ReadAs(box->text(), box->textFormat()); }

inline QString WithoutAccessKeys(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

inline QString ShownText(const QAbstractButton* button) { return WithoutAccessKeys(button->text()); }
inline QString ShownText(const QAction* action) { return WithoutAccessKeys(action->text()); }

}  // namespace reelwit::testing
