#include "ui/info_window.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <array>
#include <chrono>
#include <optional>

#include "platform/ansi_text.h"
#include "platform/app_paths.h"
#include "platform/controls.h"
#include "platform/data_file.h"
#include "platform/fonts.h"
#include "platform/hyper_link.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "richtext/rtf_reader.h"
#include "ui/game_presentation.h"
#include "ui/texts.h"

namespace quorvane::ui {

using richtext::RtfError;
using richtext::RtfLoader;

using platform::ApplyWindowBackground;
using platform::ClassicFont;
using platform::DataFileContent;
using platform::DecodeAnsiText;
using platform::HyperLink;
using platform::kMainWindowName;
using platform::kMaxDataFileBytes;
using platform::kRed;
using platform::LocateLanguageDataFile;
using platform::MakeButton;
using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ProgramSettings;
using platform::PxRect;
using platform::PxSize;
using platform::ReadDataFile;
using platform::ReturnToMainWindow;
using platform::StyleHeading;
using platform::ToQString;
using platform::Tr;
using platform::WindowRegistry;

namespace {

using Kind = InfoWindowSpec::Kind;

constexpr InfoWindowSpec kHelpWindow{
    Kind::Help,        "frmHelp",   texts::kHelpCaption, texts::kHelpTitle, "RichTextBox1",
    "LotteryHelp.RTF", {6720, 840}, {600, 2400},         {12840, 11280},    {10800, 12600}};

// The how-to-play windows in game order, from the presentation table, then the help window.
const std::array<InfoWindowSpec, kGameKinds.size() + 1>& InfoWindows() {
    static const auto table = [] {
        std::array<InfoWindowSpec, kGameKinds.size() + 1> windows{};
        auto out = windows.begin();
        for (const GamePresentation& row : GamePresentations()) {
            *out++ = {Kind::HowToPlay,     row.howToPlayWindowName,  row.howToPlayWindowCaption,
                      row.howToPlayTitle,  row.howToPlayTextControl, row.howToPlayFile,
                      row.howToPlay.title, row.howToPlay.text,       row.howToPlay.close,
                      row.howToPlay.link};
        }
        *out = kHelpWindow;
        return windows;
    }();
    return table;
}

// Sizes in twips.
constexpr QSize kTitleSize{12975, 735};
constexpr QSize kTextBoxSize{12855, 2775};
constexpr QSize kRichTextSize{25815, 8055};
constexpr QSize kCloseSize{1575, 855};
constexpr QSize kLinkSize{5670, 315};
constexpr QSize kHowToPlayOuterSize{15000, 6480};
constexpr QSize kHelpClientSize{27060, 13425};
constexpr int kHelpPageMargin = 12;  // pixels around the help page's text

QRect Place(QPoint at, QSize size) {
    return PxRect(at.x(), at.y(), size.width(), size.height());
}

void ReportError(const QString& text) {
    MessageBoxes::Show(text, MessageIcon::Exclamation, MessageButtons::Ok, Tr(texts::kErrorTitle));
}

void ReportUnreadable(const QString& path, const QString& reason) {
    ReportError(Tr(texts::kFileCannotBeRead).arg(QDir::toNativeSeparators(path), reason));
}

// The whole file from the data folder, or nothing after telling the user why not.
std::optional<QByteArray> ReadInfoFile(const QString& path, qint64 maxBytes = kMaxDataFileBytes) {
    DataFileContent content = ReadDataFile(path, maxBytes);
    switch (content.status) {
        case DataFileContent::Status::Missing:
            ReportError(Tr(texts::kFileDoesNotExist));
            return std::nullopt;
        case DataFileContent::Status::Unreadable:
            ReportUnreadable(path, content.reason);
            return std::nullopt;
        case DataFileContent::Status::Read:
            break;
    }
    return std::move(content.bytes);
}

QString RtfErrorReason(RtfError error) {
    switch (error) {
        case RtfError::NotRtf:
            return Tr(texts::kReasonNotRtf);
        case RtfError::TooDeep:
            return Tr(texts::kReasonTooDeep);
        case RtfError::TooLong:
            return Tr(texts::kReasonTooLongToShow);
        case RtfError::TooSlow:
            return Tr(texts::kReasonTooSlowToShow)
                .arg(std::chrono::duration_cast<std::chrono::seconds>(RtfLoader::kTimeLimit)
                         .count());
        case RtfError::None:
            break;
    }
    return {};
}

// Links in the help page open in the system's browser or mail program; nothing else is
// followed, so a help file cannot make the program open local files or other handlers.
void OpenHelpLink(QTextBrowser* view, const QUrl& url) {
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
        view->scrollToAnchor(url.fragment());
    } else if (HyperLink::IsWebAddress(url) ||
               url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        QDesktopServices::openUrl(url);
    }
}

}  // namespace

std::span<const InfoWindowSpec> InfoWindowTable() {
    return InfoWindows();
}

void RegisterInfoWindows(const ProgramSettings& settings) {
    for (const InfoWindowSpec& spec : InfoWindows()) {
        WindowRegistry::Instance().Register(
            spec.windowName,
            [&spec, address = settings.webSiteAddress] { return new InfoWindow(spec, address); });
    }
}

InfoWindow::~InfoWindow() = default;

InfoWindow::InfoWindow(const InfoWindowSpec& spec, const QString& webSiteAddress) : spec_(spec) {
    setObjectName(spec.windowName);
    setWindowTitle(Tr(spec.caption));
    setWindowIcon(QIcon(QStringLiteral(":/quorvane.png")));
    setFont(ClassicFont(8.25));
    ApplyWindowBackground(this);
    BuildCommonControls(webSiteAddress);
    if (spec.kind == Kind::Help) {
        CreateHelpWindow();
    } else {
        CreateHowToPlayWindow();
    }
}

void InfoWindow::BuildCommonControls(const QString& webSiteAddress) {
    auto* title = new QLabel(Tr(spec_.title), this);
    title->setObjectName("lblTitle");
    StyleHeading(title, ClassicFont(24), kRed);
    title->setGeometry(Place(spec_.titleAt, kTitleSize));

    QPushButton* close = MakeButton(this, "CloseWindow", Tr(texts::kCloseWindowCaption));
    close->setGeometry(Place(spec_.closeAt, kCloseSize));
    connect(close, &QPushButton::clicked, this, [this] { ReturnToMainWindow(this); });

    auto* link = new HyperLink(Tr(texts::kWebLinkCaption), webSiteAddress, this);
    link->setObjectName("HyperLink1");
    link->setToolTip(Tr(texts::kWebLinkToolTip));
    link->setGeometry(Place(spec_.linkAt, kLinkSize));
}

void InfoWindow::CreateHowToPlayWindow() {
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(spec_.textControl);
    text->setAccessibleName(Tr(spec_.title));
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setGeometry(Place(spec_.textAt, kTextBoxSize));

    ApplyOuterSize();
    WindowRegistry::Instance().Hide(kMainWindowName);
    const QString path = LocateLanguageDataFile(ToQString(spec_.fileName));
    if (const auto bytes = ReadInfoFile(path)) {
        text->setPlainText(DecodeAnsiText(*bytes));
    }
}

void InfoWindow::CreateHelpWindow() {
    auto* view = new QTextBrowser(this);
    view->setObjectName(spec_.textControl);
    view->setAccessibleName(Tr(spec_.title));
    view->setOpenLinks(false);
    view->setGeometry(Place(spec_.textAt, kRichTextSize));
    view->hide();  // until a document is loaded: no empty white box after a failed read
    connect(view, &QTextBrowser::anchorClicked, view,
            [view](const QUrl& url) { OpenHelpLink(view, url); });

    resize(PxSize(kHelpClientSize.width(), kHelpClientSize.height()));
    setWindowState(windowState() | Qt::WindowMaximized);
    WindowRegistry::Instance().Hide(kMainWindowName);
    const QString path = LocateLanguageDataFile(ToQString(spec_.fileName));
    const auto bytes = ReadInfoFile(path, kMaxHelpFileBytes);
    if (!bytes) {
        return;
    }
    // The view lays the page out as it grows, one slice at a time; a view given a whole large
    // document would lay it all out at once.
    auto* document = new QTextDocument(view);
    document->setDocumentMargin(kHelpPageMargin);
    view->setDocument(document);
    view->setVisible(true);
    helpLoader_ = std::make_unique<RtfLoader>(
        *bytes, *document, [this, path](RtfError error) { HelpPageRead(path, error); });
}

void InfoWindow::HelpPageRead(const QString& path, RtfError reason) {
    if (reason == RtfError::TooLong || reason == RtfError::TooSlow) {
        ReportError(Tr(texts::kFileShownInPart)
                        .arg(QDir::toNativeSeparators(path), RtfErrorReason(reason)));
    } else if (reason != RtfError::None) {
        // No page to show: no empty white box after the message.
        if (auto* view = findChild<QTextBrowser*>()) {
            view->hide();
        }
        ReportUnreadable(path, RtfErrorReason(reason));
    }
    // Called from the loader's own timer: let go of it once that has returned.
    QTimer::singleShot(0, this, [this] { helpLoader_.reset(); });
    emit helpPageLoaded();
}

void InfoWindow::ApplyOuterSize() {
    // The frame is known only once the window system has framed the window; until then the
    // frame counts as nothing, and the size is corrected on the first showing.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(PxSize(kHowToPlayOuterSize.width(), kHowToPlayOuterSize.height()) - frame);
}

void InfoWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (spec_.kind == Kind::HowToPlay && !outerSizeSettled_) {
        // Some window systems report the frame only once the window is on screen.
        outerSizeSettled_ = true;
        ApplyOuterSize();
        QTimer::singleShot(0, this, [this] { ApplyOuterSize(); });
    }
}

void InfoWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    ReturnToMainWindow(this);
}

}  // namespace quorvane::ui
