#include "ui/platform/fonts.h"

namespace quorvane::ui {

void InstallFontSubstitutions() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Nimbus Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Nimbus Roman"});
}

QFont NamedFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ClassicFont(double points, bool bold) {
    return NamedFont("MS Sans Serif", points, bold);
}

}  // namespace quorvane::ui
