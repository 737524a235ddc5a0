#include "ui/title_screen.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "platform/fonts.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/version.h"
#include "ui/texts.h"

namespace quorvane::ui {

using platform::ClassicFont;
using platform::NamedFont;
using platform::PxPoint;
using platform::PxRect;
using platform::PxSize;
using platform::Tr;

namespace {

struct TitleLabel {
    const char* name;
    int x;
    int y;
    QString text;
    QFont font;
};

}  // namespace

TitleScreen::TitleScreen(const QString& authorLine)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("Titlefrm");
    setFont(ClassicFont(12));
    setFixedSize(PxSize(6765, 1890));
    move(PxPoint(1545, 2790));

    auto* frame = new QFrame(this);
    frame->setObjectName("TitleFrame");
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(PxRect(-120, -240, 7815, 2535));

    const TitleLabel labels[] = {
        {"ProgramTitle", 330, 360, texts::kProductName, NamedFont("Arial", 15.75, true)},
        {"WrittenBy", 3000, 840, Tr(texts::kTitleWrittenBy),
         NamedFont("Times New Roman", 12, false)},
        {"Author", 3465, 1200, authorLine, ClassicFont(12)},
        {"Version", 3000, 1560, Tr(texts::kTitleVersionPrefix) + platform::kProgramVersion,
         ClassicFont(8.25)},
        {"lblNotice", 2640, 1800, Tr(texts::kTitleNotice), ClassicFont(8.25)},
    };
    for (const TitleLabel& spec : labels) {
        auto* label = new QLabel(spec.text, frame);
        label->setObjectName(spec.name);
        label->setFont(spec.font);
        label->setAlignment(Qt::AlignCenter);
        label->adjustSize();
        label->move(PxPoint(spec.x, spec.y));  // inside the frame
    }
    // Blue through the palette rather than a style sheet: the first style sheet makes Qt build
    // its style sheet machinery, which costs the start a millisecond.
    auto* title = frame->findChild<QLabel*>("ProgramTitle");
    QPalette blue = title->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    title->setPalette(blue);
}

void TitleScreen::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

}  // namespace quorvane::ui
