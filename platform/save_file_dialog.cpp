#include "platform/save_file_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace quorvane::platform {
namespace {

SaveFileDialogs::Responder& CurrentResponder() {
    static SaveFileDialogs::Responder responder;
    return responder;
}

}  // namespace

SaveFileAnswer SaveFileDialogs::Ask(const SaveFileRequest& request) {
    if (const auto& responder = CurrentResponder()) {
        return responder(request);
    }
    QString selected = request.filters.value(0);
    SaveFileAnswer answer;
    answer.path = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), request.title, request.suggestedPath,
        request.filters.join(QStringLiteral(";;")), &selected);
    answer.filterIndex = std::max(0, static_cast<int>(request.filters.indexOf(selected)));
    return answer;
}

void SaveFileDialogs::SetResponder(Responder responder) {
    CurrentResponder() = std::move(responder);
}

}  // namespace quorvane::platform
