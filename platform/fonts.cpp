#include "platform/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace quorvane::platform {
namespace {

struct ClassicFace {
    const char* family;
    QStringList standIns;  // metric-compatible faces, best first
};

// The faces the windows were designed with, and what stands in for them where they are not
// installed.
const ClassicFace kClassicFaces[] = {
    {"MS Sans Serif", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "Nimbus Roman", "DejaVu Serif"}},
};

QHash<QString, QString>& ResolvedFamilies() {
    static QHash<QString, QString> resolved;
    return resolved;
}

}  // namespace

void InstallFontSubstitutions() {
    // Resolving each face once here spares every later font a fallback search.
    for (const ClassicFace& face : kClassicFaces) {
        QString use = face.family;
        if (!QFontDatabase::hasFamily(use)) {
            for (const QString& standIn : face.standIns) {
                if (QFontDatabase::hasFamily(standIn)) {
                    use = standIn;
                    break;
                }
            }
            QFont::insertSubstitutions(face.family, face.standIns);
        }
        ResolvedFamilies().insert(face.family, use);
    }
}

QFont NamedFont(const QString& family, double points, bool bold) {
    QFont font(ResolvedFamilies().value(family, family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ClassicFont(double points, bool bold) {
    return NamedFont("MS Sans Serif", points, bold);
}

}  // namespace quorvane::platform
