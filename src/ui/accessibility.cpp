// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace reelwit {
namespace {

const char* const kKeptFromReaders = "reelwitKeptFromReaders";
const char* const kGroup = "reelwitGroup";
const char* const kParagraph = "reelwitParagraph";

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

// A widget whose children a reader finds, except those kept from it.
class FilteredAccess : public QAccessibleWidget {
public:
    FilteredAccess(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> found;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && !w->isWindow() && !w->property(kKeptFromReaders).toBool()) found.append(w);
        }
        return found;
    }
};

bool HasKeptChildren(const QWidget* widget) {
    for (QObject* object : widget->children())
        if (object->property(kKeptFromReaders).toBool()) return true;
    return false;
}

QAccessibleInterface* GameWidgetAccess(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("reelwit::ClickArea")) return new ClickAreaAccess(widget);
    if (auto* text = qobject_cast<SpokenText*>(widget); text && className == QLatin1String("reelwit::SpokenText"))
        return new QAccessibleWidget(text, text->Role());
    // Only the game's own classes are read differently; every other class keeps Qt's own reading.
    if (!className.startsWith(QLatin1String("reelwit::")) || widget->metaObject()->className() != className)
        return nullptr;
    if (widget->property(kParagraph).toBool()) return new QAccessibleWidget(widget, QAccessible::Paragraph);
    if (widget->property(kGroup).toBool()) return new FilteredAccess(widget, QAccessible::Grouping);
    if (HasKeptChildren(widget)) return new FilteredAccess(widget, QAccessible::Client);
    return nullptr;
}

// The accessibility bus connection the toolkit opened, when a reader listens.
QDBusConnection AccessibilityBus() { return QDBusConnection(QStringLiteral("a11y")); }

// An object on the accessibility bus, as its events name it.
QDBusArgument ObjectReference(const QDBusConnection& bus, const QString& path) {
    QDBusArgument reference;
    reference.beginStructure();
    reference << bus.baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return reference;
}

// A reading a screen reader made of the widget before it was told how to
// read it (a text set while a reader listened) is dropped and made again.
void ReadAfresh(QWidget* widget, QAccessible::Role role) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    if (access && access->role() != role) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(access));
}

}  // namespace

SpokenText::SpokenText(QWidget* parent, QRect geometry, QAccessible::Role role) : QWidget(parent), role_(role) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // An announcement shows only for the moment it is spoken.
    if (role == QAccessible::Notification) hide();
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
    // Without announcements a notification is spoken when it shows; it is
    // hidden again at once, so that it is not read again in review. It
    // paints nothing, so nothing on screen changes.
    if (parentWidget() && parentWidget()->isVisible()) {
        show();
        hide();
    }
#endif
}

void KeepFromScreenReaders(QWidget* widget) { widget->setProperty(kKeptFromReaders, true); }

void MakeGroup(QWidget* widget) {
    widget->setProperty(kGroup, true);
    ReadAfresh(widget, QAccessible::Grouping);
}

void MakeParagraph(QWidget* widget) {
    widget->setProperty(kParagraph, true);
    ReadAfresh(widget, QAccessible::Paragraph);
}

void ReportShown(QWidget* widget, bool shown) {
    // The toolkit reports "showing" only; "visible" is sent here beside it.
    if (!QAccessible::isActive()) return;
    QDBusConnection bus = AccessibilityBus();
    if (!bus.isConnected()) return;
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    if (!access) return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(access));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    const QDBusArgument self = ObjectReference(bus, path);
    signal << QStringLiteral("visible") << (shown ? 1 : 0) << 0
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(self)))
           << QVariant::fromValue(ObjectReference(bus, QStringLiteral("/org/a11y/atspi/accessible/root")));
    bus.send(signal);
}

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(GameWidgetAccess);
}

}  // namespace reelwit
