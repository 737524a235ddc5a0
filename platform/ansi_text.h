#pragma once

#include <QByteArrayView>
#include <QString>

namespace quorvane::platform {

// Decodes Windows-1252 text. The five bytes that code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same value, as Windows does.
QString DecodeWindows1252(QByteArrayView bytes);

// Decodes a text file of the system's ANSI code page (Windows-1252). A file that is valid UTF-8
// is read as UTF-8 instead (a leading byte-order mark is dropped), so files saved by today's
// editors read correctly too. Plain ASCII reads the same either way.
QString DecodeAnsiText(QByteArrayView bytes);

}  // namespace quorvane::platform
