#include "platform/hyper_link.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/texts.h"
#include "platform/translation.h"

namespace quorvane::platform {

HyperLink::HyperLink(const QString& caption, const QString& address, QWidget* parent)
    : QLabel(caption, parent), address_(address), target_(WebAddressFrom(address)) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    Underline();
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, kBlue);
    setPalette(colours);
}

void HyperLink::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void HyperLink::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        Open();
    }
}

void HyperLink::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        Open();
        return;
    }
    QLabel::keyPressEvent(event);
}

void HyperLink::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        Underline();
    }
}

void HyperLink::Underline() {
    if (!font().underline()) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
    }
}

bool HyperLink::IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl HyperLink::WebAddressFrom(const QString& address) {
    const QString text = address.trimmed();
    // A scheme is letters, digits, "+", "-" or "." before a colon; "host:8080" is a host and port.
    static const QRegularExpression kScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    if (kScheme.match(text).hasMatch()) {
        return QUrl(text);
    }
    return QUrl(QStringLiteral("https://") + text);
}

void HyperLink::Open() {
    if (!IsWebAddress(target_)) {
        MessageBoxes::Show(Tr(texts::kLinkNotWebAddress).arg(address_), MessageIcon::Exclamation);
    } else if (!QDesktopServices::openUrl(target_)) {
        MessageBoxes::Show(Tr(texts::kLinkNotOpened).arg(address_), MessageIcon::Exclamation);
    }
}

}  // namespace quorvane::platform
