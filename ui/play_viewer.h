#pragma once

#include <QWidget>

#include "store/play_store.h"

namespace quorvane::ui {

// One saved play in a window of its own: the game, when it was saved, the draw date, the note,
// the picks, every bet as saved and the extra ball, with the bet tools of a saved play
// (BetTools: Print, Check, Back-test, Export and Copy). Nothing in it can be edited, and viewing
// never changes the saved play nor any game window.
class PlayViewer : public QWidget {
    Q_OBJECT
public:
    explicit PlayViewer(store::SavedPlay play, QWidget* parent = nullptr);

    const store::SavedPlay& Play() const { return play_; }

private:
    void BuildControls();

    const store::SavedPlay play_;
};

}  // namespace quorvane::ui
