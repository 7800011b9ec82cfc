// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen-reader support for the parts of the window the game draws itself.
#include <QAccessible>
#include <QString>
#include <QWidget>

namespace reelwit {

// A text for screen readers only. It paints nothing and lets clicks through,
// and stands over the part of the board it tells about, so that a reader
// that reviews the screen by position finds it there.
class SpokenText : public QWidget {
    Q_OBJECT
public:
    SpokenText(QWidget* parent, QRect geometry, QAccessible::Role role = QAccessible::StaticText);

    QAccessible::Role Role() const { return role_; }
    QString Text() const { return accessibleName(); }
    // A new text is reported to screen readers; the same text again is not.
    void SetText(const QString& text);
    // Says the text now, even when it is the same as the last one. The text
    // is not left behind for a reader's review of the window.
    void Announce(const QString& text);

private:
    QAccessible::Role role_;
};

// Leaves a widget out of what screen readers find, where it only repeats
// what a named control beside it already says.
void KeepFromScreenReaders(QWidget* widget);

// Makes a widget a named group for screen readers: a reader speaks its name
// when the focus moves into it.
void MakeGroup(QWidget* widget);

// Makes a text of one of the game's own classes a paragraph for screen
// readers: read where it stands by its accessible name, and not again as a
// loose label when the focus enters the group that holds it.
void MakeParagraph(QWidget* widget);

// Tells screen readers that a widget was shown or hidden, as "visible" as
// well as "showing", so that a reader that keeps the states it has read
// finds the widget again.
void ReportShown(QWidget* widget, bool shown);

// Gives the game's own controls their roles for screen readers: the click
// areas become buttons that a reader can press, the spoken texts get their
// role, groups leave out what they were told to. Safe to call more than once.
void InstallAccessibility();

}  // namespace reelwit
