// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/question_panel.h"

#include <QPainter>

#include "platform/core/palette.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace reelwit {
namespace {

// The label type is a parameter so the question can be a QuestionText while answers and category
// are plain QLabels; the colour is a palette index turned into a style-sheet colour.
template <typename Label = QLabel>
Label* TransparentLabel(QWidget* parent, QRect geometry, const QFont& font, int color) {
    auto* label = new Label(parent);
    // Questions, answers and category names come from the game-set: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(PaletteColor(color).name()));
    return label;
}

}  // namespace

QuestionPanel::QuestionPanel(QWidget* parent) : QWidget(parent) {
    // Geometry is fixed in the parent's pixels; the placeholder texts below are replaced by the
    // game.
    setGeometry(32, 243, 297, 185);
    setAutoFillBackground(false);
    caption_ = QStringLiteral("Trivia Qustion");

    questionLabel =
        TransparentLabel<QuestionText>(this, {8, 24, 281, 41}, DialogFont(8.25, true), palette::kYellow);
    QFont italic = questionLabel->font();
    italic.setItalic(true);
    questionLabel->setFont(italic);
    questionLabel->setWordWrap(true);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    questionLabel->setText(QStringLiteral("Question goes here?"));

    for (int row = 0; row < 4; ++row) {
        // Rows lie at y 64, 88, 112 and 136.
        const int y = 64 + 24 * row;
        auto* button = new QPushButton(this);
        button->setGeometry(16, y, 17, 17);
        // The small buttons take no keyboard focus, so they respond only to clicks.
        button->setFocusPolicy(Qt::NoFocus);
        // The row number is captured per button; with no onAnswer set a click does nothing.
        connect(button, &QPushButton::clicked, this, [this, row] { if (onAnswer) onAnswer(row); });
        answerButtons[static_cast<std::size_t>(row)] = button;
        answerLabels[static_cast<std::size_t>(row)] =
            TransparentLabel(this, {40, y, row == 0 ? 249 : 193, 17}, DialogFont(8.25, true), palette::kWhite);
        answerLabels[static_cast<std::size_t>(row)]->setText(QStringLiteral("Answer"));
    }

    categoryLabel = TransparentLabel(this, {8, 152, 281, 33}, DialogFont(13.5, true), palette::kYellow);
    categoryLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    categoryLabel->setText(QStringLiteral("Title"));

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setGeometry(232, 96, 57, 49);
    okButton->setDefault(true);
    okButton->setFocusPolicy(Qt::NoFocus);
    connect(okButton, &QPushButton::clicked, this, [this] { if (onOk) onOk(); });
}

void QuestionPanel::SetCaption(const QString& caption) {
    // The caption is drawn in paintEvent, not by a label, so the panel must repaint.
    caption_ = caption;
    update();
}

void QuestionPanel::SetBackground(int paletteIndex) {
    background_ = paletteIndex;
    update();
}

void QuestionPanel::SetAnswerColor(int row, int paletteIndex) {
    // The index is kept for AnswerColor, and the label's style sheet is rebuilt to show it; row
    // must be 0..3, which is not checked.
    answerColors_[static_cast<std::size_t>(row)] = paletteIndex;
    answerLabels[static_cast<std::size_t>(row)]->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(PaletteColor(paletteIndex).name()));
}

void QuestionPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), PaletteColor(background_));
    const QFont font = DialogFont(8.25, true);
    const QFontMetrics metrics(font);
    // The border's top edge runs through the caption's middle: with a font 14 pixels high it lies
    // at y 7, the light edge one pixel lower and inside it.
    const int captionMid = metrics.height() / 2;
    // An etched border whose top edge is broken by the caption.
    p.setPen(QColor(255, 255, 255, 150));
    p.drawRect(rect().adjusted(1, captionMid + 1, -1, -1));
    p.setPen(QColor(0, 0, 0, 120));
    p.drawRect(rect().adjusted(0, captionMid, -2, -2));
    const int textWidth = metrics.horizontalAdvance(caption_);
    // A patch of background from x 6 hides the border behind the caption before the text is drawn
    // at x 9 on the ascent's baseline.
    p.fillRect(6, 0, textWidth + 6, metrics.height(), PaletteColor(background_));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(9, metrics.ascent(), caption_);
}

}  // namespace reelwit
