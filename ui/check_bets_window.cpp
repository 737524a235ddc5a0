#include "ui/check_bets_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/draw_reading.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "ui/bet_tools_texts.h"
#include "ui/check_text.h"
#include "ui/game_presentation.h"
#include "ui/names_text.h"
#include "ui/refusal_text.h"

namespace quorvane::ui {

using platform::MakeButton;
using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ToQString;
using platform::Tr;
using platform::WithoutAccessKey;

namespace {

enum Column { kBetCol, kNumbersCol, kResultCol, kMultiplierCol };

QString Joined(const std::vector<int>& numbers) {
    QStringList parts;
    for (const int n : numbers) {
        parts << QString::number(n);
    }
    return parts.join(QLatin1Char('-'));
}

QString DrawText(const GameSpec& game, const Draw& draw) {
    QString text = Joined(draw.numbers);
    if (game.extraBall && draw.extraBall) {
        text +=
            QStringLiteral(", %1 %2").arg(ToQString(game.extraBall->ballName)).arg(*draw.extraBall);
    }
    return text;
}

QTableWidgetItem* Cell(const QString& text, bool editable = false) {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) {
        flags |= Qt::ItemIsEditable;
    }
    item->setFlags(flags);
    return item;
}

QLabel* BuddyLabel(QWidget* parent, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(WithoutAccessKey(caption));
    return label;
}

}  // namespace

CheckBetsWindow::CheckBetsWindow(GameKind kind, PlaySource source, QWidget* parent)
    : QWidget(parent, Qt::Window), game_(Game(kind)), source_(std::move(source)) {
    setObjectName(QStringLiteral("frmCheckBets"));
    resize(900, 640);
    BuildDrawEntry();
    SetComposedTexts();
}

void CheckBetsWindow::SetComposedTexts() {
    setWindowTitle(Tr(texts::kCheckWindowTitle).arg(ToQString(game_.gameName)));
    for (std::size_t i = 0; i < numberLabels_.size(); ++i) {
        const QString caption = Tr(texts::kDrawnNumberCaption).arg(i + 1);
        numberLabels_[i]->setText(caption);
        numberBoxes_[i]->setAccessibleName(WithoutAccessKey(caption));
    }
}

void CheckBetsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetComposedTexts();
        if (result_ && draw_) {
            ShowResult(source_());
        }
    }
}

void CheckBetsWindow::BuildDrawEntry() {
    auto* outer = new QVBoxLayout(this);
    auto* intro = new QLabel(Tr(texts::kCheckIntro), this);
    intro->setObjectName(QStringLiteral("lblCheckIntro"));
    intro->setWordWrap(true);
    outer->addWidget(intro);

    auto* grid = new QGridLayout;
    const auto addBox = [this, grid](const QString& name, const QString& caption, int column) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setMaxLength(8);
        QLabel* label = BuddyLabel(this, caption, box);
        label->setObjectName(QStringLiteral("lbl") + name.mid(3));
        grid->addWidget(label, 0, column);
        grid->addWidget(box, 1, column);
        connect(box, &QLineEdit::returnPressed, this, &CheckBetsWindow::Check);
        return std::pair{box, label};
    };
    for (int k = 1; k <= game_.numbersPerBet; ++k) {
        const auto [box, label] = addBox(QStringLiteral("txtDrawn%1").arg(k),
                                         Tr(texts::kDrawnNumberCaption).arg(k), k - 1);
        numberBoxes_.push_back(box);
        numberLabels_.push_back(label);
    }
    if (game_.extraBall) {
        extraBox_ = addBox(QStringLiteral("txtDrawnExtra"), ToQString(game_.extraBall->ballName),
                           game_.numbersPerBet)
                        .first;
        QPalette palette = extraBox_->palette();
        palette.setColor(QPalette::Text, Qt::red);
        extraBox_->setPalette(palette);
    }
    outer->addLayout(grid);

    auto* pasteRow = new QHBoxLayout;
    line_ = new QLineEdit(this);
    line_->setObjectName(QStringLiteral("txtDrawLine"));
    QLabel* lineLabel = BuddyLabel(this, Tr(texts::kDrawLineCaption), line_);
    lineLabel->setObjectName(QStringLiteral("lblDrawLine"));
    connect(line_, &QLineEdit::returnPressed, this, &CheckBetsWindow::Check);
    pasteRow->addWidget(lineLabel);
    pasteRow->addWidget(line_, 1);
    outer->addLayout(pasteRow);

    auto* buttons = new QHBoxLayout;
    QPushButton* check = MakeButton(this, "CheckDraw", Tr(texts::kCheckCaption));
    QPushButton* clear = MakeButton(this, "ClearCheck", Tr(texts::kClearCheckCaption));
    QPushButton* close = MakeButton(this, "CloseCheck", Tr(texts::kCloseCheckCaption));
    connect(check, &QPushButton::clicked, this, &CheckBetsWindow::Check);
    connect(clear, &QPushButton::clicked, this, &CheckBetsWindow::Clear);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(check);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(close);
    outer->addLayout(buttons);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblCheckStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    outer->addWidget(status_);

    const bool multipliers = !PrizeRulesOf(game_.kind).multipliers.empty();
    results_ = new QTableWidget(0, multipliers ? 4 : 3, this);
    results_->setObjectName(QStringLiteral("tblCheckResults"));
    QStringList headers{Tr(texts::kBetColumn), Tr(texts::kNumbersColumn), Tr(texts::kResultColumn)};
    if (multipliers) {
        headers << Tr(texts::kMultiplierColumn);
    }
    results_->setHorizontalHeaderLabels(headers);
    results_->verticalHeader()->hide();
    results_->setTabKeyNavigation(false);
    results_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    results_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    results_->horizontalHeader()->setSectionResizeMode(kResultCol, QHeaderView::Stretch);
    connect(results_, &QTableWidget::itemChanged, this, &CheckBetsWindow::MultiplierEdited);
    auto* resultsLabel = BuddyLabel(this, Tr(texts::kResultsCaption), results_);
    resultsLabel->setObjectName(QStringLiteral("lblCheckResults"));
    outer->addWidget(resultsLabel);
    outer->addWidget(results_, 3);

    totals_ = new QListWidget(this);
    totals_->setObjectName(QStringLiteral("lstCheckTotals"));
    totals_->setWordWrap(true);
    auto* totalsLabel = BuddyLabel(this, Tr(texts::kTotalsCaption), totals_);
    totalsLabel->setObjectName(QStringLiteral("lblCheckTotals"));
    outer->addWidget(totalsLabel);
    outer->addWidget(totals_, 2);
}

void CheckBetsWindow::Tell(const QString& text) {
    status_->setText(text);
    MessageBoxes::Show(text, MessageIcon::Exclamation, MessageButtons::Ok, windowTitle());
}

void CheckBetsWindow::Check() {
    ReadDraw read;
    if (!line_->text().trimmed().isEmpty()) {
        read = ReadDrawLine(game_, line_->text().toStdString());
    } else {
        std::vector<std::string> numbers;
        for (const QLineEdit* box : numberBoxes_) {
            numbers.push_back(box->text().toStdString());
        }
        read = ReadDrawFields(game_, numbers,
                              extraBox_ ? extraBox_->text().toStdString() : std::string());
    }
    if (!read.Readable()) {
        Tell(Tr(texts::kDrawProblem).arg(RefusalText(read.problem)));
        return;
    }
    const std::optional<Draw> before = draw_;
    draw_ = read.draw;
    if (!RunCheck()) {
        draw_ = before;
    }
}

std::vector<std::optional<int>> CheckBetsWindow::Multipliers() const {
    std::vector<std::optional<int>> values;
    for (const auto& [bet, text] : multiplierTexts_) {
        const ReadNumber read = ReadMultiplierText(game_.kind, text.toStdString());
        if (bet >= 1 && read.value) {
            values.resize(std::max(values.size(), static_cast<std::size_t>(bet)));
            values[static_cast<std::size_t>(bet - 1)] = read.value;
        }
    }
    return values;
}

bool CheckBetsWindow::RunCheck() {
    const ShownPlay play = source_();
    const PreparedPlay prepared(game_.kind, play.bets, play.extraBall);
    if (prepared.Problem().Any()) {
        Tell(Tr(texts::kPlayProblem).arg(RefusalText(prepared.Problem())));
        return false;
    }
    const std::vector<std::optional<int>> multipliers = Multipliers();
    CheckResult result = CheckPlay(prepared, *draw_, multipliers);
    if (!result.Checked()) {
        Tell(Tr(texts::kDrawProblem).arg(RefusalText(result.problem)));
        return false;
    }
    result_ = std::move(result);
    ShowResult(play);
    emit resultShown(*result_);
    return true;
}

void CheckBetsWindow::ShowResult(const ShownPlay& play) {
    filling_ = true;
    results_->setRowCount(0);
    const bool multipliers = results_->columnCount() > kMultiplierCol;
    bool anyWon = false;
    for (const BetCheck& bet : result_->bets) {
        if (bet.Checked() && !bet.Won()) {
            continue;
        }
        anyWon = anyWon || bet.Won();
        const int row = results_->rowCount();
        results_->insertRow(row);
        const QString shown =
            bet.Checked()
                ? Joined(bet.numbers)
                : QString::fromStdString(play.bets.at(static_cast<std::size_t>(bet.bet - 1)))
                      .simplified();
        results_->setItem(row, kBetCol, Cell(BetCaptionText(bet.bet)));
        results_->setItem(row, kNumbersCol, Cell(shown));
        results_->setItem(row, kResultCol, Cell(BetCheckText(game_.kind, bet)));
        if (multipliers) {
            const auto typed = multiplierTexts_.find(bet.bet);
            QTableWidgetItem* cell =
                Cell(typed != multiplierTexts_.end() ? typed->second : QString(), bet.Won());
            cell->setData(Qt::UserRole, bet.bet);
            results_->setItem(row, kMultiplierCol, cell);
        }
    }
    results_->resizeRowsToContents();
    totals_->clear();
    totals_->addItems(SummaryText(*result_));
    QString status = Tr(texts::kCheckedAgainst).arg(DrawText(game_, *draw_));
    if (!anyWon) {
        status += QLatin1Char(' ') + Tr(texts::kNoWinners);
    }
    status_->setText(status);
    filling_ = false;
}

void CheckBetsWindow::MultiplierEdited(QTableWidgetItem* item) {
    if (filling_ || !item || item->column() != kMultiplierCol) {
        return;
    }
    const int bet = item->data(Qt::UserRole).toInt();
    multiplierTexts_[bet] = item->text();
    const ReadNumber read = ReadMultiplierText(game_.kind, item->text().toStdString());
    if (!read.Readable()) {
        Tell(Tr(texts::kMultiplierProblem).arg(bet).arg(RefusalText(read.problem)));
    }
    // The list is rebuilt by the check: not inside its own change signal.
    QTimer::singleShot(0, this, [this] {
        if (result_ && draw_) {
            RunCheck();
        }
    });
}

void CheckBetsWindow::Clear() {
    const bool had = result_.has_value();
    result_.reset();
    draw_.reset();
    filling_ = true;
    results_->setRowCount(0);
    filling_ = false;
    totals_->clear();
    status_->clear();
    if (had) {
        emit resultCleared();
    }
}

void CheckBetsWindow::BetsChanged() {
    if (!result_) {
        return;
    }
    Clear();
    status_->setText(Tr(texts::kBetsChanged));
}

}  // namespace quorvane::ui
