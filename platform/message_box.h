#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quorvane::platform {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString title;  // never empty: "Quorvane" when the caller gave none
};

// Every message box of the program goes through here. Tests install a responder that
// records the request and answers it, so no modal box ever opens under test.
class MessageBoxes {
public:
    using Responder = std::function<MessageAnswer(const MessageRequest&)>;

    static MessageAnswer Show(const QString& text, MessageIcon icon = MessageIcon::None,
                              MessageButtons buttons = MessageButtons::Ok,
                              const QString& title = {});

    // Replaces the modal box; an empty responder restores it.
    static void SetResponder(Responder responder);
};

}  // namespace quorvane::platform
