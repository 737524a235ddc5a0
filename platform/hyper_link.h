#pragma once

#include <QLabel>
#include <QUrl>

namespace quorvane::platform {

// A link label: its whole caption is the link, drawn blue and underlined with a pointing hand.
// A left click (or Space/Enter while it has the focus) opens the target with the system's
// handler for web addresses; the owner adds no action of its own. Only http and https targets
// are opened: the address comes from a settings file, and any other scheme could start an
// arbitrary local handler. An address that is not a web address, or that the system cannot
// open, is named in a short message instead.
class HyperLink : public QLabel {
    Q_OBJECT
public:
    // `address` as the settings file gives it; see WebAddressFrom.
    HyperLink(const QString& caption, const QString& address, QWidget* parent = nullptr);

    QUrl target() const { return target_; }
    // Whether a target is one the link opens.
    static bool IsWebAddress(const QUrl& url);
    // The target of an address: as written when it names a scheme, otherwise https (a bare host
    // name such as "www.example.com" or "example.com:8080/page").
    static QUrl WebAddressFrom(const QString& address);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Open();
    void Underline();

    QString address_;
    QUrl target_;
    bool pressed_ = false;
};

}  // namespace quorvane::platform
