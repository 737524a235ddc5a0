// The bet tools below a game's bets: the strip and its wheel facts line, the Wheel Facts
// window, checking the bets against a typed draw, exporting them to CSV and PDF, and copying
// them to the clipboard.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine/bet_reading.h"
#include "engine/bets_printing.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_smaller.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/save_file_dialog.h"
#include "platform/twips.h"
#include "tests/ui/test_game_window_support.h"
#include "tests/ui/test_printing_support.h"
#include "ui/bet_tools.h"
#include "ui/bets_export_dialog.h"
#include "ui/game_layout.h"
#include "ui/game_presentation.h"
#include "ui/game_window.h"
#include "ui/latest_job.h"
#include "ui/play_names.h"
#include "ui/play_viewer.h"
#include "ui/wheel_designer_window.h"
#include "ui/wheel_facts_text.h"

using namespace quorvane;
using namespace quorvane::store;
using namespace quorvane::platform;
using namespace quorvane::ui;
using namespace quorvane::ui::testing;

namespace {

// The text the facts line holds while a count is running. ShowBets, typedBetsRecounted and the
// other waits poll until the line differs from it, so if the program's wording changes, every such
// wait times out instead of failing at once.
const QString kCounting = QStringLiteral("Counting the wheel facts of the bets shown...");
// The Base palette colour a winning bet box gets after a check, compared exactly by the widget
// overload of Marked. kUnreadableColour is the colour a bet that could not be read gets, and
// kCyan, from the support header, is the plain colour that Clear restores.
const QColor kWonColour{255, 255, 0};
const QColor kUnreadableColour{255, 190, 200};

// One strip button as strip expects it: the object name to find it by, the caption with its '&'
// access key, and the plain name a screen reader reads, which is the caption without the '&'.
struct ToolButton {
    const char* name;
    const char* caption;
    const char* plain;
};
// Listed in the order the buttons must stand from left to right. strip checks that each left edge
// is greater than the one before, so reordering this table changes what that test demands.
constexpr ToolButton kToolButtons[] = {
    {"WheelFacts", "Wheel &Facts", "Wheel Facts"},
    {"CheckBets", "&Check Bets", "Check Bets"},
    {"SavePlay", "&Save Play", "Save Play"},
    {"ExportBets", "E&xport...", "Export..."},
    {"CopyBets", "Cop&y", "Copy"},
};

// Reads the name assistive technology gets. It is an empty string when Qt has no accessible
// interface for the widget, which then fails any comparison with a non-empty expected name.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The bet box is found by the object name BetBoxName gives for the 1-based bet number. It may be a
// QLineEdit or a QPlainTextEdit, so callers that need its text go through SetBet or BetText.
QWidget* BetBox(const QWidget* window, int bet) {
    return Child(window, ToQString(BetBoxName(bet)));
}

// A one-line box takes the text as it is. A multi-line box gets CR LF turned into LF first, so a
// two-line bet written as "1-2-3-4-5-6\r\n7-8-9-10-11-12" lands as two lines without stray CR
// characters. A box of neither kind makes the second cast null.
void SetBet(QWidget* window, int bet, const QString& text) {
    QWidget* box = BetBox(window, bet);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
    } else {
        qobject_cast<QPlainTextEdit*>(box)->setPlainText(
            QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

// Null for a game with no extra ball. Callers dereference the result only where
// Game(kind).extraBall is set or, as in TypePlay, after testing it.
QLineEdit* ExtraBox(const QWidget* window, GameKind kind) {
    const GameSpec& game = Game(kind);
    return game.extraBall
               ? Child<QLineEdit>(window, ToQString(PresentationOf(game.kind).extraBall->boxName))
               : nullptr;
}

// A missing label gives "<missing>" instead of a null pointer, so polling waits and comparisons
// fail with a readable value.
QString FactsLineText(const QWidget* window) {
    const auto* line = Child<QLabel>(window, "lblWheelFacts");
    return line ? line->text() : QStringLiteral("<missing>");
}

// What the wheel facts say of these bet texts.
QString EngineLine(GameKind kind, const QStringList& bets) {
    // The expected facts line, counted straight from the engine for the texts given, without the
    // worker. Tests compare the shown line with it, so both must be fed the same bet texts,
    // normally BetTexts of the window.
    return ui::FactsLineText(AnalyseBetTexts(kind, ToBetList(bets)));
}

// The sentence that ends the facts line when a smaller wheel is offered, in its form.
const QRegularExpression kSmallerSentence(QStringLiteral(
    " The same guarantee needs (\\d+) bets \\(chance of an? (\\d+)\\+ match: ([^)]+)\\)\\.$"));

// The chance in one draw that some bet matches at least `least` of the `drawn` numbers drawn
// from 1..pool, counted apart from the wheel facts: for each set of the bets' numbers drawn,
// the draws of the other numbers that complete it.
double ChanceOfMatch(int pool, int drawn, const std::vector<std::vector<int>>& bets, int least) {
    // First the distinct numbers of all bets, sorted; only hits on these matter, since every other
    // number is interchangeable. Example: pool 5, drawn 2, one bet {1,2}, least 2: numbers is
    // {1,2}, only chosen {1,2} wins and adds choose(3,0) = 1, so the result is 1 / choose(5,2) =
    // 1/10.
    std::vector<int> numbers;
    for (const auto& bet : bets) {
        numbers.insert(numbers.end(), bet.begin(), bet.end());
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    // Binomial coefficient by the running product c = c * (n - k + i) / i, which stays whole at
    // each step: choose(5,2) goes 1, 4, 10. For k < 0 the loop does not run and the range test
    // returns 0, as it also does for k > n.
    const auto choose = [](int n, int k) {
        double c = 1;
        for (int i = 1; i <= k; ++i) {
            c = c * (n - k + i) / i;
        }
        return k < 0 || k > n ? 0.0 : c;
    };
    // v is the count of distinct bet numbers; pool - v numbers are in no bet at all.
    const int v = static_cast<int>(numbers.size());
    double favourable = 0;
    std::vector<int> chosen;
    // Walks every subset of the bet numbers with at most drawn elements, in increasing order and
    // each once. A subset is the exact set of bet numbers a draw hits, so its draws number
    // choose(pool - v, drawn - size), the ways to fill the rest from numbers outside every bet.
    // Summing over winning subsets counts each winning draw exactly once.
    const auto visit = [&](const auto& self, int from) -> void {
        // A subset wins when some bet shares at least least numbers with it; std::count counts a
        // number as often as the bet holds it.
        const bool wins = std::any_of(bets.begin(), bets.end(), [&](const std::vector<int>& bet) {
            int shared = 0;
            for (int n : chosen) {
                shared += static_cast<int>(std::count(bet.begin(), bet.end(), n));
            }
            return shared >= least;
        });
        if (wins) {
            favourable += choose(pool - v, drawn - static_cast<int>(chosen.size()));
        }
        // A subset as large as the draw cannot grow, so the recursion stops here. For 18 numbers
        // and 6 drawn it visits the subsets of size 0 to 6, 31180 in all.
        if (static_cast<int>(chosen.size()) == drawn) {
            return;
        }
        for (int i = from; i < v; ++i) {
            chosen.push_back(numbers[static_cast<std::size_t>(i)]);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    visit(visit, 0);
    // The chance is the count of winning draws over the count of all draws of drawn numbers from
    // pool.
    return favourable / choose(pool, drawn);
}

// Exact comparison of the Base palette colour, so a box counts as marked only with precisely that
// colour.
bool Marked(const QWidget* box, const QColor& colour) {
    return box->palette().color(QPalette::Base) == colour;
}

// The numbers of a bet as the player wrote them, read here without the program's reader.
std::vector<int> NumbersOf(const QString& bet) {
    // Splits at each '-' or CR LF and trims each piece. A piece that is not a number becomes 0
    // through toInt, and "1-2-3" gives three numbers however many the game needs, so callers use
    // this only on bets they expect to read.
    std::vector<int> numbers;
    for (const QString& piece : bet.split(QRegularExpression(QStringLiteral("-|\r\n")))) {
        numbers.push_back(piece.trimmed().toInt());
    }
    return numbers;
}

// Whether a bet wins a prize in a draw whose extra ball it does not match: the fewest main
// numbers that win on their own in each game, and All or Nothing's low matches.
bool WinsWithoutExtraBall(GameKind kind, const std::vector<int>& bet,
                          const std::vector<int>& draw) {
    // Pick 3 and Daily 4 compare digit sequences instead of counting matches. The exact order
    // always wins; otherwise the sorted digits must be equal and not all the same. Example: bet
    // 1-2-1 against draw 2-1-1 sorts to 1-1-2 on both sides and wins in any order.
    if (kind == GameKind::Pick3 || kind == GameKind::Daily4) {
        if (bet == draw) {
            return true;
        }
        std::vector<int> a = bet;
        std::vector<int> b = draw;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        const bool oneOrder = std::adjacent_find(a.begin(), a.end(), std::not_equal_to<>()) ==
                              a.end();  // every digit the same
        return a == b && !oneOrder;
    }
    // Each bet number adds how often it occurs in the draw, so for distinct numbers this is the
    // count of shared numbers.
    int matches = 0;
    for (const int n : bet) {
        matches += static_cast<int>(std::count(draw.begin(), draw.end(), n));
    }
    switch (kind) {
        case GameKind::AllOrNothing:
            // All or Nothing wins at both ends: 8 or more matches, or 4 or fewer. Here 5, 6 and 7
            // matches win nothing.
            return matches >= 8 || matches <= 4;
        case GameKind::Cash5:
            return matches >= 2;
        default:
            return matches >= 3;  // Lotto Texas, Two Step, Powerball, Mega Millions
    }
}

// A small RFC 4180 reader of the test's own: fields split at commas, rows at CR LF, quoted
// fields may hold commas, CR, LF and doubled quotes. `ok` turns false on a malformed text.
std::vector<QStringList> ReadCsv(const QString& text, bool& ok) {
    // A state machine over characters. quoted marks being inside a quoted field; afterQuote marks
    // that its closing quote was just read, when only a comma or CR LF may follow. Example:
    // a,"b,""c"""CR LF reads as the row {a, b,"c"}. On failure ok is false and the rows read so
    // far are returned.
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool afterQuote = false;
    ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote and consumes both characters; a
            // single quote closes the field.
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A comma ends the field even when it is empty, so ",," yields empty fields instead of
        // skipping them.
        if (c == u',') {
            row << field;
            field.clear();
            afterQuote = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            afterQuote = false;
            ++i;
        } else if (c == u'"' && field.isEmpty() && !afterQuote) {
            quoted = true;
        } else if (c == u'"' || c == u'\r' || c == u'\n' || afterQuote) {
            ok = false;  // a quote inside a plain field, a bare line break, text after a quote
            return rows;
        } else {
            field += c;
        }
    }
    // Text ending without a final CR LF leaves an open field or row and is treated as malformed.
    // An empty text gives no rows and stays ok.
    if (quoted || !field.isEmpty() || !row.isEmpty()) {
        ok = false;  // the last row must end in CR LF
    }
    return rows;
}

// The player's text as a CSV file gives it back: a text a spreadsheet would run as a formula
// (beginning with =, +, -, @, a tab or a CR, and not a plain number) carries a leading '.
QString Marked(const QString& text) {
    // Mirrors the quoting the test expects of the exporter. A text starting with one of = + - @
    // tab CR gets a leading apostrophe unless the whole text is a plain decimal number. Example:
    // "=1+1" becomes "'=1+1" and "-" becomes "'-", while "-5", "+3" and "-1.5" stay as they are.
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const bool formula = !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()) &&
                         !plainNumber.match(text).hasMatch();
    return formula ? QLatin1Char('\'') + text : text;
}

// A missing or unreadable file gives an empty array, which the tests treat as no contents, not as
// an error.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the program started, finished within 10 s, was not killed and exited with code 0.
// A program that cannot start also gives false.
bool RunCommand(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Whether a file can be created in `folder` (root ignores a folder's permissions).
bool CanCreateIn(const QString& folder) {
    // Tries to create a file named probe and removes it again. Permissions alone cannot answer the
    // question, because the superuser writes through them.
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly)) {
        return false;
    }
    probe.close();
    probe.remove();
    return true;
}

// A folder nothing can be written into, or a full file system: by permissions where they hold,
// otherwise by a small file system mounted for the test (and unmounted again).
class HostileFolder {
public:
    // ReadOnly makes a folder no file can be created in; Full makes a full file system that holds
    // one earlier file.
    enum Kind { ReadOnly, Full };

    // The folder is created first so the permissions and the mount have a target. Ready tells
    // whether the wanted state was reached; when neither permissions nor mounting give it,
    // exportFailure skips instead of failing.
    HostileFolder(const QString& path, Kind kind) : path_(path) {
        QDir().mkpath(path);
        if (kind == ReadOnly) {
            // Gives the owner read and search but no write. When CanCreateIn still succeeds, the
            // process ignores permissions, so write is given back and a read-only tmpfs of 64 KiB
            // is mounted over the folder instead, which needs the right to mount.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            if (CanCreateIn(path)) {
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                mounted_ = RunCommand("mount", {"-t", "tmpfs", "-o", "ro,size=64k", "tmpfs", path});
            }
            ready_ = !CanCreateIn(path);
            return;
        }
        mounted_ = RunCommand("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path});
        if (!mounted_) {
            return;
        }
        // An earlier export that must survive, then filler until the disk is full.
        QFile earlier(QDir(path).filePath(QStringLiteral("earlier.csv")));
        // The earlier file is written before the filler so that it fits. 9 is the length of
        // "earlier\r\n", and a short write leaves the folder not ready.
        ready_ = earlier.open(QIODevice::WriteOnly) && earlier.write("earlier\r\n") == 9;
        earlier.close();
        QFile filler(QDir(path).filePath(QStringLiteral("filler")));
        // Unbuffered, so each 1024-byte write reaches the file system and the loop ends at the
        // first write that fails for lack of space, leaving the disk full.
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(1024, 'x');
        while (filler.write(block) > 0) {
        }
    }
    // Unmounts only what the constructor mounted, then gives the owner full rights again so that
    // the enclosing QTemporaryDir can delete the folder.
    ~HostileFolder() {
        if (mounted_) {
            RunCommand("umount", {path_});
        }
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool Ready() const { return ready_; }
    // The files in the folder but the filler.
    QStringList Files() const {
        // Hidden files are listed too, so a temporary file left by an export counts as a change.
        QStringList files = QDir(path_).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(QStringLiteral("filler"));
        return files;
    }

private:
    QString path_;
    bool mounted_ = false;
    bool ready_ = false;
};

}  // namespace

// Each test opens windows through the helpers of test_game_window_support.h. init installs
// recording responders for message boxes and save dialogs; cleanup removes them and clears the
// window registry, so no window or recorded request carries over to the next test.
class BetToolsTest : public QObject {
    Q_OBJECT

private:
    // Every message box request of the current test, in order. The responder answers Ok unless a
    // test installs its own.
    std::vector<MessageRequest> messages_;
    // Every save file dialog request of the current test. Each is answered with answer_ as it
    // stands at that moment, so tests set answer_ before clicking Export.
    std::vector<SaveFileRequest> dialogs_;
    // A default-constructed answer is what exportFromWindow uses as a cancelled dialog.
    SaveFileAnswer answer_;

    // Opens the game, makes a Quick Pick and waits until the wheel facts line is counted.
    static QWidget* ShowBets(GameKind kind) {
        // Returns null, after a warning, when Quick Pick cannot be clicked or the line stays on
        // kCounting for 20 s. Callers therefore check the result with QVERIFY before using it.
        QWidget* window = OpenGame(kind);
        if (!Click(window, "QuickPick")) {
            return nullptr;
        }
        if (!QTest::qWaitFor([window] { return FactsLineText(window) != kCounting; }, 20000)) {
            qWarning("the wheel facts were never counted");
            return nullptr;
        }
        return window;
    }

    // Null when the named child is missing or hidden. QTRY_VERIFY on it therefore waits until a
    // tool window is open, and a closed window reads as absent.
    static QWidget* ToolWindow(const QWidget* window, const char* name) {
        QWidget* tool = Child(window, QString::fromLatin1(name));
        return tool && tool->isVisible() ? tool : nullptr;
    }

    // Sets every bet box and the play's extra ball, waiting until the facts are counted.
    static void TypePlay(QWidget* window, GameKind kind, const QStringList& bets,
                         const QString& extraBall) {
        // Bets beyond the list are cleared, so the play holds exactly the given bets. The wait
        // compares against the engine line for the texts read back from the boxes, which covers
        // both a finished count and any change the boxes make to what was typed.
        for (int bet = 1; bet <= Game(kind).betCount; ++bet) {
            SetBet(window, bet, bet <= bets.size() ? bets[bet - 1] : QString());
        }
        if (QLineEdit* extra = ExtraBox(window, kind)) {
            extra->setText(extraBall);
        }
        QTRY_COMPARE_WITH_TIMEOUT(FactsLineText(window), EngineLine(kind, BetTexts(window, kind)),
                                  20000);
    }

private slots:
    // The metatype lets GameKind serve as a data column in the _data functions.
    void initTestCase() {
        InstallFontSubstitutions();
        qRegisterMetaType<GameKind>();
    }

    // The lists are emptied and the responders capture this, so each test sees only its own
    // messages and dialogs. The end handler is replaced with one that does nothing, and the main
    // window is shown before any game is opened.
    void init() {
        messages_.clear();
        dialogs_.clear();
        answer_ = {};
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            messages_.push_back(request);
            return MessageAnswer::Ok;
        });
        SaveFileDialogs::SetResponder([this](const SaveFileRequest& request) {
            dialogs_.push_back(request);
            return answer_;
        });
        ProcessControl::SetEndHandler([] {});
        RegisterTestWindows();
        WindowRegistry::Instance().Show(kMainWindowName);
    }

    // The responders are reset first because they capture this. Clearing the registry drops the
    // windows a test opened, so the next test starts from the main window again.
    void cleanup() {
        MessageBoxes::SetResponder({});
        SaveFileDialogs::SetResponder({});
        WindowRegistry::Instance().Clear();
    }

    // The worker behind the facts line: one job at a time, a waiting job dropped by a later
    // one, only the latest result handed back, nothing handed back once the owner is gone.
    void latestJob() {
        // The sequence: job 1 runs and blocks on gate, job 2 waits, and job 3 replaces job 2
        // before it starts. Releasing gate lets job 1 finish, but only job 3's callback may run,
        // so finished becomes {3} and job 2's body never ran. The 20 ms waits give wrongly
        // delivered callbacks time to show up.
        auto job = std::make_unique<LatestJob>();
        std::vector<int> finished;
        std::atomic<bool> secondRan{false};
        QSemaphore started;
        QSemaphore gate;
        job->Start([&] {
            started.release();
            gate.acquire();
            return [&finished] { finished.push_back(1); };
        });
        // Waiting on started makes sure job 1 is running before jobs 2 and 3 are queued; otherwise
        // job 1 itself could be replaced.
        started.acquire();  // the first job runs and holds the worker
        job->Start([&] {
            secondRan = true;
            return [&finished] { finished.push_back(2); };
        });
        job->Start([&finished] { return [&finished] { finished.push_back(3); }; });
        QVERIFY(job->Busy());
        gate.release();
        QTRY_VERIFY(!job->Busy());
        QTest::qWait(20);
        QCOMPARE(finished, std::vector<int>{3});
        QVERIFY(!secondRan);

        job->Start([&] {
            started.release();
            gate.acquire();
            return [&finished] { finished.push_back(4); };
        });
        started.acquire();
        // The gate is opened from another thread after 50 ms because the destructor blocks until
        // job 4 ends; without it, reset would wait forever. Job 4's callback must then never run,
        // so finished stays {3}.
        std::thread opener([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            gate.release();
        });
        job.reset();  // waits for the running job
        opener.join();
        QTest::qWait(20);
        QCOMPARE(finished, std::vector<int>{3});
    }

    // The strip: below the bets frame, shown with it, its buttons named, captioned and reached
    // by their keys after the described buttons.
    void strip_data() { AddGameRows(); }
    // For each game row, the strip is hidden until bets are shown. It then stands right below the
    // bets frame, and the frame keeps the geometry the presentation table gives it.
    void strip() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        QWidget* window = OpenGame(kind);
        QWidget* tools = Child(window, "BetTools");
        QVERIFY(tools);
        QVERIFY(!tools->isVisible());
        QVERIFY(ShowBets(kind) == window);
        QVERIFY(tools->isVisible());

        // The bets frame keeps its geometry; the strip stands below it.
        const GamePlacement& placement = PresentationOf(kind).gameWindow;
        QWidget* frame = Child(window, ToQString(PresentationOf(game.kind).betsFrameName));
        QCOMPARE(frame->geometry(),
                 PxRect(placement.betsFrame.x, placement.betsFrame.y, placement.bets->frame.width,
                        placement.bets->frame.height));
        QVERIFY(tools->geometry().top() > frame->geometry().bottom());
        QCOMPARE(tools->geometry().left(), frame->geometry().left());
        QVERIFY(tools->geometry().bottom() < 1040);  // under a 1080-pixel desktop's title bar

        auto* line = Child<QLabel>(window, "lblWheelFacts");
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QCOMPARE(line->parentWidget(), tools);
        // The facts line sits above the button row, whose first button is Wheel Facts.
        QVERIFY(line->geometry().bottom() < Child(tools, "WheelFacts")->geometry().top());
        int left = -1;
        for (const ToolButton& tool : kToolButtons) {
            auto* button = Child<QPushButton>(window, tool.name);
            QVERIFY2(button, tool.name);
            QCOMPARE(button->parentWidget(), tools);
            QCOMPARE(button->text(), QString::fromUtf8(tool.caption));
            QCOMPARE(AccessibleName(button), QString::fromUtf8(tool.plain));
            QVERIFY2(button->geometry().left() > left, tool.name);  // left to right
            left = button->geometry().left();
            QVERIFY2(button->isVisible(), tool.name);
        }

        // The tab order: the described buttons, then the visible tools in order.
        QStringList order;
        // Walks the focus chain once around, from the window back to itself, and keeps only the
        // widgets a Tab would stop at: visible, enabled and with tab focus.
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                order << w->objectName();
            }
        }
        // Quick Pick's bets are the shipped wheel: Smaller Wheel follows where one is known.
        const bool smaller = SmallerThanShipped(kind).has_value();
        QStringList tail{"Printer",   "ReturnToMain", "Quit",       "WheelFacts",
                         "CheckBets", "SavePlay",     "ExportBets", "CopyBets"};
        if (smaller) {
            tail << QStringLiteral("cmdSmallerWheel");
        }
        // Only the end of the chain is compared, so the game-specific controls before it may vary.
        // Smaller Wheel comes last where it is shown.
        QCOMPARE(order.mid(order.size() - tail.size()), tail);
        auto* more = Child<QPushButton>(window, "cmdSmallerWheel");
        QVERIFY(more);
        QCOMPARE(more->parentWidget(), tools);
        QCOMPARE(more->isVisible(), smaller);
        // Smaller Wheel sits on Copy's row, to its right, and still inside the strip's width.
        QVERIFY(more->geometry().left() > Child(tools, "CopyBets")->geometry().right());
        QCOMPARE(more->geometry().top(), Child(tools, "CopyBets")->geometry().top());
        QVERIFY(more->geometry().right() < tools->width());

        // The line is the facts of the bets shown, then the smaller wheel's sentence.
        const QString engineLine = EngineLine(kind, BetTexts(window, kind));
        if (smaller) {
            // With a smaller wheel, the line is the engine's line followed by the sentence
            // kSmallerSentence matches. That sentence must close the line, since the pattern is
            // anchored at the end.
            QVERIFY2(line->text().startsWith(engineLine), qPrintable(line->text()));
            QVERIFY2(kSmallerSentence.match(line->text().mid(engineLine.size())).hasMatch(),
                     qPrintable(line->text()));
        } else {
            QCOMPARE(line->text(), engineLine);
        }
        QVERIFY(!line->text().isEmpty());
        // The line's accessible name equals its text, so a screen reader reads the same facts a
        // sighted player sees.
        QCOMPARE(AccessibleName(line), line->text());

        // After returning to the main window and reopening the game, the strip stays hidden,
        // because the bets are not shown until another Quick Pick.
        QVERIFY(Click(window, "ReturnToMain"));
        OpenGame(kind);
        QVERIFY(!tools->isVisible());
    }

    // Lotto Texas's shipped wheel: the facts line names the smaller wheel's bets and chance,
    // counted here from the wheel the designer shows, and Smaller Wheel opens that wheel over
    // the picks with the guarantee the line names.
    void smallerWheel() {
        // Lotto Texas draws 6 numbers of 1 to 54, which is why ChanceOfMatch is called with 54 and
        // 6 below. The shipped wheel for Quick Pick's 18 numbers has 42 bets.
        const GameKind kind = GameKind::LottoTexas;
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        auto* button = Child<QPushButton>(window, "cmdSmallerWheel");
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Smaller &Wheel..."));
        QCOMPARE(AccessibleName(button), QStringLiteral("Smaller Wheel..."));
        const QString line = FactsLineText(window);
        QVERIFY2(line.startsWith(EngineLine(kind, BetTexts(window, kind))), qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("If 5 of your 18 numbers are drawn, at least one "
                                             "bet matches 3.")),
                 qPrintable(line));
        // Capture 1 is the smaller wheel's bet count, capture 2 the least match of its guarantee,
        // and capture 3 the chance as ChanceText writes it.
        const QRegularExpressionMatch sentence = kSmallerSentence.match(line);
        QVERIFY2(sentence.hasMatch(), qPrintable(line));
        QCOMPARE(sentence.captured(2), QStringLiteral("3"));

        QVERIFY(Click(window, "cmdSmallerWheel"));
        auto* designer =
            qobject_cast<WheelDesignerWindow*>(WindowRegistry::Instance().Find(kWheelDesignerName));
        QVERIFY(designer && designer->isVisible());
        QVERIFY(!designer->IsBuilding());
        QCOMPARE(designer->Kind(), kind);
        // The picks, slot 1 first, are the designer's numbers.
        std::vector<int> picks;
        for (const QString& slot : SlotTexts(window, kind)) {
            picks.push_back(slot.toInt());
        }
        // The designer must receive the game window's picks in slot order, and its number field
        // shows them separated by single spaces.
        QCOMPARE(designer->WheelNumbers(), picks);
        QCOMPARE(Child<QComboBox>(designer, "cboGuarantee")->currentText(),
                 QStringLiteral("3 if 5"));
        QStringList typed;
        for (int n : picks) {
            typed << QString::number(n);
        }
        QCOMPARE(Child<QLineEdit>(designer, "txtNumbers")->text(), typed.join(QLatin1Char(' ')));

        // The wheel shown: the count the line names, fewer than the shipped 42, over the picks,
        // every 5 of them meeting some bet in 3.
        std::vector<std::vector<int>> bets;
        for (const std::string& bet : designer->Bets()) {
            bets.push_back(NumbersOf(QString::fromStdString(bet)));
        }
        QCOMPARE(QString::number(bets.size()), sentence.captured(1));
        QVERIFY(bets.size() < 42);
        // The bets field holds one line per bet with no trailing line, since splitting at LF must
        // give exactly as many pieces as there are bets.
        QCOMPARE(Child<QPlainTextEdit>(designer, "txtBets")->toPlainText().split('\n').size(),
                 static_cast<int>(bets.size()));
        for (const auto& bet : bets) {
            QCOMPARE(bet.size(), std::size_t{6});
            for (int n : bet) {
                QVERIFY(std::find(picks.begin(), picks.end(), n) != picks.end());
            }
        }
        std::vector<int> five;
        // Enumerates every 5-element subset of the 18 picks, 8568 in all, and stops at the first
        // one that shares fewer than 3 numbers with every bet. A true result proves the guarantee
        // "3 if 5" for the wheel shown.
        const auto everyFive = [&](const auto& self, std::size_t from) -> bool {
            if (five.size() == 5) {
                return std::any_of(bets.begin(), bets.end(), [&](const std::vector<int>& bet) {
                    int shared = 0;
                    for (int n : five) {
                        shared += static_cast<int>(std::count(bet.begin(), bet.end(), n));
                    }
                    return shared >= 3;
                });
            }
            for (std::size_t i = from; i < picks.size(); ++i) {
                five.push_back(picks[i]);
                const bool met = self(self, i + 1);
                five.pop_back();
                if (!met) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(everyFive(everyFive, 0));
        // The chance is recounted independently of the program and must read exactly as the
        // sentence writes it, through the same ChanceText formatting.
        QCOMPARE(sentence.captured(3), ui::ChanceText(ChanceOfMatch(54, 6, bets, 3)));
        const QString result = Child<QPlainTextEdit>(designer, "txtResult")->toPlainText();
        QVERIFY2(result.startsWith(
                     QStringLiteral("%1 bets, proven: every 5-subset checked").arg(bets.size())),
                 qPrintable(result));
        QVERIFY2(result.contains(QLatin1String("The shipped wheel for 18 numbers: 42 bets")),
                 qPrintable(result));
    }

    // No smaller wheel is offered for bets that are not a shipped wheel, nor for a game whose
    // table holds none: the button is hidden and the line is the facts alone.
    void noSmallerWheel_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<int>("typedBet");  // a bet typed over after Quick Pick; 0: none
        QTest::newRow("Pick-3") << GameKind::Pick3 << 0;
        QTest::newRow("Lotto Texas, one bet typed") << GameKind::LottoTexas << 5;
    }
    // In the typed row, the button is visible after Quick Pick, hides as soon as a bet is typed,
    // and stays hidden after the new count, because bet 5 no longer matches the shipped wheel.
    void noSmallerWheel() {
        QFETCH(GameKind, kind);
        QFETCH(int, typedBet);
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        if (typedBet > 0) {
            QVERIFY(Child(window, "cmdSmallerWheel")->isVisible());
            SetBet(window, typedBet, QStringLiteral("1-2-3-4-5-6"));
            QVERIFY(!Child(window, "cmdSmallerWheel")->isVisible());  // while counting
            QTRY_VERIFY_WITH_TIMEOUT(FactsLineText(window) != kCounting, 20000);
        }
        QCOMPARE(FactsLineText(window), EngineLine(kind, BetTexts(window, kind)));
        QVERIFY(!Child(window, "cmdSmallerWheel")->isVisible());
    }

    // The access keys of the tools open their windows from the keyboard.
    void accessKeys() {
        // Alt+F, Alt+C and Alt+Y follow the '&' in the captions "Wheel &Facts", "&Check Bets" and
        // "Cop&y". The window must be active first, or the keys go elsewhere.
        const GameKind kind = GameKind::Cash5;
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(ToolWindow(window, "frmWheelFacts"));
        // Each window opened takes the focus: close it, so the keys reach the game window.
        ToolWindow(window, "frmWheelFacts")->close();
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(ToolWindow(window, "frmCheckBets"));
        ToolWindow(window, "frmCheckBets")->close();
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // The clipboard is emptied first, so non-empty text proves that Alt+Y copied.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window, Qt::Key_Y, Qt::AltModifier);
        QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        // Both tool windows are opened again by click, so Back to Main has windows to hide.
        QVERIFY(Click(window, "WheelFacts"));
        QVERIFY(Click(window, "CheckBets"));
        // Back to Main hides the tool windows with the bets.
        QVERIFY(Click(window, "ReturnToMain"));
        QVERIFY(!ToolWindow(window, "frmWheelFacts"));
        QVERIFY(!ToolWindow(window, "frmCheckBets"));
    }

    // Typing into the bet boxes counts the facts again, after the typing pauses; bets that
    // cannot be read are left out and counted in the line; only the latest bets count.
    void typedBetsRecounted() {
        // An edit switches the line to kCounting at once; the test then waits for the count to
        // finish.
        const GameKind kind = GameKind::LottoTexas;
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        const QString shown = FactsLineText(window);

        // The 'x' makes bet 3 unreadable, so the finished line ends with the note that one bet was
        // left out.
        SetBet(window, 3, QStringLiteral("1-2-x-4-5-6"));
        QCOMPARE(FactsLineText(window), kCounting);
        QTRY_VERIFY_WITH_TIMEOUT(FactsLineText(window) != kCounting, 20000);
        QVERIFY2(FactsLineText(window).endsWith(QLatin1String(" 1 unreadable bet left out.")),
                 qPrintable(FactsLineText(window)));

        // Bets over the whole range take long to count: edits made meanwhile win.
        QStringList wide;
        // Each bet spreads its six numbers 7 apart across 1 to 54: number k of bet b is 1 + (6b +
        // 7k) mod 54. So bet 0 is 1-8-15-22-29-36 and bet 1 is 7-14-21-28-35-42. Such bets take
        // long to count, so later edits arrive while a count is still running.
        for (int bet = 0; bet < Game(kind).betCount; ++bet) {
            QStringList numbers;
            for (int k = 0; k < 6; ++k) {
                numbers << QString::number(1 + (bet * 6 + k * 7) % 54);
            }
            wide << numbers.join(QLatin1Char('-'));
        }
        for (int bet = 1; bet <= wide.size(); ++bet) {
            SetBet(window, bet, wide[bet - 1]);
        }
        // Seven numbers make bet 1 unreadable, and bet 2 is blank. Only bets 3 onward count, and
        // the line must name the number of distinct values among them, gathered in distinct below.
        SetBet(window, 1, QStringLiteral("1-2-3-4-5-6-7"));
        SetBet(window, 2, QString());  // a blank box is no bet
        QTRY_VERIFY_WITH_TIMEOUT(FactsLineText(window) != kCounting, 30000);
        const QString line = FactsLineText(window);
        QCOMPARE(line, EngineLine(kind, BetTexts(window, kind)));
        QVERIFY2(line.endsWith(QLatin1String(" 1 unreadable bet left out.")), qPrintable(line));
        std::set<int> distinct;
        for (int bet = 3; bet <= wide.size(); ++bet) {
            for (const int n : NumbersOf(wide[bet - 1])) {
                distinct.insert(n);
            }
        }
        QVERIFY2(line.contains(QStringLiteral(" of your %1 numbers").arg(distinct.size())),
                 qPrintable(line));
        // The final line must differ from the Quick Pick line, which rules out a stale result.
        QVERIFY(line != shown);
    }

    // The Wheel Facts window: every table of the facts with its headers, each cell read by a
    // screen reader with its column header; it follows the bets as they change.
    void factsWindow_data() { AddGameRows(); }
    // For every section the facts give, the window has a table tblFactsN and a label lblFactsN,
    // numbered from 1, and no table after the last one.
    void factsWindow() {
        QFETCH(GameKind, kind);
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        QVERIFY(Click(window, "WheelFacts"));
        QWidget* facts = ToolWindow(window, "frmWheelFacts");
        QVERIFY(facts);
        QVERIFY(facts->isWindow());
        QVERIFY(facts->windowTitle().contains(ToQString(Game(kind).gameName)));
        const WheelFacts expected = AnalyseBetTexts(kind, ToBetList(BetTexts(window, kind)));
        QCOMPARE(Child<QLabel>(facts, "lblFactsLine")->text(), ui::FactsLineText(expected));
        const QList<ui::FactsSectionText> sections = ui::FactsTablesText(expected);
        QVERIFY(!sections.empty());
        for (qsizetype s = 0; s < sections.size(); ++s) {
            const ui::FactsSectionText& section = sections[s];
            auto* view = Child<QTableView>(facts, QStringLiteral("tblFacts%1").arg(s + 1));
            QVERIFY(view && view->isVisible());
            QCOMPARE(AccessibleName(view), section.title);
            QCOMPARE(Child<QLabel>(facts, QStringLiteral("lblFacts%1").arg(s + 1))->text(),
                     section.title);
            QAbstractItemModel* model = view->model();
            QCOMPARE(model->rowCount(), static_cast<int>(section.rows.size()));
            QCOMPARE(model->columnCount(), static_cast<int>(section.headers.size()));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
            QVERIFY(face && face->tableInterface());
            // Each cell is checked three ways: the model data, the accessible cell's name, and its
            // single column header, which must be the section's header for that column.
            for (int r = 0; r < model->rowCount(); ++r) {
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QString text = section.rows[r][c];
                    QCOMPARE(model->index(r, c).data().toString(), text);
                    QAccessibleInterface* cell = face->tableInterface()->cellAt(r, c);
                    QVERIFY(cell && cell->tableCellInterface());
                    QCOMPARE(cell->text(QAccessible::Name), text);
                    const QList<QAccessibleInterface*> headers =
                        cell->tableCellInterface()->columnHeaderCells();
                    // Qt 6.4 hands header cells over unregistered; registered, Qt deletes them.
                    const auto release = qScopeGuard([&headers] {
                        for (QAccessibleInterface* header : headers) {
                            QAccessible::deleteAccessibleInterface(
                                QAccessible::registerAccessibleInterface(header));
                        }
                    });
                    QCOMPARE(headers.size(), 1);
                    QCOMPARE(headers.first()->text(QAccessible::Name), section.headers[c]);
                }
            }
        }
        QVERIFY(!Child(facts, QStringLiteral("tblFacts%1").arg(sections.size() + 1)));

        // A typed change reaches the open window.
        SetBet(window, 1, QStringLiteral("oops"));
        QTRY_VERIFY_WITH_TIMEOUT(Child<QLabel>(facts, "lblFactsLine")->text() ==
                                     EngineLine(kind, BetTexts(window, kind)),
                                 20000);
        QVERIFY(Child<QLabel>(facts, "lblFactsLine")->text().endsWith(" left out."));
    }

    // A draw typed into the boxes or pasted into the line: the winning boxes are marked and
    // described, the others described, the summary lists the winners and the totals with the
    // prizes' date; Clear restores the plain bets.
    void checkDraw_data() {
        // The pasted column alternates along the catalogue, so the games are split between typed
        // and pasted draws. Two further rows add a pasted Lotto Texas and a typed Powerball.
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<bool>("pasted");
        bool pasted = false;
        for (const GameSpec& game : GameCatalogue::All()) {
            QTest::newRow(qPrintable(ToQString(PresentationOf(game.kind).gameWindowName)))
                << game.kind << pasted;
            pasted = !pasted;
        }
        QTest::newRow("frmLottoTexas pasted") << GameKind::LottoTexas << true;
        QTest::newRow("frmPowerBall typed") << GameKind::PowerBall << false;
    }
    // The draw is bet 1's own numbers, so bet 1 always wins. The draw's extra ball differs from
    // the play's, so the winners are exactly the bets WinsWithoutExtraBall accepts.
    void checkDraw() {
        QFETCH(GameKind, kind);
        QFETCH(bool, pasted);
        const GameSpec& game = Game(kind);
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        const QStringList bets = BetTexts(window, kind);

        // The draw: bet 1's numbers; an extra ball other than the play's.
        const std::vector<int> drawn = NumbersOf(bets[0]);
        QString extra;
        if (game.extraBall) {
            const int ball = ExtraBox(window, kind)->text().toInt();
            // The ball moves one step, down from the highest value and up otherwise, so it stays
            // in range: with a highest of 26, 26 gives 25 and 7 gives 8.
            extra = QString::number(ball == game.extraBall->highest ? ball - 1 : ball + 1);
        }
        QVERIFY(Click(window, "CheckBets"));
        QWidget* check = ToolWindow(window, "frmCheckBets");
        QVERIFY(check);
        // The check window has one number box per drawn number and none after them, and an
        // extra-ball box only for games that have an extra ball.
        QVERIFY(!Child(check, QStringLiteral("txtDrawn%1").arg(game.numbersPerBet + 1)));
        QCOMPARE(Child(check, "txtDrawnExtra") != nullptr, game.extraBall.has_value());
        if (pasted) {
            QStringList numbers;
            for (const int n : drawn) {
                numbers << QString::number(n);
            }
            // The pasted form is the numbers separated by ", ", with " + ball" appended when the
            // game has an extra ball.
            Child<QLineEdit>(check, "txtDrawLine")
                ->setText(numbers.join(", ") + (extra.isEmpty() ? QString() : " + " + extra));
        } else {
            for (int k = 1; k <= game.numbersPerBet; ++k) {
                auto* box = Child<QLineEdit>(check, QStringLiteral("txtDrawn%1").arg(k));
                QCOMPARE(AccessibleName(box), QStringLiteral("Number %1").arg(k));
                box->setText(QString::number(drawn[static_cast<std::size_t>(k - 1)]));
            }
            if (game.extraBall) {
                auto* box = Child<QLineEdit>(check, "txtDrawnExtra");
                QCOMPARE(AccessibleName(box), ToQString(game.extraBall->ballName));
                box->setText(extra);
            }
        }
        QVERIFY(Click(check, "CheckDraw"));
        QVERIFY(messages_.empty());

        int winners = 0;
        // After a check, every box is bold, and winners are also underlined and take kWonColour.
        // Each box describes its result in a tool tip, repeated as its accessible description,
        // while its name, text and editability stay unchanged.
        for (int bet = 1; bet <= game.betCount; ++bet) {
            QWidget* box = BetBox(window, bet);
            const bool wins = WinsWithoutExtraBall(kind, NumbersOf(bets[bet - 1]), drawn);
            winners += wins ? 1 : 0;
            QVERIFY2(Marked(box, kWonColour) == wins, qPrintable(ToQString(BetBoxName(bet))));
            QCOMPARE(box->font().bold(), true);
            QCOMPARE(box->font().underline(), wins);
            QVERIFY(!box->toolTip().isEmpty());
            QCOMPARE(box->accessibleDescription(), box->toolTip());
            QCOMPARE(box->objectName(), ToQString(BetBoxName(bet)));
            QCOMPARE(BetText(window, bet), bets[bet - 1]);
            if (auto* line = qobject_cast<QLineEdit*>(box)) {
                QVERIFY(!line->isReadOnly());
            } else {
                QVERIFY(!qobject_cast<QPlainTextEdit*>(box)->isReadOnly());
            }
        }
        // Bet 1 holds every number drawn.
        const QString first = BetBox(window, 1)->toolTip();
        if (kind == GameKind::Pick3 || kind == GameKind::Daily4) {
            QVERIFY2(first.startsWith("Exact order: $"), qPrintable(first));
        } else {
            QVERIFY2(first.startsWith(QStringLiteral("matches %1: ").arg(drawn.size())),
                     qPrintable(first));
        }

        auto* table = Child<QTableWidget>(check, "tblCheckResults");
        // The results table lists only the winners, bet 1 first since it always wins, and its
        // third column equals bet 1's tool tip.
        QCOMPARE(table->rowCount(), winners);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Bet"));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Bet #1"));
        QCOMPARE(table->item(0, 2)->text(), first);
        auto* totals = Child<QListWidget>(check, "lstCheckTotals");
        QVERIFY(totals->count() >= 3);
        // For Pick 3 and Daily 4, the first total counts bets equal to the draw in exact order;
        // for the other games it counts all winners. The last total names the date the prizes were
        // published.
        if (kind == GameKind::Pick3 || kind == GameKind::Daily4) {
            const auto exact = std::count_if(bets.begin(), bets.end(), [&drawn](const QString& b) {
                return NumbersOf(b) == drawn;
            });
            QVERIFY2(totals->item(0)->text().startsWith(
                         QStringLiteral("Played Exact order: winning bets %1 of %2")
                             .arg(exact)
                             .arg(game.betCount)),
                     qPrintable(totals->item(0)->text()));
        } else {
            QVERIFY2(totals->item(0)->text().startsWith(
                         QStringLiteral("winning bets %1 of %2").arg(winners).arg(game.betCount)),
                     qPrintable(totals->item(0)->text()));
        }
        QVERIFY(totals->item(totals->count() - 1)->text().startsWith("prizes as published on "));
        QVERIFY(Child<QLabel>(check, "lblCheckStatus")->text().startsWith("Checked against"));

        // Clear takes every box back to kCyan with no tool tip, description or underline, and
        // empties the table and the totals. The bets and the typed draw are left as they were.
        QVERIFY(Click(check, "ClearCheck"));
        for (int bet = 1; bet <= game.betCount; ++bet) {
            QWidget* box = BetBox(window, bet);
            QVERIFY(Marked(box, kCyan));
            QVERIFY(box->toolTip().isEmpty());
            QVERIFY(box->accessibleDescription().isEmpty());
            QVERIFY(!box->font().underline());
        }
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(totals->count(), 0);
        QCOMPARE(BetTexts(window, kind), bets);
        // The draw typed stays for another check.
        const QString kept = pasted ? Child<QLineEdit>(check, "txtDrawLine")->text()
                                    : Child<QLineEdit>(check, "txtDrawn1")->text();
        QVERIFY(!kept.isEmpty());
    }

    // Draws that cannot be checked: a message names the problem; nothing typed changes.
    void badDraw_data() {
        // Each row gives a pasted line or box texts in order (extra ball box last) and the reason
        // the message must name. Lotto Texas draws six of 1 to 54; Powerball draws five numbers
        // plus a ball of 1 to 26.
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("boxes");  // the number boxes, then the extra ball
        QTest::addColumn<QString>("problem");
        const auto lotto = GameKind::LottoTexas;
        const auto power = GameKind::PowerBall;
        QTest::newRow("too few") << lotto << "1 2 3 4 5" << QStringList() << "5 numbers, not 6";
        QTest::newRow("out of range")
            << lotto << "1-2-3-4-5-55" << QStringList() << "55 is outside 1-54";
        QTest::newRow("repeat") << lotto << "1,2,3,4,5,5" << QStringList() << "5 twice";
        QTest::newRow("letters") << lotto << "1 2 x5 4 5 6" << QStringList()
                                 << "'x5' is not a number";
        QTest::newRow("nothing") << lotto << "" << QStringList() << "number 1 is empty";
        QTest::newRow("empty box")
            << lotto << "" << QStringList{"1", "2", "", "4", "5", "6"} << "number 3 is empty";
        QTest::newRow("box out of range")
            << lotto << "" << QStringList{"1", "2", "3", "4", "5", "60"}
            << "number 6: 60 is outside 1-54";
        QTest::newRow("ball missing")
            << power << "" << QStringList{"1", "2", "3", "4", "5", ""} << "the Powerball is empty";
        QTest::newRow("ball out of range")
            << power << "1 2 3 4 5 + 27" << QStringList() << "the Powerball 27 is outside 1-26";
        QTest::newRow("pasted without ball") << power << "1 2 3 4 5" << QStringList()
                                             << "5 numbers, not 6 (5 numbers, then the Powerball)";
        QTest::newRow("pick-3 letters") << GameKind::Pick3 << "" << QStringList{"1", "b", "3"}
                                        << "number 2: 'b' is not a number";
    }
    // Both the line and the boxes are filled as the row gives. One exclamation message must state
    // the problem and the status label repeats it, while the typed draw, the bets and their marks
    // stay unchanged.
    void badDraw() {
        QFETCH(GameKind, kind);
        QFETCH(QString, line);
        QFETCH(QStringList, boxes);
        QFETCH(QString, problem);
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        const QStringList bets = BetTexts(window, kind);
        QVERIFY(Click(window, "CheckBets"));
        QWidget* check = ToolWindow(window, "frmCheckBets");
        Child<QLineEdit>(check, "txtDrawLine")->setText(line);
        const int numbers = Game(kind).numbersPerBet;
        // Indices below the game's numbersPerBet name txtDrawnN boxes; the next index names the
        // extra ball box.
        for (int k = 0; k < boxes.size(); ++k) {
            const QString name = k < numbers ? QStringLiteral("txtDrawn%1").arg(k + 1)
                                             : QStringLiteral("txtDrawnExtra");
            Child<QLineEdit>(check, name)->setText(boxes[k]);
        }
        QVERIFY(Click(check, "CheckDraw"));
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].text, QStringLiteral("The draw cannot be checked: %1.").arg(problem));
        QCOMPARE(messages_[0].icon, MessageIcon::Exclamation);
        QCOMPARE(Child<QLabel>(check, "lblCheckStatus")->text(), messages_[0].text);
        QCOMPARE(Child<QLineEdit>(check, "txtDrawLine")->text(), line);
        for (int k = 0; k < boxes.size(); ++k) {
            const QString name = k < numbers ? QStringLiteral("txtDrawn%1").arg(k + 1)
                                             : QStringLiteral("txtDrawnExtra");
            QCOMPARE(Child<QLineEdit>(check, name)->text(), boxes[k]);
        }
        QCOMPARE(BetTexts(window, kind), bets);
        QCOMPARE(Child<QTableWidget>(check, "tblCheckResults")->rowCount(), 0);
        for (int bet = 1; bet <= Game(kind).betCount; ++bet) {
            QVERIFY(Marked(BetBox(window, bet), kCyan));
            QVERIFY(BetBox(window, bet)->toolTip().isEmpty());
        }
    }

    // Typed bets are checked as read; a bet that cannot be read is reported with its reason
    // and marked apart; the play's own extra ball must be readable. Editing after a check
    // clears the marks and the result.
    void typedBetsChecked() {
        // Two Step bets are four numbers of 1 to 35. The filler bets 31-32-33-34 share nothing
        // with the draw 1 2 3 4. Bet 2 reads as 1-2-3-30 despite its spaces and leading zero, bet
        // 5 has only three numbers, and bet 7 holds 99.
        const GameKind kind = GameKind::TwoStep;
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        QStringList bets;
        for (int bet = 1; bet <= Game(kind).betCount; ++bet) {
            bets << QStringLiteral("31-32-33-34");
        }
        bets[1] = QStringLiteral(" 01 - 2-3 -30");
        bets[4] = QStringLiteral("1-2-3");
        bets[6] = QStringLiteral("1-2-3-99");
        TypePlay(window, kind, bets, QStringLiteral("7"));

        QVERIFY(Click(window, "CheckBets"));
        QWidget* check = ToolWindow(window, "frmCheckBets");
        // Four numbers, then the Bonus Ball 7, which equals the play's ball.
        Child<QLineEdit>(check, "txtDrawLine")->setText("1 2 3 4 7");
        QVERIFY(Click(check, "CheckDraw"));
        QVERIFY(messages_.empty());
        QWidget* won = BetBox(window, 2);
        QVERIFY(Marked(won, kWonColour));
        QVERIFY2(won->toolTip().startsWith("matches 3 + Bonus Ball: 1, 2, 3, $"),
                 qPrintable(won->toolTip()));
        QVERIFY(Marked(BetBox(window, 5), kUnreadableColour));
        QCOMPARE(BetBox(window, 5)->toolTip(), QStringLiteral("not checked: 3 numbers, not 4"));
        QCOMPARE(BetBox(window, 7)->toolTip(), QStringLiteral("not checked: 99 is outside 1-35"));
        QCOMPARE(BetBox(window, 1)->toolTip().left(11), QStringLiteral("matches 0 +"));
        QVERIFY(Marked(BetBox(window, 1), kWonColour));  // 0 + Bonus Ball wins in Two Step
        auto* table = Child<QTableWidget>(check, "tblCheckResults");
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            rows << table->item(r, 0)->text() + " | " + table->item(r, 1)->text() + " | " +
                        table->item(r, 2)->text().section(',', 0, 0);
        }
        // Each row's text is cut at the first comma of the result, so only its start is compared.
        // Unreadable bets get rows too, which is why the table has as many rows as there are bets.
        QVERIFY2(rows.contains("Bet #2 | 1-2-3-30 | matches 3 + Bonus Ball: 1"),
                 qPrintable(rows.join('\n')));
        QVERIFY2(rows.contains("Bet #5 | 1-2-3 | not checked: 3 numbers"),
                 qPrintable(rows.join('\n')));
        QCOMPARE(table->rowCount(), Game(kind).betCount);  // every readable bet wins 0 + B
        bool counted = false;
        auto* totals = Child<QListWidget>(check, "lstCheckTotals");
        for (int i = 0; i < totals->count(); ++i) {
            counted = counted ||
                      totals->item(i)->text() == "2 bets could not be read and were not checked";
        }
        QVERIFY(counted);

        // An edit clears the marks and the result; the draw stays.
        SetBet(window, 9, QStringLiteral("5-6-7-8"));
        // Editing bet 9 reverts bet 2's mark to kCyan straight away, without a new check.
        QVERIFY(Marked(BetBox(window, 2), kCyan));
        QVERIFY(BetBox(window, 2)->toolTip().isEmpty());
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(Child<QLabel>(check, "lblCheckStatus")->text().startsWith("The bets changed"));
        QCOMPARE(Child<QLineEdit>(check, "txtDrawLine")->text(), QStringLiteral("1 2 3 4 7"));

        // The play's extra ball is needed.
        ExtraBox(window, kind)->clear();
        // With the play's ball cleared, a check is refused with a message naming that ball, and no
        // result rows appear.
        QVERIFY(Click(check, "CheckDraw"));
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].text,
                 QStringLiteral("The bets cannot be checked: the play's Bonus Ball is empty."));
        QCOMPARE(table->rowCount(), 0);
    }

    // Mega Millions: a winning bet's multiplier typed into the summary gives its amount.
    void megaMillionsMultiplier() {
        // The filler bets 61-62-63-64-65 share nothing with the draw. Bet 1 matches 1, 2, 3 and 4
        // of "1 2 3 4 40 9", whose last number, 9, is the draw's ball and differs from the play's
        // 20. So only bet 1 wins, with a prize that depends on the play's multiplier.
        const GameKind kind = GameKind::MegaMillions;
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        QStringList bets(Game(kind).betCount, QStringLiteral("61-62-63-64-65"));
        bets[0] = QStringLiteral("1-2-3-4-5");
        TypePlay(window, kind, bets, QStringLiteral("20"));
        QVERIFY(Click(window, "CheckBets"));
        QWidget* check = ToolWindow(window, "frmCheckBets");
        Child<QLineEdit>(check, "txtDrawLine")->setText("1 2 3 4 40 9");
        QVERIFY(Click(check, "CheckDraw"));
        auto* table = Child<QTableWidget>(check, "tblCheckResults");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->columnCount(), 4);
        QVERIFY2(table->item(0, 2)->text().contains("$500 times your play's multiplier"),
                 qPrintable(table->item(0, 2)->text()));
        QTableWidgetItem* multiplier = table->item(0, 3);
        QVERIFY(multiplier->flags() & Qt::ItemIsEditable);
        // Typing 3x fixes the amount: $500 times 3 gives $1,500 in the result, in the tool tip and
        // in the fixed-prize total.
        multiplier->setText(QStringLiteral("3x"));
        QTRY_VERIFY(table->item(0, 2) && table->item(0, 2)->text().endsWith("= $1,500"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("3x"));
        QCOMPARE(BetBox(window, 1)->toolTip(), table->item(0, 2)->text());
        auto* totals = Child<QListWidget>(check, "lstCheckTotals");
        QVERIFY(!totals->findItems("fixed prizes $1,500", Qt::MatchExactly).isEmpty());
        QVERIFY(messages_.empty());

        // An unknown multiplier brings one message listing the valid ones. The result falls back
        // to the unmultiplied text, while the cell keeps what was typed.
        table->item(0, 3)->setText(QStringLiteral("7x"));
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].text,
                 QStringLiteral("Bet #1's multiplier: 7x is not a Mega Millions multiplier "
                                "(2x, 3x, 4x, 5x or 10x)."));
        QTRY_VERIFY(table->item(0, 2) &&
                    table->item(0, 2)->text().contains("times your play's multiplier"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("7x"));  // kept as typed
    }

    // CSV files read back with the test's own reader: quoting, the bets as shown, the numbers
    // one per column, the extra ball; UTF-8 without a byte-order mark, CR LF row ends.
    void csv_data() {
        // The rows cover plain bets, notes with commas, quotes and line breaks, two-line bets,
        // blank, unreadable and padded bets, texts that begin like formulas, and signed plain
        // numbers that must not be quoted.
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QStringList>("bets");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("savedAt");
        QTest::addColumn<QString>("drawDate");
        QTest::newRow("plain") << GameKind::Cash5 << QStringList{"1-2-3-4-5", "6-7-8-9-10"} << ""
                               << ""
                               << ""
                               << "";
        QTest::newRow("note with comma and quotes")
            << GameKind::PowerBall << QStringList{"1-2-3-4-5", "10-20-30-40-50"} << " 7 "
            << "office pool, \"Friday\" run"
            << "2026-12-15 14:03"
            << "2026-12-16";
        QTest::newRow("note on two lines")
            << GameKind::LottoTexas << QStringList{"1-2-3-4-5-6"} << ""
            << "line one\nline two"
            << "2026-12-15 09:00"
            << "";
        QTest::newRow("two-line bets")
            << GameKind::AllOrNothing
            << QStringList{"1-2-3-4-5-6\r\n7-8-9-10-11-12", "1-2-3-4-5-6\r\n7-8-9-10-11-13"} << ""
            << ""
            << ""
            << "";
        QTest::newRow("unreadable and typed")
            << GameKind::MegaMillions << QStringList{"1,2,3,4,5", "", " 07-8-9-10-11 ", "caf\u00e9"}
            << "24"
            << "\u00fcber, caf\u00e9"
            << ""
            << "";
        QTest::newRow("digits") << GameKind::Daily4 << QStringList{"0-0-1-9", "1-2-3-4"} << ""
                                << "=1+1"
                                << ""
                                << "";
        QTest::newRow("formulas in the note, bets and extra ball")
            << GameKind::MegaMillions
            << QStringList{"=HYPERLINK(\"http://x.example/\",\"win\")", "@SUM(1)", "+1+2",
                           "1-2-3-4-5"}
            << " =7 "
            << "=cmd|' /C calc'!A0"
            << ""
            << "";
        QTest::newRow("tab and CR first") << GameKind::PowerBall << QStringList{"1-2-3-4-5"} << "-"
                                          << "\r\t=1+1"
                                          << ""
                                          << "";
        QTest::newRow("tab first") << GameKind::Cash5 << QStringList{"1-2-3-4-5"} << ""
                                   << "\tnote"
                                   << ""
                                   << "";
        QTest::newRow("plain numbers stay numbers")
            << GameKind::PowerBall << QStringList{"-5", "+3", "2.50", "-1.5"} << "+4"
            << "-12.5"
            << ""
            << "";
    }
    // The file is written directly through WriteBetsFile, with no window. An empty result is what
    // the test takes as success.
    void csv() {
        QFETCH(GameKind, kind);
        QFETCH(QStringList, bets);
        QFETCH(QString, extra);
        QFETCH(QString, note);
        QFETCH(QString, savedAt);
        QFETCH(QString, drawDate);
        const GameSpec& game = Game(kind);
        QTemporaryDir folder;
        const QString path = folder.filePath("bets.csv");
        ShownPlay play{kind,
                       ToBetList(bets),
                       extra.toStdString(),
                       savedAt.toStdString(),
                       drawDate.toStdString(),
                       note.toStdString()};
        QCOMPARE(WriteBetsFile(play, ExportFormat::Csv, path), QString());
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.startsWith("Game,"));  // no byte-order mark
        bool ok = false;
        // Read with ReadCsv, so a bare LF, a missing final CR LF or bad quoting fails ok.
        const std::vector<QStringList> rows = ReadCsv(QString::fromUtf8(bytes), ok);
        QVERIFY(ok);
        QStringList header{"Game", "Date saved", "Draw date", "Note", "Bet", "Bet as shown"};
        for (int k = 1; k <= game.numbersPerBet; ++k) {
            header << QStringLiteral("Number %1").arg(k);
        }
        if (game.extraBall) {
            header << ToQString(game.extraBall->ballName);
        }
        QCOMPARE(rows.at(0), header);
        std::size_t row = 1;
        for (int bet = 1; bet <= bets.size(); ++bet) {
            const QString& text = bets[bet - 1];
            // A blank or all-space bet gets no row. The rows therefore follow the non-blank bets
            // in order, while the Bet column keeps each bet's own number.
            if (text.trimmed().isEmpty()) {
                continue;
            }
            QStringList expected{ToQString(game.gameName), savedAt,     drawDate, Marked(note),
                                 QString::number(bet),     Marked(text)};
            // A bet is readable only with exactly numbersPerBet pieces that all parse; its numbers
            // then appear without padding or leading zeros, so " 07-8-9-10-11 " gives 7 to 11.
            // Otherwise the number columns are empty, as for "1,2,3,4,5", which is a single piece.
            const QStringList pieces = text.split(QRegularExpression("-|\r\n"));
            bool readable = pieces.size() == game.numbersPerBet;
            QStringList numbers;
            for (const QString& piece : pieces) {
                bool number = false;
                numbers << QString::number(piece.trimmed().toInt(&number));
                readable = readable && number;
            }
            for (int k = 0; k < game.numbersPerBet; ++k) {
                expected << (readable ? numbers[k] : QString());
            }
            if (game.extraBall) {
                // The extra ball is trimmed before the formula check, so " =7 " becomes "'=7" and
                // "-" becomes "'-".
                expected << Marked(extra.trimmed());
            }
            QVERIFY(row < rows.size());
            QCOMPARE(rows[row], expected);
            ++row;
        }
        // The file holds no rows beyond the expected ones.
        QCOMPARE(rows.size(), row);
        // No field read back would run in a spreadsheet.
        static const QRegularExpression runs(QStringLiteral("^[=+@\t\r-]"));
        static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
        // Every field of every row, the header included, goes through this check.
        for (const QStringList& fields : rows) {
            for (const QString& field : fields) {
                QVERIFY2(!runs.match(field).hasMatch() || plainNumber.match(field).hasMatch(),
                         qPrintable(field));
            }
        }
    }

    // Export from the bets frame: the file dialog, the format by the name's ending or the
    // filter chosen, the PDF the same text as the printed list.
    void exportFromWindow() {
        // Bet 2 is typed as text with a comma and quotes, which cannot be read as numbers.
        const GameKind kind = GameKind::AllOrNothing;
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        SetBet(window, 2, QStringLiteral("typed, \"by hand\""));
        QTemporaryDir folder;

        // Filter index 1 is the PDF filter, yet the name ends in .CSV: the ending decides the
        // format, whatever the case of its letters.
        answer_ = {folder.filePath("play.CSV"), 1};
        QVERIFY(Click(window, "ExportBets"));
        QCOMPARE(dialogs_.size(), std::size_t{1});
        QCOMPARE(dialogs_[0].filters, QStringList({"CSV files (*.csv)", "PDF files (*.pdf)"}));
        QVERIFY(dialogs_[0].suggestedPath.endsWith("All or Nothing Bets.csv"));
        bool ok = false;
        const std::vector<QStringList> rows =
            ReadCsv(QString::fromUtf8(FileBytes(answer_.path)), ok);
        QVERIFY(ok);
        // The 44 rows are the header plus one row per non-blank bet. Bet 2's row keeps its typed
        // text and has an empty Number 1.
        QCOMPARE(rows.size(), std::size_t{44});
        QCOMPARE(rows[2].at(5), QStringLiteral("typed, \"by hand\""));
        QCOMPARE(rows[2].at(6), QString());
        QCOMPARE(rows[1].at(5), BetText(window, 1));

        // No ending: the filter chosen decides, and its ending is added.
        answer_ = {folder.filePath("list"), 1};
        QVERIFY(Click(window, "ExportBets"));
        // With no ending and the PDF filter chosen, the file written is list.pdf.
        const QString pdf = folder.filePath("list.pdf");
        QVERIFY(QFile::exists(pdf));
        QStringList printed;
        for (const QString& line : ExpectedPrintedLines(kind, ToBetList(BetTexts(window, kind)))) {
            printed << line.simplified();
        }
        QStringList read;
        for (const QString& line : PdfLines(pdf)) {
            read << line.simplified();
        }
        // Lines are compared after simplified(), so only the words and their order must agree
        // between the PDF and the printed list.
        QCOMPARE(read, printed);

        // Cancelled: nothing written.
        answer_ = {};
        QVERIFY(Click(window, "ExportBets"));
        // Only play.CSV and list.pdf remain, and a cancel shows no message.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
        QVERIFY(messages_.empty());
    }

    // A name typed without its ending, when the name with the ending is a file already: the
    // player is asked about that file, and only a yes replaces it.
    void exportWithoutEndingOverAnExistingFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("replace");
        QTest::newRow("CSV, kept") << "plays" << 0 << "plays.csv" << false;
        QTest::newRow("CSV, replaced") << "plays" << 0 << "plays.csv" << true;
        QTest::newRow("PDF, kept") << "report" << 1 << "report.pdf" << false;
        QTest::newRow("PDF, replaced") << "report" << 1 << "report.pdf" << true;
    }
    // Filter 0 is CSV and filter 1 is PDF. The typed name has no ending, and the existing file
    // carries the ending that filter would add.
    void exportWithoutEndingOverAnExistingFile() {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, existing);
        QFETCH(bool, replace);
        QWidget* window = ShowBets(GameKind::Cash5);
        QVERIFY(window);
        QTemporaryDir folder;
        const QString target = folder.filePath(existing);
        const QByteArray earlier("the player's own file\n");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        // This responder replaces the one from init and answers Yes or No according to the row's
        // replace column; cleanup resets it.
        MessageBoxes::SetResponder([this, replace](const MessageRequest& request) {
            messages_.push_back(request);
            return replace ? MessageAnswer::Yes : MessageAnswer::No;
        });
        answer_ = {folder.filePath(typed), filter};
        QVERIFY(Click(window, "ExportBets"));
        // Exactly one Yes/No question, which names the full path with native separators.
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].buttons, MessageButtons::YesNo);
        QCOMPARE(messages_[0].icon, MessageIcon::Question);
        QVERIFY2(messages_[0].text.contains(QDir::toNativeSeparators(target)),
                 qPrintable(messages_[0].text));
        const QByteArray bytes = FileBytes(target);
        if (replace) {
            QVERIFY(bytes.startsWith(filter == 0 ? QByteArray("Game,") : QByteArray("%PDF")));
        } else {
            QCOMPARE(bytes, earlier);
        }
        // Whether the file is kept or replaced, the folder holds only that one file: no copy under
        // the typed name without an ending, and no leftover temporary file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{existing});
    }

    // A file that cannot be written: a message names the file and the reason; no file is left
    // and an earlier file keeps its contents.
    void exportFailure_data() {
        // An empty reason lets the message give either of the reasons a read-only folder can
        // bring.
        QTest::addColumn<int>("hostile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder, CSV") << int(HostileFolder::ReadOnly) << "bets.csv"
                                               << "";
        QTest::newRow("read-only folder, PDF") << int(HostileFolder::ReadOnly) << "bets.pdf"
                                               << "";
        QTest::newRow("full disk, CSV over an earlier file")
            << int(HostileFolder::Full) << "earlier.csv"
            << "No space left on device";
        QTest::newRow("full disk, PDF") << int(HostileFolder::Full) << "bets.pdf"
                                        << "No space left on device";
    }
    void exportFailure() {
        QFETCH(int, hostile);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir base;
        const QString path = base.filePath("target");
        // Declared after base, so it is destroyed first and unmounts and restores permissions
        // before base removes the folder.
        HostileFolder folder(path, static_cast<HostileFolder::Kind>(hostile));
        if (!folder.Ready()) {
            QSKIP("this machine cannot make such a folder for the test");
        }
        // Recorded before the export, so the comparisons afterwards show that no file was added,
        // removed or changed, including earlier.csv on a full disk.
        const QStringList before = folder.Files();
        const QByteArray earlier = FileBytes(QDir(path).filePath("earlier.csv"));
        QWidget* window = ShowBets(GameKind::PowerBall);
        QVERIFY(window);
        const QStringList bets = BetTexts(window, GameKind::PowerBall);
        const QString target = QDir(path).filePath(name);
        // Filter 0, with names ending in .csv or .pdf; the ending decides the format written.
        answer_ = {target, 0};
        QVERIFY(Click(window, "ExportBets"));
        QCOMPARE(messages_.size(), std::size_t{1});
        const QString text = messages_[0].text;
        QVERIFY2(
            text.startsWith(QStringLiteral("The bets could not be exported to the file \"%1\": ")
                                .arg(QDir::toNativeSeparators(target))),
            qPrintable(text));
        if (!reason.isEmpty()) {
            QVERIFY2(text.endsWith(reason + "."), qPrintable(text));
        } else {
            // Which reason appears depends on how HostileFolder made the folder read-only: by
            // permissions or by a read-only mount.
            QVERIFY2(text.contains("Read-only file system") || text.contains("Permission denied"),
                     qPrintable(text));
        }
        QCOMPARE(messages_[0].icon, MessageIcon::Exclamation);
        QCOMPARE(folder.Files(), before);
        QCOMPARE(FileBytes(QDir(path).filePath("earlier.csv")), earlier);
        QCOMPARE(BetTexts(window, GameKind::PowerBall), bets);
    }

    // Copy: the bets shown as plain text, one per line, then the play's extra ball.
    void copy_data() { AddGameRows(); }
    // Bet 2 is blanked, so the copy must leave blank bets out.
    void copy() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        SetBet(window, 2, QString());
        QGuiApplication::clipboard()->clear();
        QVERIFY(Click(window, "CopyBets"));
        QStringList expected;
        const QStringList bets = BetTexts(window, kind);
        for (const QString& bet : bets) {
            if (!bet.isEmpty()) {
                // Two-line bets are joined with '-' into one line. The extra ball follows as "ball
                // name: value", and the whole text ends with a newline.
                expected << QString(bet).replace(QLatin1String("\r\n"), QLatin1String("-"));
            }
        }
        if (game.extraBall) {
            expected << ToQString(game.extraBall->ballName) + ": " + ExtraBox(window, kind)->text();
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), expected.join('\n') + '\n');
        // The count confirms that exactly one blank bet was dropped and nothing else.
        QCOMPARE(expected.size(), game.betCount - 1 + (game.extraBall ? 1 : 0));
    }

    // Save Play hands the window's tools the bets shown and the window's picks (here to the
    // owner's own save action instead of the saved plays).
    void savePlayAction() {
        // The save action is replaced, so the test receives what Save Play hands over and nothing
        // is stored.
        const GameKind kind = GameKind::TwoStep;
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        auto* tools = window->findChild<BetTools*>();
        QVERIFY(tools);
        std::vector<ToolsPlay> saved;
        tools->SetSaveAction([&saved](const ToolsPlay& play) { saved.push_back(play); });
        QVERIFY(IsShown(window, "SavePlay"));
        QVERIFY(Click(window, "SavePlay"));
        QCOMPARE(saved.size(), std::size_t{1});
        QCOMPARE(saved[0].play.kind, kind);
        QCOMPARE(saved[0].play.bets, ToBetList(BetTexts(window, kind)));
        QCOMPARE(QString::fromStdString(saved[0].play.extraBall), ExtraBox(window, kind)->text());
        QCOMPARE(saved[0].picks, static_cast<GameWindow*>(window)->CurrentPicks());
        QVERIFY(!saved[0].picks.empty());
    }

    // A slow count of the facts overtaken by newer bets never reaches the facts line nor the
    // Wheel Facts window; the newest bets' facts do, once.
    void slowFactsOvertaken() {
        // The first count after the counter is installed blocks on gate. The bets change again
        // while it is held, and once it is let go, only the newest bets' line may appear.
        const GameKind kind = GameKind::Cash5;
        QWidget* window = ShowBets(kind);
        QVERIFY(window);
        auto* tools = window->findChild<BetTools*>();
        QVERIFY(tools);
        QVERIFY(Click(window, "WheelFacts"));
        QWidget* facts = ToolWindow(window, "frmWheelFacts");
        QVERIFY(facts);

        QSemaphore started;
        QSemaphore gate;
        std::atomic<int> counts{0};
        // counts++ returns the old value, so only the very first call waits on gate; later counts
        // return at once.
        tools->SetFactsCounter([&](GameKind game, const BetList& bets) {
            if (counts++ == 0) {
                started.release();
                gate.acquire();  // the first count holds the worker until let go
            }
            return AnalyseBetTexts(game, bets);
        });
        // Releases the gate on every exit, so the blocked worker is not left waiting when a check
        // fails before the release below.
        const auto letGo = qScopeGuard([&gate] { gate.release(10); });
        // factsShown must fire exactly once over the whole sequence, for the newest bets.
        QSignalSpy shown(tools, &BetTools::factsShown);

        SetBet(window, 1, QStringLiteral("oops"));
        const QString slowLine = EngineLine(kind, BetTexts(window, kind));
        // Waits until the first count has started, so the second edit lands while that count is
        // held.
        QVERIFY(QTest::qWaitFor([&started] { return started.tryAcquire(); }, 5000));
        SetBet(window, 1, QStringLiteral("1-2-3-4-5"));
        const QString newestLine = EngineLine(kind, BetTexts(window, kind));
        // The two lines must differ; otherwise the test could not tell whose result reached the
        // line.
        QVERIFY(slowLine != newestLine);
        QCOMPARE(FactsLineText(window), kCounting);

        gate.release();
        QTRY_COMPARE_WITH_TIMEOUT(FactsLineText(window), newestLine, 20000);
        // One worker: the slow count's result came back before the newest one's.
        QCOMPARE(counts.load(), 2);
        // One emission, together with two counts, means the held count's result was delivered
        // nowhere.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(Child<QLabel>(facts, "lblFactsLine")->text(), newestLine);
    }

    // Each window with bets gets its strip from the one table of the tools: its buttons named,
    // captioned, read by their plain names and in order, and wired to the same actions (Copy
    // copies each window's play).
    void stripOfEachHost_data() {
        // Each row names a host kind and its strip's buttons in order with their captions.
        // BetTools::StripOf must give the same list.
        QTest::addColumn<BetToolsHost>("host");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("game window")
            << BetToolsHost::GameWindow << QStringList{"WheelFacts", "CheckBets", "SavePlay",
                                                       "ExportBets", "CopyBets",  "cmdSmallerWheel"}
            << QStringList{"Wheel &Facts", "&Check Bets", "&Save Play",
                           "E&xport...",   "Cop&y",       "Smaller &Wheel..."};
        QTest::newRow("designer") << BetToolsHost::Designer
                                  << QStringList{"cmdPrint", "WheelFacts", "CheckBets",
                                                 "SavePlay", "ExportBets", "CopyBets",
                                                 "BackTest"}
                                  << QStringList{"&Print",     "Wheel &Facts", "&Check Bets",
                                                 "&Save Play", "E&xport...",   "Cop&y",
                                                 "Bac&k-test"};
        QTest::newRow("saved play")
            << BetToolsHost::SavedPlay
            << QStringList{"PrintPlay", "CheckPlay", "BackTestPlay", "ExportPlay", "CopyPlay"}
            << QStringList{"&Print", "&Check", "&Back-test", "E&xport...", "Cop&y"};
    }
    // Each host is built with a Cash 5 play: the game window from Quick Pick, the designer from a
    // known wheel over seven numbers, and the play viewer from a saved play with two bets. The
    // designer and the viewer are owned by this test, and play records what each shows before the
    // copy.
    void stripOfEachHost() {
        QFETCH(BetToolsHost, host);
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        QWidget* window = nullptr;
        std::unique_ptr<QWidget> owned;
        ShownPlay play;
        switch (host) {
            case BetToolsHost::GameWindow:
                window = ShowBets(GameKind::Cash5);
                QVERIFY(window);
                play = static_cast<GameWindow*>(window)->CurrentPlay();
                break;
            case BetToolsHost::Designer: {
                auto designer = std::make_unique<WheelDesignerWindow>();
                const std::vector<int> numbers{3, 8, 12, 20, 27, 33, 41};
                const std::vector<std::uint64_t> bets{0x1f, 0x7c};
                QVERIFY(designer->ShowKnownWheel(GameKind::Cash5, numbers, {2, 4}, bets));
                play = designer->CurrentPlay();
                owned = std::move(designer);
                break;
            }
            case BetToolsHost::SavedPlay: {
                SavedPlay saved;
                saved.game = GameKind::Cash5;
                saved.savedAt = QDateTime(QDate(2026, 12, 15), QTime(14, 3));
                saved.bets = {"1-2-3-4-5", "6-7-8-9-10"};
                play = ToShownPlay(saved);
                owned = std::make_unique<PlayViewer>(saved);
                break;
            }
        }
        if (owned) {
            window = owned.get();
            window->show();
            // The designer and the viewer are shown and waited on until exposed, because the order
            // check reads laid-out geometry.
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        auto* tools = window->findChild<BetTools*>();
        QVERIFY(tools);
        // Exactly one BetTools per host, so findChild cannot pick a different strip than the one
        // the window uses.
        QCOMPARE(window->findChildren<BetTools*>().size(), 1);

        QStringList shownNames;
        QStringList shownCaptions;
        int left = -1;
        // Strip lists every button, hidden ones included. Only visible ones must stand left to
        // right, so a hidden Smaller Wheel does not break the order.
        for (QPushButton* button : tools->Strip()) {
            shownNames << button->objectName();
            shownCaptions << button->text();
            QCOMPARE(AccessibleName(button), QString(button->text()).remove(QLatin1Char('&')));
            QCOMPARE(Child<QPushButton>(window, button->objectName()), button);
            if (button->isVisible()) {
                QVERIFY2(button->geometry().left() > left, qPrintable(button->objectName()));
                left = button->geometry().left();
            }
        }
        QCOMPARE(shownNames, names);
        QCOMPARE(shownCaptions, captions);
        const std::vector<BetTools::Face> table = BetTools::StripOf(host);
        QCOMPARE(table.size(), static_cast<std::size_t>(names.size()));
        for (std::size_t i = 0; i < table.size(); ++i) {
            QCOMPARE(QString::fromLatin1(table[i].name), names[static_cast<int>(i)]);
        }

        QGuiApplication::clipboard()->clear();
        // The copy button is the first name matching "Copy.*", which is CopyBets or CopyPlay. The
        // clipboard must then equal BetsPlainText of the play captured above.
        QVERIFY(Click(window, qPrintable(names[names.indexOf(QRegularExpression("Copy.*"))])));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(BetsPlainText(play)));
    }

    // Under Xvfb, with QUORVANE_SCREENSHOT_DIR set: a game's bets with the strip, the Wheel
    // Facts window and the Check Bets window with a result.
    void screenshots() {
        // Skipped unless the folder is set, so ordinary runs write no images.
        const QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            QSKIP("QUORVANE_SCREENSHOT_DIR is not set");
        }
        const GameKind kind = GameKind::LottoTexas;
        QWidget* window = OpenGame(kind);
        // The window is taken out of any maximised or minimised state and sized to the screen's
        // available area before the bets are shown.
        window->setWindowState(Qt::WindowNoState);
        QScreen* screen = window->screen();
        window->setGeometry(screen->availableGeometry());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(ShowBets(kind) == window);

        QVERIFY(Click(window, "WheelFacts"));
        QWidget* facts = ToolWindow(window, "frmWheelFacts");
        // Tool windows are placed at fixed positions so that each shot shows them beside the game
        // window. The 100 ms waits let painting finish before the whole screen is grabbed.
        facts->setGeometry(1260, 120, 640, 760);
        QVERIFY(QTest::qWaitForWindowExposed(facts));
        QTest::qWait(100);
        QVERIFY(screen->grabWindow(0).save(QDir(folder).filePath("wheel-facts.png")));
        facts->hide();

        // Quick Pick's bets are the shipped wheel: the line names the smaller wheel, which
        // Smaller Wheel opens in the Wheel Designer (above the strip, which stays in sight).
        QVERIFY(Click(window, "cmdSmallerWheel"));
        QWidget* designer = WindowRegistry::Instance().Find(kWheelDesignerName);
        QVERIFY(designer && designer->isVisible());
        designer->setGeometry(1060, 10, 850, 770);
        QVERIFY(QTest::qWaitForWindowExposed(designer));
        QTest::qWait(100);
        QVERIFY(
            screen->grabWindow(0).save(QDir(folder).filePath("game-LottoTexas-smaller-wheel.png")));
        designer->hide();

        const QStringList bets = BetTexts(window, kind);
        QVERIFY(Click(window, "CheckBets"));
        QWidget* check = ToolWindow(window, "frmCheckBets");
        // Three numbers of bet 1 and the rest from bet 8: a few bets win.
        const std::vector<int> first = NumbersOf(bets[0]);
        // The draw takes bet 1's first three numbers, then numbers of bet 8 not yet taken, then
        // the smallest unused numbers from 1 upward until it has six distinct numbers. It is typed
        // joined by '-'.
        std::vector<int> draw(first.begin(), first.begin() + 3);
        for (const int n : NumbersOf(bets[7])) {
            if (draw.size() < 6 && std::find(draw.begin(), draw.end(), n) == draw.end()) {
                draw.push_back(n);
            }
        }
        for (int n = 1; draw.size() < 6; ++n) {
            if (std::find(draw.begin(), draw.end(), n) == draw.end()) {
                draw.push_back(n);
            }
        }
        QStringList typed;
        for (const int n : draw) {
            typed << QString::number(n);
        }
        Child<QLineEdit>(check, "txtDrawLine")->setText(typed.join(QLatin1Char('-')));
        QVERIFY(Click(check, "CheckDraw"));
        // The message text is read only when a message exists, so messages_[0] is never accessed
        // on an empty list.
        QVERIFY2(messages_.empty(), messages_.empty() ? "" : qPrintable(messages_[0].text));
        check->setGeometry(980, 420, 920, 620);
        QVERIFY(QTest::qWaitForWindowExposed(check));
        QTest::qWait(100);
        QVERIFY(screen->grabWindow(0).save(QDir(folder).filePath("check-bets.png")));
        check->hide();
    }
};

QTEST_MAIN(BetToolsTest)
#include "test_bet_tools.moc"
