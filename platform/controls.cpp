#include "platform/controls.h"

#include <QPalette>
#include <QPixmap>

#include "platform/fonts.h"

namespace quorvane::platform {

QString WithoutAccessKey(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;  // "&&" stands for one "&"; "&x" for x
        }
        plain += caption[i];
    }
    return plain;
}

void ApplyWindowBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kCyan);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void StyleHeading(QLabel* label, const QFont& font, const QColor& color) {
    label->setFont(font);
    // Centred across, the text at the top of the label, as the classic form designer shows it.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QPushButton* MakeButton(QWidget* parent, std::string_view name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(ToQString(name));
    button->setAccessibleName(WithoutAccessKey(caption));
    return button;
}

QLabel* MakePicture(QWidget* parent, const char* name, const QString& resource) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap(resource));
    label->setScaledContents(true);
    return label;
}

}  // namespace quorvane::platform
