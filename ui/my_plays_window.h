#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/play_store.h"

class QLabel;
class QPushButton;
class QShowEvent;
class QTableWidget;

namespace quorvane::ui {

class PlayLibrary;
class PlayViewer;

// The window's registered name.
inline const QString kMyPlaysWindowName = QStringLiteral("frmMyPlays");

// Registers the My Plays window, on the program's library, with the window registry.
void RegisterMyPlaysWindow();

// "My Plays": the saved plays, newest first (game, when saved, draw date, bets, note, and what
// the play won, worked out from the draw history whenever it or the list changes). Open shows
// the selected play in a viewer window of its own; Check, Back-test and Export work on the
// play as saved; Delete removes it at once after a Yes/No question naming it. The list follows
// every play saved or deleted while the window exists. When the database cannot be used the
// window says why and lists nothing.
class MyPlaysWindow : public QWidget {
    Q_OBJECT
public:
    explicit MyPlaysWindow(PlayLibrary& library, QWidget* parent = nullptr);
    ~MyPlaysWindow() override;

    // Reads the list again, keeping the selected play selected while it is there. false when
    // the database cannot be read (the window then says why).
    bool Reload();

    // The play selected in the list; nullopt when none.
    std::optional<std::int64_t> SelectedPlay() const;
    // Selects play `id`; false when it is not listed.
    bool SelectPlay(std::int64_t id);
    // The open viewer of play `id`, or nullptr.
    PlayViewer* ViewerOf(std::int64_t id) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void Fill();
    void UpdateButtons();
    // The Result column of one play, worked out from the draw history now.
    QString ResultText(const store::PlaySummary& play);
    std::optional<std::size_t> SelectedRow() const;
    // The selected play as saved; nullopt, after telling the player why, when it cannot be read.
    std::optional<store::SavedPlay> ReadSelected();

    void OpenSelected();
    void CheckSelected();
    void BackTestSelected();
    void DeleteSelected();
    void ExportSelected();

    PlayLibrary& library_;
    std::vector<store::PlaySummary> plays_;  // as listed, row by row
    QString problem_;                        // why the list could not be read; "" when it could
    QLabel* status_ = nullptr;
    QTableWidget* table_ = nullptr;
    std::vector<QPushButton*> playButtons_;  // need a selected play
    QHash<std::int64_t, QPointer<PlayViewer>> viewers_;
};

}  // namespace quorvane::ui
