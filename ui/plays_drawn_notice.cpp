#include "ui/plays_drawn_notice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "platform/translation.h"
#include "platform/window_registry.h"
#include "ui/my_plays_window.h"
#include "ui/play_library.h"
#include "ui/play_results.h"
#include "ui/plays_texts.h"
#include "ui/texas_clock.h"

namespace quorvane::ui {

using store::PlaySummary;
using store::SavedPlay;

using platform::MakeButton;
using platform::ToQString;
using platform::Tr;
using platform::WindowRegistry;

namespace {

std::string DrawKey(const TicketDraw& draw) {
    return IsoDate(draw.date) + ' ' + std::string(DrawTimeName(draw.time));
}

// Calls `each` with every saved play of `games` and its outcome now.
template <typename Each>
void ForEachPlay(PlayLibrary& library, const std::set<GameKind>& games, Each each) {
    QString problem;
    const auto plays = library.List(problem);
    if (!plays) {
        return;
    }
    const TexasTime now = TexasNow();
    for (const PlaySummary& summary : *plays) {
        if (!games.contains(summary.game) || !summary.drawDate) {
            continue;
        }
        const auto play = library.Find(summary.id, problem);
        if (play) {
            each(*play, WorkOutPlay(library, *play, now));
        }
    }
}

}  // namespace

PlaysDrawnNotice::PlaysDrawnNotice(const QStringList& lines, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPlaysDrawn"));
    setWindowTitle(Tr(texts::kDrawnNoticeTitle));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* intro = new QLabel(Tr(texts::kDrawnNoticeIntro), this);
    intro->setObjectName(QStringLiteral("lblDrawnIntro"));
    intro->setWordWrap(true);
    text_ = new QLabel(lines.join(QLatin1Char('\n')), this);
    text_->setObjectName(QStringLiteral("lblDrawnPlays"));
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFocusPolicy(Qt::StrongFocus);
    // A label that shows information is read as what it shows.
    text_->setAccessibleName(text_->text());
    const QString whole = intro->text() + QLatin1Char('\n') + text_->text();
    setAccessibleName(windowTitle());
    setAccessibleDescription(whole);

    QPushButton* open = MakeButton(this, "OpenMyPlays", Tr(texts::kDrawnNoticeOpen));
    open->setDefault(true);
    open->setAccessibleDescription(whole);
    QPushButton* close = MakeButton(this, "CloseDrawnNotice", Tr(texts::kDrawnNoticeClose));
    connect(open, &QPushButton::clicked, this, [this] {
        WindowRegistry::Instance().Show(kMyPlaysWindowName);
        this->close();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    open->setFocus();
}

QString PlaysDrawnNotice::Text() const {
    return text_->text();
}

PlaysDrawnNotifier::PlaysDrawnNotifier(PlayLibrary& library) : library_(library) {}

PlaysDrawnNotifier& PlaysDrawnNotifier::Program() {
    static PlaysDrawnNotifier notifier(PlayLibrary::Program());
    return notifier;
}

DrawnPlaysSnapshot PlaysDrawnNotifier::BeforeImport(std::span<const GameKind> games) {
    DrawnPlaysSnapshot snapshot;
    snapshot.games.insert(games.begin(), games.end());
    ForEachPlay(library_, snapshot.games, [&](const SavedPlay& play, const PlayOutcome& outcome) {
        for (const TicketDraw& draw : outcome.draws) {
            if (draw.state == TicketDrawState::Checked) {
                snapshot.drawn.emplace(play.id, DrawKey(draw));
            }
        }
    });
    return snapshot;
}

QStringList PlaysDrawnNotifier::AfterImport(const DrawnPlaysSnapshot& before, QWidget* parent) {
    QStringList lines;
    ForEachPlay(library_, before.games, [&](const SavedPlay& play, const PlayOutcome& outcome) {
        for (const TicketDraw& draw : outcome.draws) {
            if (draw.state == TicketDrawState::Checked && draw.check.Checked() &&
                !before.drawn.contains({play.id, DrawKey(draw)})) {
                lines << Tr(texts::kDrawnLine)
                             .arg(ToQString(Game(play.game).gameName),
                                  DrawText(draw.date, draw.time), DrawResultText(draw));
            }
        }
    });
    emit historyChanged();
    if (!lines.isEmpty()) {
        delete notice_.data();
        notice_ = new PlaysDrawnNotice(lines, parent);
        notice_->show();
    }
    return lines;
}

}  // namespace quorvane::ui
