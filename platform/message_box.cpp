#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/texts.h"

namespace quorvane::platform {
namespace {

MessageBoxes::Responder& CurrentResponder() {
    static MessageBoxes::Responder responder;
    return responder;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer ShowModal(const MessageRequest& request) {
    QMessageBox box(ToQt(request.icon), request.title, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setObjectName("MessageBox");
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

}  // namespace

MessageAnswer MessageBoxes::Show(const QString& text, MessageIcon icon, MessageButtons buttons,
                                 const QString& title) {
    MessageRequest request{text, icon, buttons, title.isEmpty() ? texts::kProgramTitle : title};
    if (const auto& responder = CurrentResponder()) {
        return responder(request);
    }
    return ShowModal(request);
}

void MessageBoxes::SetResponder(Responder responder) {
    CurrentResponder() = std::move(responder);
}

}  // namespace quorvane::platform
