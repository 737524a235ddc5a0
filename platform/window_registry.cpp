/*
 * Holds at most one window per name. Ensure and Show build a window from its registered factory
 * only when no live window is stored. Windows are held through QPointer, so a deleted window is
 * built again on its next showing.
 */
#include "platform/window_registry.h"

namespace quorvane::platform {

WindowRegistry& WindowRegistry::Instance() {
    static WindowRegistry instance;
    return instance;
}

void WindowRegistry::Register(const QString& name, Factory factory) {
    // Registering a name again replaces its factory; a window already built from the old one is
    // kept.
    factories_.insert(name, std::move(factory));
}

bool WindowRegistry::IsRegistered(const QString& name) const {
    return factories_.contains(name);
}

QWidget* WindowRegistry::Find(const QString& name) const {
    return windows_.value(name).data();
}

QWidget* WindowRegistry::Ensure(const QString& name) {
    if (QWidget* existing = Find(name)) {
        return existing;
    }
    auto factory = factories_.value(name);
    // An unknown name gives nullptr. A factory that returns nullptr stores nothing, so it runs
    // again on the next call.
    if (!factory) {
        return nullptr;
    }
    QWidget* window = factory();
    if (window) {
        if (window->objectName().isEmpty()) {
            window->setObjectName(name);
        }
        windows_.insert(name, window);
    }
    return window;
}

QWidget* WindowRegistry::Show(const QString& name) {
    QWidget* window = Ensure(name);
    if (!window) {
        return nullptr;
    }
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WindowRegistry::Hide(const QString& name) {
    if (QWidget* window = Find(name)) {
        window->hide();
    }
}

void WindowRegistry::Clear() {
    for (auto& window : windows_) {
        delete window.data();
    }
    windows_.clear();
    factories_.clear();
}

void ReturnToMainWindow(QWidget* window) {
    if (window) {
        window->hide();
    }
    WindowRegistry::Instance().Show(kMainWindowName);
}

}  // namespace quorvane::platform
