#include "ui/play_viewer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/translation.h"
#include "ui/bet_tools.h"
#include "ui/game_presentation.h"
#include "ui/names_text.h"
#include "ui/play_names.h"
#include "ui/plays_texts.h"

namespace quorvane::ui {

using store::SavedPlay;

using platform::ApplyWindowBackground;
using platform::ClassicFont;
using platform::kRed;
using platform::MakeButton;
using platform::MakePicture;
using platform::ShownDate;
using platform::StyleHeading;
using platform::ToQString;
using platform::Tr;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 620;
constexpr int kLogoHeight = 56;

// A value beside its caption; a screen reader reads both.
QLabel* AddField(QFormLayout* form, QWidget* parent, const char* name, const QString& caption,
                 const QString& value) {
    const QString shown = value.isEmpty() ? Tr(texts::kViewerNotGiven) : value;
    auto* label = new QLabel(shown, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(caption + QLatin1Char(' ') + shown);  // "Note: Office pool"
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, label);
    return label;
}

QString PicksText(const PickSlots& picks) {
    QStringList shown;
    for (const std::string& pick : picks) {
        const QString text = QString::fromStdString(pick).trimmed();
        if (!text.isEmpty()) {
            shown << text;
        }
    }
    return shown.join(QStringLiteral(", "));
}

}  // namespace

PlayViewer::PlayViewer(SavedPlay play, QWidget* parent) : QWidget(parent), play_(std::move(play)) {
    setObjectName(QStringLiteral("frmPlayViewer"));
    setWindowTitle(Tr(texts::kViewerTitle).arg(PlayName(play_)));
    setWindowIcon(QIcon(QStringLiteral(":/quorvane.png")));
    ApplyWindowBackground(this);
    BuildControls();
    resize(kWidth, kHeight);
}

void PlayViewer::BuildControls() {
    const GameSpec& game = Game(play_.game);
    const QString gameName = ToQString(game.gameName);

    QLabel* logo = MakePicture(this, "Picture1", LogoResource(play_.game));
    logo->setAccessibleName(gameName);
    logo->setScaledContents(false);
    logo->setPixmap(logo->pixmap().scaledToHeight(kLogoHeight, Qt::SmoothTransformation));
    auto* heading = new QLabel(gameName, this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    StyleHeading(heading, ClassicFont(18), kRed);
    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addWidget(heading, 1);

    auto* form = new QFormLayout;
    AddField(form, this, "lblSaved", Tr(texts::kViewerSaved), SavedAtText(play_.savedAt));
    AddField(form, this, "lblDrawDate", Tr(texts::kViewerDrawDate),
             play_.drawDate ? ShownDate(*play_.drawDate) : QString());
    AddField(form, this, "lblNote", Tr(texts::kViewerNote), play_.note);
    AddField(form, this, "lblPicks", Tr(texts::kViewerPicks), PicksText(play_.picks));
    if (game.extraBall) {
        const QString caption = ToQString(game.extraBall->ballName) + QLatin1Char(':');
        QLabel* ball = AddField(form, this, "lblExtraBall", caption,
                                QString::fromStdString(play_.extraBall).trimmed());
        QPalette palette = ball->palette();
        palette.setColor(QPalette::WindowText, kRed);
        ball->setPalette(palette);
    }

    auto* betsCaption = new QLabel(Tr(texts::kViewerBets), this);
    auto* bets = new QTableWidget(static_cast<int>(play_.bets.size()), 2, this);
    bets->setObjectName(QStringLiteral("PlayBets"));
    bets->setAccessibleName(Tr(texts::kViewerBets));
    betsCaption->setBuddy(bets);
    bets->setHorizontalHeaderLabels({Tr(texts::kColumnBet), Tr(texts::kColumnBetText)});
    bets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bets->setSelectionBehavior(QAbstractItemView::SelectRows);
    bets->setTabKeyNavigation(false);
    bets->verticalHeader()->hide();
    bets->horizontalHeader()->setStretchLastSection(true);
    bets->setFont(ClassicFont(11));
    for (int row = 0; row < bets->rowCount(); ++row) {
        auto* number = new QTableWidgetItem(BetCaptionText(row + 1));
        // A two-line bet shows on two lines, as in the game window.
        auto* text =
            new QTableWidgetItem(QString::fromStdString(play_.bets[static_cast<std::size_t>(row)])
                                     .replace(QLatin1String("\r\n"), QLatin1String("\n")));
        for (QTableWidgetItem* item : {number, text}) {
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
        bets->setItem(row, 0, number);
        bets->setItem(row, 1, text);
    }
    bets->resizeColumnToContents(0);
    bets->resizeRowsToContents();

    auto* tools = new BetTools(BetToolsHost::SavedPlay, this, play_.game,
                               [shown = ToolsPlayOf(play_)] { return shown; });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : tools->MakeStrip(this)) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    QPushButton* close = MakeButton(this, "CloseViewer", Tr(texts::kCloseWindow));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addWidget(betsCaption);
    layout->addWidget(bets, 1);
    layout->addLayout(buttons);
}

}  // namespace quorvane::ui
