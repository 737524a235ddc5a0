#include "platform/ansi_text.h"

#include <QStringDecoder>

namespace quorvane::platform {
namespace {

// Qt's ICU-backed converter knows the code page, including the undefined bytes.
const char kWindows1252[] = "windows-1252";

}  // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
    QStringDecoder decoder(kWindows1252, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        // A Qt built without ICU: Latin-1 differs from Windows-1252 only in 0x80..0x9F.
        return QString::fromLatin1(bytes);
    }
    return decoder.decode(bytes);
}

QString DecodeAnsiText(QByteArrayView bytes) {
    // Stateless: a sequence cut off at the end is an error, not left pending. The decoder is told
    // to keep a leading byte-order mark, so that dropping it is done here, where it can be seen.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return DecodeWindows1252(bytes);
    }
    if (text.startsWith(QChar::ByteOrderMark)) {
        text.remove(0, 1);
    }
    return text;
}

}  // namespace quorvane::platform
