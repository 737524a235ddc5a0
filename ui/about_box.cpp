/*
 * Builds the About dialog as a fixed-size, non-modal window at a fixed place, every child laid out
 * from design numbers given to PxRect, PxSize and PxPoint. A background panel holds the icon,
 * three one-line labels for product name, version and credit, and a word-wrapped warning; OK sits
 * below the panel. Every caption goes through Tr, and the credit ends with the caller's
 * authorLine.
 */
#include "ui/about_box.h"

#include <QLabel>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/version.h"
#include "ui/texts.h"

namespace quorvane::ui {

using platform::ClassicFont;
using platform::MakeButton;
using platform::MakePicture;
using platform::Px;
using platform::PxPoint;
using platform::PxRect;
using platform::PxSize;
using platform::Tr;

AboutBox::AboutBox(const QString& authorLine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint) {
    // The object name is kAboutBoxName, the key the window registry also uses for this box.
    setObjectName(kAboutBoxName);
    setModal(false);
    setWindowTitle(Tr(texts::kAboutCaptionPrefix) + texts::kProductName);
    setFixedSize(PxSize(6690, 7245));
    move(PxPoint(1140, 1515));

    auto* panel = new QWidget(this);
    panel->setObjectName("BackgoundPanel");
    panel->setGeometry(PxRect(0, 0, 6690, 5895));

    auto* icon = MakePicture(panel, "ProgramIcon", QStringLiteral(":/quorvane.png"));
    icon->setGeometry(PxRect(120, 240, 480, 480));

    struct Line {
        const char* name;
        QString text;
        int x, y, width, height;
        QFont font;
    };
    // Each entry gives name, text, x, y, width, height and font; the loop makes one label per
    // entry.
    const Line lines[] = {
        {"ProductName", texts::kProductName, 1800, 120, 3135, 375, ClassicFont(12)},
        {"Version", Tr(texts::kAboutVersionPrefix) + platform::kProgramVersion, 1800, 480, 3735,
         375, ClassicFont(8.25)},
        {"lblCredit", Tr(texts::kAboutCreditPrefix) + authorLine, 1800, 840, 3255, 375,
         ClassicFont(8.25)},
    };
    for (const Line& line : lines) {
        auto* label = new QLabel(line.text, panel);
        label->setObjectName(line.name);
        label->setFont(line.font);
        label->setGeometry(PxRect(line.x, line.y, line.width, line.height));
    }

    auto* comments = new QLabel(Tr(texts::kAboutWarning), panel);
    comments->setObjectName("Comments");
    comments->setFont(ClassicFont(8.25));
    comments->setWordWrap(true);
    comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Grows downwards with its text from its designed height.
    const int width = Px(6015);
    // Font and word wrap are set first because the height measured for the width depends on both.
    comments->setGeometry(Px(240), Px(4920), width,
                          std::max(Px(435), comments->heightForWidth(width)));

    QPushButton* ok = MakeButton(this, "OkButton", Tr(texts::kAboutOk));
    ok->setGeometry(PxRect(2640, 6480, 1335, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
}

}  // namespace quorvane::ui
