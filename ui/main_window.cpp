#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <tuple>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/process.h"
#include "platform/screen_lock.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "ui/about_box.h"
#include "ui/game_presentation.h"
#include "ui/history_texts.h"
#include "ui/history_window.h"
#include "ui/my_plays_window.h"
#include "ui/plays_texts.h"
#include "ui/texts.h"
#include "ui/wheel_designer_window.h"
#include "update/update_check.h"

namespace quorvane::ui {

using platform::ApplyWindowBackground;
using platform::ClassicFont;
using platform::CurrentLanguage;
using platform::kDarkRed;
using platform::kMainWindowName;
using platform::Language;
using platform::MakeButton;
using platform::MakePicture;
using platform::ProcessControl;
using platform::Px;
using platform::PxRect;
using platform::ScreenLock;
using platform::SetLanguage;
using platform::StoreLanguage;
using platform::StyleHeading;
using platform::ToQString;
using platform::Tr;
using platform::WindowRegistry;

namespace {

const QString kHelpWindowName = QStringLiteral("frmHelp");

constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 735;
constexpr int kGameButtonTop = 1080;
constexpr int kGameButtonLeft = 360;
constexpr int kGameButtonStep = 1680;

QAction* AddEntry(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<ScreenLock> screenLock, QWidget* parent)
    : QMainWindow(parent), screenLock_(std::move(screenLock)) {
    setObjectName(kMainWindowName);
    setWindowTitle(texts::kProductName);
    setFont(ClassicFont(8.25));
    BuildControls();
    BuildMenus();
    // The client area below the menu bar is 21960 x 10140 twips.
    resize(Px(21960), Px(10140) + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("frmMainClient");
    ApplyWindowBackground(client);
    setCentralWidget(client);

    auto* title = new QLabel(texts::kProductName, client);
    title->setObjectName("lblTitle");
    StyleHeading(title, ClassicFont(24), kDarkRed);
    title->setGeometry(PxRect(4200, 360, 12615, 1215));

    auto* frame = new QFrame(client);
    frame->setObjectName("Frame1");
    frame->setAccessibleName(Tr(texts::kSelectGameCaption));
    frame->setGeometry(PxRect(3960, 960, 14535, 3615));

    int x = kGameButtonLeft;
    for (const GamePresentation& row : GamePresentations()) {
        QPushButton* button = MakeButton(frame, row.buttonName, ToQString(row.buttonCaption));
        button->setGeometry(PxRect(x, kGameButtonTop, kButtonWidth, kButtonHeight));
        connect(button, &QPushButton::clicked, this, [this, kind = row.kind] { OpenGame(kind); });
        x += kGameButtonStep;
    }
    QPushButton* exit = MakeButton(frame, "Exit", Tr(texts::kExitCaption));
    exit->setGeometry(PxRect(6360, 2280, kButtonWidth, kButtonHeight));
    connect(exit, &QPushButton::clicked, this, [] { ProcessControl::EndNow(); });

    for (const GamePresentation& row : GamePresentations()) {
        auto* label = MakePicture(client, row.mainPictureName, LogoResource(row.kind));
        label->setGeometry(PxRect(row.mainPictureAt.x, row.mainPictureAt.y,
                                  row.mainPictureSize.width, row.mainPictureSize.height));
        label->setAccessibleName(ToQString(Game(row.kind).gameName));
    }
}

void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MenuBar");

    QMenu* file = bar->addMenu(Tr(texts::kMenuFile));
    file->setObjectName("MnuFile");
    connect(AddEntry(file, "mnuExit", Tr(texts::kExitCaption)), &QAction::triggered, this,
            [] { ProcessControl::EndNow(); });

    QMenu* select = bar->addMenu(Tr(texts::kMenuSelectGame));
    select->setObjectName("mnuSelect");
    QMenu* howToPlay = bar->addMenu(Tr(texts::kMenuHowToPlay));
    howToPlay->setObjectName("mnuActions");
    howToPlay->setProperty("menuIndex", 1);
    for (const GamePresentation& row : GamePresentations()) {
        connect(AddEntry(select, row.selectMenuName, ToQString(row.selectMenuCaption)),
                &QAction::triggered, this, [this, kind = row.kind] { OpenGame(kind); });
        connect(AddEntry(howToPlay, row.howToPlayMenuName, ToQString(row.howToPlayMenuCaption)),
                &QAction::triggered, this, [window = QString(row.howToPlayWindowName)] {
                    WindowRegistry::Instance().Show(window);
                });
    }

    QMenu* actions = bar->addMenu(Tr(texts::kMenuActions));
    actions->setObjectName("mnuActions");
    actions->setProperty("menuIndex", 2);
    connect(AddEntry(actions, "mnuLookForNewVersion", Tr(texts::kMenuLookForNewVersion)),
            &QAction::triggered, this, [] { update::CheckForNewVersion(); });
    connect(AddEntry(actions, "mnuLockScreen", Tr(texts::kMenuLockScreen)), &QAction::triggered,
            this, [this] { screenLock_->Lock(); });
    connect(AddEntry(actions, "mnuDrawHistory", Tr(history_texts::kMenuDrawHistory)),
            &QAction::triggered, this, [] { WindowRegistry::Instance().Show(kHistoryWindowName); });
    connect(AddEntry(actions, "mnuMyPlays", Tr(texts::kMenuMyPlays)), &QAction::triggered, this,
            [] { WindowRegistry::Instance().Show(kMyPlaysWindowName); });
    connect(AddEntry(actions, "mnuWheelDesigner", Tr(texts::kMenuWheelDesigner)),
            &QAction::triggered, this, [] { ShowWheelDesigner(); });
    connect(AddEntry(actions, "mnuGetLatestResults", Tr(history_texts::kGetLatestMenu)),
            &QAction::triggered, this, [] { GetLatestResultsOfEveryGame(); });

    // The language entries stay last in the Actions menu.
    QMenu* language = actions->addMenu(Tr(texts::kMenuLanguage));
    language->setObjectName("mnuLanguage");
    language->menuAction()->setObjectName("mnuLanguage");
    auto* languages = new QActionGroup(language);
    for (const auto& [name, caption, choice] :
         {std::tuple{"mnuLanguageEnglish", texts::kLanguageEnglish, Language::English},
          std::tuple{"mnuLanguageSpanish", texts::kLanguageSpanish, Language::Spanish}}) {
        QAction* entry = AddEntry(language, name, QString::fromUtf8(caption));
        entry->setCheckable(true);
        entry->setChecked(CurrentLanguage() == choice);
        languages->addAction(entry);
        // A copy: clang 14 cannot capture a structured binding.
        connect(entry, &QAction::triggered, this, [chosen = choice] {
            StoreLanguage(chosen);
            SetLanguage(chosen);
        });
    }

    QAction* about = bar->addAction(Tr(texts::kMenuAbout));
    about->setObjectName("mnuAbout");
    connect(about, &QAction::triggered, this,
            [] { WindowRegistry::Instance().Show(kAboutBoxName); });

    QAction* help = bar->addAction(Tr(texts::kMenuHelp));
    help->setObjectName("mnuHelp");
    connect(help, &QAction::triggered, this, [this] {
        hide();
        WindowRegistry::Instance().Show(kHelpWindowName);
    });
}

void MainWindow::OpenGame(GameKind kind) {
    hide();
    WindowRegistry::Instance().Show(ToQString(PresentationOf(kind).gameWindowName));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    ProcessControl::EndNow();
}

}  // namespace quorvane::ui
