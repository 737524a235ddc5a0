#include "update/version_file.h"

#include <QStringList>
#include <algorithm>

#include "platform/ansi_text.h"

namespace quorvane::update {
namespace {

// Reads one line from `pos`: the text up to CR (a following LF belongs to the line end).
std::optional<QString> ReadLine(const QString& text, qsizetype& pos) {
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const qsizetype end = text.indexOf(QChar(u'\r'), pos);
    if (end < 0) {
        QString line = text.mid(pos);
        pos = text.size();
        return line;
    }
    QString line = text.mid(pos, end - pos);
    pos = end + 1;
    if (pos < text.size() && text.at(pos) == QChar(u'\n')) {
        ++pos;
    }
    return line;
}

bool IsDeviceName(const QString& name) {
    // A device name stays one with any extension and with trailing blanks or dots.
    QString stem = name.section(QChar(u'.'), 0, 0);
    while (stem.endsWith(QChar(u' '))) {
        stem.chop(1);
    }
    stem = stem.toUpper();
    static const QStringList kDevices{
        QStringLiteral("CON"),    QStringLiteral("PRN"),    QStringLiteral("AUX"),
        QStringLiteral("NUL"),    QStringLiteral("CONIN$"), QStringLiteral("CONOUT$"),
        QStringLiteral("CLOCK$"),
    };
    if (kDevices.contains(stem)) {
        return true;
    }
    if (stem.size() == 4 &&
        (stem.startsWith(QStringLiteral("COM")) || stem.startsWith(QStringLiteral("LPT")))) {
        const QChar digit = stem.at(3);
        return (digit >= QChar(u'0') && digit <= QChar(u'9')) || digit == QChar(u'\u00B9') ||
               digit == QChar(u'\u00B2') || digit == QChar(u'\u00B3');
    }
    return false;
}

// Characters that are invisible or change how the text around them shows: a name holding one
// can look like another name.
bool IsHiddenOrMisleading(char32_t code) {
    switch (QChar::category(code)) {
        case QChar::Other_Control:    // C0 and C1 controls
        case QChar::Other_Format:     // bidirectional controls, zero-width characters, BOM
        case QChar::Other_Surrogate:  // half of a pair
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

bool IsAsciiHexDigit(QChar c) {
    return (c >= QChar(u'0') && c <= QChar(u'9')) || (c >= QChar(u'a') && c <= QChar(u'f')) ||
           (c >= QChar(u'A') && c <= QChar(u'F'));
}

}  // namespace

QString DecodeVersionText(const QByteArray& bytes) {
    return platform::DecodeAnsiText(bytes);
}

VersionLines SplitVersionLines(const QString& text) {
    qsizetype pos = 0;
    VersionLines lines;
    lines.first = ReadLine(text, pos);
    lines.second = ReadLine(text, pos);
    lines.third = ReadLine(text, pos);
    return lines;
}

bool IsNewerVersion(const QString& latest, const QString& running) {
    const QList<uint> a = latest.toUcs4();
    const QList<uint> b = running.toUcs4();
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
}

bool IsValidInstallerName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QChar(u'.'))) {
        return false;
    }
    // A blank at either end is easily missed in a message, and file systems drop or refuse
    // trailing blanks; this also refuses a name of blanks only.
    if (name.front().isSpace() || name.back().isSpace()) {
        return false;
    }
    if (name.toUtf8().size() > 255) {
        return false;
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t code = name.at(i).unicode();
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() &&
            name.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        if (IsHiddenOrMisleading(code) || code == u'/' || code == u'\\' || code == u':') {
            return false;
        }
    }
    return !IsDeviceName(name);
}

std::optional<QByteArray> ParseChecksumLine(const QString& line) {
    static const QString kPrefix = QStringLiteral("sha256:");
    constexpr qsizetype kHexDigits = 64;
    if (!line.startsWith(kPrefix, Qt::CaseInsensitive) ||
        line.size() != kPrefix.size() + kHexDigits) {
        return std::nullopt;
    }
    const QString hex = line.mid(kPrefix.size());
    for (const QChar c : hex) {
        if (!IsAsciiHexDigit(c)) {
            return std::nullopt;
        }
    }
    return QByteArray::fromHex(hex.toLatin1());
}

}  // namespace quorvane::update
