#include "ui/accessibility.h"

#include <QAccessibleWidget>

namespace reelwit {
namespace {

// A click area as a push button: its press action clicks it, after the
// screen reader's request has been answered.
class ClickAreaAccess : public QAccessibleWidget {
public:
    explicit ClickAreaAccess(QWidget* area) : QAccessibleWidget(area, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (widget()->isEnabled()) QMetaObject::invokeMethod(widget(), "clicked", Qt::QueuedConnection);
    }
};

QAccessibleInterface* GameWidgetAccess(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("reelwit::ClickArea")) return new ClickAreaAccess(widget);
    if (auto* text = qobject_cast<SpokenText*>(widget); text && className == QLatin1String("reelwit::SpokenText"))
        return new QAccessibleWidget(text, text->Role());
    return nullptr;
}

}  // namespace

SpokenText::SpokenText(QWidget* parent, QRect geometry, QAccessible::Role role) : QWidget(parent), role_(role) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void SpokenText::SetText(const QString& text) {
    if (text == accessibleName()) return;
    setAccessibleName(text);
}

void SpokenText::Announce(const QString& text) {
    SetText(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Without announcements a notification is spoken when it shows, so the
    // text is shown afresh. It paints nothing, so nothing on screen changes.
    if (isVisible()) {
        hide();
        show();
    }
#endif
}

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(GameWidgetAccess);
}

}  // namespace reelwit
