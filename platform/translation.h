#pragma once

// The program's languages: English (the texts as written in the code) and Spanish (from
// translations/quorvane_es.ts, built into the program). Every text a player reads is a
// QT_TRANSLATE_NOOP("Quorvane", ...) entry in a texts header and is shown through Tr(), so
// lupdate finds it and the chosen language reaches it.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <optional>

class QWidget;

namespace quorvane::platform {

// The one translation context of the program's texts.
inline constexpr char kTextContext[] = "Quorvane";

enum class Language { English, Spanish };

// `source` (an English text from a texts header) in the current language.
QString Tr(const char* source);

// The language the desktop asks for: LC_ALL, LC_MESSAGES or LANG name the locale (C or POSIX
// means English); LANGUAGE, when set, names the preferred languages in order. Spanish when the
// first of these is Spanish, English otherwise.
Language DesktopLanguage();

// The language stored in the settings file (key "Language": "en" or "es"), if any.
std::optional<Language> StoredLanguage();
void StoreLanguage(Language language);

// Starts the program in the stored language, or the desktop's when none is stored.
void InstallStartLanguage();

// Switches every text to `language`: installs its translations (the program's and Qt's own,
// for dialog buttons) and sends every open window a QEvent::LanguageChange.
void SetLanguage(Language language);
Language CurrentLanguage();

// The locale that writes dates for the current language (en_US or es_US; both write money and
// numbers the same way).
QLocale DisplayLocale();
// A draw date as the tables and messages write it (English: "12/15/2026", Spanish: the same
// order es_US uses, "15/12/2026").
QString ShownDate(QDate date);
// The pattern ShownDate writes with, for controls that take one (a chart's date axis, the
// date boxes; RetranslateTexts switches a date box shown in either pattern to the other).
QString ShownDateFormat();
// A date with the month's name (English: "December 15, 2026", Spanish: "15 de diciembre de
// 2026").
QString ShownLongDate(QDate date);

// LocateDataFile for a shipped text in the current language: in Spanish the Spanish copy
// ("es/<fileName>", the player's copy first, then the installed one) when there is one,
// otherwise, silently, the English file as LocateDataFile finds it.
QString LocateLanguageDataFile(const QString& fileName);

// Re-applies the current language to every text of `window` and its children (captions,
// titles, menu entries, tool tips, accessible names) that was shown through Tr(), and the
// pattern of its date boxes shown in ShownDateFormat(): each window
// calls it from its changeEvent on QEvent::LanguageChange and then sets its composed texts.
void RetranslateTexts(QWidget* window);

}  // namespace quorvane::platform
