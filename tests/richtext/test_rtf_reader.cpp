// The RTF reader: control words, tables, pictures, links, malformed input, and documents
// written by LibreOffice and pandoc compared with those writers' own plain-text exports.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>
#include <algorithm>

#include "richtext/rtf_document_builder.h"
#include "richtext/rtf_reader.h"

using quorvane::richtext::kMaxRtfDocumentHeight;
using quorvane::richtext::kMaxRtfGroupDepth;
using quorvane::richtext::ReadRtf;
using quorvane::richtext::RtfError;
using quorvane::richtext::RtfLoader;

// Registers RtfError as a metatype so it can be a QTest column in malformed_data and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(quorvane::richtext::RtfError)

namespace {

// Reads into a fresh document and returns its plain text whatever the outcome. The error is
// written out only when the caller passes a place for it.
QString ReadPlain(const QByteArray& rtf, RtfError* error = nullptr) {
    QTextDocument document;
    const RtfError result = ReadRtf(rtf, document);
    if (error) {
        *error = result;
    }
    return document.toPlainText();
}

// The first fragment whose text contains `text`, searched through every frame and table.
QTextFragment FindFragment(const QTextDocument& document, const QString& text) {
    // Blocks inside table cells come in the same run from begin() through next(). When nothing
    // matches, the result is an invalid fragment, which characterFormat checks with isValid.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text)) {
                return it.fragment();
            }
        }
    }
    return {};
}

// The format of the character at `offset` in the first occurrence of `text`.
QTextCharFormat FormatAt(const QTextDocument& document, const QString& text, int offset) {
    // A cursor's charFormat is that of the character before its position, hence the +1. For "H2O"
    // with offset 1, the cursor lands after the '2' and reports the '2's format.
    QTextCursor cursor = document.find(text);
    cursor.setPosition(cursor.selectionStart() + offset + 1);
    return cursor.charFormat();
}

QList<QTextTable*> Tables(const QTextDocument& document) {
    QList<QTextTable*> tables;
    // Only tables directly under the root frame are collected, so a table nested in a cell or
    // another frame is not counted.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            tables << table;
        }
    }
    return tables;
}

QString Hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

QByteArray ImageBytes(const char* format, QSize size, QColor colour) {
    // The image is a solid fill encoded in memory, so picture rows need no fixture file. The tests
    // compare its pixel size after decoding.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Images placed in the document, with their resources.
QList<QTextImageFormat> Images(const QTextDocument& document) {
    QList<QTextImageFormat> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Each picture is a fragment with an image char format. Its name is the document
            // resource key, and its width and height are the shown size.
            if (it.fragment().charFormat().isImageFormat()) {
                images << it.fragment().charFormat().toImageFormat();
            }
        }
    }
    return images;
}

// The comparison with a writer's export looks at the text, not at how the writer lays it out:
// on each line leading and trailing blanks are dropped and a run of blanks or tabs counts as one
// blank (the writers put indents and list labels' tabs into blanks); blank lines are dropped
// (writers separate paragraphs with them or not); a picture, which the exports leave out, and a
// no-break space, which QTextDocument's plain text turns into a blank, are evened out.
QStringList NormalisedLines(QString text) {
    // Pictures and no-break spaces are evened out, and line separators and CRLFs become '\n',
    // before splitting. Then simplified() sees each visible line whole.
    text.remove(QChar(QChar::ObjectReplacementCharacter));
    text.replace(QChar(QChar::Nbsp), u' ');
    text.replace(QChar(QChar::LineSeparator), u'\n');
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty()) {
            lines << simple;
        }
    }
    return lines;
}

QString FixtureFolder() {
    // Fixtures are found under the folder named by QUORVANE_SOURCE_DIR, so the test runner must
    // set it.
    return QDir(qEnvironmentVariable("QUORVANE_SOURCE_DIR"))
        .filePath("tests/richtext/fixtures/rtf");
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing fixture ends the run at once, instead of comparing against empty text.
        qFatal("missing fixture %s", qPrintable(path));
    }
    return file.readAll();
}

QByteArray ReadFixture(const QString& name) {
    return ReadFile(QDir(FixtureFolder()).filePath(name));
}

}  // namespace

class RtfReaderTest : public QObject {
    Q_OBJECT

private slots:
    void plainText_data();
    void plainText();
    void characterFormat_data();
    void characterFormat();
    void paragraphFormat_data();
    void paragraphFormat();
    void table();
    void rowsWithDifferentCellCounts();
    void manySmallTablesKeepTheirText();
    void pictures_data();
    void pictures();
    void malformed_data();
    void malformed();
    void failureLeavesDocumentEmpty();
    void fidelity_data();
    void fidelity();
    void fidelityFormatting();
    void charsets_data();
    void charsets();
    void fontNames_data();
    void fontNames();
    void lengthBounds_data();
    void lengthBounds();
    void tooTallStopsBeforeLayoutOverflows();
    void longContentIsSplitIntoBoundedPieces_data();
    void longContentIsSplitIntoBoundedPieces();
    void loaderReadsFromTheEventLoop();
    void loaderStopsAtItsTimeLimit();
};

void RtfReaderTest::plainText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const char* rtf, const QString& expected) {
        QTest::newRow(name) << QByteArray(rtf) << expected;
    };
    row("text", R"({\rtf1\ansi Hello world}")", "Hello world");
    // The blank after a control word only ends it. "\b0  next" has two blanks: \b0 takes one and
    // the other is kept, giving "bold next".
    row("control word ends at blank", R"({\rtf1 \b bold\b0  next})", "bold next");
    row("par", R"({\rtf1 one\par two\par three})", "one\ntwo\nthree");
    row("line", R"({\rtf1 one\line two})", "one\ntwo");
    row("tab", R"({\rtf1 a\tab b})", "a\tb");
    row("escapes", R"({\rtf1 \\ \{ \}})", "\\ { }");
    row("no-break space", R"({\rtf1 a\~b})", "a b");
    // \- becomes the soft hyphen U+00AD and \_ the non-breaking hyphen U+2011, and both stay in
    // the text.
    row("optional hyphen", R"({\rtf1 a\-b})", QString("a") + QChar(0x00AD) + "b");
    row("no-break hyphen", R"({\rtf1 a\_b})", QString("a") + QChar(0x2011) + "b");
    row("hex in 1252", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80 \'93q\'94})",
        QString::fromUtf8("café € “q”"));
    row("raw 8-bit byte", "{\\rtf1\\ansi na\xefve}", QString::fromUtf8("naïve"));
    row("unicode with fallback", R"({\rtf1\uc1 \u1055?\u1088?\u1080?})", QString::fromUtf8("При"));
    row("unicode negative", R"({\rtf1 \u-3913?})", QString(QChar(0xF0B7)));
    row("unicode skip two", R"({\rtf1\uc2 \u27700\'a4\'f4 end})", QString::fromUtf8("水 end"));
    row("unicode skip zero", R"({\rtf1\uc0 \u233 x})", QString::fromUtf8("éx"));
    row("unicode skip is per group", R"({\rtf1 {\uc2 \u233 xx}\u233 xy})",
        QString::fromUtf8("é"
                          "éy"));
    // A pending skip stops at the end of its group. Of the three fallbacks only "a" comes before
    // the brace, so the "b" after it is kept.
    row("skip ends at group", R"({\rtf1\uc3 {\u233 a}b})", QString::fromUtf8("éb"));
    // -10179 + 65536 = 55357 (0xD83D) and -8704 + 65536 = 56832 (0xDE00). These are a high and a
    // low surrogate, which join into one character.
    row("surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", QString::fromUtf8("😀"));
    row("named characters",
        R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  \emdash \endash \bullet})",
        QString::fromUtf8("‘a’ “b” —–•"));
    // A \* group whose word is unknown is skipped whole. An unknown word outside such a group is
    // dropped, but the text after it stays.
    row("ignorable destination", R"({\rtf1 a{\*\unknownthing hidden}b})", "ab");
    row("unknown word ignored", R"({\rtf1 a\unknownword b})", "ab");
    row("info skipped", R"({\rtf1{\info{\title T}{\author A}}body})", "body");
    // Font, colour, style and list tables and the other metadata groups yield no text, even where
    // their contents look like words.
    row("tables skipped",
        R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;})"
        R"({\stylesheet{\s0 Normal;}}{\*\generator Writer}{\listtable{\list{\listlevel}}})"
        R"({\*\themedata 0102}{\*\colorschememapping 3c3f}{\*\latentstyles\lsdstimax1})"
        R"({\*\datastore 0105}{\*\xmlnstbl{\xmlns1 http://x}}{\*\rsidtbl \rsid1}text})",
        "text");
    row("header and footer skipped",
        R"({\rtf1{\header head}{\footerl foot}{\headerr x}{\footerf y}body})", "body");
    // \v hides text both as a group and as a toggle that \v0 ends.
    row("hidden text", R"({\rtf1 a{\v hidden}b\v c\v0 d})", "abd");
    // Of a field only the result is shown; the instruction never appears.
    row("field result shown", R"({\rtf1{\field{\*\fldinst PAGE}{\fldrslt 7}}})", "7");
    row("hyperlink result shown",
        R"({\rtf1 see {\field{\*\fldinst{HYPERLINK "https://a.example/"}}{\fldrslt{\ul here}}}.})",
        "see here.");
    // The \pntext label is kept as text, while the \*\pn group describing the list is skipped.
    row("old-style list label", R"({\rtf1{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt{\pntxtb x}}Item})",
        QString(QChar(0x00B7)) + "\tItem");
    row("list label", R"({\rtf1{\listtext\pard\plain 1.\tab}First\par{\listtext 2.\tab}Second})",
        "1.\tFirst\n2.\tSecond");
    // A byte in a font with \fcharset2 is mapped to the Unicode character it draws, not read
    // through the document's code page.
    row("symbol font bullet",
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f3\fbidi \froman\fcharset2 Symbol;}})"
        R"({\listtext\f3\'b7\tab}Item})",
        QString::fromUtf8("•\tItem"));
    row("symbol font private-use bullet",
        R"({\rtf1{\fonttbl{\f3\fcharset2 Symbol;}}{\listtext\f3\u-3913?\tab}Item})",
        QString::fromUtf8("•\tItem"));
    row("pn destination skipped", R"({\rtf1{\pn\pnlvlbody\pndec{\pntxta .}}Body})", "Body");
    // \bin5 makes the next five bytes after its blank, "}{\}x", raw data. The braces among them
    // must not open or close groups, or the "b" would be lost.
    row("binary data skipped", "{\\rtf1 a{\\*\\blob\\bin5 }{\\}x}b}", "ab");
    // Bare CR and LF in the source are not text. Only an escaped line end, as in the next row, is
    // a paragraph break.
    row("crlf ignored", "{\\rtf1 one\r\ntwo\r\n}", "onetwo");
    row("escaped line end is par", "{\\rtf1 one\\\ntwo}", "one\ntwo");
    row("page", R"({\rtf1 one\page two})", "one\ntwo");
    row("sect", R"({\rtf1 one\par\sect\sectd two})", "one\ntwo");
    // Reading stops at the brace that closes the document.
    row("text after the document ignored", R"({\rtf1 in}out)", "in");
    // A parameter too large for any integer type is still consumed, and the text around it
    // survives.
    row("huge parameter", R"({\rtf1\fs99999999999999999999 big \li-99999999999999 x})", "big x");
    row("footnote after the body", R"({\rtf1 a{\footnote note}b})", "ab\nnote");
    // Each \chftn, in the body and in its footnote alike, takes the number of the footnote it
    // belongs to, counting from 1. The notes follow the body as their own paragraphs.
    row("footnote numbers",
        R"({\rtf1 one{\super\chftn}{\footnote\pard\plain{\super\chftn} First.}, two{\super\chftn})"
        R"({\footnote\pard\plain{\super\chftn} Second.\par More.}.\par end})",
        "one1, two2.\nend\n1 First.\n2 Second.\nMore.");
    // The cell keeps its footnote mark, while the note's text goes after the whole body, including
    // the paragraph after the table.
    row("footnote in a table cell",
        R"({\rtf1\trowd\cellx1000\pard\intbl c{\chftn}{\footnote{\chftn} n}\cell\row after})",
        "\nc1\nafter\n1 n");
    row("unicode reader shows ud", R"({\rtf1 {\upr{Cafe}{\*\ud{Caf\u233?}}}.})",
        QString::fromUtf8("Café."));
    row("ud keeps its formatting", R"({\rtf1 {\upr{\b old}{\*\ud{\b new}}} x})", "new x");
    row("symbol font letters", R"({\rtf1{\fonttbl{\f3\fcharset2 Symbol;}}{\f3 abg\'b3\'ae}})",
        QString::fromUtf8("αβγ≥→"));
    row("symbol font bullet as u61623",
        R"({\rtf1{\fonttbl{\f3\fcharset2 Symbol;}}{\listtext\f3\u61623?\tab}Item})",
        QString::fromUtf8("•\tItem"));
    row("wingdings small square", R"({\rtf1{\fonttbl{\f4\fcharset2 Wingdings;}}{\f4\u61607?}})",
        QString::fromUtf8("▪"));
    row("wingdings arrowhead", R"({\rtf1{\fonttbl{\f4\fcharset2 Wingdings;}}{\f4\u-3880?}})",
        QString::fromUtf8("➢"));
    row("wingdings byte", R"({\rtf1{\fonttbl{\f4\fcharset2 Wingdings;}}{\f4\'a7\'fc}})",
        QString::fromUtf8("▪✓"));
    // A symbol font with no known mapping keeps each byte as 0xF000 plus the byte, so \'61 gives
    // 0xF061.
    row("other symbol font keeps its private-use code",
        R"({\rtf1{\fonttbl{\f5\fcharset2 Webdings;}}{\f5\'61}})", QString(QChar(0xF061)));
    row("nested table paragraphs", R"({\rtf1\pard\intbl a\nestcell b\cell\row})", "\na\nb\n");
    // A list bullet in the font \af chose, as word processors write lists saved through .docx.
    row("symbol bullet in the font af chose",
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f3\fcharset2 Symbol;}})"
        R"({\listtext\pard\plain\rtlch\af3 \ltrch\f0 \u61623\'b7\tab}Item})",
        QString::fromUtf8("•\tItem"));
    row("wingdings square in the font af chose",
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f4\fcharset2 Wingdings;}}{\listtext\af4 \u61607?\tab}Item})",
        QString::fromUtf8("▪\tItem"));
    // \af lasts only to the end of its group. Inside it, 61623 maps to a bullet; after it, the
    // same value stays 0xF0B7.
    row("af ends with its group",
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f3\fcharset2 Symbol;}}{\af3 \u61623?}\u61623?})",
        QString::fromUtf8("•") + QChar(0xF0B7));
    // Cut off before the closing braces: the text read so far, as other readers show it.
    row("cut off", R"({\rtf1 text)", "text");
    // Text is kept up to the cut and no error results, even inside an open inner group.
    row("cut off in a group", R"({\rtf1 one\par{\b two)", "one\ntwo");
    // The \bin count runs past the end, so "xyz" is taken as binary and only "a" is text.
    row("cut off in a bin", R"({\rtf1 a\bin999999 xyz)", "a");
    // Cut inside the font table, nothing has reached the body yet, so the text is empty.
    row("cut off in the font table", R"({\rtf1{\fonttbl{\f0 Arial;})", "");
}

void RtfReaderTest::plainText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    // Starting from NotRtf makes the None check prove that ReadPlain really wrote the result back.
    RtfError error = RtfError::NotRtf;
    QCOMPARE(ReadPlain(rtf, &error), expected);
    QCOMPARE(error, RtfError::None);
}

void RtfReaderTest::characterFormat_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    // \deff0 makes Times New Roman the default font. Colour index 0 is empty, meaning automatic;
    // then 1 is red, 2 green and 3 yellow.
    const QByteArray header =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;\red255\green255\blue0;})";
    const auto row = [&header](const char* name, const char* body, const char* text,
                               const char* property, const QVariant& expected) {
        QTest::newRow(name) << header + body + "}" << QString(text) << QString(property)
                            << expected;
    };
    row("bold", R"(a \b bold\b0  plain)", "bold", "bold", true);
    row("bold off", R"(\b a \b0 plain)", "plain", "bold", false);
    row("italic", R"(\i it\i0 )", "it", "italic", true);
    row("underline", R"(\ul un\ulnone  x)", "un", "underline", true);
    row("ulnone", R"(\ul un\ulnone  x)", "x", "underline", false);
    row("double underline", R"(\uldb dd\ul0  x)", "dd", "underline", true);
    row("strike", R"(\strike st\strike0  x)", "st", "strike", true);
    // \fs counts half-points, so 40 gives 20 points. Without it the size is 12.
    row("size", R"(\fs40 big)", "big", "size", 20.0);
    row("default size", R"(normal)", "normal", "size", 12.0);
    row("font", R"(\f1 sans)", "sans", "family", "Arial");
    row("default font", R"(serif)", "serif", "family", "Times New Roman");
    row("colour", R"(\cf1 red)", "red", "foreground", QColor(255, 0, 0));
    row("background", R"(\cb3 marked)", "marked", "background", QColor(255, 255, 0));
    row("highlight", R"(\highlight2 green)", "green", "background", QColor(0, 128, 0));
    // \cf0 names the automatic colour and \cf99 is past the table's end. Both leave no foreground
    // property, which a null QVariant matches.
    row("automatic colour", R"(\cf0 auto)", "auto", "foreground", QVariant());
    row("colour out of range", R"(\cf99 far)", "far", "foreground", QVariant());
    row("superscript", R"(x\super 2\nosupersub )", "2", "script",
        int(QTextCharFormat::AlignSuperScript));
    row("subscript", R"(H\sub 2\nosupersub O)", "2", "script",
        int(QTextCharFormat::AlignSubScript));
    row("nosupersub", R"(\super a\nosupersub b)", "b", "script", int(QTextCharFormat::AlignNormal));
    row("raised", R"(x\up6 2\up0 y)", "2", "script", int(QTextCharFormat::AlignSuperScript));
    row("lowered", R"(x\dn4 2\dn0 y)", "2", "script", int(QTextCharFormat::AlignSubScript));
    row("raise ended", R"(x\up6 2\up0 y)", "y", "script", int(QTextCharFormat::AlignNormal));
    row("group restores", R"({\b in}out)", "out", "bold", false);
    // \plain drops bold, italic, size and colour back to the document's defaults.
    row("plain resets", R"(\b\i\fs40\cf1 x\plain y)", "y", "bold", false);
    row("plain resets size", R"(\b\i\fs40\cf1 x\plain y)", "y", "size", 12.0);
    row("small caps", R"(\scaps sc)", "sc", "caps", int(QFont::SmallCaps));
    row("link href", R"({\field{\*\fldinst{HYPERLINK "https://a.example/x"}}{\fldrslt{\ul here}}})",
        "here", "href", "https://a.example/x");
    // The href survives \plain inside the result, because it comes from the field, not from the
    // character properties that \plain resets.
    row("link survives plain",
        R"({\field{\*\fldinst HYPERLINK "https://b.example/"}{\fldrslt\plain there}})", "there",
        "href", "https://b.example/");
    // The doubled backslash yields the field's own \l switch. Its place is added after '#', and
    // the \o tip does not enter the href.
    row("link with place",
        R"({\field{\*\fldinst HYPERLINK "https://c.example/" \\l "part" \\o "tip"}{\fldrslt c}})",
        "c", "href", "https://c.example/#part");
    row("link place only", R"({\field{\*\fldinst HYPERLINK \\l "top"}{\fldrslt t}})", "t", "href",
        "#top");
    // A field other than HYPERLINK gives no anchor, and text after a link's field is not linked.
    row("other field no link", R"({\field{\*\fldinst PAGE}{\fldrslt 3}})", "3", "href", "");
    row("text after link", R"({\field{\*\fldinst HYPERLINK "https://a/"}{\fldrslt in}}out)", "out",
        "href", "");
}

void RtfReaderTest::characterFormat() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    const QTextFragment fragment = FindFragment(document, text);
    QVERIFY2(fragment.isValid(), qPrintable(document.toPlainText()));
    const QTextCharFormat format = fragment.charFormat();
    QVariant actual;
    if (property == "bold") {
        actual = format.fontWeight() >= QFont::Bold;
    } else if (property == "italic") {
        actual = format.fontItalic();
    } else if (property == "underline") {
        actual = format.fontUnderline();
    } else if (property == "strike") {
        actual = format.fontStrikeOut();
    } else if (property == "size") {
        actual = format.fontPointSize();
    } else if (property == "family") {
        actual = format.fontFamilies().toStringList().value(0);
    } else if (property == "foreground") {
        // The colour is read only when the property is set, so a missing colour stays a null
        // QVariant and matches rows that expect none.
        if (format.hasProperty(QTextFormat::ForegroundBrush)) {
            actual = format.foreground().color();
        }
    } else if (property == "background") {
        if (format.hasProperty(QTextFormat::BackgroundBrush)) {
            actual = format.background().color();
        }
    } else if (property == "script") {
        actual = int(format.verticalAlignment());
    } else if (property == "caps") {
        actual = int(format.fontCapitalization());
    } else if (property == "href") {
        // A format that is not an anchor gives an empty string, which matches the rows expecting
        // "".
        actual = format.isAnchor() ? format.anchorHref() : QString();
    }
    QCOMPARE(actual, expected);
}

void RtfReaderTest::paragraphFormat_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("expected");
    const auto row = [](const char* name, const char* rtf, const char* text, const char* property,
                        double expected) {
        QTest::newRow(name) << QByteArray(rtf) << QString(text) << QString(property) << expected;
    };
    row("centred", R"({\rtf1\pard\qc mid\par})", "mid", "align", double(Qt::AlignHCenter));
    row("right", R"({\rtf1\pard\qr right\par})", "right", "align", double(Qt::AlignRight));
    row("justified", R"({\rtf1\pard\qj just\par})", "just", "align", double(Qt::AlignJustify));
    row("left again after pard", R"({\rtf1\pard\qc a\par\pard b\par})", "b", "align",
        double(Qt::AlignLeft));
    // Lengths are twips shown at 15 to a pixel: 720 gives 48, 1440 gives 96, 240 gives 16, 120
    // gives 8, and -360 gives -24.
    row("left indent", R"({\rtf1\pard\li720 x\par})", "x", "left", 48.0);
    row("right indent", R"({\rtf1\pard\ri1440 x\par})", "x", "right", 96.0);
    row("first line indent", R"({\rtf1\pard\li720\fi-360 x\par})", "x", "first", -24.0);
    row("space before", R"({\rtf1\pard\sb240 x\par})", "x", "before", 16.0);
    row("space after", R"({\rtf1\pard\sa120 x\par})", "x", "after", 8.0);
    // Paragraph properties set inside a group end with it, so "b" is left-aligned again.
    row("properties of the group", R"({\rtf1{\pard\qc a\par}b\par})", "b", "align",
        double(Qt::AlignLeft));
    // Outline level 1 becomes Qt heading level 2, one more than the RTF level.
    row("heading level", R"({\rtf1\pard\outlinelevel1 h\par})", "h", "heading", 2.0);
    row("tab stop", R"({\rtf1\pard\li720\tx1440 a\tab b\par})", "a", "tab", 48.0);
    // A hanging indent (\li720 with \fi-360) gets one tab stop of its own, at 24 pixels, so a list
    // label's \tab reaches the text.
    row("hanging indent has a stop at the indent",
        R"({\rtf1\pard\li720\fi-360{\listtext 1.\tab}x\par})", "x", "tabs", 1.0);
    row("hanging indent stop", R"({\rtf1\pard\li720\fi-360{\listtext 1.\tab}x\par})", "x", "tab",
        24.0);
    // An explicit \tx720 at the indent is not added a second time beside that stop.
    row("stop at the indent with a hanging indent is kept once",
        R"({\rtf1\pard\li720\fi-360\tx720{\listtext 1.\tab}x\par})", "x", "tabs", 1.0);
    row("no stops", R"({\rtf1\pard\li720 x\par})", "x", "tabs", 0.0);
}

void RtfReaderTest::paragraphFormat() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, property);
    QFETCH(double, expected);
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    const QTextBlock block = document.find(text).block();
    QVERIFY(block.isValid());
    const QTextBlockFormat format = block.blockFormat();
    double actual = -1;
    if (property == "align") {
        // Only the horizontal bits are compared, so other alignment flags do not affect the row.
        actual = double(format.alignment() & Qt::AlignHorizontal_Mask);
    } else if (property == "left") {
        actual = format.leftMargin();
    } else if (property == "right") {
        actual = format.rightMargin();
    } else if (property == "first") {
        actual = format.textIndent();
    } else if (property == "before") {
        actual = format.topMargin();
    } else if (property == "after") {
        actual = format.bottomMargin();
    } else if (property == "heading") {
        actual = format.headingLevel();
    } else if (property == "tab") {
        // value(0) gives a default tab at position 0 when the paragraph has no stops.
        actual = format.tabPositions().value(0).position;
    } else if (property == "tabs") {
        actual = format.tabPositions().size();
    }
    QCOMPARE(actual, expected);
}

void RtfReaderTest::table() {
    // \cellx gives each cell's right edge in twips. Edges at 1500 and 4500 make columns of 1500
    // and 3000 twips, which are 100 and 200 pixels.
    const QByteArray rtf =
        R"({\rtf1 before\par)"
        R"(\trowd\cellx1500\cellx4500\pard\intbl A1\cell\pard\intbl {\b B1}\par second\cell\row)"
        R"(\trowd\cellx1500\cellx4500\pard\intbl A2\cell\pard\intbl\cell\row)"
        R"(\pard after\par})";
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    const QList<QTextTable*> tables = Tables(document);
    QCOMPARE(tables.size(), 1);
    QTextTable* table = tables.front();
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    const auto cellText = [table](int r, int c) {
        const QTextTableCell cell = table->cellAt(r, c);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        // selectedText separates paragraphs with U+2029, turned into '\n' here so a two-paragraph
        // cell reads as two lines.
        return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    };
    QCOMPARE(cellText(0, 0), QString("A1"));
    QCOMPARE(cellText(0, 1), QString("B1\nsecond"));
    QCOMPARE(cellText(1, 0), QString("A2"));
    QCOMPARE(cellText(1, 1), QString());
    QVERIFY(FindFragment(document, "B1").charFormat().fontWeight() >= QFont::Bold);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    // The column widths are fixed lengths, and rawValue holds their pixel number.
    QCOMPARE(widths[0].rawValue(), 100.0);
    QCOMPARE(widths[1].rawValue(), 200.0);
    QCOMPARE(NormalisedLines(document.toPlainText()),
             QStringList({"before", "A1", "B1", "second", "A2", "after"}));
}

void RtfReaderTest::rowsWithDifferentCellCounts() {
    // Rows are never padded to the widest row: each run of equal rows is one table.
    const QByteArray rtf =
        R"({\rtf1\trowd\cellx100\intbl a\cell\row\trowd\cellx100\cellx200\intbl b\cell c\cell\row)"
        R"(\trowd\cellx100\cellx200\intbl d\cell e\cell\row})";
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    const QList<QTextTable*> tables = Tables(document);
    QCOMPARE(tables.size(), 2);
    // The first row has a single cell, so its table is one cell by one.
    QCOMPARE(tables[0]->rows() * tables[0]->columns(), 1);
    QCOMPARE(tables[1]->rows(), 2);
    QCOMPARE(tables[1]->columns(), 2);
    QCOMPARE(NormalisedLines(document.toPlainText()), QStringList({"a", "b", "c", "d", "e"}));
}

void RtfReaderTest::manySmallTablesKeepTheirText() {
    // Every table makes the next one slower to insert, so past a few hundred tables the rows
    // are shown as paragraphs; no cell's text is lost.
    QByteArray rtf = "{\\rtf1 ";
    QStringList expected;
    // The document holds 1000 one-cell tables, each followed by a paragraph. The expected list
    // interleaves cell and paragraph text in reading order.
    for (int i = 0; i < 1000; ++i) {
        rtf += QStringLiteral("\\trowd\\cellx100\\intbl c%1\\cell\\row\\pard p%1\\par ")
                   .arg(i)
                   .toLatin1();
        expected << QStringLiteral("c%1").arg(i) << QStringLiteral("p%1").arg(i);
    }
    rtf += "}";
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    const qsizetype tables = Tables(document).size();
    // At least 100 are real tables but fewer than 1000, so the fallback to paragraphs must have
    // begun.
    QVERIFY(tables >= 100);
    QVERIFY(tables < 1000);
    QCOMPARE(NormalisedLines(document.toPlainText()), expected);
}

void RtfReaderTest::pictures_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSizeF>("shown");
    // The pictures are made at test time: a 4 by 3 PNG and an 8 by 6 JPEG.
    const QString png = Hex(ImageBytes("png", {4, 3}, Qt::red));
    const QString jpeg = Hex(ImageBytes("jpeg", {8, 6}, Qt::blue));
    const auto row = [](const char* name, const QString& rtf, int count, QSize pixels,
                        QSizeF shown) {
        QTest::newRow(name) << rtf.toLatin1() << count << pixels << shown;
    };
    row("png", R"({\rtf1 a{\pict\pngblip\picw4\pich3 )" + png + "}b}", 1, {4, 3}, {4, 3});
    // \picwgoal600 and \pichgoal450 are twips, so the picture shows at 40 by 30 pixels.
    row("png goal size", R"({\rtf1{\pict\pngblip\picwgoal600\pichgoal450 )" + png + "}}", 1, {4, 3},
        {40, 30});
    // Scale applies to the goal size: 50% of 40 is 20, and 200% of 30 is 60.
    row("png scaled",
        R"({\rtf1{\pict\pngblip\picscalex50\picscaley200\picwgoal600\pichgoal450 )" + png + "}}", 1,
        {4, 3}, {20, 60});
    row("jpeg", R"({\rtf1{\pict\jpegblip )" + jpeg + "}}", 1, {8, 6}, {8, 6});
    // A picture this large is decoded on another thread, yet it must be in the document when
    // ReadRtf returns.
    row("large png, decoded on another thread",
        R"({\rtf1 a{\pict\pngblip )" + Hex(ImageBytes("png", {700, 600}, Qt::green)) + "}b}", 1,
        {700, 600}, {700, 600});
    // A CRLF in the middle of the hex data is ignored.
    row("png with line breaks",
        R"({\rtf1{\pict\pngblip )" + png.left(10) + "\r\n" + png.mid(10) + "}}", 1, {4, 3}, {4, 3});
    // The \shppict picture is used and the \nonshppict metafile fallback is skipped, so exactly
    // one image results.
    row("in shppict, nonshppict skipped",
        R"({\rtf1{\*\shppict{\pict\pngblip )" + png + R"(}}{\nonshppict{\pict\wmetafile8 0102}}})",
        1, {4, 3}, {4, 3});
    // Metafile and EMF pictures are skipped without error. A count of 0 ends the row early.
    row("metafile skipped", R"({\rtf1{\pict\wmetafile8 0102030405}})", 0, {}, {});
    row("emf skipped", R"({\rtf1{\pict\emfblip 0102030405}})", 0, {}, {});
    // Hex that does not decode to an image places nothing and is not an error.
    row("corrupt png skipped", R"({\rtf1{\pict\pngblip 89504e470d0a1a0a0000}})", 0, {}, {});
    const QByteArray raw = ImageBytes("png", {4, 3}, Qt::red);
    // The raw PNG follows \bin with its exact byte count, so bytes that look like braces or
    // backslashes are never read as RTF.
    QTest::newRow("png as binary") << QByteArray("{\\rtf1{\\pict\\pngblip\\bin") +
                                          QByteArray::number(raw.size()) + " " + raw + "}}"
                                   << 1 << QSize(4, 3) << QSizeF(4, 3);
}

void RtfReaderTest::pictures() {
    QFETCH(QByteArray, rtf);
    QFETCH(int, count);
    QFETCH(QSize, pixels);
    QFETCH(QSizeF, shown);
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    const QList<QTextImageFormat> images = Images(document);
    QCOMPARE(images.size(), count);
    if (count == 0) {
        return;
    }
    // The decoded image is a resource of the document, found under the URL in the image format's
    // name.
    const QImage image =
        document.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
    QCOMPARE(image.size(), pixels);
    // The shown size comes from the image format and can differ from the pixel size, as the goal
    // and scale rows show.
    QCOMPARE(QSizeF(images[0].width(), images[0].height()), shown);
}

void RtfReaderTest::malformed_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<RtfError>("error");
    // Input without an opening {\rtf is not RTF, and that includes a brace group lacking \rtf.
    QTest::newRow("empty") << QByteArray() << RtfError::NotRtf;
    QTest::newRow("plain text") << QByteArray("Just some text.") << RtfError::NotRtf;
    QTest::newRow("html") << QByteArray("<html><body>x</body></html>") << RtfError::NotRtf;
    QTest::newRow("brace only") << QByteArray("{\\b x}") << RtfError::NotRtf;
    // Cut off before the closing braces: read as if they followed (the texts: plainText).
    QTest::newRow("unterminated") << QByteArray("{\\rtf1 text") << RtfError::None;
    QTest::newRow("bin longer than input")
        << QByteArray("{\\rtf1 a\\bin999999 xyz}") << RtfError::None;
    QTest::newRow("inner group open") << QByteArray("{\\rtf1 {\\b text}") << RtfError::None;
    // kMaxRtfGroupDepth groups inside the document's own group are one too many. kMaxRtfGroupDepth
    // - 1 plus the document's group is the most allowed.
    QTest::newRow("too deep") << QByteArray("{\\rtf1 ") + QByteArray(kMaxRtfGroupDepth, '{') +
                                     QByteArray(kMaxRtfGroupDepth, '}') + "}"
                              << RtfError::TooDeep;
    QTest::newRow("deepest allowed")
        << QByteArray("{\\rtf1 ") + QByteArray(kMaxRtfGroupDepth - 1, '{') + "x" +
               QByteArray(kMaxRtfGroupDepth - 1, '}') + "}"
        << RtfError::None;
    // Blank lines and spaces before the opening brace are passed over.
    QTest::newRow("leading blank lines") << QByteArray("\r\n  {\\rtf1 x}") << RtfError::None;
}

void RtfReaderTest::malformed() {
    QFETCH(QByteArray, rtf);
    QFETCH(RtfError, error);
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), error);
}

void RtfReaderTest::failureLeavesDocumentEmpty() {
    QTextDocument document;
    // The old text shows that a failed read clears the document rather than keeping earlier
    // content.
    document.setPlainText("old");
    // The input is both cut off and one group too deep. The depth error is still reported, not
    // hidden by the tolerance for cut-off input.
    QCOMPARE(ReadRtf("{\\rtf1 " + QByteArray(kMaxRtfGroupDepth + 1, '{') + "new text", document),
             RtfError::TooDeep);
    QVERIFY(document.isEmpty());
}

void RtfReaderTest::charsets_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    // A line in a font of the given character set, in a document whose code page is another,
    // as word processors write it; the bytes were made by Python's own codecs.
    const auto charset = [](const char* name, int set, const char* bytes, const char* text) {
        // Font 1 carries the tested \fcharset while the document's page is 1252. The text in font
        // 0 around it checks that the page is switched and then restored.
        QTest::newRow(name) << QByteArray(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl)"
                                          R"({\f0\fswiss\fcharset0 Arial;}{\f1\fnil\fcharset)") +
                                   QByteArray::number(set) + " Font;}}\\f0 A {\\f1 " + bytes +
                                   "} B\\par}"
                            << QString::fromUtf8("A ") + QString::fromUtf8(text) + " B";
    };
    charset("Greek, charset 161", 161, R"(\'ca\'e1\'eb\'e7\'ec\'dd\'f1\'e1 \'ea\'fc\'f3\'ec\'e5)",
            "Καλημέρα κόσμε");
    charset("Turkish, charset 162", 162, R"(G\'fcnayd\'fdn \'ddstanbul, \'fe\'f0)",
            "Günaydın İstanbul, şğ");
    charset("Vietnamese, charset 163", 163, R"(Ti\'ea\'ecng Vi\'ea\'f2t)", "Tiếng Việt");
    charset("Hebrew, charset 177", 177, R"(\'f9\'ec\'e5\'ed \'f2\'e5\'ec\'ed)", "שלום עולם");
    charset("Arabic, charset 178", 178, R"(\'e3\'d1\'cd\'c8\'c7 \'c8\'c7\'e1\'da\'c7\'e1\'e3)",
            "مرحبا بالعالم");
    charset("Baltic, charset 186", 186, R"(Labdien, R\'eega \'fb\'f2)", "Labdien, Rīga ūņ");
    charset("Cyrillic, charset 204", 204, R"(\'cf\'f0\'e8\'e2\'e5\'f2, \'ec\'e8\'f0)",
            "Привет, мир");
    charset("Thai, charset 222", 222, R"(\'ca\'c7\'d1\'ca\'b4\'d5\'aa\'d2\'c7\'e2\'c5\'a1)",
            "สวัสดีชาวโลก");
    charset("Central European, charset 238", 238, R"(Dobr\'fd den, \'a3\'f3d\'9f)",
            "Dobrý den, Łódź");
    charset("Shift-JIS, charset 128", 128,
            R"(\'82\'b1\'82\'f1\'82\'c9\'82\'bf\'82\'cd\'90\'a2\'8aE)", "こんにちは世界");
    charset("GBK, charset 134", 134, R"(\'c4\'e3\'ba\'c3\'a3\'ac\'ca\'c0\'bd\'e7)", "你好，世界");
    charset("Korean, charset 129", 129,
            R"(\'be\'c8\'b3\'e7\'c7\'cf\'bc\'bc\'bf\'e4 \'bc\'bc\'b0\'e8)", "안녕하세요 세계");
    charset("Big5, charset 136", 136, R"(\'a7A\'a6n\'a1A\'a5@\'ac\'c9)", "你好，世界");
    charset("Mac Roman, charset 77", 77, R"(Caf\'8e \'d2quoted\'d3 \'e0)", "Café “quoted” ‡");
    charset("OEM, charset 255", 255, R"(\'b3Caf\'82\'b3 \'ab)", "│Café│ ½");
    const auto row = [](const char* name, const char* rtf, const char* expected) {
        QTest::newRow(name) << QByteArray(rtf) << QString::fromUtf8(expected);
    };
    row("document code page", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})", "Привет");
    // \fcharset0 means ANSI, which takes the document's \ansicpg rather than 1252.
    row("ANSI font charset takes the document's page",
        R"({\rtf1\ansi\ansicpg1253{\fonttbl{\f0\fcharset0 Arial;}}\f0 \'e1})", "α");
    // Font 1's charset holds only inside its group. On both sides of it, font 0 reads by the
    // document's page.
    row("font charset over the document's page",
        R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset238 B;}})"
        R"(\f0\'cf {\f1\'a3\'f3d\'9f} \'cf})",
        "П Łódź П");
    // \cpg on a font sets that font's code page directly.
    row("font code page", R"({\rtf1{\fonttbl{\f1\cpg1251 Font;}}{\f1 \'cc\'e8\'f0}})", "Мир");
    // \mac, \pc and \pca choose the document's character set when there is no \ansicpg.
    row("mac", R"({\rtf1\mac caf\'8e})", "café");
    row("pc", R"({\rtf1\pc caf\'82 \'b3})", "café │");
    row("pca", R"({\rtf1\pca \'d5})", "ı");
    // In code page 932, a lead byte takes the next byte as its second half even when that byte is
    // a plain letter or an escaped backslash.
    row("double-byte escape and plain byte", R"({\rtf1\ansicpg932 \'83A\'95\\})", "ア表");
    row("unicode skip counts each escape",
        R"({\rtf1{\fonttbl{\f1\fcharset134 SimSun;}}{\f1\uc2\u27700\'cb\'ae x\'cb\'ae}})",
        "水 x水");
    // A code page that is not known reads as 1252.
    row("unknown code page reads as 1252", R"({\rtf1\ansicpg99999 \'80})", "€");
}

void RtfReaderTest::charsets() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    RtfError error = RtfError::NotRtf;
    // The closing \par leaves a line end, which is trimmed before comparing.
    QCOMPARE(ReadPlain(rtf, &error).trimmed(), expected);
    QCOMPARE(error, RtfError::None);
}

void RtfReaderTest::fontNames_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("family");
    // A font name written in bytes of its own charset is decoded by that charset.
    QTest::newRow("name in its charset")
        << QByteArray(R"({\rtf1{\fonttbl{\f1\fnil\fcharset134 \'cb\'ce\'cc\'e5;}}\f1 x})")
        << QString::fromUtf8("宋体");
    QTest::newRow("unicode half of a name")
        << QByteArray(R"({\rtf1{\fonttbl{\upr{\f1\fcharset134 \'cb\'ce\'cc\'e5;}{\*\ud{\f1 )"
                      R"(\u23435?\u20307?;}}}}\f1 x})")
        << QString::fromUtf8("宋体");
}

void RtfReaderTest::fontNames() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, family);
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    QCOMPARE(FindFragment(document, "x").charFormat().fontFamilies().toStringList(),
             QStringList{family});
}

void RtfReaderTest::lengthBounds_data() {
    // Each length word at its extremes stays within what a 22-inch page holds (2112 pixels),
    // and the document lays out; words the reader does not use change nothing.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("expected");
    const auto row = [](const char* name, const char* words, const char* property,
                        double expected) {
        QTest::newRow(name) << QByteArray(R"({\rtf1\pard )") + words + " x\\par}"
                            << QString(property) << expected;
    };
    // 2147483647 twips are capped at 2112 pixels. Negative \sb and \li become 0, while \fi may
    // stay negative, down to -2112.
    row("sb largest", R"(\sb2147483647)", "before", 2112);
    row("sb smallest", R"(\sb-2147483648)", "before", 0);
    row("sa largest", R"(\sa2147483647)", "after", 2112);
    row("li largest", R"(\li2147483647)", "left", 2112);
    row("li smallest", R"(\li-2147483648)", "left", 0);
    row("ri largest", R"(\ri2147483647)", "right", 2112);
    row("fi largest", R"(\fi2147483647)", "first", 2112);
    row("fi smallest", R"(\fi-2147483648)", "first", -2112);
    row("tx largest", R"(\tx2147483647)", "tab", 2112);
    // The font size is capped at 1638 points whatever \fs asks.
    row("fs largest", R"(\fs2147483647)", "size", 1638);
    row("up largest", R"(\up2147483647)", "script", double(QTextCharFormat::AlignSuperScript));
    row("dn largest", R"(\dn2147483647)", "script", double(QTextCharFormat::AlignSubScript));
    row("cellx largest", R"(\trowd\cellx2147483647\intbl y\cell\row\pard)", "column", 2112);
    // The narrowest column is 1 pixel, never zero or negative.
    row("cellx smallest", R"(\trowd\cellx-2147483648\intbl y\cell\row\pard)", "column", 1);
    // The picture's goal size and scale at their largest still show it no wider than 2112 pixels.
    row("picture goal largest",
        R"({\pict\pngblip\picwgoal2147483647\pichgoal2147483647\picscalex1000 )"
        R"(89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de000)"
        R"(0000c49444154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082})",
        "image", 2112);
    // These words are passed over. At either extreme, the paragraph's height must equal a plain
    // one's, a difference of 0.
    for (const char* word : {"trleft", "trgaph", "expnd", "expndtw", "sl", "paperw", "paperh",
                             "margl", "margr", "margt", "margb", "picw", "pich"}) {
        for (const char* value : {"2147483647", "-2147483648"}) {
            const QByteArray name = QByteArray(word) + value;
            // The row name joins word and value, for example "trleft2147483647".
            QTest::newRow(name.constData())
                << QByteArray(R"({\rtf1\pard\)") + name + " x\\par}" << QString("height") << 0.0;
        }
    }
}

void RtfReaderTest::lengthBounds() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, property);
    QFETCH(double, expected);
    QTextDocument document;
    // A fixed width makes the document lay out, so its height can be measured. The bound checked
    // next is 2 × 2112 + 4 × 1638 = 10776 pixels.
    document.setTextWidth(600);
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    // Laid out, the document is at most two page-lengths of spacing around its lines.
    QVERIFY(document.size().height() <= 2 * 2112 + 4 * 1638);
    const QTextBlock block = document.find("x").block();
    const QTextBlockFormat format = block.blockFormat();
    double actual = 0;
    if (property == "before") {
        actual = format.topMargin();
    } else if (property == "after") {
        actual = format.bottomMargin();
    } else if (property == "left") {
        actual = format.leftMargin();
    } else if (property == "right") {
        actual = format.rightMargin();
    } else if (property == "first") {
        actual = format.textIndent();
    } else if (property == "tab") {
        actual = format.tabPositions().value(0).position;
    } else if (property == "size") {
        actual = FindFragment(document, "x").charFormat().fontPointSize();
    } else if (property == "script") {
        actual = double(FindFragment(document, "x").charFormat().verticalAlignment());
    } else if (property == "column") {
        actual = Tables(document).value(0)->format().columnWidthConstraints().value(0).rawValue();
    } else if (property == "image") {
        actual = Images(document).value(0).width();
    } else if (property == "height") {
        // An unused word: the paragraph is laid out as a plain one.
        QTextDocument plain;
        plain.setTextWidth(600);
        // The same paragraph without the word is the height compared against.
        QCOMPARE(ReadRtf("{\\rtf1\\pard x\\par}", plain), RtfError::None);
        actual = document.size().height() - plain.size().height();
    }
    QCOMPARE(actual, expected);
}

void RtfReaderTest::tooTallStopsBeforeLayoutOverflows() {
    // Laid out whole, this would be taller than the layout can count (which never finishes);
    // the reader stops at its height limit with what fits.
    QByteArray rtf = "{\\rtf1\\sb2147483647\\sa2147483647 ";
    // Each paragraph asks for 2147483647 twips above and below, at most 2112 pixels each. 10,000
    // of them add up far past kMaxRtfDocumentHeight.
    for (int i = 0; i < 10'000; ++i) {
        rtf += "x\\par ";
    }
    rtf += "}";
    QTextDocument document;
    document.setTextWidth(600);
    // TooLong reports the stop, yet the document keeps more than 1000 paragraphs that fit under
    // the limit.
    QCOMPARE(ReadRtf(rtf, document), RtfError::TooLong);
    QVERIFY(document.blockCount() > 1000);
    QVERIFY(document.blockCount() < 10'000);
    QVERIFY(document.size().height() <= kMaxRtfDocumentHeight);

    // The same number of paragraphs, once spaced like ordinary text, is read whole.
    rtf.replace("\\sb2147483647\\sa2147483647", "\\sb120\\sa120");
    // The same document is read again, and ReadRtf replaces its content, so the count is exactly
    // 10,000.
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    QCOMPARE(document.blockCount(), 10'000);
}

void RtfReaderTest::longContentIsSplitIntoBoundedPieces_data() {
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<int>("count");
    // Each row repeats one piece with no paragraph break, so only the reader's own splitting can
    // keep blocks small.
    QTest::newRow("one long word") << QByteArray("x") << 100'000;
    QTest::newRow("long paragraph of words") << QByteArray("word ") << 20'000;
    QTest::newRow("alternating runs") << QByteArray("{\\b x}{\\i y}") << 20'000;
    QTest::newRow("long table")
        << QByteArray("\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n") << 5'000;
}

void RtfReaderTest::longContentIsSplitIntoBoundedPieces() {
    // Every block and table the reader makes is bounded, whatever the input's shape, and
    // together they hold all of its text.
    QFETCH(QByteArray, piece);
    QFETCH(int, count);
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < count; ++i) {
        rtf += piece;
    }
    rtf += "}";
    QTextDocument document;
    QCOMPARE(ReadRtf(rtf, document), RtfError::None);
    using quorvane::richtext::DocumentBuilder;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        qsizetype weight = 0;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A block's weight is its fragments' lengths plus kRunWeight for each fragment, so
            // many short runs weigh as much as long text.
            weight += DocumentBuilder::kRunWeight + it.fragment().length();
        }
        QVERIFY2(weight <= DocumentBuilder::kMaxBlockWeight, qPrintable(QString::number(weight)));
    }
    int rows = 0;
    for (QTextTable* table : Tables(document)) {
        // Each table is limited to kMaxTableRows rows, and all tables together to
        // kMaxRowsInTables.
        QVERIFY(table->rows() <= DocumentBuilder::kMaxTableRows);
        rows += table->rows();
    }
    QVERIFY(rows <= DocumentBuilder::kMaxRowsInTables);
    QString expected;
    QString shown = document.toPlainText();
    if (piece.contains("trowd")) {
        // The first rows in tables, the rest as paragraphs.
        QVERIFY(rows > DocumentBuilder::kMaxRowsInTables - DocumentBuilder::kMaxTableRows);
        // Tables are filled to within one table's worth of the total, so the total limit is what
        // turned the rest into paragraphs. Each row holds cells "a" and "b", so the text without
        // line breaks is "ab" once per row.
        expected = QString("ab").repeated(count);
        shown.remove(u'\n');
    } else {
        // The pieces of a paragraph follow on a new line each, without space between them.
        expected =
            piece.contains("b x") ? QString("xy").repeated(count) : QString(piece).repeated(count);
        // The alternating piece shows as "xy" and the others as themselves. More than one block
        // proves the paragraph was split.
        QVERIFY(document.blockCount() > 1);
        // Each block after the first has no space above, so the pieces of one long paragraph lay
        // out without gaps between them.
        for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
            QCOMPARE(block.blockFormat().topMargin(), 0.0);
        }
        shown.remove(u'\n');
    }
    QCOMPARE(shown, expected);
}

void RtfReaderTest::loaderReadsFromTheEventLoop() {
    // The document is a 900 by 700 picture paragraph, 20,000 lines and then "Last.", 20,002 blocks
    // in all.
    QByteArray rtf =
        "{\\rtf1 {\\pict\\pngblip " + ImageBytes("png", {900, 700}, Qt::blue).toHex() + "}\\par\n";
    for (int i = 0; i < 20'000; ++i) {
        rtf += "Line {\\b bold} text.\\par\n";
    }
    rtf += "Last.}";
    QTextDocument document;
    document.setTextWidth(600);
    QList<RtfError> results;
    // The callback records each result. The ten-minute limit is far beyond what the read needs.
    RtfLoader loader(
        rtf, document, [&results](RtfError error) { results << error; }, std::chrono::minutes(10));
    QVERIFY(results.isEmpty());  // nothing happens before the event loop runs
    // The event loop runs, polled for up to 120 seconds, until one result arrives.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 120'000);
    QCOMPARE(results[0], RtfError::None);
    QCOMPARE(document.blockCount(), 20'002);
    QVERIFY(document.toPlainText().endsWith("Last."));
    const QList<QTextImageFormat> images = Images(document);
    QCOMPARE(images.size(), 1);
    QCOMPARE(document.resource(QTextDocument::ImageResource, QUrl(images[0].name()))
                 .value<QImage>()
                 .size(),
             QSize(900, 700));
    // After finishing, the callback must not be called a second time.
    QTest::qWait(50);
    QCOMPARE(results.size(), 1);
}

void RtfReaderTest::loaderStopsAtItsTimeLimit() {
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 20'000; ++i) {
        rtf += "Line.\\par\n";
    }
    rtf += "Last.}";
    QTextDocument document;
    document.setTextWidth(600);
    QList<RtfError> results;
    // A zero time limit ends the load after its first slice, with TooSlow.
    RtfLoader loader(
        rtf, document, [&results](RtfError error) { results << error; },
        std::chrono::milliseconds(0));
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 120'000);
    QCOMPARE(results[0], RtfError::TooSlow);
    // What the first slice read stays, in order. (A slow machine, such as a sanitizer build,
    // may spend the whole first slice getting ready and read nothing.)
    const QString whole = QStringLiteral("Line.\n").repeated(20'000) + QStringLiteral("Last.");
    const QString text = document.toPlainText();
    // Whatever was read is a prefix of the whole text, and "Last." was never reached.
    QVERIFY(whole.startsWith(text));
    QVERIFY(!text.endsWith("Last."));
}

void RtfReaderTest::fidelity_data() {
    QTest::addColumn<QString>("rtfFile");
    QTest::addColumn<QString>("textFile");
    const QDir folder(FixtureFolder());
    // The fixture .rtf files are taken in name order, each paired with the .txt of the same stem.
    // At least four must be found.
    const QStringList documents = folder.entryList({"*.rtf"}, QDir::Files, QDir::Name);
    QVERIFY(documents.size() >= 4);
    for (const QString& name : documents) {
        // chopped(4) drops ".rtf" to form the text file's name.
        QTest::newRow(qPrintable(name))
            << folder.filePath(name) << folder.filePath(name.chopped(4) + ".txt");
    }
    // The help page shipped with the program is checked the same way, against its own text export.
    QTest::newRow("shipped help page")
        << QDir(qEnvironmentVariable("QUORVANE_SOURCE_DIR")).filePath("data/LotteryHelp.RTF")
        << folder.filePath("shipped_help.txt");
}

void RtfReaderTest::fidelity() {
    QFETCH(QString, rtfFile);
    QFETCH(QString, textFile);
    QTextDocument document;
    QCOMPARE(ReadRtf(ReadFile(rtfFile), document), RtfError::None);
    QString expected = QString::fromUtf8(ReadFile(textFile));
    // A byte order mark at the start of the export is removed before comparing.
    if (expected.startsWith(QChar(0xFEFF))) {
        expected.remove(0, 1);
    }
    QCOMPARE(NormalisedLines(document.toPlainText()), NormalisedLines(expected));
}

void RtfReaderTest::fidelityFormatting() {
    // Checked against the sources the writers were given (fixtures/rtf/sources, make_fixtures.sh).
    QTextDocument libre;
    QCOMPARE(ReadRtf(ReadFixture("libreoffice_features.rtf"), libre), RtfError::None);
    QVERIFY(FindFragment(libre, "bold words").charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(FindFragment(libre, "italic words").charFormat().fontItalic());
    QVERIFY(FindFragment(libre, "underlined words").charFormat().fontUnderline());
    QCOMPARE(FindFragment(libre, "red words").charFormat().foreground().color(), QColor(255, 0, 0));
    QCOMPARE(FindFragment(libre, "large words").charFormat().fontPointSize(), 20.0);
    QCOMPARE(FindFragment(libre, "example link").charFormat().anchorHref(),
             QString("https://www.example.org/quorvane"));
    const QList<QTextTable*> tables = Tables(libre);
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables[0]->rows(), 3);
    QCOMPARE(tables[0]->columns(), 3);
    QCOMPARE(Images(libre).size(), 1);

    QTextDocument layout;
    QCOMPARE(ReadRtf(ReadFixture("libreoffice_layout.rtf"), layout), RtfError::None);
    QCOMPARE(
        layout.find("A centred paragraph").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    QCOMPARE(layout.find("A right-aligned").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    // In "H2O", offset 1 is the subscript '2'. In "x2;", offset 1 is the superscript '2' and
    // offset 2 the ';', back to normal.
    QCOMPARE(FormatAt(layout, "H2O", 1).verticalAlignment(), QTextCharFormat::AlignSubScript);
    QCOMPARE(FormatAt(layout, "x2;", 1).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(FormatAt(layout, "x2;", 2).verticalAlignment(), QTextCharFormat::AlignNormal);
    QVERIFY(FindFragment(layout, "struck out").charFormat().fontStrikeOut());
    QCOMPARE(FindFragment(layout, "highlighted phrase").charFormat().background().color(),
             QColor(255, 255, 0));
    QCOMPARE(Tables(layout).size(), 1);
    QCOMPARE(Tables(layout)[0]->rows(), 3);
    QCOMPARE(Tables(layout)[0]->columns(), 2);
    const QList<QTextImageFormat> photos = Images(layout);
    QCOMPARE(photos.size(), 1);
    // The photo decodes at its own 48 by 32 pixels.
    QCOMPARE(layout.resource(QTextDocument::ImageResource, QUrl(photos[0].name()))
                 .value<QImage>()
                 .size(),
             QSize(48, 32));

    QTextDocument pandoc;
    QCOMPARE(ReadRtf(ReadFixture("pandoc_features.rtf"), pandoc), RtfError::None);
    QVERIFY(FindFragment(pandoc, "strong text").charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(FindFragment(pandoc, "emphasised text").charFormat().fontItalic());
    QCOMPARE(FindFragment(pandoc, "pandoc link").charFormat().anchorHref(),
             QString("https://pandoc.org/"));
    QTextDocument prose;
    QCOMPARE(ReadRtf(ReadFixture("pandoc_prose.rtf"), prose), RtfError::None);
    // An e-mail address becomes a link with a mailto: href.
    QCOMPARE(FindFragment(prose, "help@quorvane.example").charFormat().anchorHref(),
             QString("mailto:help@quorvane.example"));
}

QTEST_MAIN(RtfReaderTest)
#include "test_rtf_reader.moc"
