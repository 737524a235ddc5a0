#include "ui/play_names.h"

#include "platform/controls.h"
#include "platform/translation.h"
#include "ui/plays_texts.h"

namespace quorvane::ui {

using store::SavedPlay;

using platform::ToQString;
using platform::Tr;

QString SavedAtText(const QDateTime& savedAt) {
    return savedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString PlayName(GameKind game, const QDateTime& savedAt, const QString& note) {
    QString name = Tr(texts::kPlayName).arg(ToQString(Game(game).gameName), SavedAtText(savedAt));
    if (!note.isEmpty()) {
        name += QStringLiteral(" (%1)").arg(note);
    }
    return name;
}

QString PlayName(const SavedPlay& play) {
    return PlayName(play.game, play.savedAt, play.note);
}

ShownPlay ToShownPlay(const SavedPlay& play) {
    ShownPlay shown;
    shown.kind = play.game;
    shown.bets = play.bets;
    shown.extraBall = play.extraBall;
    shown.savedAt = SavedAtText(play.savedAt).toStdString();
    if (play.drawDate) {
        shown.drawDate = play.drawDate->toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    }
    shown.note = play.note.toStdString();
    return shown;
}

}  // namespace quorvane::ui
