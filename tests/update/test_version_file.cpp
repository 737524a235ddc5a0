// The version file's reading, the version comparison and the installer-name check.

#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "platform/message_box.h"
#include "update/read_version_file.h"
#include "update/version_file.h"

using quorvane::platform::MessageAnswer;
using quorvane::platform::MessageBoxes;
using quorvane::platform::MessageButtons;
using quorvane::platform::MessageIcon;
using quorvane::platform::MessageRequest;
namespace update = quorvane::update;

// Registering the optional types lets QTest data columns and QFETCH hold them, since addColumn
// needs a type known to the meta-type system.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {
// The running version that every newerVersion row is compared against.
const QString kRunning = QStringLiteral("1.0");
// An empty optional: the row expects no line, or no checksum, at that place.
const std::optional<QString> kPastEnd;
}  // namespace

class VersionFileTest : public QObject {
    Q_OBJECT

private slots:
    // The expected answers follow a comparison of character codes from the left, not of numbers:
    // "1.10" beats "1.0" at its third character, "1.00", "1.0 " and "1.0\n" beat it by being
    // longer, and "10.0" wins at its second character.
    void newerVersion_data() {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("newer");
        for (const char* text : {"1.1", "2.0", "1.0.1", "1.00", "1.10", "10.0", "1.0 ", "1.0\n"}) {
            QTest::addRow("newer \"%s\"", text) << QString::fromUtf8(text) << true;
        }
        // "1" is a prefix of "1.0" and so shorter; " 1.1" and "01.0" start below '1'; "1,1" loses
        // because ',' sorts below '.'; the empty text is not newer either.
        for (const char* text : {"1.0", "0.9", "1", "01.0", "", " 1.1", "1,1"}) {
            QTest::addRow("not newer \"%s\"", text) << QString::fromUtf8(text) << false;
        }
        // A character outside the Basic Multilingual Plane takes two UTF-16 units; appended to
        // "1.0" it still only makes the text longer, and so newer.
        QTest::addRow("beyond the BMP") << QStringLiteral("1.0\U0001F600") << true;
    }
    void newerVersion() {
        QFETCH(QString, latest);
        QFETCH(bool, newer);
        // Only the latest side varies; the running side is always kRunning.
        QCOMPARE(update::IsNewerVersion(latest, kRunning), newer);
    }

    // Upper-case letters have lower codes than lower-case ones, so "a" counts as newer than "B";
    // "9" beats "10" because '9' is above '1' at the first character.
    void ordinalNotNumeric() {
        QVERIFY(update::IsNewerVersion(QStringLiteral("a"), QStringLiteral("B")));
        QVERIFY(!update::IsNewerVersion(QStringLiteral("B"), QStringLiteral("a")));
        QVERIFY(update::IsNewerVersion(QStringLiteral("9"), QStringLiteral("10")));
    }

    // The rows expect only CR to end a line, with one LF straight after a CR taken as part of that
    // end; a lone LF stays inside the line, no blank is trimmed, and nothing after the third line
    // is kept.
    void splitLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("first");
        QTest::addColumn<std::optional<QString>>("second");
        QTest::addColumn<std::optional<QString>>("third");
        // Wraps a literal as a present line, to set it apart from kPastEnd.
        const auto line = [](const char* t) {
            return std::optional<QString>(QString::fromUtf8(t));
        };
        QTest::addRow("CR LF") << "1.1\r\nSetup.exe\r\nmore" << line("1.1") << line("Setup.exe")
                               << line("more");
        // A CR at the very end closes the second line without opening a third, so the third is
        // past the end.
        QTest::addRow("CR only") << "1.1\rSetup.exe\r" << line("1.1") << line("Setup.exe")
                                 << kPastEnd;
        QTest::addRow("LF stays in the line") << "1.1\nSetup.exe\n"
                                              << line("1.1\nSetup.exe\n") << kPastEnd << kPastEnd;
        QTest::addRow("no line end") << "1.1" << line("1.1") << kPastEnd << kPastEnd;
        QTest::addRow("one line") << "1.1\r\n" << line("1.1") << kPastEnd << kPastEnd;
        // An empty text yields no line at all, not one empty line.
        QTest::addRow("empty") << "" << kPastEnd << kPastEnd << kPastEnd;
        QTest::addRow("empty lines") << "\r\n\r\n" << line("") << line("") << kPastEnd;
        // Traced: "a" ends at the first CR, the second CR with its LF ends an empty line, and "b"
        // runs to the end of the text.
        QTest::addRow("CR CR LF") << "a\r\r\nb" << line("a") << line("") << line("b");
        // The LF after "a\r\n" is not part of that line end, so it opens the second line "\nb",
        // which the closing CR ends.
        QTest::addRow("LF after CR LF") << "a\r\n\nb\r" << line("a") << line("\nb") << kPastEnd;
        QTest::addRow("blanks kept") << " 1.1 \r\n Setup.exe \r\n"
                                     << line(" 1.1 ") << line(" Setup.exe ") << kPastEnd;
        QTest::addRow("checksum line, fourth ignored")
            << "1.1\r\nSetup.exe\r\nsha256:ab\r\nmore\r\n"
            << line("1.1") << line("Setup.exe") << line("sha256:ab");
    }
    // Each of the three fields is checked, including whether it is present at all.
    void splitLines() {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, first);
        QFETCH(std::optional<QString>, second);
        QFETCH(std::optional<QString>, third);
        const update::VersionLines lines = update::SplitVersionLines(text);
        QCOMPARE(lines.first, first);
        QCOMPARE(lines.second, second);
        QCOMPARE(lines.third, third);
    }

    // The third line names the installer's SHA-256 digest; the expected digest is written out
    // here byte by byte, not derived from the text by the code under test.
    void checksumLine_data() {
        // The digest column is empty when the line must be refused.
        QTest::addColumn<QString>("line");
        QTest::addColumn<std::optional<QByteArray>>("digest");
        // Sixty-four hexadecimal digits mixing lower- and upper-case letters, so the rows also
        // check that both cases are read.
        const QString hex =
            QStringLiteral("00112233445566778899aabbccddeeff0123456789ABCDEF0f1e2d3c4b5a6978");
        // The length 32 is passed because the data starts with a zero byte, which would end a
        // plain C-string copy at once.
        const QByteArray bytes(
            "\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff"
            "\x01\x23\x45\x67\x89\xab\xcd\xef\x0f\x1e\x2d\x3c\x4b\x5a\x69\x78",
            32);
        const std::optional<QByteArray> invalid;
        // The rows expect the prefix to match in either case and every other shape, listed below,
        // to be refused.
        QTest::addRow("lower-case prefix")
            << QStringLiteral("sha256:") + hex << std::optional(bytes);
        QTest::addRow("upper-case prefix")
            << QStringLiteral("SHA256:") + hex << std::optional(bytes);
        QTest::addRow("no prefix") << hex << invalid;
        QTest::addRow("other algorithm") << QStringLiteral("sha1:") + hex << invalid;
        // hex.left(63) drops the final digit; the next row adds a 65th.
        QTest::addRow("63 digits") << QStringLiteral("sha256:") + hex.left(63) << invalid;
        QTest::addRow("65 digits") << QStringLiteral("sha256:") + hex + u'0' << invalid;
        QTest::addRow("not hexadecimal")
            << QStringLiteral("sha256:") + hex.left(63) + u'g' << invalid;
        // No blank is trimmed, before or after the digits.
        QTest::addRow("trailing blank") << QStringLiteral("sha256:") + hex + u' ' << invalid;
        QTest::addRow("blank after the colon")
            << QStringLiteral("sha256: ") + hex.left(63) << invalid;
        // U+FF11 is a digit to Unicode but not an ASCII hexadecimal digit, so it is refused in
        // place of the last digit.
        QTest::addRow("full-width digit")
            << QStringLiteral("sha256:") + hex.left(63) + QChar(0xFF11) << invalid;
        QTest::addRow("empty") << QString() << invalid;
    }
    void checksumLine() {
        QFETCH(QString, line);
        QFETCH(std::optional<QByteArray>, digest);
        QCOMPARE(update::ParseChecksumLine(line), digest);
    }

    // The rows expect bytes that form valid UTF-8 to be read as UTF-8, with a leading byte-order
    // mark dropped, and any other bytes to be read as Windows-1252.
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("ASCII") << QByteArray("1.1\r\n") << QStringLiteral("1.1\r\n");
        QTest::addRow("UTF-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9");
        QTest::addRow("UTF-8 with BOM") << QByteArray(
                                               "\xef\xbb\xbf"
                                               "1.1")
                                        << QStringLiteral("1.1");
        QTest::addRow("Windows-1252 letter")
            << QByteArray("caf\xe9") << QStringLiteral("caf\u00e9");
        // 0x80, 0x93, 0x94 and 0x99 are the Windows-1252 euro sign, curly double quotes and trade
        // mark sign, which Latin-1 would leave as control codes.
        QTest::addRow("Windows-1252 euro and quotes")
            << QByteArray("\x80\x93\x94\x99") << QStringLiteral("\u20ac\u201c\u201d\u2122");
        // 0x81 and 0x8D have no Windows-1252 character; the row expects them to become the code
        // points of the same value.
        QTest::addRow("Windows-1252 unassigned")
            << QByteArray("\x81\x8d") << QStringLiteral("\u0081\u008d");
        // 0xC3 opens a two-byte UTF-8 sequence that never gets its second byte, so the whole text
        // is read as Windows-1252, turning 0xC3 into U+00C3.
        QTest::addRow("truncated UTF-8") << QByteArray("a\xc3") << QStringLiteral("a\u00c3");
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(update::DecodeVersionText(bytes), text);
    }

    // Names are written as UTF-8 bytes and converted with fromUtf8, so multi-byte letters and a
    // four-byte character are accepted; a device name is refused only as the exact stem, which is
    // why "CONSOLE.exe", "COM10" and a bare "LPT" pass.
    void installerName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        for (const char* name :
             {"QuorvaneSetup-1.1.exe", "setup", "name with blanks.msi", "CONSOLE.exe", "COM10",
              "LPT", "Setup\xc3\xa9.exe",
              "\xd0\xa3\xd1\x81\xd1\x82\xd0\xb0\xd0\xbd\xd0\xbe\xd0\xb2\xd0\xba\xd0\xb0.exe",
              "setup\xf0\x9f\x98\x80.exe", "a.b.c"}) {
            QTest::addRow("good \"%s\"", name) << QString::fromUtf8(name) << true;
        }
        // The limit is 255, counted in UTF-8 bytes: 255 ASCII letters fit, and so do 127 copies of
        // U+00E9 at two bytes each, 254 in all; 128 copies, 256 bytes, are refused below.
        QTest::addRow("255 bytes") << QString(255, QChar(u'a')) << true;
        QTest::addRow("254 bytes in UTF-8") << QString(127, QChar(u'\u00e9')) << true;
        // Refused: path pieces and separators, drive letters, "." and "..", control characters and
        // DEL, device names in any case with or without an extension or a blank before it,
        // "CONIN$", a colon, and any leading dot.
        for (const char* name :
             {"../x",     "/etc/x",  "..\\x",       "C:\\x",   "C:x",       "a/b",     "",
              ".",        "..",      "a\r\nb",      "a\nb",    "tab\tname", "del\x7f", "CON",
              "con",      "nul.txt", "NUL",         "COM1",    "lpt9.exe",  "AUX",     "PRN.log",
              "CON .txt", "CONIN$",  "stream:name", ".hidden", ".bashrc",   "..x"}) {
            QTest::addRow("bad \"%s\"", name) << QString::fromUtf8(name) << false;
        }
        // Blanks at either end are refused, including the non-ASCII blanks given here as UTF-8
        // bytes.
        for (const char* name : {" ", "   ", " setup.exe", "setup.exe ", "\xc2\xa0setup.exe",
                                 "setup.exe\xe3\x80\x80"}) {
            QTest::addRow("blank at an end \"%s\"", name) << QString::fromUtf8(name) << false;
        }
        // U+0085 is a C1 control code; control characters outside ASCII are refused too.
        QTest::addRow("C1 control") << QStringLiteral("a\u0085b") << false;
        // Names that show as something else: "Setup" + RLO + "exe.txt" reads "Setuptxt.exe".
        QTest::addRow("right-to-left override") << QStringLiteral("Setup\u202Eexe.txt") << false;
        // The next rows hold bidirectional controls and characters with no visible width, which
        // change how a name shows without showing themselves.
        QTest::addRow("left-to-right isolate") << QStringLiteral("Setup\u2066.exe") << false;
        QTest::addRow("right-to-left mark") << QStringLiteral("Setup\u200F.exe") << false;
        QTest::addRow("zero-width space") << QStringLiteral("Setup.exe\u200B") << false;
        QTest::addRow("zero-width joiner") << QStringLiteral("Set\u200Dup.exe") << false;
        QTest::addRow("byte-order mark") << QStringLiteral("\uFEFFSetup.exe") << false;
        QTest::addRow("soft hyphen") << QStringLiteral("Set\u00ADup.exe") << false;
        QTest::addRow("line separator") << QStringLiteral("Setup\u2028.exe") << false;
        // U+0378 has no character assigned to it.
        QTest::addRow("unassigned code point") << QStringLiteral("Setup\u0378.exe") << false;
        // QChar(0xD800) is a high surrogate with no low surrogate after it, so the string is not
        // valid UTF-16.
        QTest::addRow("lone surrogate")
            << QStringLiteral("Setup") + QChar(0xD800) + QStringLiteral(".exe") << false;
        // A tag character lies outside the BMP and shows nothing; it is refused like the format
        // characters above.
        QTest::addRow("tag character") << QStringLiteral("Setup\U000E0041.exe") << false;
        // The row expects "COM" with a superscript one to be refused like COM1.
        QTest::addRow("COM superscript one") << QStringLiteral("COM\u00b9") << false;
        QTest::addRow("256 bytes") << QString(256, QChar(u'a')) << false;
        QTest::addRow("300 bytes") << QString(300, QChar(u'a')) << false;
        QTest::addRow("256 bytes in UTF-8") << QString(128, QChar(u'\u00e9')) << false;
    }
    // One call per row; valid tells whether the name must pass.
    void installerName() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(update::IsValidInstallerName(name), valid);
    }

    // ReadVersionFile on the local copy: the values and the messages of each failing step.
    void readVersionFile_data() {
        // A missing content means no file is written, so the read must fail at opening.
        QTest::addColumn<std::optional<QByteArray>>("content");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("installer");
        // messages counts the error boxes the read is expected to show.
        QTest::addColumn<int>("messages");
        QTest::addColumn<std::optional<QString>>("checksum");
        const std::optional<QByteArray> missing;
        QTest::addRow("two lines") << std::optional(QByteArray("1.1\r\nSetup.exe\r\n")) << "1.1"
                                   << "Setup.exe" << 0 << kPastEnd;
        QTest::addRow("checksum line")
            << std::optional(QByteArray("1.1\r\nSetup.exe\r\nsha256:0a\r\n")) << "1.1"
            << "Setup.exe" << 0 << std::optional(QStringLiteral("sha256:0a"));
        // A third line that is empty gives no checksum line, just as when there is none.
        QTest::addRow("empty third line")
            << std::optional(QByteArray("1.1\r\nSetup.exe\r\n\r\n")) << "1.1"
            << "Setup.exe" << 0 << kPastEnd;
        // The lone CR ends the first line, and the name's 0xE9 byte, not valid UTF-8, is read as
        // Windows-1252.
        QTest::addRow("Windows-1252 name")
            << std::optional(QByteArray("1.1\rSetup\xe9.exe")) << "1.1"
            << "Setup\u00e9.exe" << 0 << kPastEnd;
        // With only one line the expected installer name repeats that line, and one message is
        // shown.
        QTest::addRow("single line") << std::optional(QByteArray("1.1\r\n")) << "1.1"
                                     << "1.1" << 1 << kPastEnd;
        // Without a CR nothing is split, so both values are the whole text, again with one
        // message.
        QTest::addRow("LF only") << std::optional(QByteArray("1.1\nSetup.exe\n"))
                                 << "1.1\nSetup.exe\n"
                                 << "1.1\nSetup.exe\n"
                                 << 1 << kPastEnd;
        // An empty file is expected to give empty values and two messages, a missing file (next
        // row) three.
        QTest::addRow("empty") << std::optional(QByteArray()) << ""
                               << "" << 2 << kPastEnd;
        QTest::addRow("missing") << missing << ""
                                 << "" << 3 << kPastEnd;
    }
    void readVersionFile() {
        QFETCH(std::optional<QByteArray>, content);
        QFETCH(QString, latest);
        QFETCH(QString, installer);
        QFETCH(int, messages);
        QFETCH(std::optional<QString>, checksum);
        // The temporary folder and the file in it are removed when folder goes out of scope at the
        // end of the test.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("version.txt"));
        // The QFile lives only in this block, so it is closed and its data written out before
        // ReadVersionFile opens the path.
        if (content) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(*content);
        }
        QList<MessageRequest> shown;
        // Each box the read would show is recorded and answered Ok at once, so no real dialog
        // blocks the test.
        MessageBoxes::SetResponder([&shown](const MessageRequest& request) {
            shown << request;
            return MessageAnswer::Ok;
        });
        const update::VersionInfo info = update::ReadVersionFile(path);
        // The responder is cleared before shown goes out of scope, since the responder holds a
        // reference to shown.
        MessageBoxes::SetResponder({});
        QCOMPARE(info.latestVersion, latest);
        QCOMPARE(info.installerName, installer);
        QCOMPARE(info.checksumLine, checksum);
        QCOMPARE(shown.size(), messages);
        // The path is escaped because it holds regex characters such as dots, and backslashes
        // where native separators are; DotMatchesEverythingOption lets the reason run over several
        // lines.
        const QRegularExpression text(
            QStringLiteral("^Error reading version file: %1\r\nError: \\S.*$")
                .arg(QRegularExpression::escape(QDir::toNativeSeparators(path))),
            QRegularExpression::DotMatchesEverythingOption);
        QStringList reasons;
        for (const MessageRequest& request : shown) {
            QVERIFY2(text.match(request.text).hasMatch(), qPrintable(request.text));
            QCOMPARE(request.icon, MessageIcon::Critical);
            QCOMPARE(request.buttons, MessageButtons::Ok);
            QCOMPARE(request.title, QStringLiteral("Quorvane"));
            // section with -1 keeps what follows the last "Error: ", the reason alone.
            reasons << request.text.section(QStringLiteral("Error: "), -1);
        }
        // For a missing file the first box must carry the open error's text.
        if (!content) {
            QCOMPARE(reasons.first(), QStringLiteral("No such file or directory"));
        }
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(VersionFileTest)
#include "test_version_file.moc"
