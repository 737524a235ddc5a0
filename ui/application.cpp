#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <memory>

#include "platform/app_paths.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/screen_lock.h"
#include "platform/settings.h"
#include "platform/translation.h"
#include "platform/version.h"
#include "platform/window_registry.h"
#include "platform/window_roles.h"
#include "ui/about_box.h"
#include "ui/game_window.h"
#include "ui/history_window.h"
#include "ui/info_window.h"
#include "ui/main_window.h"
#include "ui/my_plays_window.h"
#include "ui/title_screen.h"

namespace quorvane::ui {

using platform::DataFolder;
using platform::InstallFontSubstitutions;
using platform::InstallStartLanguage;
using platform::InstallWindowRoles;
using platform::kMainWindowName;
using platform::PauseWithEvents;
using platform::ProgramSettings;
using platform::ScreenLock;
using platform::WindowRegistry;

void RegisterProgramWindows(const ProgramSettings& settings) {
    WindowRegistry& registry = WindowRegistry::Instance();
    registry.Register(kMainWindowName,
                      [] { return new MainWindow(ScreenLock::ForThisPlatform()); });
    registry.Register(kAboutBoxName, [&registry, authorLine = settings.authorLine] {
        return new AboutBox(authorLine, registry.Find(kMainWindowName));
    });
    RegisterGameWindows();
    RegisterInfoWindows(settings);
    RegisterHistoryWindow();
    RegisterMyPlaysWindow();
}

MainWindow* RunStartSequence(const ProgramSettings& settings,
                             std::chrono::milliseconds titlePause) {
    DataFolder();  // fixed from here on for the life of the process

    WindowRegistry& registry = WindowRegistry::Instance();
    {
        auto title = std::make_unique<TitleScreen>(settings.authorLine);
        // The main window is built behind the title screen once that is on screen, so the
        // player sees the title as early as possible.
        QObject::connect(
            title.get(), &TitleScreen::firstPainted, title.get(),
            [&registry] {
                // Read only now: reading it makes Qt load its image format plugins, which the
                // title screen does not need.
                QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvane.png")));
                registry.Ensure(kMainWindowName);
            },
            Qt::QueuedConnection);
        title->show();
        PauseWithEvents(titlePause);
    }  // the title screen is destroyed, never hidden
    return static_cast<MainWindow*>(registry.Show(kMainWindowName));
}

int RunProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(platform::kProgramVersion));
    InstallFontSubstitutions();
    InstallWindowRoles();
    const ProgramSettings settings = ProgramSettings::Load();
    InstallStartLanguage();
    RegisterProgramWindows(settings);
    RunStartSequence(settings, kTitlePause);
    ScheduleUpdateAfterStart();
    return app.exec();
}

}  // namespace quorvane::ui
