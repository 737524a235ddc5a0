// Decoding the program's text files: UTF-8 when the bytes are valid UTF-8, otherwise the
// Windows-1252 code page through Qt's converter.
#include <QtTest>

#include "platform/ansi_text.h"

using namespace quorvane::platform;

class AnsiTextTest : public QObject {
    Q_OBJECT

private slots:
    // The characters Windows-1252 puts at 0x80..0x9F, where it differs from Latin-1, as the
    // code page's published chart shows them; the five undefined bytes keep their value.
    void highControlRange_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        const std::pair<int, int> chart[] = {
            {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192},
            {0x8A, 0x0160}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D},
            {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x93, 0x201C},
            {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178},
        };
        for (const auto& [byte, character] : chart) {
            // Each row is named by its byte in two hex digits.
            QTest::addRow("0x%02X", byte) << byte << character;
        }
    }
    void highControlRange() {
        QFETCH(int, byte);
        QFETCH(int, character);
        const char one = static_cast<char>(byte);
        // Decodes a single byte through DecodeWindows1252 and expects exactly one character.
        QCOMPARE(DecodeWindows1252(QByteArrayView(&one, 1)), QString(QChar(character)));
    }

    // Outside 0x80..0x9F every byte is the Latin-1 character of the same value.
    void latin1Ranges() {
        // Covers all 256 byte values except the 0x80..0x9F span tested above. For example, 0xE9
        // must decode to U+00E9.
        for (int byte = 0; byte < 256; ++byte) {
            if (byte >= 0x80 && byte <= 0x9F) {
                continue;
            }
            const char one = static_cast<char>(byte);
            QCOMPARE(DecodeWindows1252(QByteArrayView(&one, 1)), QString(QChar(byte)));
        }
    }

    // Input that is valid UTF-8 decodes as UTF-8, and a byte-order mark is dropped only at the
    // very start. If any byte sequence is invalid UTF-8, the whole input is decoded as
    // Windows-1252.
    void decodeAnsiText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << QByteArray() << QString();
        QTest::addRow("ASCII") << QByteArray("1.1\r\nSetup.exe")
                               << QStringLiteral("1.1\r\nSetup.exe");
        QTest::addRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac")
                               << QStringLiteral("caf\u00e9 \u20ac");
        QTest::addRow("UTF-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbfN\xc3\xba") << QStringLiteral("N\u00fa");
        QTest::addRow("byte-order mark only") << QByteArray("\xef\xbb\xbf") << QString();
        // A mark that is not at the start is kept as the character U+FEFF.
        QTest::addRow("byte-order mark later stays")
            << QByteArray("a\xef\xbb\xbf") << QStringLiteral("a\ufeff");
        QTest::addRow("Windows-1252 quotes and euro")
            << QByteArray(
                   "\x93"
                   "Caf\xe9\x94 \x80")
            << QStringLiteral("\u201cCaf\u00e9\u201d \u20ac");
        // The lone 0xE9 makes the input invalid UTF-8, so the mark's three bytes also decode as
        // three Windows-1252 characters.
        QTest::addRow("byte-order mark bytes in Windows-1252 text")
            << QByteArray("\xef\xbb\xbf\xe9") << QStringLiteral("\u00ef\u00bb\u00bf\u00e9");
        // The lead byte 0xC3 has no following byte, so the whole input falls back, and 0xC3
        // becomes U+00C3.
        QTest::addRow("UTF-8 cut off at the end")
            << QByteArray("a\xc3") << QStringLiteral("a\u00c3");
        QTest::addRow("overlong UTF-8") << QByteArray("\xc0\xaf") << QStringLiteral("\u00c0\u00af");
    }
    void decodeAnsiText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeAnsiText(bytes), text);
    }
};

// Runs the tests with a non-GUI Qt application object.
QTEST_GUILESS_MAIN(AnsiTextTest)
#include "test_ansi_text.moc"
