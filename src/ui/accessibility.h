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
    // Says the text now, even when it is the same as the last one.
    void Announce(const QString& text);

private:
    QAccessible::Role role_;
};

// Gives the game's own controls their roles for screen readers: the click
// areas become buttons that a reader can press, the spoken texts get their
// role. Safe to call more than once.
void InstallAccessibility();

}  // namespace reelwit
