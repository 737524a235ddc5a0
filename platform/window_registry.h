#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace quorvane::platform {

// The program's windows by name. A window is created by its factory (which runs its creation
// steps) on its first showing; later showings make the same window visible with its contents
// unchanged and bring it to the front. Hiding keeps everything.
class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    static WindowRegistry& Instance();

    void Register(const QString& name, Factory factory);
    bool IsRegistered(const QString& name) const;

    // Creates the window on first use, shows it, raises and activates it.
    QWidget* Show(const QString& name);
    void Hide(const QString& name);
    // The window if it exists (nullptr before its first showing).
    QWidget* Find(const QString& name) const;
    // Creates the window without showing it.
    QWidget* Ensure(const QString& name);

    // Forgets every window and factory (tests); the windows themselves are deleted.
    void Clear();

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> windows_;
};

// The main window's registered name, where every other window returns to.
inline const QString kMainWindowName = QStringLiteral("frmMain");

// Hides `window` and shows the main window.
void ReturnToMainWindow(QWidget* window);

}  // namespace quorvane::platform
