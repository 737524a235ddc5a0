#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "platform/to_qstring.h"

namespace quorvane::platform {

// The caption without its access-key marker, as a screen reader should read it.
QString WithoutAccessKey(const QString& caption);

// Cyan background for a window or frame.
void ApplyWindowBackground(QWidget* widget);

// A heading label in the given font and colour: centred horizontally, its text at the top.
void StyleHeading(QLabel* label, const QFont& font, const QColor& color);

// A push button with its object name, caption (an "&" marks the access key) and accessible name.
QPushButton* MakeButton(QWidget* parent, std::string_view name, const QString& caption);

// A picture box showing the image scaled into its box.
QLabel* MakePicture(QWidget* parent, const char* name, const QString& resource);

}  // namespace quorvane::platform
