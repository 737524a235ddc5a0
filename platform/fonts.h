#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace quorvane::platform {

// Maps the classic faces ("MS Sans Serif", "Arial", "Times New Roman") to installed
// metric-compatible ones. Call once at start, before the first window is built.
void InstallFontSubstitutions();

// "MS Sans Serif" at the given size, bold unless told otherwise.
QFont ClassicFont(double points, bool bold = true);
QFont NamedFont(const QString& family, double points, bool bold);

inline const QColor kCyan{0, 255, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kDarkRed{192, 0, 0};
inline const QColor kBlue{0, 0, 255};

}  // namespace quorvane::platform
