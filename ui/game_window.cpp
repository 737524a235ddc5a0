#include "ui/game_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>

#include "engine/bet_checking.h"
#include "engine/bet_ordering.h"
#include "engine/pick_filling.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_smaller.h"
#include "engine/wheel_tables.h"
#include "platform/bets_export.h"
#include "platform/bets_printer.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/process.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "ui/bet_tools_texts.h"
#include "ui/check_bets_window.h"
#include "ui/check_text.h"
#include "ui/game_layout.h"
#include "ui/game_presentation.h"
#include "ui/latest_job.h"
#include "ui/selection_wait.h"
#include "ui/texts.h"
#include "ui/wheel_designer_window.h"
#include "ui/wheel_facts_text.h"
#include "ui/wheel_facts_window.h"

namespace quorvane::ui {
namespace {

constexpr double kLabelPoints = 12;
constexpr double kBoxPoints = 13.5;
constexpr double kPromptPoints = 8.25;
constexpr double kTitlePoints = 24;
constexpr double kButtonPoints = 8.25;
constexpr double kFactsLinePoints = 9;

// How long typing must pause before the wheel facts are counted again.
constexpr int kFactsPauseMs = 300;

// The marks a check leaves on a bet box.
const QColor kWonColour{255, 255, 0};
const QColor kUnreadableColour{255, 190, 200};

GameWindow::SavePlayHandler& CurrentSavePlayHandler() {
    static GameWindow::SavePlayHandler handler;
    return handler;
}

QRect Twips(TwipsPoint at, TwipsSize size) {
    return PxRect(at.x, at.y, size.width, size.height);
}

void SetColours(QWidget* widget, QPalette::ColorRole background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(background, kCyan);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

// A slot, bet or extra-ball label: black text on a transparent background in a thin border.
QLabel* MakeCaptionLabel(QWidget* parent, const QString& name, const QString& caption,
                         const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(ClassicFont(kLabelPoints));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

// An editable text box on cyan, named by its label for keyboard access and screen readers.
template <typename Box>
Box* MakeTextBox(QWidget* parent, const QString& name, const QRect& geometry, QLabel* label,
                 const QColor& text = Qt::black) {
    auto* box = new Box(parent);
    box->setObjectName(name);
    box->setFont(ClassicFont(kBoxPoints));
    SetColours(box, QPalette::Base, text);
    box->setGeometry(geometry);
    label->setBuddy(box);
    box->setAccessibleName(label->text());
    return box;
}

QFrame* MakeFrame(QWidget* parent, const QString& name, const QString& caption,
                  const QRect& geometry) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAccessibleName(caption);  // a borderless frame shows no caption
    ApplyWindowBackground(frame);
    frame->setGeometry(geometry);
    return frame;
}

QString BetBoxText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->text();
    }
    // A two-line bet keeps its CR LF, as the engine writes it.
    return static_cast<const QPlainTextEdit*>(box)->toPlainText().replace(QLatin1Char('\n'),
                                                                          QLatin1String("\r\n"));
}

void SetBoxBackground(QWidget* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

void SetBetBoxText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    } else {
        static_cast<QPlainTextEdit*>(box)->setPlainText(
            QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

// The sentence that ends the facts line for a smaller wheel: its bets and its chance of the
// game's lowest winning match in one draw, counted as the facts line counts the bets shown.
QString SmallerWheelLine(GameKind kind, const SmallerWheelOffer& offer) {
    std::vector<std::vector<int>> bets;
    for (std::uint64_t mask : offer.wheel.bets) {
        std::vector<int>& bet = bets.emplace_back();
        for (std::size_t i = 0; i < offer.numbers.size(); ++i) {
            if ((mask >> i) & 1U) {
                bet.push_back(offer.numbers[i]);
            }
        }
    }
    const WheelFacts facts = AnalyseBets(kind, bets);
    const int lowestWin = DrawRuleOf(kind).lowestWin;
    const auto level =
        std::find_if(facts.levels.begin(), facts.levels.end(),
                     [lowestWin](const LevelOdds& odds) { return odds.level == lowestWin; });
    if (level == facts.levels.end()) {
        return {};
    }
    const bool an = lowestWin == 8 || lowestWin == 11 || lowestWin == 18;
    return Tr(texts::kSmallerWheelSentence)
        .arg(offer.wheel.bets.size())
        .arg(Tr(an ? texts::kMatchPhraseAn : texts::kMatchPhrase).arg(lowestWin))
        .arg(ChanceText(level->atLeast.Value()));
}

}  // namespace

GameWindow::GameWindow(GameKind kind, QWidget* parent) : QWidget(parent), spec_(Game(kind)) {
    const GamePlacement& placement = PresentationOf(kind).gameWindow;
    setObjectName(ToQString(spec_.windowName));
    setWindowTitle(ToQString(spec_.titleBarText));
    setWindowIcon(QIcon(QStringLiteral(":/quorvane.png")));
    ApplyWindowBackground(this);
    resize(PxSize(placement.clientArea.width, placement.clientArea.height));
    BuildHeading(placement);
    BuildPickingFrame(placement);
    BuildBetsFrame(placement);
    BuildBetTools(placement);
    RunLoadSteps();
}

GameWindow::~GameWindow() = default;

void GameWindow::BuildHeading(const GamePlacement& placement) {
    auto* title = new QLabel(ToQString(spec_.headingText), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    StyleHeading(title, ClassicFont(kTitlePoints), kRed);
    title->setGeometry(Twips(placement.title, {placement.titleWidth, kTitleHeight}));
    QLabel* picture = MakePicture(this, "Picture1", LogoResource(spec_.kind));
    picture->setAccessibleName(ToQString(spec_.gameName));
    picture->setGeometry(Twips(placement.picture, placement.pictureSize));
}

void GameWindow::BuildPickingFrame(const GamePlacement& placement) {
    const PickingFamily& family = *placement.picking;
    pickingFrame_ = MakeFrame(this, QStringLiteral("Frame1"), Tr(texts::kPickingFrameCaption),
                              Twips(placement.pickingFrame, family.frame));
    for (int slot = 1; slot <= spec_.slotCount; ++slot) {
        const SlotPosition at = *SlotPositionOf(family, slot);
        const SlotName& names = SlotNameOf(slot);
        QLabel* label = MakeCaptionLabel(pickingFrame_, ToQString(SlotLabelName(slot)),
                                         ToQString(names.caption), Twips(at.label, kSlotSize));
        slotBoxes_.push_back(MakeTextBox<QLineEdit>(pickingFrame_, ToQString(names.boxName),
                                                    Twips(at.box, kSlotSize), label));
    }

    prompt_ = new QLabel(Tr(texts::kSelectNumberPrompt), pickingFrame_);
    prompt_->setObjectName(QStringLiteral("lblSelectNumber"));
    prompt_->setFont(ClassicFont(kPromptPoints));
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setWordWrap(true);
    prompt_->setGeometry(Twips(family.prompt, kPromptSize));

    list_ = new QListWidget(pickingFrame_);
    list_->setObjectName(QStringLiteral("lstAvailableNumbers"));
    list_->setAccessibleName(prompt_->text());
    list_->setFont(ClassicFont(kBoxPoints));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    SetColours(list_, QPalette::Base, Qt::black);
    list_->setGeometry(Twips(family.list, kListSize));
    for (int number = spec_.lowest; number <= spec_.highest; ++number) {
        list_->addItem(QString::number(number));
    }

    static constexpr std::array<ButtonSpec, 4> kButtons{{
        {"IWillPick", texts::kLetMePickCaption, &GameWindow::LetMePick},
        {"QuickPick", texts::kQuickPickCaption, &GameWindow::QuickPick},
        {"MainForm", texts::kBackToMainCaption, &GameWindow::BackToMainFromPicking},
        {"Exit", texts::kGameExitCaption, &GameWindow::ExitProgram},
    }};
    AddButtons(pickingFrame_, kButtons, family.buttonsY, family.buttonX);
}

void GameWindow::BuildBetsFrame(const GamePlacement& placement) {
    const BetsFamily& family = *placement.bets;
    betsFrame_ = MakeFrame(this, ToQString(spec_.betsFrameName),
                           Tr(texts::kBetsFrameCaptionPrefix) + ToQString(spec_.gameName) +
                               Tr(texts::kBetsFrameCaptionSuffix),
                           Twips(placement.betsFrame, family.frame));
    for (int bet = 1; bet <= spec_.betCount; ++bet) {
        const TwipsPoint box = BetBoxPositionOf(family, bet);
        const TwipsPoint labelAt{box.x, box.y - family.labelAbove};
        QLabel* label =
            MakeCaptionLabel(betsFrame_, ToQString(BetLabelName(bet)), ToQString(BetCaption(bet)),
                             Twips(labelAt, {family.box.width, kSlotSize.height}));
        const QString name = ToQString(BetBoxName(bet));
        const QRect geometry = Twips(box, family.box);
        if (spec_.twoLineBets) {
            auto* edit = MakeTextBox<QPlainTextEdit>(betsFrame_, name, geometry, label);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->document()->setDocumentMargin(2);
            connect(edit, &QPlainTextEdit::textChanged, this, &GameWindow::BetsTyped);
            betBoxes_.push_back(edit);
        } else {
            auto* line = MakeTextBox<QLineEdit>(betsFrame_, name, geometry, label);
            connect(line, &QLineEdit::textChanged, this, &GameWindow::BetsTyped);
            betBoxes_.push_back(line);
        }
    }
    BuildExtraBall(placement);

    static constexpr std::array<ButtonSpec, 3> kButtons{{
        {"Printer", texts::kPrintCaption, &GameWindow::PrintBets},
        {"ReturnToMain", texts::kBackToMainCaption, &GameWindow::BackToMainFromBets},
        {"Quit", texts::kGameExitCaption, &GameWindow::ExitProgram},
    }};
    AddButtons(betsFrame_, kButtons, family.buttonsY, family.buttonX);
}

void GameWindow::AddButtons(QFrame* frame, std::span<const ButtonSpec> buttons, int y,
                            std::span<const int> x) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button = MakeButton(frame, buttons[i].name, Tr(buttons[i].caption));
        button->setFont(ClassicFont(kButtonPoints));
        button->setGeometry(Twips({x[i], y}, kButtonSize));
        connect(button, &QPushButton::clicked, this, buttons[i].action);
    }
}

void GameWindow::BuildExtraBall(const GamePlacement& placement) {
    if (!spec_.extraBall) {
        return;
    }
    const ExtraBall& ball = *spec_.extraBall;
    QLabel* label =
        MakeCaptionLabel(betsFrame_, ToQString(ball.labelName), ToQString(ball.labelCaption),
                         Twips(placement.bets->extraLabel, kExtraLabelSize));
    extraBox_ = MakeTextBox<QLineEdit>(betsFrame_, ToQString(ball.boxName),
                                       Twips(placement.bets->extraBox, kExtraBoxSize), label, kRed);
    connect(extraBox_, &QLineEdit::textChanged, this, &GameWindow::PlayExtraBallTyped);
}

void GameWindow::BuildBetTools(const GamePlacement& placement) {
    const BetsStrip strip = BetsStripOf(placement);
    betTools_ = new QFrame(this);
    betTools_->setObjectName(QStringLiteral("BetTools"));
    betTools_->setFrameShape(QFrame::NoFrame);
    betTools_->setAccessibleName(Tr(texts::kBetToolsName));
    betTools_->setGeometry(Twips(strip.at, strip.size));

    factsLine_ = new QLabel(betTools_);
    factsLine_->setObjectName(QStringLiteral("lblWheelFacts"));
    factsLine_->setTextFormat(Qt::PlainText);
    factsLine_->setFont(ClassicFont(kFactsLinePoints));
    factsLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    factsLine_->setGeometry(Twips({0, 0}, strip.line));

    static constexpr std::array<ButtonSpec, 5> kTools{{
        {"WheelFacts", texts::kWheelFactsCaption, &GameWindow::OpenWheelFacts},
        {"CheckBets", texts::kCheckBetsCaption, &GameWindow::OpenCheckBets},
        {"SavePlay", texts::kSavePlayCaption, &GameWindow::SavePlay},
        {"ExportBets", texts::kExportBetsCaption, &GameWindow::ExportShownBets},
        {"CopyBets", texts::kCopyBetsCaption, &GameWindow::CopyShownBets},
    }};
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        QPushButton* button = MakeButton(betTools_, kTools[i].name, Tr(kTools[i].caption));
        button->setFont(ClassicFont(kButtonPoints));
        button->setGeometry(Twips({strip.buttonX[i], strip.buttonsY}, strip.button));
        connect(button, &QPushButton::clicked, this, kTools[i].action);
        if (button->objectName() == QLatin1String("SavePlay") && !CurrentSavePlayHandler()) {
            button->hide();  // until the saved plays store installs its handler
        }
    }
    // After the others, one place further along; shown only when a smaller wheel is known.
    smallerWheel_ = MakeButton(betTools_, "cmdSmallerWheel", Tr(texts::kSmallerWheelCaption));
    smallerWheel_->setFont(ClassicFont(kButtonPoints));
    const int step = strip.buttonX[1] - strip.buttonX[0];
    smallerWheel_->setGeometry(Twips({strip.buttonX.back() + step, strip.buttonsY}, strip.button));
    smallerWheel_->hide();
    connect(smallerWheel_, &QPushButton::clicked, this, &GameWindow::OpenSmallerWheel);

    factsPause_ = new QTimer(this);
    factsPause_->setSingleShot(true);
    connect(factsPause_, &QTimer::timeout, this, &GameWindow::CountFacts);
    factsJob_ = new LatestJob(this);
}

void GameWindow::RunLoadSteps() {
    setWindowState(windowState() | Qt::WindowMaximized);
    ShowBetsFrame(false);
    prompt_->hide();
    list_->hide();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    HideToolWindows();
    ReturnToMainWindow(this);
}

void GameWindow::LetMePick() {
    ShowFavourites();
    PickRun run = StartPickRun(spec_.kind);
    const QPointer<GameWindow> alive(this);
    {
        SelectionWait wait(list_);
        for (;;) {
            const std::optional<int> row = wait.NextSelectedRow();
            if (!row || !alive) {
                return;  // the program is ending, or the window is gone
            }
            PickSlots picks = ReadSlots();
            const bool finished = TakeChosenNumber(run, picks, list_->item(*row)->text().toInt());
            WriteSlots(picks);
            ClearListSelection();
            if (finished) {
                break;
            }
        }
    }
    pickingFrame_->hide();
    BuildAndShowBets();
}

void GameWindow::QuickPick() {
    pickingFrame_->hide();
    PickSlots picks = ReadSlots();
    FillQuickPick(spec_.kind, picks);
    WriteSlots(picks);
    BuildAndShowBets();
}

void GameWindow::BuildAndShowBets() {
    BetList bets = BuildBets(spec_.kind, ReadSlots());
    NormaliseBets(spec_.kind, bets);
    WriteBets(bets);
    if (extraBox_) {
        extraBox_->setText(QString::number(DrawExtraBall(spec_.kind)));
    }
    ShowBetsFrame(true);
}

void GameWindow::ShowBetsFrame(bool shown) {
    betsFrame_->setVisible(shown);
    betTools_->setVisible(shown);
}

void GameWindow::BackToMainFromPicking() {
    HideToolWindows();
    ReturnToMainWindow(this);
}

void GameWindow::BackToMainFromBets() {
    WriteBets(BetList(betBoxes_.size()));
    WriteSlots(PickSlots(slotBoxes_.size()));
    ShowBetsFrame(false);
    pickingFrame_->show();
    HideToolWindows();
    ReturnToMainWindow(this);
}

void GameWindow::ExitProgram() {
    ProcessControl::EndNow();
}

void GameWindow::PrintBets() {
    PrintBetsOnDefaultPrinter(spec_.kind, ReadBets());
}

void GameWindow::ShowFavourites() {
    prompt_->show();
    list_->show();
}

void GameWindow::ClearListSelection() {
    list_->clearSelection();
    list_->selectionModel()->clearCurrentIndex();
}

PickSlots GameWindow::ReadSlots() const {
    PickSlots picks;
    picks.reserve(slotBoxes_.size());
    for (const QLineEdit* box : slotBoxes_) {
        picks.push_back(box->text().toStdString());
    }
    return picks;
}

void GameWindow::WriteSlots(const PickSlots& picks) {
    for (std::size_t i = 0; i < slotBoxes_.size() && i < picks.size(); ++i) {
        slotBoxes_[i]->setText(QString::fromStdString(picks[i]));
    }
}

BetList GameWindow::ReadBets() const {
    BetList bets;
    bets.reserve(betBoxes_.size());
    for (const QWidget* box : betBoxes_) {
        bets.push_back(BetBoxText(box).toStdString());
    }
    return bets;
}

void GameWindow::WriteBets(const BetList& bets) {
    writingBets_ = true;
    for (std::size_t i = 0; i < betBoxes_.size() && i < bets.size(); ++i) {
        SetBetBoxText(betBoxes_[i], QString::fromStdString(bets[i]));
    }
    writingBets_ = false;
    BetsReplaced();
}

ShownPlay GameWindow::CurrentPlay() const {
    ShownPlay play;
    play.kind = spec_.kind;
    play.bets = ReadBets();
    if (extraBox_) {
        play.extraBall = extraBox_->text().toStdString();
    }
    return play;
}

void GameWindow::SetSavePlayHandler(SavePlayHandler handler) {
    CurrentSavePlayHandler() = std::move(handler);
}

void GameWindow::BetsReplaced() {
    ForgetCheck();
    // Counted once the handler has returned and the bets are painted.
    ScheduleFactsCount(0);
}

void GameWindow::BetsTyped() {
    if (writingBets_) {
        return;
    }
    ForgetCheck();
    ScheduleFactsCount(kFactsPauseMs);
}

void GameWindow::ScheduleFactsCount(int delayMs) {
    factsJob_->Cancel();
    factsLine_->setText(Tr(texts::kFactsCounting));
    offer_.reset();
    smallerWheel_->hide();
    if (factsWindow_) {
        factsWindow_->ShowCounting();
    }
    factsPause_->start(delayMs);
}

void GameWindow::PlayExtraBallTyped() {
    ForgetCheck();
}

void GameWindow::CountFacts() {
    // Bets typed over a game's whole range take up to a second to count: the count runs on a
    // worker with copies of the texts, and only the latest count is shown.
    // The smaller wheel is looked for in the same job: only bets that are the shipped wheel
    // over the picks get one.
    factsJob_->Start(
        [this, kind = spec_.kind, bets = ReadBets(), picks = ReadSlots()]() -> LatestJob::Finish {
            auto facts = std::make_shared<const WheelFacts>(AnalyseBetTexts(kind, bets));
            std::shared_ptr<const SmallerWheelOffer> offer;
            QString smallerLine;
            if (auto found = SmallerWheelOfferFor(kind, picks, bets)) {
                smallerLine = SmallerWheelLine(kind, *found);
                if (!smallerLine.isEmpty()) {
                    offer = std::make_shared<const SmallerWheelOffer>(std::move(*found));
                }
            }
            return [this, facts, offer, smallerLine] { ShowFacts(facts, offer, smallerLine); };
        });
}

void GameWindow::ShowFacts(std::shared_ptr<const WheelFacts> facts,
                           std::shared_ptr<const SmallerWheelOffer> offer,
                           const QString& smallerLine) {
    facts_ = std::move(facts);
    offer_ = std::move(offer);
    QString line = FactsLineText(*facts_);
    if (offer_) {
        line += QLatin1Char(' ') + smallerLine;
    }
    factsLine_->setText(line);
    smallerWheel_->setVisible(offer_ != nullptr);
    if (factsWindow_) {
        factsWindow_->ShowFacts(*facts_);
    }
}

void GameWindow::OpenWheelFacts() {
    if (!factsWindow_) {
        factsWindow_ = new WheelFactsWindow(spec_.kind, this);
        if (facts_ && !factsJob_->Busy() && !factsPause_->isActive()) {
            factsWindow_->ShowFacts(*facts_);
        } else {
            factsWindow_->ShowCounting();
        }
    }
    factsWindow_->show();
    factsWindow_->raise();
    factsWindow_->activateWindow();
}

void GameWindow::OpenCheckBets() {
    if (!checkWindow_) {
        checkWindow_ = new CheckBetsWindow(
            spec_.kind, [this] { return CurrentPlay(); }, this);
        connect(checkWindow_, &CheckBetsWindow::resultShown, this, &GameWindow::MarkBets);
        connect(checkWindow_, &CheckBetsWindow::resultCleared, this, &GameWindow::ClearBetMarks);
    }
    checkWindow_->show();
    checkWindow_->raise();
    checkWindow_->activateWindow();
}

void GameWindow::SavePlay() {
    if (const auto& handler = CurrentSavePlayHandler()) {
        handler(this, CurrentPlay());
    }
}

void GameWindow::ExportShownBets() {
    ExportBets(CurrentPlay());
}

void GameWindow::CopyShownBets() {
    CopyBetsToClipboard(CurrentPlay());
}

void GameWindow::OpenSmallerWheel() {
    if (offer_) {
        ShowWheelInDesigner(spec_.kind, offer_->numbers, offer_->wheel.guarantee,
                            offer_->wheel.bets);
    }
}

void GameWindow::MarkBets(const CheckResult& result) {
    ClearBetMarks();
    marked_ = true;
    for (const BetCheck& bet : result.bets) {
        const auto index = static_cast<std::size_t>(bet.bet - 1);
        if (index >= betBoxes_.size()) {
            continue;
        }
        QWidget* box = betBoxes_[index];
        const QString description = BetCheckText(spec_.kind, bet);
        box->setToolTip(description);
        box->setAccessibleDescription(description);
        if (bet.Won() || !bet.Checked()) {
            SetBoxBackground(box, bet.Won() ? kWonColour : kUnreadableColour);
            QFont font = box->font();
            font.setBold(true);
            font.setUnderline(bet.Won());
            box->setFont(font);
        }
    }
}

void GameWindow::ClearBetMarks() {
    if (!marked_) {
        return;
    }
    marked_ = false;
    for (QWidget* box : betBoxes_) {
        box->setToolTip({});
        box->setAccessibleDescription({});
        SetBoxBackground(box, kCyan);
        box->setFont(ClassicFont(kBoxPoints));
    }
}

// The bets or the play's extra ball changed: a check shown no longer fits them.
void GameWindow::ForgetCheck() {
    if (checkWindow_) {
        checkWindow_->BetsChanged();  // clears the marks through resultCleared
    } else {
        ClearBetMarks();
    }
}

void GameWindow::HideToolWindows() {
    if (factsWindow_) {
        factsWindow_->hide();
    }
    if (checkWindow_) {
        checkWindow_->hide();
    }
}

void RegisterGameWindows() {
    for (const GameSpec& spec : GameCatalogue::All()) {
        WindowRegistry::Instance().Register(ToQString(spec.windowName),
                                            [kind = spec.kind] { return new GameWindow(kind); });
    }
}

}  // namespace quorvane::ui
