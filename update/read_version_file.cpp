#include "update/read_version_file.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <optional>

#include "platform/message_box.h"
#include "platform/translation.h"
#include "update/update_texts.h"
#include "update/version_file.h"

namespace quorvane::update {

VersionInfo ReadVersionFile(const QString& path) {
    const QString shownPath = QDir::toNativeSeparators(path);
    const auto report = [&shownPath](const QString& why) {
        platform::MessageBoxes::Show(platform::Tr(texts::kReadError).arg(shownPath, why),
                                     platform::MessageIcon::Critical, platform::MessageButtons::Ok);
    };

    // The lines of the file while it is open; a failed read closes it.
    std::optional<VersionLines> open;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        open = SplitVersionLines(DecodeVersionText(file.read(kMaxVersionFileBytes)));
        file.close();
    } else {
        report(file.errorString());
    }

    QString buffer;
    const auto readLine = [&](std::optional<QString> VersionLines::*line) {
        if (!open) {
            report(qt_error_string(EBADF));
        } else if ((*open).*line) {
            buffer = *((*open).*line);
        } else {
            report(platform::Tr(texts::kInputPastEnd));
            open.reset();
        }
    };
    VersionInfo info;
    readLine(&VersionLines::first);
    info.latestVersion = buffer;
    readLine(&VersionLines::second);
    info.installerName = buffer;
    if (open && open->third && !open->third->isEmpty()) {
        info.checksumLine = open->third;
    }
    return info;
}

}  // namespace quorvane::update
