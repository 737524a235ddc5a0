#include "ui/save_play.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/draw_schedule.h"
#include "engine/prize_rules.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "store/play_store.h"
#include "ui/names_text.h"
#include "ui/play_library.h"
#include "ui/plays_texts.h"
#include "ui/texas_clock.h"

namespace quorvane::ui {

using store::SavedPlay;

using platform::MakeButton;
using platform::MessageBoxes;
using platform::MessageIcon;
using platform::ShownDateFormat;
using platform::ToQString;
using platform::Tr;
using platform::WithoutAccessKey;

namespace {

PlayDetailsAsker& CurrentAsker() {
    static PlayDetailsAsker asker;
    return asker;
}

std::optional<PlayDetails> AskWithDialog(QWidget* parent, GameKind kind) {
    SavePlayDialog dialog(kind, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Details();
}

}  // namespace

SavePlayDialog::SavePlayDialog(GameKind kind, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSavePlay"));
    setWindowTitle(Tr(texts::kSavePlayTitle));
    setModal(true);

    auto* intro = new QLabel(Tr(texts::kSavePlayIntro).arg(ToQString(Game(kind).gameName)), this);
    intro->setObjectName(QStringLiteral("lblSavePlayIntro"));
    intro->setWordWrap(true);

    note_ = new QLineEdit(this);
    note_->setObjectName(QStringLiteral("PlayNote"));
    note_->setMaxLength(kNoteLength);
    note_->setAccessibleName(WithoutAccessKey(Tr(texts::kSavePlayNote)));
    auto* noteLabel = new QLabel(Tr(texts::kSavePlayNote), this);
    noteLabel->setBuddy(note_);

    forDraw_ = new QCheckBox(Tr(texts::kSavePlayForDraw), this);
    forDraw_->setObjectName(QStringLiteral("ForDraw"));
    forDraw_->setAccessibleName(WithoutAccessKey(forDraw_->text()));
    drawDate_ = new QDateEdit(QDate::currentDate(), this);
    drawDate_->setObjectName(QStringLiteral("DrawDate"));
    drawDate_->setAccessibleName(WithoutAccessKey(forDraw_->text()));
    drawDate_->setDisplayFormat(ShownDateFormat());
    drawDate_->setCalendarPopup(true);
    drawDate_->setEnabled(false);
    connect(forDraw_, &QCheckBox::toggled, drawDate_, &QWidget::setEnabled);

    auto* form = new QFormLayout;
    form->addRow(noteLabel, note_);
    form->addRow(forDraw_, drawDate_);

    // The draw the ticket is for starts at the game's next draw, in Texas time.
    const std::optional<ScheduledDraw> next = NextDraw(kind, TexasNow());
    if (next) {
        drawDate_->setDate(QDateOf(next->date));
    }
    const auto addRow = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(Tr(caption), this);
        label->setBuddy(field);
        field->setAccessibleName(WithoutAccessKey(label->text()));
        field->setEnabled(false);
        connect(forDraw_, &QCheckBox::toggled, field, &QWidget::setEnabled);
        form->addRow(label, field);
    };
    if (ResultsLayoutOf(kind).drawnSeveralTimesADay) {
        drawTime_ = new QComboBox(this);
        drawTime_->setObjectName(QStringLiteral("DrawTime"));
        for (DrawTime time : kDrawTimesOfDay) {
            // The stored name is the item's data; the shown text may be translated.
            drawTime_->addItem(DrawTimeText(time), ToQString(DrawTimeName(time)));
        }
        if (next && next->time != DrawTime::Once) {
            drawTime_->setCurrentIndex(drawTime_->findData(ToQString(DrawTimeName(next->time))));
        }
        addRow(texts::kSavePlayDrawTime, drawTime_);
    }
    const std::span<const int> multipliers = PrizeRulesOf(kind).multipliers;
    if (!multipliers.empty()) {
        multiplier_ = new QComboBox(this);
        multiplier_->setObjectName(QStringLiteral("TicketMultiplier"));
        multiplier_->addItem(Tr(texts::kSavePlayNoMultiplier));
        for (int multiplier : multipliers) {
            multiplier_->addItem(Tr(texts::kSavePlayMultiplierItem).arg(multiplier), multiplier);
        }
        addRow(texts::kSavePlayMultiplier, multiplier_);
    }
    drawCount_ = new QSpinBox(this);
    drawCount_->setObjectName(QStringLiteral("DrawCount"));
    drawCount_->setRange(1, MaxTicketDraws(kind));
    addRow(texts::kSavePlayDrawCount, drawCount_);

    QPushButton* save = MakeButton(this, "SavePlayOk", Tr(texts::kSavePlayOk));
    save->setDefault(true);
    QPushButton* cancel = MakeButton(this, "SavePlayCancel", Tr(texts::kSavePlayCancel));
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

PlayDetails SavePlayDialog::Details() const {
    PlayDetails details;
    details.note = note_->text().trimmed();
    if (forDraw_->isChecked()) {
        details.drawDate = drawDate_->date();
        details.drawTime = drawTime_ ? drawTime_->currentData().toString() : QString();
        if (multiplier_ && multiplier_->currentData().isValid()) {
            details.multiplier = multiplier_->currentData().toInt();
        }
        details.drawCount = drawCount_->value();
    }
    return details;
}

void SetPlayDetailsAsker(PlayDetailsAsker asker) {
    CurrentAsker() = std::move(asker);
}

std::optional<std::int64_t> SavePlay(QWidget* parent, GameKind kind, const PickSlots& picks,
                                     const BetList& bets, const std::string& extraBall) {
    const PlayDetailsAsker& asker = CurrentAsker();
    const std::optional<PlayDetails> details =
        asker ? asker(parent, kind) : AskWithDialog(parent, kind);
    if (!details) {
        return std::nullopt;
    }
    SavedPlay play;
    play.game = kind;
    const QDateTime now = QDateTime::currentDateTime();
    play.savedAt = now.addMSecs(-now.time().msec());  // kept to the second
    play.note = details->note;
    play.drawDate = details->drawDate;
    play.drawTime = details->drawTime;
    play.multiplier = details->multiplier;
    play.drawCount = details->drawCount;
    play.picks = picks;
    play.bets = bets;
    play.extraBall = Game(kind).extraBall ? extraBall : std::string();

    const QString game = ToQString(Game(kind).gameName);
    QString problem;
    const std::optional<std::int64_t> id = PlayLibrary::Program().Add(play, problem);
    if (!id) {
        MessageBoxes::Show(Tr(texts::kPlayNotSaved).arg(game, problem), MessageIcon::Exclamation);
        return std::nullopt;
    }
    MessageBoxes::Show(Tr(texts::kPlaySaved).arg(game), MessageIcon::Information);
    return id;
}

}  // namespace quorvane::ui
