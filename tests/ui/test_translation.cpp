// The Spanish translation: the .ts file is complete, every window reads in Spanish when Spanish
// is chosen, access keys stay unique, captions fit, a switch reaches open windows, and dates
// are written by each language's locale.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

#include "engine/game_catalogue.h"
#include "platform/app_paths.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/translation.h"
#include "platform/window_registry.h"
#include "ui/about_box.h"
#include "ui/application.h"
#include "ui/game_presentation.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/my_plays_window.h"
#include "ui/result_texts.h"
#include "ui/wheel_designer_window.h"

using namespace quorvane;
using namespace quorvane::platform;
using namespace quorvane::ui;

namespace {

QString SourceDir() {
    return qEnvironmentVariable("QUORVANE_SOURCE_DIR");
}

// One translation element of a .ts file; ReadTs keys it by the source text that came before it.
struct TsEntry {
    QString translation;
    QString type;  // "unfinished", "obsolete", "vanished" or empty
};

// The text of the element just started; lupdate writes the characters XML cannot hold (a
// carriage return) as <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml) {
    // Reads up to the end tag that matches the element already started; depth counts nested
    // children so their end tags do not stop the loop.
    QString text;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            // mid(1) drops the leading x and the rest is read as hex, so the value xd gives 13.
            if (xml.name() == QLatin1String("byte")) {
                text += QChar(
                    xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            }
        } else if (xml.isEndElement()) {
            if (depth == 0) {
                break;
            }
            --depth;
        }
    }
    return text;
}

// The messages of a .ts file, by source text; none when the file cannot be read to its end.
QHash<QString, TsEntry> ReadTs(const QString& path) {
    // An unopenable file yields an empty table, the same as a file that fails to parse.
    QHash<QString, TsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return entries;
    }
    QXmlStreamReader xml(&file);
    // Holds the last source text seen, which the next translation element is paired with; a source
    // repeated in two contexts keeps only the translation read last, since insert replaces.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("source")) {
            source = ElementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            TsEntry entry;
            // An absent type attribute reads as empty, which marks a finished translation.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = ElementText(xml);
            entries.insert(source, entry);
        }
    }
    // A file read only in part would pass its checks unseen.
    return xml.hasError() ? QHash<QString, TsEntry>() : entries;
}

// The texts a player sees on the window's shown widgets: captions, titles, tab and menu texts.
QStringList ShownTexts(QWidget* window) {
    // The title comes first, and the window is put at the front of the widget list so that its own
    // actions are read too.
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // isVisibleTo keeps widgets that would show along with the window even while the window
        // itself is hidden; the window is always kept.
        if (!widget->isVisibleTo(window) && widget != window) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            texts << group->title();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts << tabs->tabText(i);
            }
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            texts << menu->title();
        }
        // Actions of every kept widget add their texts, which is how the titles on a menu bar are
        // read.
        for (const QAction* action : widget->actions()) {
            texts << action->text();
        }
    }
    // Empty texts such as unset titles are dropped, so they never match an entry.
    texts.removeAll(QString());
    return texts;
}

// The access keys of the controls shown together in one window (menus apart, each menu its
// own group); each group's keys, lower-cased, with the caption that takes each.
QList<QMultiHash<QChar, QString>> AccessKeyGroups(QWidget* window) {
    // keyOf returns the lower-cased character after the first single &, skipping && pairs; no & or
    // a trailing & gives a null QChar. For example A && B &C gives c, and Lan&guage gives g.
    auto keyOf = [](const QString& text) -> QChar {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == u'&') {
                if (text[i + 1] == u'&') {
                    ++i;
                    continue;
                }
                return text[i + 1].toLower();
            }
        }
        return {};
    };
    // Group 0 holds the window's own controls, tab texts and menu bar titles; each menu then adds
    // one more group.
    QList<QMultiHash<QChar, QString>> groups(1);
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Menus are taken whether shown or not, since a closed popup menu is hidden yet its keys
        // still count.
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            // The game menus list the games' names as the lottery writes them, and two of
            // them start with P in every language.
            if (menu->objectName() == QLatin1String("mnuSelect") ||
                menu->property("menuIndex").toInt() == 1) {
                continue;
            }
            QMultiHash<QChar, QString> entries;
            for (const QAction* action : menu->actions()) {
                if (const QChar key = keyOf(action->text()); !key.isNull()) {
                    entries.insert(key, action->text());
                }
            }
            groups << entries;
            continue;
        }
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label's & only takes effect with a buddy, so a label without one adds no key.
            text = label->buddy() != nullptr ? label->text() : QString();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            text = group->title();
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (const QChar key = keyOf(tabs->tabText(i)); !key.isNull()) {
                    groups[0].insert(key, tabs->tabText(i));
                }
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (const QAction* action : bar->actions()) {
                if (const QChar key = keyOf(action->text()); !key.isNull()) {
                    groups[0].insert(key, action->text());
                }
            }
        }
        // Empty text gives a null key, so widgets without a caption add nothing.
        if (const QChar key = keyOf(text); !key.isNull()) {
            groups[0].insert(key, text);
        }
    }
    return groups;
}

// The designer is not opened through the registry: ShowWheelDesigner is called and the first shown
// top-level frmWheelDesigner is returned, or nullptr; every other name goes to the registry's
// Show.
QWidget* OpenWindow(const QString& which) {
    WindowRegistry& registry = WindowRegistry::Instance();
    if (which == QLatin1String("designer")) {
        ShowWheelDesigner();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == QLatin1String("frmWheelDesigner")) {
                return widget;
            }
        }
        return nullptr;
    }
    return registry.Show(which);
}

// The shown top-level window named `name`; nullptr when none.
QWidget* ShownWindow(const QString& name) {
    // Unlike TopLevel, only a visible window counts, so a hidden window left by an earlier test is
    // not returned.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == name) {
            return widget;
        }
    }
    return nullptr;
}

// The English words of the .ts texts that Spanish translates: each source's pieces between
// its %1, %2, ... of two words or more, that no Spanish translation also holds. A sentence
// the program composes in Spanish holds none of them.
QStringList EnglishOnlyPieces(const QHash<QString, TsEntry>& ts) {
    // A source whose translation equals it is skipped. Each piece between placeholders is trimmed
    // and kept only if it has a space and at least 8 characters; for example a source of %1 of %2
    // numbers splits into an empty piece, of and numbers, and all three are dropped.
    QStringList pieces;
    static const QRegularExpression kPlaceholder(QStringLiteral("%\\d"));
    for (auto it = ts.cbegin(); it != ts.cend(); ++it) {
        if (it->translation == it.key()) {
            continue;
        }
        for (QString piece : it.key().split(kPlaceholder)) {
            piece = piece.trimmed();
            if (piece.count(u' ') == 0 || piece.size() < 8) {
                continue;
            }
            // The search covers every translation, so an English phrase that some Spanish text
            // also holds is never listed.
            const bool inSpanish = std::any_of(ts.cbegin(), ts.cend(), [&piece](const TsEntry& e) {
                return e.translation.contains(piece);
            });
            if (!inSpanish) {
                pieces << piece;
            }
        }
    }
    return pieces;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    QHash<QString, TsEntry> ts_;

    // The window names to walk: the main window, every game window, Draw History, My Plays,
    // the About box, the help window and the designer.
    static void AddWindowRows() {
        // Each row's value is the name given to OpenWindow; the last row's value is the special
        // designer name that OpenWindow handles itself.
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << kMainWindowName;
        for (const GameSpec& game : GameCatalogue::All()) {
            const QString name = ToQString(PresentationOf(game.kind).gameWindowName);
            QTest::newRow(name.toUtf8().constData()) << name;
        }
        QTest::newRow("history") << kHistoryWindowName;
        QTest::newRow("my plays") << kMyPlaysWindowName;
        QTest::newRow("about") << kAboutBoxName;
        QTest::newRow("designer") << QStringLiteral("designer");
    }

private slots:
    void initTestCase() {
        // An empty end handler, so any end request made while windows are walked does not end the
        // test process.
        ProcessControl::SetEndHandler([] {});
        ts_ = ReadTs(QDir(SourceDir()).filePath(QStringLiteral("translations/quorvane_es.ts")));
        // An empty table means the file was not found or was not read to its end.
        QVERIFY(!ts_.isEmpty());
        // Registered once for the whole test case; every test then opens windows through the
        // registry.
        RegisterProgramWindows(ProgramSettings::Load());
    }

    void cleanup() {
        // Every test ends in English with every top-level window hidden, so the next one starts
        // from the same state.
        SetLanguage(Language::English);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            widget->hide();
        }
    }

    // Every message of the .ts file has a finished translation.
    void tsFileComplete() {
        for (auto it = ts_.cbegin(); it != ts_.cend(); ++it) {
            // A message counts as finished only with no type and a non-empty translation.
            QVERIFY2(it->type.isEmpty() && !it->translation.isEmpty(),
                     qPrintable(QStringLiteral("not translated: \"%1\"").arg(it.key())));
        }
    }

    // lupdate over the sources finds no text the .ts file lacks.
    void tsFileHoldsEveryText() {
        // lupdate works on a copy in a temporary folder, so the real .ts file is never changed.
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("copy_es.ts"));
        QVERIFY(QFile::copy(
            QDir(SourceDir()).filePath(QStringLiteral("translations/quorvane_es.ts")), copy));
        QStringList arguments;
        for (const char* part :
             {"engine", "platform", "richtext", "net", "store", "update", "ui"}) {
            arguments << QDir(SourceDir()).filePath(QString::fromLatin1(part));
        }
        // With -no-obsolete the texts gone from the sources are dropped, so a size equal to ts_
        // means none was removed, and a text new to the sources carries a type, caught below.
        arguments << QStringLiteral("-extensions") << QStringLiteral("h,cpp")
                  << QStringLiteral("-no-obsolete") << QStringLiteral("-locations")
                  << QStringLiteral("none") << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QStringLiteral("/usr/lib/qt6/bin/lupdate"), arguments);
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QHash<QString, TsEntry> updated = ReadTs(copy);
        QCOMPARE(updated.size(), ts_.size());
        for (auto it = updated.cbegin(); it != updated.cend(); ++it) {
            QVERIFY2(
                it->type.isEmpty(),
                qPrintable(QStringLiteral("new text without a translation: \"%1\"").arg(it.key())));
        }
    }

    void noEnglishInSpanish_data() { AddWindowRows(); }
    void noEnglishInSpanish() {
        QFETCH(QString, window);
        SetLanguage(Language::Spanish);
        QWidget* shown = OpenWindow(window);
        QVERIFY(shown != nullptr);
        // A shown text that is a .ts source with a different translation is English left over;
        // texts absent from the file, or translated to the same words, pass.
        for (const QString& text : ShownTexts(shown)) {
            const auto entry = ts_.constFind(text);
            QVERIFY2(entry == ts_.cend() || entry->translation == text,
                     qPrintable(QStringLiteral("English text in Spanish: \"%1\"").arg(text)));
        }
    }

    void accessKeysUnique_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("main, English") << kMainWindowName << false;
        QTest::newRow("main, Spanish") << kMainWindowName << true;
        for (const GameSpec& game : GameCatalogue::All()) {
            const QString name = ToQString(PresentationOf(game.kind).gameWindowName);
            QTest::newRow(qPrintable(name + QStringLiteral(", English"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", Spanish"))) << name << true;
        }
        for (const QString& name :
             {kHistoryWindowName, kMyPlaysWindowName, QStringLiteral("designer")}) {
            QTest::newRow(qPrintable(name + QStringLiteral(", English"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", Spanish"))) << name << true;
        }
    }
    void accessKeysUnique() {
        QFETCH(QString, window);
        QFETCH(bool, spanish);
        // Both languages are walked, since a translation can clash with a key that English leaves
        // free.
        SetLanguage(spanish ? Language::Spanish : Language::English);
        QWidget* shown = OpenWindow(window);
        QVERIFY(shown != nullptr);
        // Keys need only be unique within a group, so the same key in two menus passes.
        for (const auto& group : AccessKeyGroups(shown)) {
            // uniqueKeys lists each key once, and values gives every caption that took it.
            for (const QChar key : group.uniqueKeys()) {
                const QStringList holders = group.values(key);
                QVERIFY2(holders.size() == 1,
                         qPrintable(QStringLiteral("'%1' taken by: %2")
                                        .arg(key)
                                        .arg(holders.join(QStringLiteral(" | ")))));
            }
        }
    }

    // In Spanish every caption of a fixed-size button fits its button.
    void spanishCaptionsFit_data() { AddWindowRows(); }
    void spanishCaptionsFit() {
        QFETCH(QString, window);
        if (window == QLatin1String("history") || window == kHistoryWindowName ||
            window == kMyPlaysWindowName || window == QLatin1String("designer")) {
            QSKIP("laid out by the window's layout, which sizes each button to its caption");
        }
        SetLanguage(Language::Spanish);
        QWidget* shown = OpenWindow(window);
        QVERIFY(shown != nullptr);
        // Only buttons that show with the window are measured; hidden ones may carry captions
        // never drawn.
        for (const QPushButton* button : shown->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(shown)) {
                continue;
            }
            // A single & marks the key and is not drawn, so it is removed before measuring.
            const QString caption = QString(button->text()).remove(u'&');
            const int needed = button->fontMetrics().horizontalAdvance(caption) + 4;
            QVERIFY2(needed <= button->width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 px, the button is %3 px")
                                    .arg(caption)
                                    .arg(needed)
                                    .arg(button->width())));
        }
    }

    // Choosing Spanish with windows open turns every open window's texts to Spanish, and
    // English brings back exactly the texts there were.
    void switchReachesOpenWindows() {
        // All five windows are open at once in English, as cleanup left it, and their texts are
        // kept for the comparison after switching back.
        const QList<QWidget*> windows{
            OpenWindow(kMainWindowName),
            OpenWindow(ToQString(PresentationOf(GameKind::LottoTexas).gameWindowName)),
            OpenWindow(kHistoryWindowName), OpenWindow(kMyPlaysWindowName),
            OpenWindow(QStringLiteral("designer"))};
        QList<QStringList> english;
        for (QWidget* window : windows) {
            QVERIFY(window != nullptr);
            english << ShownTexts(window);
        }
        SetLanguage(Language::Spanish);
        // Lets any posted events from the switch reach the windows before their texts are read.
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < windows.size(); ++i) {
            const QStringList spanish = ShownTexts(windows[i]);
            int translated = 0;
            for (const QString& text : spanish) {
                const auto entry = ts_.constFind(text);
                QVERIFY2(entry == ts_.cend() || entry->translation == text,
                         qPrintable(QStringLiteral("still English: \"%1\"").arg(text)));
                // Counts texts that were not among the English ones; at least one must differ, so
                // a window whose texts never changed fails even when none of them is in the .ts
                // file.
                translated += english[i].contains(text) ? 0 : 1;
            }
            QVERIFY(translated > 0);
        }
        SetLanguage(Language::English);
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < windows.size(); ++i) {
            // Exact equality, order included, so switching back neither loses nor adds a text.
            QCOMPARE(ShownTexts(windows[i]), english[i]);
        }
    }

    // The sentences the program composes from its results read in Spanish: the wheel facts
    // line, a check's result and totals, and a refusal of a typed draw.
    void composedTextsInSpanish() {
        QStringList messages;
        // Every message box is answered by this responder, which records its text and answers Ok,
        // so no dialog blocks the test; the guard removes it however the test leaves.
        MessageBoxes::SetResponder([&messages](const MessageRequest& request) {
            messages << request.text;
            return MessageAnswer::Ok;
        });
        const auto restore = qScopeGuard([] { MessageBoxes::SetResponder({}); });
        SetLanguage(Language::Spanish);
        QWidget* game = OpenWindow(ToQString(PresentationOf(GameKind::LottoTexas).gameWindowName));
        QVERIFY(game != nullptr);
        // Quick Pick fills the bets so that the facts line has bets to count.
        game->findChild<QPushButton*>(QStringLiteral("QuickPick"))->click();
        // An unreadable bet, so that the check names it and the facts line leaves it out.
        auto* bet = game->findChild<QLineEdit*>(QStringLiteral("txtBet1"));
        QVERIFY(bet != nullptr);
        bet->setText(QStringLiteral("1-2-x"));
        auto* line = game->findChild<QLabel*>(QStringLiteral("lblWheelFacts"));
        QVERIFY(line != nullptr);
        // The facts line appears only after a wait and must name the unreadable bet that it left
        // out.
        QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(Tr(texts::kFactsLeftOut)), 30000);
        QStringList shown{line->text()};

        game->findChild<QPushButton*>(QStringLiteral("CheckBets"))->click();
        QWidget* check = ShownWindow(QStringLiteral("frmCheckBets"));
        QVERIFY(check != nullptr);
        auto* draw = check->findChild<QLineEdit*>(QStringLiteral("txtDrawLine"));
        auto* checkDraw = check->findChild<QPushButton*>(QStringLiteral("CheckDraw"));
        // A draw with an unreadable number must raise one message; the valid draw after it must
        // raise none.
        draw->setText(QStringLiteral("3 14 x 35 41 50"));
        checkDraw->click();
        QCOMPARE(messages.size(), 1);
        shown << messages;
        draw->setText(QStringLiteral("3 14 22 35 41 50"));
        checkDraw->click();
        QCOMPARE(messages.size(), 1);
        auto* results = check->findChild<QTableWidget*>(QStringLiteral("tblCheckResults"));
        auto* totals = check->findChild<QListWidget*>(QStringLiteral("lstCheckTotals"));
        QVERIFY(results->rowCount() > 0 && totals->count() > 0);
        for (int row = 0; row < results->rowCount(); ++row) {
            shown << results->item(row, results->columnCount() - 1)->text();
        }
        for (int row = 0; row < totals->count(); ++row) {
            shown << totals->item(row)->text();
        }
        // The bet 1-2-x must give a row that names its unreadable part in Spanish.
        QVERIFY(shown.contains(QStringLiteral("sin comprobar: 'x' no es un número")));

        const QStringList english = EnglishOnlyPieces(ts_);
        // A known English phrase must be among the pieces, or the loop below would check nothing.
        QVERIFY(english.contains(QStringLiteral("numbers are drawn, at least one bet matches")));
        for (const QString& text : shown) {
            for (const QString& piece : english) {
                QVERIFY2(!text.contains(piece),
                         qPrintable(QStringLiteral("English \"%1\" in \"%2\"").arg(piece, text)));
            }
        }
        check->close();
    }

    // The Wheel Designer's sentences read in Spanish: the guarantees offered, a refusal of a
    // guarantee typed in English, and a built wheel's result.
    void designerResultInSpanish() {
        QStringList messages;
        MessageBoxes::SetResponder([&messages](const MessageRequest& request) {
            messages << request.text;
            return MessageAnswer::Ok;
        });
        const auto restore = qScopeGuard([] { MessageBoxes::SetResponder({}); });
        SetLanguage(Language::Spanish);
        auto* designer = qobject_cast<WheelDesignerWindow*>(OpenWindow(QStringLiteral("designer")));
        QVERIFY(designer != nullptr);
        designer->SetSearchLimits(1, std::chrono::seconds(5), 2000);
        auto* game = designer->findChild<QComboBox*>(QStringLiteral("cboGame"));
        // The game box's items carry the GameKind as int data, so findData picks Lotto Texas
        // whatever the order of the items.
        game->setCurrentIndex(game->findData(static_cast<int>(GameKind::LottoTexas)));
        designer->findChild<QLineEdit*>(QStringLiteral("txtNumbers"))
            ->setText(QStringLiteral("3 8 12 20 27 33 41 50"));
        auto* guarantee = designer->findChild<QComboBox*>(QStringLiteral("cboGuarantee"));
        auto* build = designer->findChild<QPushButton*>(QStringLiteral("cmdBuild"));
        QStringList shown;
        for (int i = 0; i < guarantee->count(); ++i) {
            shown << guarantee->itemText(i);
        }
        QVERIFY2(shown.contains(QStringLiteral("3 si salen 5")), qPrintable(shown.join(u'|')));

        // An English guarantee typed into the box is refused with exactly one message, stating in
        // Spanish that 3 if 7 cannot hold when the game draws 6 numbers.
        guarantee->setCurrentText(QStringLiteral("3 if 7"));
        build->click();
        QCOMPARE(messages, QStringList{QStringLiteral(
                               "La rueda no se puede construir: 3 si salen 7 es imposible: el "
                               "juego sortea 6 números.")});

        // A valid guarantee picked by its Spanish text; the build then runs until the result box
        // fills.
        guarantee->setCurrentIndex(guarantee->findText(QStringLiteral("3 si salen 4")));
        build->click();
        auto* result = designer->findChild<QPlainTextEdit*>(QStringLiteral("txtResult"));
        QTRY_VERIFY_WITH_TIMEOUT(!result->toPlainText().isEmpty(), 60000);
        // Still only the refusal: the valid build raised no message.
        QCOMPARE(messages.size(), 1);
        const QString text = result->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("garantía 3 si salen 4.")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Cota inferior: ")), qPrintable(text));
        shown << text.split(u'\n')
              << designer->findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
        const QStringList english = EnglishOnlyPieces(ts_);
        for (const QString& line : shown) {
            for (const QString& piece : english) {
                QVERIFY2(!line.contains(piece),
                         qPrintable(QStringLiteral("English \"%1\" in \"%2\"").arg(piece, line)));
            }
        }
        // A switch of language keeps the guarantee chosen, in the new language's words.
        SetLanguage(Language::English);
        QCoreApplication::processEvents();
        // The choice is kept by meaning, so the same item now reads in English words.
        QCOMPARE(guarantee->currentText(), QStringLiteral("3 if 4"));
        designer->close();
    }

    // The texts composed with values follow a switch at once, from the facts and the check
    // shown (neither is counted or checked again): the facts line, the bets' captions, the
    // check's title, result and totals; English brings back exactly the texts there were.
    void composedTextsFollowSwitch() {
        // Starts in English, as cleanup left it, and switches later with the check and facts
        // windows open.
        QWidget* game = OpenWindow(ToQString(PresentationOf(GameKind::LottoTexas).gameWindowName));
        QVERIFY(game != nullptr);
        game->findChild<QPushButton*>(QStringLiteral("QuickPick"))->click();
        auto* line = game->findChild<QLabel*>(QStringLiteral("lblWheelFacts"));
        QVERIFY(line != nullptr);
        // Waits for the facts line, which shows up once it holds an English word of its result.
        QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(QStringLiteral("Chance")), 30000);
        auto* betLabel = game->findChild<QLabel*>(QStringLiteral("lblLotteryBet1"));
        QVERIFY(betLabel != nullptr);
        QCOMPARE(betLabel->text(), QStringLiteral("Bet #1"));

        game->findChild<QPushButton*>(QStringLiteral("CheckBets"))->click();
        QWidget* check = ShownWindow(QStringLiteral("frmCheckBets"));
        QVERIFY(check != nullptr);
        check->findChild<QLineEdit*>(QStringLiteral("txtDrawLine"))
            ->setText(QStringLiteral("3 14 22 35 41 50"));
        check->findChild<QPushButton*>(QStringLiteral("CheckDraw"))->click();
        game->findChild<QPushButton*>(QStringLiteral("WheelFacts"))->click();
        QWidget* facts = ShownWindow(QStringLiteral("frmWheelFacts"));
        QVERIFY(facts != nullptr);
        auto* factsLine = facts->findChild<QLabel*>(QStringLiteral("lblFactsLine"));
        // The facts window's line must be the start of the game window's facts line.
        QCOMPARE(factsLine->text(), line->text().left(factsLine->text().size()));
        auto* status = check->findChild<QLabel*>(QStringLiteral("lblCheckStatus"));
        auto* totals = check->findChild<QListWidget*>(QStringLiteral("lstCheckTotals"));
        QVERIFY(status->text().startsWith(QStringLiteral("Checked against")));
        QVERIFY(totals->count() > 0);
        // Reads the same widgets each time, so the three reads can be compared item by item.
        const auto composed = [&] {
            QStringList texts{line->text(), betLabel->text(), check->windowTitle(), status->text()};
            for (int row = 0; row < totals->count(); ++row) {
                texts << totals->item(row)->text();
            }
            return texts;
        };
        const QStringList english = composed();

        SetLanguage(Language::Spanish);
        QCoreApplication::processEvents();
        const QStringList spanish = composed();
        QCOMPARE(spanish.size(), english.size());
        for (qsizetype i = 0; i < spanish.size(); ++i) {
            // Every composed text must change; none may stay as it was in English.
            QVERIFY2(spanish[i] != english[i], qPrintable(spanish[i]));
        }
        // The bet caption must equal the translated caption pattern filled with 1.
        QCOMPARE(betLabel->text(), Tr(texts::kBetCaption).arg(1));
        const QStringList englishPieces = EnglishOnlyPieces(ts_);
        for (const QString& text : spanish) {
            for (const QString& piece : englishPieces) {
                QVERIFY2(!text.contains(piece),
                         qPrintable(QStringLiteral("English \"%1\" in \"%2\"").arg(piece, text)));
            }
        }

        SetLanguage(Language::English);
        QCoreApplication::processEvents();
        QCOMPARE(composed(), english);
        check->close();
        facts->close();
    }

    // The date boxes show dates in the language's pattern, and follow a switch.
    void dateBoxesFollowLanguage() {
        SetLanguage(Language::Spanish);
        QWidget* history = OpenWindow(kHistoryWindowName);
        QVERIFY(history != nullptr);
        const QList<QDateEdit*> boxes = history->findChildren<QDateEdit*>();
        QVERIFY(!boxes.isEmpty());
        for (const QDateEdit* box : boxes) {
            // The Spanish format puts the day first, the English one the year first.
            QCOMPARE(box->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        }
        // No processEvents here, so the formats must already change within SetLanguage.
        SetLanguage(Language::English);
        for (const QDateEdit* box : boxes) {
            QCOMPARE(box->displayFormat(), QStringLiteral("yyyy-MM-dd"));
        }
    }

    // Rows pair each language with its short and long texts for one date; the January rows check
    // that the short form pads day and month to two digits while the long form does not.
    void dates_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("longText");
        QTest::newRow("English") << QDate(2026, 12, 15) << false << "2026-12-15"
                                 << "Tuesday, December 15, 2026";
        QTest::newRow("Spanish") << QDate(2026, 12, 15) << true << "15/12/2026"
                                 << "martes, 15 de diciembre de 2026";
        QTest::newRow("English, January") << QDate(2025, 1, 4) << false << "2025-01-04"
                                          << "Saturday, January 4, 2025";
        QTest::newRow("Spanish, January") << QDate(2025, 1, 4) << true << "04/01/2025"
                                          << "sábado, 4 de enero de 2025";
    }
    void dates() {
        QFETCH(QDate, date);
        QFETCH(bool, spanish);
        QFETCH(QString, shortText);
        QFETCH(QString, longText);
        SetLanguage(spanish ? Language::Spanish : Language::English);
        // ShownDate and ShownLongDate read the language set just before.
        QCOMPARE(ShownDate(date), shortText);
        QCOMPARE(ShownLongDate(date), longText);
        // Money and numbers are written alike in US English and US Spanish.
        QCOMPARE(DisplayLocale().toString(1234567), QStringLiteral("1,234,567"));
    }

    // In Spanish a shipped text is read from its Spanish copy when there is one, else from
    // the English file, with no error.
    void spanishDataFiles() {
        // Data lookups are pointed at an empty temporary folder holding only an empty
        // es/Cash5.txt; the guard clears the override however the test leaves.
        QTemporaryDir folder;
        OverrideDataFolder(folder.path());
        const auto restore = qScopeGuard([] { OverrideDataFolder({}); });
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("es")));
        QFile spanish(QDir(folder.path()).filePath(QStringLiteral("es/Cash5.txt")));
        QVERIFY(spanish.open(QIODevice::WriteOnly));
        spanish.close();
        SetLanguage(Language::Spanish);
        // The Spanish copy exists, so the Spanish lookup returns its path.
        QCOMPARE(LocateLanguageDataFile(QStringLiteral("Cash5.txt")), spanish.fileName());
        // Pick3.txt has no Spanish copy, so the Spanish lookup gives the same path as
        // LocateDataFile.
        QCOMPARE(LocateLanguageDataFile(QStringLiteral("Pick3.txt")),
                 LocateDataFile(QStringLiteral("Pick3.txt")));
        SetLanguage(Language::English);
        QCOMPARE(LocateLanguageDataFile(QStringLiteral("Cash5.txt")),
                 LocateDataFile(QStringLiteral("Cash5.txt")));
        // The plain lookup must never pick up the Spanish copy.
        QVERIFY(LocateDataFile(QStringLiteral("Cash5.txt")) != spanish.fileName());
    }

    // Under Xvfb, with QUORVANE_SCREENSHOT_DIR set: the main window, a game window with bets and
    // its wheel facts, in Spanish.
    void screenshots() {
        const QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            QSKIP("QUORVANE_SCREENSHOT_DIR is not set");
        }
        SetLanguage(Language::Spanish);
        QWidget* main = OpenWindow(kMainWindowName);
        // Waits until the window is drawn on screen before grabbing it; the short wait after it
        // lets painting finish.
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTest::qWait(100);
        QVERIFY(main->grab().save(QDir(folder).filePath(QStringLiteral("main-es.png"))));
        QWidget* game = OpenWindow(ToQString(PresentationOf(GameKind::LottoTexas).gameWindowName));
        // Leaves any maximized or minimized state and fills the screen's free area, so the grab
        // shows the whole window.
        game->setWindowState(Qt::WindowNoState);
        game->setGeometry(game->screen()->availableGeometry());
        QVERIFY(QTest::qWaitForWindowExposed(game));
        auto* quickPick = game->findChild<QPushButton*>(QStringLiteral("QuickPick"));
        QVERIFY(quickPick != nullptr);
        quickPick->click();
        QTest::qWait(1500);  // the facts line is counted off the window's thread
        QVERIFY(game->grab().save(QDir(folder).filePath(QStringLiteral("game-LottoTexas-es.png"))));
        auto* facts = game->findChild<QPushButton*>(QStringLiteral("WheelFacts"));
        QVERIFY(facts != nullptr);
        facts->click();
        QTest::qWait(1500);
        // The facts window is found by the part of its translated title before the placeholder;
        // every match is saved to the same file, and at least one must have been.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget != game && widget != main &&
                widget->windowTitle().startsWith(Tr("Wheel Facts: %1").section(u'%', 0, 0))) {
                QVERIFY(widget->grab().save(
                    QDir(folder).filePath(QStringLiteral("wheel-facts-es.png"))));
            }
        }
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("wheel-facts-es.png"))));
    }

    // The desktop's locale picks the language when the settings name none.
    void desktopLanguage_data() {
        // The rows show a set LC_ALL outranking LANG, and the first LANGUAGE entry outranking LANG
        // unless LANG is C, where LANGUAGE counts for nothing.
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("C") << ""
                           << "C.UTF-8"
                           << "" << false;
        QTest::newRow("C, LANGUAGE es") << ""
                                        << "C.UTF-8"
                                        << "es" << false;
        QTest::newRow("es_US") << ""
                               << "es_US.UTF-8"
                               << "" << true;
        QTest::newRow("es_MX") << ""
                               << "es_MX.UTF-8"
                               << "" << true;
        QTest::newRow("en_US, LANGUAGE es:en") << ""
                                               << "en_US.UTF-8"
                                               << "es:en" << true;
        QTest::newRow("es_US, LANGUAGE en") << ""
                                            << "es_US.UTF-8"
                                            << "en" << false;
        QTest::newRow("LC_ALL wins") << "en_US.UTF-8"
                                     << "es_US.UTF-8"
                                     << "" << false;
    }
    void desktopLanguage() {
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(bool, spanish);
        // The four variables are saved and restored right after DesktopLanguage and before the
        // compare, so a failing row cannot leave them changed for the later rows.
        const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"),
                                    qgetenv("LANGUAGE")};
        qputenv("LC_ALL", lcAll.toUtf8());
        // LC_MESSAGES is unset so that it plays no part in any row.
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang.toUtf8());
        qputenv("LANGUAGE", language.toUtf8());
        const Language found = DesktopLanguage();
        qputenv("LC_ALL", saved[0]);
        qputenv("LC_MESSAGES", saved[1]);
        qputenv("LANG", saved[2]);
        qputenv("LANGUAGE", saved[3]);
        QCOMPARE(found == Language::Spanish, spanish);
    }
};

QTEST_MAIN(TranslationTest)
#include "test_translation.moc"
