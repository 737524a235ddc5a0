/*
 * Keeps the program's language in one process-wide state and swaps the installed Qt translators
 * when it changes. Tr records every source text it translates. When a window gets a language
 * change, RetranslateTexts walks its widgets, maps each shown text back to its source through a
 * table of English and Spanish forms, and translates it again. The start language comes from the
 * settings file, or from the desktop's environment when none is stored.
 */
#include "platform/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTranslator>
#include <QWidget>
#include <memory>

#include "platform/app_paths.h"
#include "platform/settings.h"

namespace quorvane::platform {
namespace {

// The INI key that StoredLanguage reads and StoreLanguage writes; its only accepted values are
// exactly "en" and "es".
const QString kLanguageKey = QStringLiteral("Language");
// The date patterns of ShownDateFormat: English keeps the program's year-first dates; Spanish
// writes day, month, year as es_US.
const QString kEnglishDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kSpanishDateFormat = QStringLiteral("dd/MM/yyyy");

// Reached only through State(). program and toolkit are the translators currently installed in the
// application; both are empty while English is current.
struct LanguageState {
    Language current = Language::English;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> toolkit;
    // Every text shown through Tr(), so that a text already shown can be found again in
    // either language when the language changes.
    QSet<QByteArray> sources;
    // The Spanish catalogue, kept loaded to recognise texts shown in Spanish.
    std::unique_ptr<QTranslator> spanishLookup;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

// Matches "es", or a locale name such as "es_MX" or "es.UTF-8"; "est" and "en_US" do not match.
bool IsSpanishName(const QString& name) {
    return name == QLatin1String("es") || name.startsWith(QLatin1String("es_")) ||
           name.startsWith(QLatin1String("es."));
}

// Loaded on first use and apart from the installed translator, so Spanish forms can be looked up
// while English is current. A failed load leaves a translator that returns empty strings, and
// SourceOf then maps English forms only.
const QTranslator& SpanishLookup() {
    LanguageState& state = State();
    if (!state.spanishLookup) {
        state.spanishLookup = std::make_unique<QTranslator>();
        (void)state.spanishLookup->load(QStringLiteral(":/i18n/quorvane_es.qm"));
    }
    return *state.spanishLookup;
}

// The source of `shown`, a text shown through Tr() in either language; null when none.
const char* SourceOf(const QString& shown) {
    if (shown.isEmpty()) {
        return nullptr;
    }
    // A cached reverse table from both forms of each recorded source to that source. sources only
    // grows, so a different size means new texts and a rebuild. Example: after Tr("Cancel") with a
    // Spanish entry "Cancelar", both "Cancel" and "Cancelar" map to "Cancel".
    static QHash<QString, QByteArray> bySpanish;
    static qsizetype known = -1;
    LanguageState& state = State();
    if (known != state.sources.size()) {
        bySpanish.clear();
        const QTranslator& spanish = SpanishLookup();
        for (const QByteArray& source : std::as_const(state.sources)) {
            const QString translated = spanish.translate(kTextContext, source.constData());
            bySpanish.insert(translated.isEmpty() ? QString::fromUtf8(source) : translated, source);
            bySpanish.insert(QString::fromUtf8(source), source);
        }
        known = state.sources.size();
    }
    const auto found = bySpanish.constFind(shown);
    return found == bySpanish.constEnd() ? nullptr : found->constData();
}

// `shown` in the current language when it is a text shown through Tr(); itself otherwise.
QString Again(const QString& shown) {
    const char* source = SourceOf(shown);
    return source == nullptr ? shown : Tr(source);
}

void RetranslateAction(QAction* action) {
    action->setText(Again(action->text()));
    action->setToolTip(Again(action->toolTip()));
    if (QMenu* menu = action->menu()) {
        menu->setTitle(Again(menu->title()));
    }
}

// Only top-level widgets get their window title mapped. Texts that Tr never recorded come back
// unchanged, so typed-in or composed texts survive. A line edit only has its placeholder mapped,
// never its contents.
void RetranslateWidget(QWidget* widget) {
    if (widget->isWindow()) {
        widget->setWindowTitle(Again(widget->windowTitle()));
    }
    widget->setAccessibleName(Again(widget->accessibleName()));
    widget->setToolTip(Again(widget->toolTip()));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Again(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(Again(button->text()));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(Again(group->title()));
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setPlaceholderText(Again(line->placeholderText()));
    } else if (auto* dates = qobject_cast<QDateTimeEdit*>(widget)) {
        // A date box written in a language's pattern follows the language.
        if (dates->displayFormat() == kEnglishDateFormat ||
            dates->displayFormat() == kSpanishDateFormat) {
            // Any other pattern is left alone. Example: on a switch to English, a box showing
            // dd/MM/yyyy becomes yyyy-MM-dd.
            dates->setDisplayFormat(ShownDateFormat());
        }
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setTabText(i, Again(tabs->tabText(i)));
        }
    }
    for (QAction* action : widget->actions()) {
        RetranslateAction(action);
    }
}

// Re-applies the language to every window's texts when the window is told of the change,
// ahead of the window's own changeEvent (which then sets its composed texts).
class RetranslationFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Set on the application object, so it sees every object's events. Acting only on top-level
    // widgets gives one pass per window, because RetranslateTexts covers the children. Returning
    // the base result lets the event go on to the window's changeEvent.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                RetranslateTexts(widget);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The old translators are removed from the application before they are freed. English installs
// none, so Qt shows the source texts. A catalogue that fails to load is kept but never installed,
// and its texts stay in English.
void Install(Language language) {
    LanguageState& state = State();
    static RetranslationFilter* filter = nullptr;
    // Created once, with the application object as parent. If no application object exists yet, a
    // later Install creates it.
    if (filter == nullptr && QCoreApplication::instance() != nullptr) {
        filter = new RetranslationFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
    if (state.program) {
        QCoreApplication::removeTranslator(state.program.get());
        state.program.reset();
    }
    if (state.toolkit) {
        QCoreApplication::removeTranslator(state.toolkit.get());
        state.toolkit.reset();
    }
    state.current = language;
    if (language == Language::Spanish) {
        state.program = std::make_unique<QTranslator>();
        if (state.program->load(QStringLiteral(":/i18n/quorvane_es.qm"))) {
            QCoreApplication::installTranslator(state.program.get());
        }
        // Looks for the qtbase catalogue for es_US in Qt's translations folder. When none is
        // found, Qt's dialogs stay in English.
        state.toolkit = std::make_unique<QTranslator>();
        // Qt's own dialog texts, from the system's Qt translations when they are installed.
        if (state.toolkit->load(QLocale(QLocale::Spanish, QLocale::UnitedStates),
                                QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(state.toolkit.get());
        }
    }
}

}  // namespace

// Every source is recorded, even one with no translation, so that its shown form can be recognised
// later.
QString Tr(const char* source) {
    State().sources.insert(QByteArray(source));
    return QCoreApplication::translate(kTextContext, source);
}

Language DesktopLanguage() {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) {
            break;
        }
    }
    if (locale.isEmpty()) {
        locale = QLocale::system().name();
    }
    // A C or POSIX locale means English before LANGUAGE is read. Example: LANG=C with LANGUAGE=es
    // gives English.
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
        locale.startsWith(QLatin1String("C."))) {
        return Language::English;
    }
    // As gettext does: LANGUAGE lists the languages in order, ahead of the locale.
    const QString preferred = qEnvironmentVariable("LANGUAGE").section(u':', 0, 0);
    // Only LANGUAGE's first entry counts. Example: LANG=en_US.UTF-8 with LANGUAGE=es:en gives
    // Spanish, and so does LANG=es_MX.UTF-8 with LANGUAGE unset.
    return IsSpanishName(preferred.isEmpty() ? locale : preferred) ? Language::Spanish
                                                                   : Language::English;
}

// Any other value, such as "ES", a missing key or an unreadable file, gives nullopt, and the
// desktop language then decides.
std::optional<Language> StoredLanguage() {
    const QSettings file(SettingsFilePath(), QSettings::IniFormat);
    const QString value = file.value(kLanguageKey).toString().trimmed();
    if (value == QLatin1String("es")) {
        return Language::Spanish;
    }
    if (value == QLatin1String("en")) {
        return Language::English;
    }
    return std::nullopt;
}

void StoreLanguage(Language language) {
    QSettings file(SettingsFilePath(), QSettings::IniFormat);
    file.setValue(kLanguageKey,
                  language == Language::Spanish ? QStringLiteral("es") : QStringLiteral("en"));
}

void InstallStartLanguage() {
    Install(StoredLanguage().value_or(DesktopLanguage()));
}

void SetLanguage(Language language) {
    Install(language);
    // Installing a translator posts the change to every window; a switch back to English
    // removes them only, so tell the windows here as well.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // sendEvent delivers at once, so every window has been retranslated before SetLanguage
        // returns. For Spanish, the event posted by installTranslator arrives again later; the
        // second pass gives the same texts because Again maps both forms.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

Language CurrentLanguage() {
    return State().current;
}

QLocale DisplayLocale() {
    return CurrentLanguage() == Language::Spanish
               ? QLocale(QLocale::Spanish, QLocale::UnitedStates)
               : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString ShownDateFormat() {
    return CurrentLanguage() == Language::English ? kEnglishDateFormat : kSpanishDateFormat;
}

QString ShownDate(QDate date) {
    return DisplayLocale().toString(date, ShownDateFormat());
}

QString ShownLongDate(QDate date) {
    return DisplayLocale().toString(date, QLocale::LongFormat);
}

// Only Spanish looks for a translated copy: first the player's data folder, then the installed
// data locations. Without a Spanish copy it falls through to LocateDataFile.
QString LocateLanguageDataFile(const QString& fileName) {
    if (CurrentLanguage() == Language::Spanish) {
        const QString spanish = QStringLiteral("es/") + fileName;
        const QString own = QDir(DataFolder()).filePath(spanish);
        // A symbolic link counts even when its target is missing, because exists() follows the
        // link and isSymLink() does not.
        if (QFileInfo(own).exists() || QFileInfo(own).isSymLink()) {
            return own;
        }
        const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                         QStringLiteral("quorvane/") + spanish);
        if (!installed.isEmpty()) {
            return installed;
        }
    }
    return LocateDataFile(fileName);
}

void RetranslateTexts(QWidget* window) {
    RetranslateWidget(window);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        RetranslateWidget(child);
    }
}

}  // namespace quorvane::platform
