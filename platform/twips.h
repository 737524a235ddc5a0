#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvane::platform {

// Window geometry is designed in twips: 1440 to the inch, 15 to a device-independent pixel.
// Qt scales device-independent pixels on high-dpi screens by itself.
constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
inline QPoint PxPoint(int x, int y) {
    return {Px(x), Px(y)};
}
inline QSize PxSize(int w, int h) {
    return {Px(w), Px(h)};
}
inline QRect PxRect(int x, int y, int w, int h) {
    return {Px(x), Px(y), Px(w), Px(h)};
}

}  // namespace quorvane::platform
