// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question panel over the pay table: the question, four answer rows with
// small buttons, the category name and the OK button.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/core/palette.h"

namespace reelwit {

// The question's text, a class of its own so that screen readers can be
// told how to read it.
class QuestionText : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

class QuestionPanel : public QWidget {
    Q_OBJECT
public:
    explicit QuestionPanel(QWidget* parent);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetBackground(int paletteIndex);
    int Background() const { return background_; }
    void SetAnswerColor(int row, int paletteIndex);
    int AnswerColor(int row) const { return answerColors_[static_cast<std::size_t>(row)]; }

    QuestionText* questionLabel = nullptr;
    std::array<QPushButton*, 4> answerButtons{};
    std::array<QLabel*, 4> answerLabels{};
    QLabel* categoryLabel = nullptr;
    QPushButton* okButton = nullptr;

    std::function<void(int)> onAnswer;
    std::function<void()> onOk;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    int background_ = palette::kTeal;
    std::array<int, 4> answerColors_{palette::kWhite, palette::kWhite, palette::kWhite, palette::kWhite};
};

}  // namespace reelwit
