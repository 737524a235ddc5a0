#include "ui/my_plays_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "platform/window_registry.h"
#include "ui/bet_tools.h"
#include "ui/play_library.h"
#include "ui/play_names.h"
#include "ui/play_results.h"
#include "ui/play_viewer.h"
#include "ui/plays_drawn_notice.h"
#include "ui/plays_texts.h"
#include "ui/texas_clock.h"

namespace quorvane::ui {

using store::PlaySummary;
using store::SavedPlay;

using platform::ApplyWindowBackground;
using platform::ClassicFont;
using platform::kDarkRed;
using platform::MakeButton;
using platform::MessageAnswer;
using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ShownDate;
using platform::StyleHeading;
using platform::ToQString;
using platform::Tr;
using platform::WindowRegistry;

namespace {

enum Column { kGame, kSaved, kDrawDate, kBets, kNote, kResult, kColumnCount };

constexpr int kWidth = 1000;
constexpr int kHeight = 440;

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// "2026-12-16", "2026-12-16 Morning", "2026-12-16 (3 draws)" in English (the date as ShownDate
// writes it in the language shown); "" without a draw date.
QString DrawDateText(const PlaySummary& play) {
    if (!play.drawDate) {
        return {};
    }
    QString text = ShownDate(*play.drawDate);
    if (!play.drawTime.isEmpty()) {
        text = Tr(texts::kDrawName).arg(text, play.drawTime);
    }
    if (play.drawCount > 1) {
        text += Tr(texts::kDrawCountSuffix).arg(play.drawCount);
    }
    return text;
}

}  // namespace

void RegisterMyPlaysWindow() {
    WindowRegistry::Instance().Register(kMyPlaysWindowName,
                                        [] { return new MyPlaysWindow(PlayLibrary::Program()); });
}

MyPlaysWindow::MyPlaysWindow(PlayLibrary& library, QWidget* parent)
    : QWidget(parent), library_(library) {
    setObjectName(kMyPlaysWindowName);
    setWindowTitle(Tr(texts::kMyPlaysTitle));
    setWindowIcon(QIcon(QStringLiteral(":/quorvane.png")));
    ApplyWindowBackground(this);
    BuildControls();
    resize(kWidth, kHeight);
    connect(&library_, &PlayLibrary::changed, this, &MyPlaysWindow::Reload);
    // Results are worked out from the history: again whenever an import changes it.
    connect(&PlaysDrawnNotifier::Program(), &PlaysDrawnNotifier::historyChanged, this,
            &MyPlaysWindow::Reload);
    Reload();
}

MyPlaysWindow::~MyPlaysWindow() {
    for (const QPointer<PlayViewer>& viewer : std::as_const(viewers_)) {
        delete viewer.data();  // top-level windows of their own, gone with the list
    }
}

void MyPlaysWindow::BuildControls() {
    auto* heading = new QLabel(Tr(texts::kMyPlaysHeading), this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    StyleHeading(heading, ClassicFont(18), kDarkRed);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblPlaysStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_ = new QTableWidget(0, kColumnCount, this);
    table_->setObjectName(QStringLiteral("PlaysTable"));
    table_->setAccessibleName(Tr(texts::kPlaysTableName));
    table_->setHorizontalHeaderLabels({Tr(texts::kColumnGame), Tr(texts::kColumnSaved),
                                       Tr(texts::kColumnDrawDate), Tr(texts::kColumnBets),
                                       Tr(texts::kColumnNote), Tr(texts::kColumnResult)});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(kResult, QHeaderView::Stretch);
    status_->setBuddy(table_);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &MyPlaysWindow::UpdateButtons);
    connect(table_, &QTableWidget::itemActivated, this, [this] { OpenSelected(); });
    auto* deleteKey = new QShortcut(QKeySequence::Delete, table_);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &MyPlaysWindow::DeleteSelected);

    struct ButtonSpec {
        const char* name;
        const char* caption;
        void (MyPlaysWindow::*action)();
    };
    static constexpr std::array<ButtonSpec, 5> kPlayButtons{{
        {"OpenPlay", texts::kOpenPlay, &MyPlaysWindow::OpenSelected},
        {"CheckPlay", texts::kCheckPlay, &MyPlaysWindow::CheckSelected},
        {"BackTestPlay", texts::kBackTestPlay, &MyPlaysWindow::BackTestSelected},
        {"DeletePlay", texts::kDeletePlay, &MyPlaysWindow::DeleteSelected},
        {"ExportPlay", texts::kExportPlay, &MyPlaysWindow::ExportSelected},
    }};
    auto* buttons = new QHBoxLayout;
    for (const ButtonSpec& spec : kPlayButtons) {
        QPushButton* button = MakeButton(this, spec.name, Tr(spec.caption));
        connect(button, &QPushButton::clicked, this, spec.action);
        buttons->addWidget(button);
        playButtons_.push_back(button);
    }
    buttons->addStretch();
    QPushButton* close = MakeButton(this, "CloseMyPlays", Tr(texts::kCloseWindow));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(status_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
}

bool MyPlaysWindow::Reload() {
    const std::optional<std::int64_t> selected = SelectedPlay();
    QString problem;
    std::optional<std::vector<PlaySummary>> plays = library_.List(problem);
    problem_ = plays ? QString() : problem;
    plays_ = plays ? std::move(*plays) : std::vector<PlaySummary>{};
    Fill();
    if (selected) {
        SelectPlay(*selected);
    }
    UpdateButtons();
    return plays.has_value();
}

void MyPlaysWindow::Fill() {
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(plays_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const PlaySummary& play = plays_[static_cast<std::size_t>(row)];
        table_->setItem(row, kGame, Cell(ToQString(Game(play.game).gameName)));
        table_->setItem(row, kSaved, Cell(SavedAtText(play.savedAt)));
        table_->setItem(row, kDrawDate, Cell(DrawDateText(play)));
        QTableWidgetItem* bets = Cell(QString::number(play.betCount));
        bets->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, kBets, bets);
        table_->setItem(row, kNote, Cell(play.note));
        table_->setItem(row, kResult, Cell(ResultText(play)));
    }
    for (int column = kGame; column < kResult; ++column) {
        table_->resizeColumnToContents(column);
    }

    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText, problem_.isEmpty() ? Qt::black : kDarkRed);
    status_->setPalette(palette);
    if (!problem_.isEmpty()) {
        status_->setText(Tr(texts::kPlaysUnavailable).arg(problem_));
    } else if (plays_.empty()) {
        status_->setText(Tr(texts::kNoPlaysYet));
    } else if (plays_.size() == 1) {
        status_->setText(Tr(texts::kOnePlay));
    } else {
        status_->setText(Tr(texts::kPlaysCount).arg(plays_.size()));
    }
}

QString MyPlaysWindow::ResultText(const PlaySummary& summary) {
    if (!summary.drawDate) {
        return Tr(texts::kResultNoDrawDate);
    }
    QString problem;
    const std::optional<SavedPlay> play = library_.Find(summary.id, problem);
    if (!play) {
        return Tr(texts::kResultHistoryUnreadable).arg(problem);
    }
    return OutcomeText(WorkOutPlay(library_, *play, TexasNow()));
}

void MyPlaysWindow::UpdateButtons() {
    const bool selected = SelectedPlay().has_value();
    for (QPushButton* button : playButtons_) {
        button->setEnabled(selected);
    }
}

std::optional<std::size_t> MyPlaysWindow::SelectedRow() const {
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    if (items.isEmpty()) {
        return std::nullopt;
    }
    const auto row = static_cast<std::size_t>(items.front()->row());
    return row < plays_.size() ? std::optional<std::size_t>(row) : std::nullopt;
}

std::optional<std::int64_t> MyPlaysWindow::SelectedPlay() const {
    const std::optional<std::size_t> row = SelectedRow();
    return row ? std::optional<std::int64_t>(plays_[*row].id) : std::nullopt;
}

bool MyPlaysWindow::SelectPlay(std::int64_t id) {
    for (std::size_t row = 0; row < plays_.size(); ++row) {
        if (plays_[row].id == id) {
            table_->selectRow(static_cast<int>(row));
            table_->setCurrentCell(static_cast<int>(row), kGame);
            return true;
        }
    }
    return false;
}

PlayViewer* MyPlaysWindow::ViewerOf(std::int64_t id) const {
    return viewers_.value(id).data();
}

void MyPlaysWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!Reload()) {
        MessageBoxes::Show(Tr(texts::kPlaysUnavailable).arg(problem_), MessageIcon::Exclamation);
    }
    if (!SelectedPlay() && !plays_.empty()) {
        SelectPlay(plays_.front().id);
    }
}

std::optional<SavedPlay> MyPlaysWindow::ReadSelected() {
    const std::optional<std::size_t> row = SelectedRow();
    if (!row) {
        return std::nullopt;
    }
    const PlaySummary line = plays_[*row];
    QString problem;
    std::optional<SavedPlay> play = library_.Find(line.id, problem);
    if (!play) {
        MessageBoxes::Show(
            Tr(texts::kPlayNotOpened).arg(PlayName(line.game, line.savedAt, line.note), problem),
            MessageIcon::Exclamation);
        Reload();
    }
    return play;
}

void MyPlaysWindow::OpenSelected() {
    const std::optional<std::int64_t> id = SelectedPlay();
    if (!id) {
        return;
    }
    PlayViewer* viewer = ViewerOf(*id);
    if (viewer == nullptr) {
        std::optional<SavedPlay> play = ReadSelected();
        if (!play) {
            return;
        }
        viewer = new PlayViewer(std::move(*play));
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewers_.insert(*id, viewer);
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void MyPlaysWindow::CheckSelected() {
    if (const std::optional<SavedPlay> play = ReadSelected()) {
        BetTools::RunOnSavedPlay(&BetTools::OpenCheckBets, *play, this);
    }
}

void MyPlaysWindow::BackTestSelected() {
    if (const std::optional<SavedPlay> play = ReadSelected()) {
        BetTools::RunOnSavedPlay(&BetTools::BackTest, *play, this);
    }
}

void MyPlaysWindow::ExportSelected() {
    if (const std::optional<SavedPlay> play = ReadSelected()) {
        BetTools::RunOnSavedPlay(&BetTools::Export, *play, this);
    }
}

void MyPlaysWindow::DeleteSelected() {
    const std::optional<std::size_t> row = SelectedRow();
    if (!row) {
        return;
    }
    const PlaySummary line = plays_[*row];
    const QString name = PlayName(line.game, line.savedAt, line.note);
    if (MessageBoxes::Show(Tr(texts::kDeleteQuestion).arg(name), MessageIcon::Question,
                           MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    QString problem;
    if (!library_.Remove(line.id, problem)) {
        MessageBoxes::Show(Tr(texts::kPlayNotDeleted).arg(name, problem), MessageIcon::Exclamation);
        Reload();
        return;
    }
    // The play is gone: so is a viewer of it.
    if (PlayViewer* viewer = ViewerOf(line.id)) {
        viewer->close();
    }
    viewers_.remove(line.id);
    // The list was read again when the play went; the play below it (or the last) is next.
    if (!plays_.empty()) {
        SelectPlay(plays_[std::min(*row, plays_.size() - 1)].id);
    }
}

}  // namespace quorvane::ui
