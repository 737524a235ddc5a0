#include "platform/window_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>

namespace quorvane::platform {

namespace {

// The first toolkit class a widget's class derives from: the program's own classes live in the
// quorvane namespace, so they are skipped.
const char* ToolkitBaseClass(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    while (meta != nullptr && QByteArrayView(meta->className()).startsWith("quorvane::")) {
        meta = meta->superClass();
    }
    return meta != nullptr ? meta->className() : "";
}

QAccessibleInterface* WindowRoleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Asked once per class up the hierarchy; answering for the most derived class only keeps
    // the toolkit's own interfaces for everything else.
    if (widget == nullptr || !widget->isWindow() ||
        className != QLatin1String(object->metaObject()->className()) ||
        QByteArrayView(ToolkitBaseClass(object)) != "QWidget") {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void InstallWindowRoles() {
    QAccessible::installFactory(WindowRoleFactory);
}

}  // namespace quorvane::platform
