#pragma once

#include <QDialog>

namespace quorvane::ui {

inline const QString kAboutBoxName = QStringLiteral("AboutBox");

// The About box: not modal; "OK" hides it and the next opening shows the same box.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QString& authorLine, QWidget* parent);
};

}  // namespace quorvane::ui
