#include "ui/names_text.h"

#include "platform/translation.h"
#include "ui/result_texts.h"

namespace quorvane::ui {

using platform::Tr;

QString DrawTimeText(DrawTime time) {
    switch (time) {
        case DrawTime::Morning:
            return Tr(texts::kDrawMorning);
        case DrawTime::Day:
            return Tr(texts::kDrawDay);
        case DrawTime::Evening:
            return Tr(texts::kDrawEvening);
        case DrawTime::Night:
            return Tr(texts::kDrawNight);
        case DrawTime::Once:
            break;
    }
    return {};
}

QString BetCaptionText(int bet) {
    return Tr(texts::kBetCaption).arg(bet);
}

}  // namespace quorvane::ui
