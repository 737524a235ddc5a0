#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>
#include <span>
#include <string_view>

class QCloseEvent;
class QShowEvent;

namespace quorvane::platform {
struct ProgramSettings;
}  // namespace quorvane::platform

namespace quorvane::richtext {
class RtfLoader;
enum class RtfError;
}  // namespace quorvane::richtext

namespace quorvane::ui {

// One of the information windows: a game's how-to-play text, or the help page.
struct InfoWindowSpec {
    enum class Kind { HowToPlay, Help };
    Kind kind;
    const char* windowName;     // "frmHowToPlayPick3"
    const char* caption;        // window caption
    const char* title;          // lblTitle's text
    const char* textControl;    // "txtCash5", "txtAllOrNothing", "RichTextBox1"
    std::string_view fileName;  // in the data folder
    // Positions in twips (left, top).
    QPoint titleAt;
    QPoint textAt;
    QPoint closeAt;
    QPoint linkAt;
};

// The largest help page the help window reads, lower than the other data files' cap: 4 MB of
// RTF can hold a million empty paragraphs, more lines than the layout can hold, while a page
// of this size is shown whole within a few seconds in the shapes slowest to lay out.
inline constexpr qint64 kMaxHelpFileBytes = 1024 * 1024;

// The windows: the how-to-play windows in game order, then the help window.
std::span<const InfoWindowSpec> InfoWindowTable();

// Registers every information window with the window registry under its name; their links
// lead to the web site address of `settings`.
void RegisterInfoWindows(const platform::ProgramSettings& settings);

// A how-to-play window (a plain-text box) or the help window (a read-only rich-text view).
// Creating it runs its creation steps: it takes its size, hides the main window and reads its
// file once; later showings show the same contents. "Close Window" and the title-bar close box
// both hide it and bring back the main window. The help page is read and laid out a slice at a
// time from the event loop, so the window paints and answers while a large page loads.
class InfoWindow : public QWidget {
    Q_OBJECT
public:
    InfoWindow(const InfoWindowSpec& spec, const QString& webSiteAddress);
    ~InfoWindow() override;

signals:
    // The help window has finished loading its page, whole or not (any message shown).
    void helpPageLoaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildCommonControls(const QString& webSiteAddress);
    void CreateHowToPlayWindow();
    void CreateHelpWindow();
    void HelpPageRead(const QString& path, richtext::RtfError error);
    void ApplyOuterSize();

    const InfoWindowSpec& spec_;
    bool outerSizeSettled_ = false;
    std::unique_ptr<richtext::RtfLoader> helpLoader_;
};

}  // namespace quorvane::ui
