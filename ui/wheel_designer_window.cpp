#include "ui/wheel_designer_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <array>
#include <atomic>
#include <optional>
#include <thread>
#include <utility>

#include "engine/bet_ordering.h"
#include "engine/pick_filling.h"
#include "engine/prize_rules.h"
#include "engine/wheel_analysis.h"
#include "engine/wheel_bounds.h"
#include "engine/wheel_designer_input.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_tables.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "platform/window_registry.h"
#include "ui/bet_tools.h"
#include "ui/bet_tools_texts.h"
#include "ui/game_presentation.h"
#include "ui/refusal_text.h"
#include "ui/result_texts.h"
#include "ui/wheel_designer_text.h"
#include "ui/wheel_designer_texts.h"
#include "ui/wheel_smallest_texts.h"

namespace quorvane::ui {

using platform::MakeButton;
using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ToQString;
using platform::Tr;
using platform::WindowRegistry;
using platform::WithoutAccessKey;

namespace {

// The window's texts.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("Quorvane", "Wheel Designer");
constexpr char kGameCaption[] = QT_TRANSLATE_NOOP("Quorvane", "&Game:");
constexpr char kListCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Favourite &numbers (toggle):");
constexpr char kNumbersCaption[] = QT_TRANSLATE_NOOP("Quorvane", "&Type or paste numbers:");
constexpr char kGuaranteeCaption[] = QT_TRANSLATE_NOOP("Quorvane", "G&uarantee (match if drawn):");
constexpr char kBuildCaption[] = QT_TRANSLATE_NOOP("Quorvane", "&Build");
constexpr char kCancelCaption[] = QT_TRANSLATE_NOOP("Quorvane", "C&ancel");
constexpr char kCloseCaption[] = QT_TRANSLATE_NOOP("Quorvane", "C&lose");
constexpr char kResultCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Result:");
constexpr char kBetsCaption[] = QT_TRANSLATE_NOOP("Quorvane", "B&ets:");
constexpr char kNumbersPlaceholder[] =
    QT_TRANSLATE_NOOP("Quorvane", "e.g. 3 7 12 19 24 31 38 44 50");
constexpr char kProblemTitle[] = QT_TRANSLATE_NOOP("Quorvane", "Wheel Designer");
// The controls' accessible names and descriptions.
constexpr char kGameName[] = QT_TRANSLATE_NOOP("Quorvane", "Game");
constexpr char kTypedName[] = QT_TRANSLATE_NOOP("Quorvane", "Favourite numbers typed");
constexpr char kListName[] = QT_TRANSLATE_NOOP("Quorvane", "Favourite numbers");
constexpr char kCountDescription[] = QT_TRANSLATE_NOOP("Quorvane", "Numbers chosen");
constexpr char kGuaranteeName[] = QT_TRANSLATE_NOOP("Quorvane", "Guarantee");
constexpr char kProgressName[] = QT_TRANSLATE_NOOP("Quorvane", "Progress");
constexpr char kStatusDescription[] = QT_TRANSLATE_NOOP("Quorvane", "Status");
constexpr char kResultName[] = QT_TRANSLATE_NOOP("Quorvane", "Result");
constexpr char kBetsName[] = QT_TRANSLATE_NOOP("Quorvane", "Bets");
constexpr char kExtraBallName[] = QT_TRANSLATE_NOOP("Quorvane", "Extra ball");
// %1: "13 bets", %2: the game.
constexpr char kBackTestOrigin[] =
    QT_TRANSLATE_NOOP("Quorvane", "Bets: the %1 of the %2 wheel built in the Wheel Designer.");

// The roles of a guarantee's match and numbers drawn in the guarantee box's items.
constexpr int kMatchRole = Qt::UserRole;
constexpr int kDrawnRole = Qt::UserRole + 1;

QString CountText(int count) {
    return count == 1 ? Tr(texts::kOneChosen) : Tr(texts::kChosenCount).arg(count);
}

QString Grouped(std::uint64_t value) {
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(value));
}

// A typed guarantee: the label of the current language ("3 if 5"), or the English one, with
// any blanks around the numbers and either case.
std::optional<WheelGuarantee> ParseGuarantee(const QString& text) {
    const auto pattern = [](const QString& label) {
        QString expression = QRegularExpression::escape(label.simplified());
        expression.replace(QStringLiteral("\\ "), QStringLiteral("\\s*"));
        // escape() puts a backslash before each "%".
        expression.replace(QStringLiteral("\\%1"), QStringLiteral("\\s*(\\d{1,3})\\s*"));
        expression.replace(QStringLiteral("\\%2"), QStringLiteral("\\s*(\\d{1,3})\\s*"));
        return QRegularExpression(QStringLiteral("^\\s*") + expression + QStringLiteral("\\s*$"),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    const QString labels[] = {Tr(texts::kGuaranteeLabel),
                              QString::fromUtf8(texts::kGuaranteeLabel)};
    for (const QString& label : labels) {
        // The label must name the match before the numbers drawn.
        if (label.indexOf(QStringLiteral("%1")) > label.indexOf(QStringLiteral("%2"))) {
            continue;
        }
        const QRegularExpressionMatch match = pattern(label).match(text);
        if (match.hasMatch()) {
            return WheelGuarantee{match.captured(1).toInt(), match.captured(2).toInt()};
        }
    }
    return std::nullopt;
}

// "Shipped wheel for 18 numbers: 42 bets (it guarantees 4 if 5)" when the shipped wheel has
// the count of numbers and gives at least the guarantee; empty otherwise.
QString ShippedWheelLine(const GameSpec& game, int count, WheelGuarantee guarantee) {
    if (count != game.slotCount) {
        return {};
    }
    const std::vector<std::uint64_t> shipped = ShippedWheelMasks(game.kind);
    const int match = GuaranteedMatch(count, shipped, guarantee.drawn);
    if (shipped.empty() || match < guarantee.match) {
        return {};
    }
    return Tr(texts::kShippedWheelLine)
        .arg(count)
        .arg(BetCountText(shipped.size()))
        .arg(GuaranteeLabel({match, guarantee.drawn}));
}

QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

template <typename T>
T* Named(T* control, const char* name, const QString& accessible) {
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(WithoutAccessKey(accessible));
    return control;
}

}  // namespace

struct WheelDesignerWindow::Job {
    std::atomic<bool> cancel{false};
    std::thread thread;

    ~Job() {
        cancel = true;
        if (thread.joinable()) {
            thread.join();
        }
    }
};

void ShowWheelDesigner() {
    WindowRegistry& registry = WindowRegistry::Instance();
    if (!registry.IsRegistered(kWheelDesignerName)) {
        registry.Register(kWheelDesignerName, [] { return new WheelDesignerWindow; });
    }
    registry.Show(kWheelDesignerName);
}

void ShowWheelInDesigner(GameKind kind, std::span<const int> numbers, WheelGuarantee guarantee,
                         std::span<const std::uint64_t> bets) {
    ShowWheelDesigner();
    if (auto* designer = qobject_cast<WheelDesignerWindow*>(
            WindowRegistry::Instance().Find(kWheelDesignerName))) {
        designer->ShowKnownWheel(kind, numbers, guarantee, bets);
    }
}

WheelDesignerWindow::WheelDesignerWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(kWheelDesignerName);
    BuildControls();
    SetTexts();
    GameChanged();
    resize(900, 720);
}

WheelDesignerWindow::~WheelDesignerWindow() = default;

void WheelDesignerWindow::SetSearchLimits(std::uint64_t seed, std::chrono::milliseconds timeBudget,
                                          std::uint64_t moveBudget) {
    seed_ = seed;
    timeBudget_ = timeBudget;
    moveBudget_ = moveBudget;
}

GameKind WheelDesignerWindow::Kind() const {
    return static_cast<GameKind>(game_->currentData().toInt());
}

void WheelDesignerWindow::BuildControls() {
    game_ = Named(new QComboBox(this), "cboGame", QString());
    for (const GameSpec& game : GameCatalogue::All()) {
        if (DesignerServes(game)) {
            game_->addItem(ToQString(game.gameName), static_cast<int>(game.kind));
        }
    }
    game_->setCurrentIndex(game_->findData(static_cast<int>(GameKind::LottoTexas)));

    list_ = Named(new QListWidget(this), "lstNumbers", QString());
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setViewMode(QListView::IconMode);
    list_->setFlow(QListView::LeftToRight);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setGridSize(QSize(36, 24));
    list_->setMinimumHeight(130);

    numbers_ = Named(new QLineEdit(this), "txtNumbers", QString());
    // Read as what it shows ("18 numbers chosen"): no fixed name, the role as description.
    count_ = Named(new QLabel(CountText(0), this), "lblCount", QString());

    guarantee_ = Named(new QComboBox(this), "cboGuarantee", QString());
    guarantee_->setEditable(true);
    guarantee_->setInsertPolicy(QComboBox::NoInsert);

    build_ = MakeButton(this, "cmdBuild", Tr(kBuildCaption));
    cancel_ = MakeButton(this, "cmdCancel", Tr(kCancelCaption));
    prove_ = MakeButton(this, "cmdProveSmallest", Tr(texts::kProveSmallestCaption));
    progress_ = Named(new QProgressBar(this), "prgBuild", QString());
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    // Read as what it shows ("Built: 14 bets."): no fixed name, the role as description.
    status_ = Named(new QLabel(this), "lblStatus", QString());
    status_->setWordWrap(true);

    result_ = Named(new QPlainTextEdit(this), "txtResult", QString());
    result_->setReadOnly(true);
    result_->setMaximumHeight(110);
    betsView_ = Named(new QPlainTextEdit(this), "txtBets", QString());
    betsView_->setReadOnly(true);
    betsView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    extraLabel_ = Named(new QLabel(this), "lblExtraBall", QString());
    extraBox_ = Named(new QLineEdit(this), "txtExtraBall", Tr(kExtraBallName));
    extraBox_->setReadOnly(true);
    extraBox_->setMaximumWidth(60);
    extraLabel_->setBuddy(extraBox_);
    tools_ = new BetTools(BetToolsHost::Designer, this, builtKind_, [this] {
        ToolsPlay shown{CurrentPlay(), {}, {}, {}};
        for (int number : wheelNumbers_) {
            shown.picks.push_back(std::to_string(number));
        }
        shown.backTestOrigin = Tr(kBackTestOrigin)
                                   .arg(BetCountText(shown.play.bets.size()),
                                        ToQString(Game(shown.play.kind).gameName));
        return shown;
    });
    wheelTools_ = tools_->MakeStrip(this);
    close_ = MakeButton(this, "cmdClose", Tr(kCloseCaption));
    gameCaption_ = Caption(this, QString(), game_);
    listCaption_ = Caption(this, QString(), list_);
    numbersCaption_ = Caption(this, QString(), numbers_);
    guaranteeCaption_ = Caption(this, QString(), guarantee_);
    resultCaption_ = new QLabel(this);
    betsCaption_ = Caption(this, QString(), betsView_);

    auto* form = new QFormLayout;
    form->addRow(gameCaption_, game_);
    form->addRow(listCaption_, list_);
    form->addRow(numbersCaption_, numbers_);
    form->addRow(QString(), count_);
    form->addRow(guaranteeCaption_, guarantee_);

    auto* run = new QHBoxLayout;
    run->addWidget(build_);
    run->addWidget(cancel_);
    run->addWidget(prove_);
    run->addWidget(progress_, 1);

    auto* extra = new QHBoxLayout;
    extra->addWidget(extraLabel_);
    extra->addWidget(extraBox_);
    extra->addStretch(1);
    for (QPushButton* button : wheelTools_) {
        extra->addWidget(button);
    }
    extra->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(run);
    layout->addWidget(status_);
    layout->addWidget(resultCaption_);
    layout->addWidget(result_);
    layout->addWidget(betsCaption_);
    layout->addWidget(betsView_, 1);
    layout->addLayout(extra);

    setTabOrder(game_, list_);
    setTabOrder(list_, numbers_);
    setTabOrder(numbers_, guarantee_);
    setTabOrder(guarantee_, build_);
    setTabOrder(build_, cancel_);
    setTabOrder(cancel_, prove_);
    setTabOrder(prove_, result_);
    setTabOrder(result_, betsView_);
    setTabOrder(betsView_, extraBox_);
    QWidget* previous = extraBox_;
    for (QPushButton* button : wheelTools_) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, close_);

    connect(game_, &QComboBox::currentIndexChanged, this, [this] { GameChanged(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { ListChanged(); });
    connect(numbers_, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    connect(build_, &QPushButton::clicked, this, [this] { Build(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(prove_, &QPushButton::clicked, this, [this] { ProveSmallestWheel(); });
    connect(close_, &QPushButton::clicked, this, [this] { this->close(); });
    SetBuilding(false);
}

void WheelDesignerWindow::SetTexts() {
    setWindowTitle(Tr(kTitle));
    setAccessibleName(Tr(kTitle));
    gameCaption_->setText(Tr(kGameCaption));
    listCaption_->setText(Tr(kListCaption));
    numbersCaption_->setText(Tr(kNumbersCaption));
    guaranteeCaption_->setText(Tr(kGuaranteeCaption));
    resultCaption_->setText(Tr(kResultCaption));
    betsCaption_->setText(Tr(kBetsCaption));
    for (auto [button, caption] : {std::pair<QPushButton*, const char*>{build_, kBuildCaption},
                                   {cancel_, kCancelCaption},
                                   {prove_, texts::kProveSmallestCaption},
                                   {close_, kCloseCaption}}) {
        button->setText(Tr(caption));
        button->setAccessibleName(WithoutAccessKey(Tr(caption)));
    }
    prove_->setToolTip(Tr(texts::kProveSmallestTip));
    for (auto [control, name] : {std::pair<QWidget*, const char*>{game_, kGameName},
                                 {list_, kListName},
                                 {numbers_, kTypedName},
                                 {guarantee_, kGuaranteeName},
                                 {progress_, kProgressName},
                                 {result_, kResultName},
                                 {betsView_, kBetsName},
                                 {extraLabel_, kExtraBallName}}) {
        control->setAccessibleName(Tr(name));
    }
    count_->setAccessibleDescription(Tr(kCountDescription));
    status_->setAccessibleDescription(Tr(kStatusDescription));
    numbers_->setPlaceholderText(Tr(kNumbersPlaceholder));
    guarantee_->setToolTip(Tr(texts::kGuaranteeTip));
}

void WheelDesignerWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        TextChanged();  // the count and the guarantees' labels
    }
    QWidget::changeEvent(event);
}

void WheelDesignerWindow::GameChanged() {
    const GameSpec& game = Game(Kind());
    {
        const QSignalBlocker block(list_);
        list_->clear();
        for (int number = game.lowest; number <= game.highest; ++number) {
            auto* item = new QListWidgetItem(QString::number(number), list_);
            item->setTextAlignment(Qt::AlignCenter);
        }
    }
    extraLabel_->setVisible(game.extraBall.has_value());
    extraBox_->setVisible(game.extraBall.has_value());
    if (game.extraBall) {
        extraLabel_->setText(ToQString(PresentationOf(game.kind).extraBall->labelCaption));
        extraBox_->setAccessibleName(ToQString(game.extraBall->ballName));
    }
    TextChanged();  // the typed numbers select their items in the new range
}

void WheelDesignerWindow::ListChanged() {
    if (syncing_) {
        return;
    }
    QStringList picked;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected()) {
            picked << list_->item(row)->text();
        }
    }
    syncing_ = true;
    numbers_->setText(picked.join(QLatin1Char(' ')));
    syncing_ = false;
    RefreshGuarantees(static_cast<int>(picked.size()));
}

void WheelDesignerWindow::TextChanged() {
    const GameSpec& game = Game(Kind());
    const std::string text = numbers_->text().toStdString();
    // Every whole number typed that is in range selects its item; the rest waits for Build.
    std::vector<int> typed;
    static const QRegularExpression kNumber(QStringLiteral("\\d+"));
    for (auto it = kNumber.globalMatch(numbers_->text()); it.hasNext();) {
        bool ok = false;
        const int value = it.next().captured().toInt(&ok);
        if (ok && value >= game.lowest && value <= game.highest) {
            typed.push_back(value);
        }
    }
    if (!syncing_) {
        syncing_ = true;
        const QSignalBlocker block(list_);
        list_->clearSelection();
        for (int value : typed) {
            list_->item(value - game.lowest)->setSelected(true);
        }
        list_->viewport()->update();
        syncing_ = false;
    }
    const FavouriteNumbers read = ReadFavourites(game, text);
    RefreshGuarantees(read.Readable() ? static_cast<int>(read.numbers.size())
                                      : static_cast<int>(list_->selectedItems().size()));
}

void WheelDesignerWindow::RefreshGuarantees(int count) {
    count_->setText(CountText(count));
    const QString kept = guarantee_->currentText();
    // The guarantee chosen is kept by its values, whatever the language of its label.
    const int keptAt = guarantee_->currentIndex();
    const bool keptItem = keptAt >= 0 && guarantee_->itemText(keptAt) == kept;
    const QVariant keptMatch = keptItem ? guarantee_->itemData(keptAt, kMatchRole) : QVariant();
    const QVariant keptDrawn = keptItem ? guarantee_->itemData(keptAt, kDrawnRole) : QVariant();
    const QSignalBlocker block(guarantee_);
    guarantee_->clear();
    for (const GuaranteeChoice& choice : GuaranteeChoices(Game(Kind()), count)) {
        if (!choice.refusal.Any()) {
            guarantee_->addItem(GuaranteeLabel(choice.guarantee));
            const int added = guarantee_->count() - 1;
            guarantee_->setItemData(added, choice.guarantee.match, kMatchRole);
            guarantee_->setItemData(added, choice.guarantee.drawn, kDrawnRole);
        }
    }
    int at = guarantee_->findText(kept);
    for (int i = 0; keptItem && i < guarantee_->count(); ++i) {
        if (guarantee_->itemData(i, kMatchRole) == keptMatch &&
            guarantee_->itemData(i, kDrawnRole) == keptDrawn) {
            at = i;
        }
    }
    if (at >= 0) {
        guarantee_->setCurrentIndex(at);
    } else if (guarantee_->count() > 0) {
        // The strongest guarantee for the most numbers drawn that can be built.
        guarantee_->setCurrentIndex(guarantee_->count() - 1);
    } else {
        guarantee_->setEditText(kept);
    }
}

void WheelDesignerWindow::Build() {
    if (job_) {
        return;
    }
    const GameSpec& game = Game(Kind());
    const auto problem = [](const QString& text) {
        MessageBoxes::Show(text, MessageIcon::Exclamation, MessageButtons::Ok, Tr(kProblemTitle));
    };
    const FavouriteNumbers read = ReadFavourites(game, numbers_->text().toStdString());
    if (!read.Readable()) {
        problem(Tr(texts::kFavouritesRefused).arg(RefusalText(read.problem)));
        return;
    }
    const QString guaranteeText = guarantee_->currentText();
    std::optional<WheelGuarantee> guarantee;
    // An item chosen holds its guarantee; a typed one is read from its text.
    if (const int at = guarantee_->currentIndex();
        at >= 0 && guarantee_->itemText(at) == guaranteeText) {
        guarantee = WheelGuarantee{guarantee_->itemData(at, kMatchRole).toInt(),
                                   guarantee_->itemData(at, kDrawnRole).toInt()};
    } else {
        guarantee = ParseGuarantee(guaranteeText);
    }
    if (!guarantee) {
        problem(Tr(texts::kNotAGuarantee).arg(guaranteeText.trimmed()));
        return;
    }
    const int count = static_cast<int>(read.numbers.size());
    const WheelProblem refusal = GuaranteeProblem(game, count, *guarantee);
    if (refusal.Any()) {
        problem(Tr(texts::kCannotBuild).arg(WheelProblemText(refusal)));
        return;
    }

    WheelRequest request = DesignerRequest(game, read.numbers, *guarantee);
    request.seed = seed_;
    request.timeBudget = timeBudget_;
    request.moveBudget = moveBudget_;
    buildingKind_ = game.kind;
    building_ = *guarantee;
    pending_ = read.numbers;
    buildingRequest_ = request;

    job_ = std::make_unique<Job>();
    SetBuilding(true);
    progress_->setValue(0);
    status_->setText(Tr(texts::kBuildingFirst));
    Job* job = job_.get();
    job->thread = std::thread([this, job, request] {
        WheelControls controls;
        controls.cancel = &job->cancel;
        controls.progress = [this](const WheelProgress& progress) {
            QMetaObject::invokeMethod(
                this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
        };
        auto built = std::make_shared<BuiltWheel>(BuildWheel(request, controls));
        QMetaObject::invokeMethod(
            this, [this, built] { Finished(*built); }, Qt::QueuedConnection);
    });
}

bool WheelDesignerWindow::ShowKnownWheel(GameKind kind, std::span<const int> numbers,
                                         WheelGuarantee guarantee,
                                         std::span<const std::uint64_t> bets) {
    const GameSpec& game = Game(kind);
    const int v = static_cast<int>(numbers.size());
    const int index = game_->findData(static_cast<int>(kind));
    if (job_ || index < 0 || bets.empty() || v > kMaxWheelNumbers || guarantee.match < 1 ||
        guarantee.match > game.numbersPerBet || guarantee.drawn < guarantee.match ||
        guarantee.drawn > v || GuaranteedMatch(v, bets, guarantee.drawn) < guarantee.match) {
        return false;
    }
    game_->setCurrentIndex(index);
    QStringList typed;
    for (int number : numbers) {
        typed << QString::number(number);
    }
    numbers_->setText(typed.join(QLatin1Char(' ')));
    const QString wanted = GuaranteeLabel(guarantee);
    if (const int at = guarantee_->findText(wanted); at >= 0) {
        guarantee_->setCurrentIndex(at);
    } else {
        guarantee_->setEditText(wanted);
    }

    BuiltWheel built;
    built.status = WheelStatus::Built;
    built.bets.assign(bets.begin(), bets.end());
    built.lowerBound = LowerBoundOf(v, game.numbersPerBet, guarantee.match, guarantee.drawn);
    built.reachedLowerBound = built.bets.size() <= built.lowerBound.bets;
    built.checkedSubsets = Choose(v, guarantee.drawn);
    built.origin = "search";
    WheelRequest request = DesignerRequest(game, numbers, guarantee);
    request.seed = seed_;
    request.timeBudget = timeBudget_;
    request.moveBudget = moveBudget_;
    buildingKind_ = kind;
    building_ = guarantee;
    pending_.assign(numbers.begin(), numbers.end());
    buildingRequest_ = request;
    ShowResult(built, guarantee, Tr(texts::kSmallerWheelOrigin));
    progress_->setValue(1000);
    SetBuilding(false);
    return true;
}

void WheelDesignerWindow::Cancel() {
    if (job_) {
        job_->cancel = true;
        status_->setText(Tr(texts::kCancelling));
        cancel_->setEnabled(false);
    }
}

void WheelDesignerWindow::ProveSmallestWheel() {
    if (job_ || !shown_) {
        return;
    }
    const WheelRequest request = shownRequest_;
    const std::size_t bets = shown_->bets.size();
    // A smaller wheel replaces the one shown, whatever a cancelled build asked for since.
    buildingKind_ = builtKind_;
    building_ = request.guarantee;
    pending_ = wheelNumbers_;
    buildingRequest_ = request;
    const std::chrono::milliseconds budget = proofBudget_;
    job_ = std::make_unique<Job>();
    proving_ = true;
    SetBuilding(true);
    progress_->setValue(0);
    status_->setText(Tr(texts::kProvingStatus)
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(budget).count()));
    Job* job = job_.get();
    job->thread = std::thread([this, job, request, bets, budget] {
        WheelControls controls;
        controls.cancel = &job->cancel;
        controls.progress = [this](const WheelProgress& progress) {
            QMetaObject::invokeMethod(
                this, [this, progress] { ShowProgress(progress); }, Qt::QueuedConnection);
        };
        auto answer =
            std::make_shared<SmallestAnswer>(ProveSmallest(request, bets, budget, controls));
        QMetaObject::invokeMethod(
            this, [this, answer] { ProofFinished(*answer); }, Qt::QueuedConnection);
    });
}

void WheelDesignerWindow::ProofFinished(const SmallestAnswer& answer) {
    job_.reset();  // joins the worker, which has nothing left to do
    proving_ = false;
    const std::size_t before = shown_->bets.size();
    QString line;
    switch (answer.end) {
        case SmallestEnd::Proven:
            line = answer.byCountingBound
                       ? Tr(texts::kProvenByBound).arg(BetCountText(answer.smallest))
                       : Tr(texts::kProvenSmallest).arg(BetCountText(answer.smallest - 1));
            break;
        case SmallestEnd::BudgetEnded:
            line = Tr(texts::kProofBudgetEnded)
                       .arg(std::chrono::duration_cast<std::chrono::seconds>(proofBudget_).count())
                       .arg(BetCountText(answer.smallest - 1))
                       .arg(BetCountText(answer.lowerBound));
            break;
        case SmallestEnd::Cancelled:
            line = Tr(texts::kProofCancelled);
            break;
        case SmallestEnd::NotAvailable:
            line = Tr(texts::kProofNotAvailable);
            break;
    }
    QStringList extra;
    if (!answer.smaller.empty() && answer.smaller.size() < before) {
        BuiltWheel smaller = *shown_;
        smaller.bets = answer.smaller;
        smaller.reachedLowerBound = answer.smaller.size() <= smaller.lowerBound.bets;
        smaller.origin = "search";
        extra << Tr(texts::kFoundSmaller).arg(BetCountText(answer.smaller.size()));
        ShowResult(smaller, building_, QString());
    }
    extra << line;
    result_->appendPlainText(extra.join(QLatin1Char('\n')));
    progress_->setValue(answer.end == SmallestEnd::Cancelled ? 0 : 1000);
    status_->setText(line);
    if (answer.end == SmallestEnd::Proven) {
        shown_->reachedLowerBound = true;
    }
    SetBuilding(false);
}

void WheelDesignerWindow::ShowProgress(const WheelProgress& progress) {
    if (!job_ || job_->cancel) {
        return;
    }
    progress_->setValue(static_cast<int>(progress.budgetUsed * 1000));
    if (proving_) {
        return;
    }
    switch (progress.stage) {
        case WheelStage::Start:
            status_->setText(Tr(texts::kBuildingFirst));
            break;
        case WheelStage::Search:
            status_->setText(Tr(texts::kSearching)
                                 .arg(BetCountText(progress.bestBets))
                                 .arg(Grouped(progress.lowerBound)));
            break;
        case WheelStage::Proof:
            status_->setText(
                Tr(texts::kProvingWheel).arg(BetCountText(progress.bestBets)).arg(building_.drawn));
            break;
    }
}

void WheelDesignerWindow::Finished(const BuiltWheel& built) {
    job_.reset();  // joins the worker, which has nothing left to do
    SetBuilding(false);
    switch (built.status) {
        case WheelStatus::Built:
            progress_->setValue(1000);
            ShowResult(built, building_, SearchEndText(built));
            return;
        case WheelStatus::Cancelled:
            progress_->setValue(0);
            status_->setText(Tr(texts::kCancelledNoWheel));
            return;
        case WheelStatus::Refused:
        case WheelStatus::ProofFailed:
            progress_->setValue(0);
            status_->setText(Tr(texts::kNoWheelBuilt));
            MessageBoxes::Show(Tr(texts::kCannotBuild).arg(WheelProblemText(built.problem)),
                               MessageIcon::Exclamation, MessageButtons::Ok, Tr(kProblemTitle));
            return;
    }
}

void WheelDesignerWindow::ShowResult(const BuiltWheel& built, WheelGuarantee guarantee,
                                     const QString& searchEnd) {
    builtKind_ = buildingKind_;
    const GameSpec& game = Game(builtKind_);
    wheelNumbers_ = pending_;
    bets_ = WheelBetTexts(built.bets, wheelNumbers_);
    shown_ = built;
    shownRequest_ = buildingRequest_;
    const auto betCount = static_cast<std::uint64_t>(bets_.size());

    QStringList lines;
    lines << Tr(texts::kProvenLine)
                 .arg(BetCountText(betCount))
                 .arg(guarantee.drawn)
                 .arg(Grouped(built.checkedSubsets))
                 .arg(wheelNumbers_.size())
                 .arg(GuaranteeLabel(guarantee));
    lines << Tr(texts::kLowerBoundLine)
                 .arg(BetCountText(built.lowerBound.bets))
                 .arg(LowerBoundReasonText(built.lowerBound));
    lines << Tr(texts::kCostLine)
                 .arg(QString::fromStdString(
                     FormatCents(PrizeRulesOf(game.kind).playPrice * static_cast<Cents>(betCount))))
                 .arg(BetCountText(betCount))
                 .arg(QString::fromStdString(FormatCents(PrizeRulesOf(game.kind).playPrice)));
    const QString shipped =
        ShippedWheelLine(game, static_cast<int>(wheelNumbers_.size()), guarantee);
    if (!shipped.isEmpty()) {
        lines << shipped;
    }
    if (!searchEnd.isEmpty()) {
        lines << searchEnd;
    }
    if (built.origin != "search") {
        lines << Tr(texts::kStartedFrom).arg(QString::fromStdString(built.origin));
    }
    result_->setPlainText(lines.join(QLatin1Char('\n')));

    QStringList betLines;
    for (const std::string& bet : bets_) {
        betLines << QString::fromStdString(bet);
    }
    betsView_->setPlainText(betLines.join(QLatin1Char('\n')));
    extraBox_->setText(game.extraBall ? QString::number(DrawExtraBall(game.kind)) : QString());
    status_->setText(Tr(texts::kBuiltStatus).arg(BetCountText(betCount)));
    prove_->setEnabled(!job_ && !built.reachedLowerBound);
    for (QPushButton* button : wheelTools_) {
        button->setEnabled(!bets_.empty());
    }
    tools_->PlayReplaced(builtKind_);
}

ShownPlay WheelDesignerWindow::CurrentPlay() const {
    ShownPlay play;
    play.kind = builtKind_;
    play.bets = bets_;
    FormatTwoLineBets(play.bets);
    play.extraBall = extraBox_->text().toStdString();
    return play;
}

void WheelDesignerWindow::SetBuilding(bool building) {
    game_->setEnabled(!building);
    list_->setEnabled(!building);
    numbers_->setEnabled(!building);
    guarantee_->setEnabled(!building);
    build_->setEnabled(!building);
    cancel_->setEnabled(building);
    prove_->setEnabled(!building && shown_ && !shown_->reachedLowerBound);
    for (QPushButton* button : wheelTools_) {
        button->setEnabled(!building && !bets_.empty());
    }
}

void WheelDesignerWindow::closeEvent(QCloseEvent* event) {
    Cancel();
    tools_->HideWindows();  // windows of their own: they stay up unless hidden
    event->accept();
}

}  // namespace quorvane::ui
