#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace quorvane::platform {

struct SaveFileRequest {
    QString title;
    QString suggestedPath;  // folder and file name offered first
    QStringList filters;    // "CSV files (*.csv)"; the first is selected at first
};

struct SaveFileAnswer {
    QString path;         // empty: the player cancelled
    int filterIndex = 0;  // the filter chosen, an index into the request's filters
};

// Every "save as" file dialog of the program goes through here. Tests install a responder that
// records the request and answers it, so no modal dialog ever opens under test.
class SaveFileDialogs {
public:
    using Responder = std::function<SaveFileAnswer(const SaveFileRequest&)>;

    static SaveFileAnswer Ask(const SaveFileRequest& request);

    // Replaces the dialog; an empty responder restores it.
    static void SetResponder(Responder responder);
};

}  // namespace quorvane::platform
