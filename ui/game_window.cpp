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
#include <array>

#include "engine/bet_checking.h"
#include "engine/bet_ordering.h"
#include "engine/pick_filling.h"
#include "engine/wheel_tables.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/process.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "ui/bet_tools.h"
#include "ui/bet_tools_texts.h"
#include "ui/check_text.h"
#include "ui/game_layout.h"
#include "ui/game_presentation.h"
#include "ui/names_text.h"
#include "ui/selection_wait.h"
#include "ui/texts.h"

namespace quorvane::ui {

using platform::ApplyWindowBackground;
using platform::ClassicFont;
using platform::kCyan;
using platform::kRed;
using platform::MakeButton;
using platform::MakePicture;
using platform::ProcessControl;
using platform::PxRect;
using platform::PxSize;
using platform::ReturnToMainWindow;
using platform::StyleHeading;
using platform::ToQString;
using platform::Tr;
using platform::WindowRegistry;

namespace {

constexpr double kLabelPoints = 12;
constexpr double kBoxPoints = 13.5;
constexpr double kPromptPoints = 8.25;
constexpr double kTitlePoints = 24;
constexpr double kButtonPoints = 8.25;
constexpr double kFactsLinePoints = 9;

// The marks a check leaves on a bet box.
const QColor kWonColour{255, 255, 0};
const QColor kUnreadableColour{255, 190, 200};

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

}  // namespace

GameWindow::GameWindow(GameKind kind, QWidget* parent) : QWidget(parent), spec_(Game(kind)) {
    const GamePresentation& presentation = PresentationOf(kind);
    const GamePlacement& placement = presentation.gameWindow;
    setObjectName(ToQString(presentation.gameWindowName));
    setWindowTitle(ToQString(presentation.gameWindowTitle));
    setWindowIcon(QIcon(QStringLiteral(":/quorvane.png")));
    ApplyWindowBackground(this);
    resize(PxSize(placement.clientArea.width, placement.clientArea.height));
    // Before the boxes it hears from.
    tools_ = new BetTools(BetToolsHost::GameWindow, this, spec_.kind, [this] {
        return ToolsPlay{CurrentPlay(), ReadSlots(), {}, {}};
    });
    connect(tools_, &BetTools::checkShown, this, &GameWindow::MarkBets);
    connect(tools_, &BetTools::checkCleared, this, &GameWindow::ClearBetMarks);

    BuildHeading(placement);
    BuildPickingFrame(placement);
    BuildBetsFrame(placement);
    BuildBetTools(placement);
    SetComposedTexts();
    RunLoadSteps();
}

void GameWindow::SetComposedTexts() {
    betsFrame_->setAccessibleName(Tr(texts::kBetsFrameCaptionPrefix) + ToQString(spec_.gameName) +
                                  Tr(texts::kBetsFrameCaptionSuffix));
    for (std::size_t i = 0; i < betLabels_.size(); ++i) {
        betLabels_[i]->setText(BetCaptionText(static_cast<int>(i) + 1));
        betBoxes_[i]->setAccessibleName(betLabels_[i]->text());
    }
}

void GameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetComposedTexts();
        tools_->Retranslate();
    }
}

GameWindow::~GameWindow() = default;

void GameWindow::BuildHeading(const GamePlacement& placement) {
    auto* title = new QLabel(ToQString(PresentationOf(spec_.kind).gameHeading), this);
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
    betsFrame_ = MakeFrame(this, ToQString(PresentationOf(spec_.kind).betsFrameName), QString(),
                           Twips(placement.betsFrame, family.frame));
    for (int bet = 1; bet <= spec_.betCount; ++bet) {
        const TwipsPoint box = BetBoxPositionOf(family, bet);
        const TwipsPoint labelAt{box.x, box.y - family.labelAbove};
        QLabel* label =
            MakeCaptionLabel(betsFrame_, ToQString(BetLabelName(bet)), BetCaptionText(bet),
                             Twips(labelAt, {family.box.width, kSlotSize.height}));
        betLabels_.push_back(label);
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
    const ExtraBallNames& ball = *PresentationOf(spec_.kind).extraBall;
    QLabel* label =
        MakeCaptionLabel(betsFrame_, ToQString(ball.labelName), ToQString(ball.labelCaption),
                         Twips(placement.bets->extraLabel, kExtraLabelSize));
    extraBox_ = MakeTextBox<QLineEdit>(betsFrame_, ToQString(ball.boxName),
                                       Twips(placement.bets->extraBox, kExtraBoxSize), label, kRed);
    connect(extraBox_, &QLineEdit::textChanged, tools_, &BetTools::ExtraBallTyped);
}

void GameWindow::BuildBetTools(const GamePlacement& placement) {
    const BetsStrip strip = BetsStripOf(placement);
    betTools_ = new QFrame(this);
    betTools_->setObjectName(QStringLiteral("BetTools"));
    betTools_->setFrameShape(QFrame::NoFrame);
    betTools_->setAccessibleName(Tr(texts::kBetToolsName));
    betTools_->setGeometry(Twips(strip.at, strip.size));

    QLabel* factsLine = tools_->MakeFactsLine(betTools_);
    factsLine->setFont(ClassicFont(kFactsLinePoints));
    factsLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    factsLine->setGeometry(Twips({0, 0}, strip.line));

    // The tools in the strip's places; any after them one place further along each.
    const std::vector<QPushButton*> buttons = tools_->MakeStrip(betTools_);
    const int step = strip.buttonX[1] - strip.buttonX[0];
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int x =
            i < strip.buttonX.size()
                ? strip.buttonX[i]
                : strip.buttonX.back() + step * static_cast<int>(i + 1 - strip.buttonX.size());
        buttons[i]->setFont(ClassicFont(kButtonPoints));
        buttons[i]->setGeometry(Twips({x, strip.buttonsY}, strip.button));
    }
}

void GameWindow::RunLoadSteps() {
    setWindowState(windowState() | Qt::WindowMaximized);
    ShowBetsFrame(false);
    prompt_->hide();
    list_->hide();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    tools_->HideWindows();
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
    tools_->HideWindows();
    ReturnToMainWindow(this);
}

void GameWindow::BackToMainFromBets() {
    WriteBets(BetList(betBoxes_.size()));
    WriteSlots(PickSlots(slotBoxes_.size()));
    ShowBetsFrame(false);
    pickingFrame_->show();
    tools_->HideWindows();
    ReturnToMainWindow(this);
}

void GameWindow::ExitProgram() {
    ProcessControl::EndNow();
}

void GameWindow::PrintBets() {
    tools_->Print();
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
    tools_->BetsWritten();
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

void GameWindow::BetsTyped() {
    if (!writingBets_) {
        tools_->BetsTyped();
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

void RegisterGameWindows() {
    for (const GamePresentation& row : GamePresentations()) {
        WindowRegistry::Instance().Register(ToQString(row.gameWindowName),
                                            [kind = row.kind] { return new GameWindow(kind); });
    }
}

}  // namespace quorvane::ui
