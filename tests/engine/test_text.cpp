// The quoted excerpts of the messages: cut between two UTF-8 characters, never inside one, by
// each reader of typed or imported text.

#include <QTest>

#include "engine/bet_reading.h"
#include "engine/draw_reading.h"
#include "engine/results_file.h"
#include "engine/text.h"
#include "engine/wheel_designer_input.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::Text;

namespace {

enum class Reader { Bet, Draw, Results, Favourites };

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The problem the reader reports for `text` (the bet, draw and favourites readers: the excerpt
// it quotes).
std::string ProblemOf(Reader reader, const QByteArray& text) {
    switch (reader) {
        case Reader::Bet:
            return ReadBetText(Game(GameKind::LottoTexas), View(text)).problem.shown;
        case Reader::Draw:
            return ReadDrawLine(Game(GameKind::LottoTexas), View(text)).problem.shown;
        case Reader::Results: {
            const ResultsReading reading = ReadResultsFile(GameKind::LottoTexas, View(text));
            return reading.problems.empty() ? std::string() : reading.problems.front().shown;
        }
        case Reader::Favourites:
            return ReadFavourites(Game(GameKind::LottoTexas), View(text)).problem.shown;
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Reader)

class TestText : public QObject {
    Q_OBJECT

private slots:
    void quoted_data();
    void quoted();
    void readersCutBetweenCharacters_data();
    void readersCutBetweenCharacters();
};

void TestText::quoted_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QByteArray>("quoted");
    QTest::newRow("short") << QByteArray("abc") << 4 << QByteArray("'abc'");
    QTest::newRow("exactly the count") << QByteArray("abcd") << 4 << QByteArray("'abcd'");
    QTest::newRow("cut") << QByteArray("abcde") << 4 << QByteArray("'abcd...'");
    QTest::newRow("empty") << QByteArray() << 4 << QByteArray("''");
    // Two-, three- and four-byte characters count as one each and stay whole.
    QTest::newRow("two-byte") << QByteArray("caf\xc3\xa9s!") << 4 << QByteArray("'caf\xc3\xa9...'");
    QTest::newRow("three-byte after three letters")
        << QByteArray("abc\xe2\x82\xac\xe2\x82\xac") << 4 << QByteArray("'abc\xe2\x82\xac...'");
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80")
                               << 2 << QByteArray("'\xf0\x9f\x98\x80\xf0\x9f\x98\x80...'");
    // Bytes that start no well-formed character (Latin-1 text, stray continuation bytes, a
    // character cut at the end) count one each, so such text is cut short too.
    QTest::newRow("latin-1") << QByteArray("caf\xe9s and more") << 4 << QByteArray("'caf\xe9...'");
    QTest::newRow("stray continuation bytes")
        << QByteArray("\x80\x80\x80\x80\x80\x80") << 3 << QByteArray("'\x80\x80\x80...'");
    QTest::newRow("character cut at the end")
        << QByteArray("ab\xe2\x82") << 4 << QByteArray("'ab\xe2\x82'");
}

void TestText::quoted() {
    QFETCH(QByteArray, text);
    QFETCH(int, shown);
    QFETCH(QByteArray, quoted);
    QCOMPARE(Text(Quoted(View(text), static_cast<std::size_t>(shown))), quoted);
}

// Each reader quotes a long piece that is not a number; the character at the cut is a
// three-byte one ("\xe2\x82\xac", the euro sign), which stays whole.
void TestText::readersCutBetweenCharacters_data() {
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("problem");
    const QByteArray euro = "\xe2\x82\xac";
    const QByteArray twelve = "abcdefghijk" + euro;  // 12 characters, 14 bytes
    QTest::newRow("bet") << Reader::Bet << "1-2-" + twelve + "xyz-4-5-6"
                         << "'" + twelve + "...'";
    QTest::newRow("draw") << Reader::Draw << "1 2 " + twelve + "xyz 4 5 6"
                          << "'" + twelve + "...'";
    QTest::newRow("favourites") << Reader::Favourites << "1 2 " + twelve + "xyz"
                                << "'" + twelve + "...'";
    const QByteArray twentyFour = "abcdefghijklmnopqrstuvw" + euro;  // 24 characters
    QTest::newRow("results file") << Reader::Results
                                  << "Lotto Texas,1,6,2016,1,2," + twentyFour + "xyz,4,5,6\n"
                                  << "'" + twentyFour + "...'";
    QTest::newRow("bet, every character multi-byte")
        << Reader::Bet << "1-2-" + euro.repeated(13) + "-4-5-6"
        << "'" + euro.repeated(12) + "...'";
    QTest::newRow("results file, every character multi-byte")
        << Reader::Results << "Lotto Texas,1,6,2016,1,2," + euro.repeated(25) + ",4,5,6\n"
        << "'" + euro.repeated(24) + "...'";
}

void TestText::readersCutBetweenCharacters() {
    QFETCH(Reader, reader);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, problem);
    const QByteArray reported = Text(ProblemOf(reader, text));
    QCOMPARE(reported, problem);
    QCOMPARE(QString::fromUtf8(reported).toUtf8(), reported);  // well-formed UTF-8
}

QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
