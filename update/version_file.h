#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quorvane::update {

// The version file's text: UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is
// dropped), otherwise Windows-1252.
QString DecodeVersionText(const QByteArray& bytes);

// The first two lines of the version file, read the way a text-line read does: a line ends at
// CR or at CR LF, a lone LF stays part of the line. An empty value means the read went past
// the end of the text.
struct VersionLines {
    std::optional<QString> first;
    std::optional<QString> second;
};
VersionLines SplitVersionLines(const QString& text);

// True when `latest` is greater than `running` in ordinal comparison: code point by code point,
// case-sensitive, no trimming; a proper beginning of a text is smaller than the text.
bool IsNewerVersion(const QString& latest, const QString& running);

// True when `name` is a bare file name that is safe to fetch and to save in the Downloads folder:
// not empty, not "." or "..", no "/" or "\", no drive or device name, no control characters,
// at most 255 bytes in UTF-8.
bool IsValidInstallerName(const QString& name);

}  // namespace quorvane::update
