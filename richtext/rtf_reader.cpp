/*
 * Reads RTF bytes step by step into a QTextDocument. Parser walks the bytes in chunks of
 * kParseChunk and keeps one State per open group on a stack, so formatting and destination end
 * with their group. Each control word is looked up in Words(), and its family's Apply function
 * carries it out. Text bytes are gathered and decoded per code page, then handed to
 * DocumentBuilder as runs, along with paragraph, cell, row, footnote and picture ends; header
 * words fill tables_, which the builder reads by reference. Parser::Read alternates between
 * inserting the builder's items in short edits and parsing more chunks. ReadRtf runs it to the end
 * at once, while RtfLoader runs it in timed slices.
 */
#include "richtext/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextDocument>
#include <algorithm>
#include <future>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "richtext/rtf_document_builder.h"

namespace quorvane::richtext {
namespace {

// ReadControl keeps at most kMaxWordLength + 1 letters of a name. No known word is that long, so a
// longer name is looked up as 33 letters and matches nothing.
constexpr int kMaxWordLength = 32;
// Only the first 64 \cellx of a row definition are kept; later ones are dropped, so the row's
// edges stop there.
constexpr int kMaxCellEdges = 64;
// Instruction text is appended only while shorter than this, so it can pass the limit by at most
// the last piece appended.
constexpr qsizetype kMaxFieldInstruction = 4096;
// Bounds the font name being read, counting both undecoded bytes and decoded text, in the same
// way.
constexpr qsizetype kMaxFontName = 256;
// One picture may have at most 4096 × 4096 = 16,777,216 pixels; FinishPicture drops any picture
// larger than that.
constexpr qint64 kMaxImagePixels = 4096LL * 4096;
// The pixels of all accepted pictures together may not pass 67,108,864; a picture that would pass
// it is dropped, and later smaller ones may still fit.
constexpr qint64 kMaxDocumentImagePixels = 4 * kMaxImagePixels;
// Pictures larger than this are decoded on another thread, so that reading goes on meanwhile.
constexpr qint64 kMaxPixelsDecodedAtOnce = 512LL * 512;
// The longest length a page holds: 22 inches, in twips, and in pixels at 15 twips a pixel.
constexpr int kMaxLength = 22 * 1440;
// 31,680 twips at 15 twips a pixel is 2112 pixels; a picture's shown width and height are each
// clamped to at most this.
constexpr double kMaxImageSide = kMaxLength / 15.0;
// How many bytes are parsed between looks at the clock.
constexpr qsizetype kParseChunk = 4096;
// The longest time spent inserting before the insertions are laid out.
constexpr std::chrono::milliseconds kBatch{4};
// In force until \ansicpg or a character-set word changes it; Decode also falls back to its
// decoder's name.
constexpr int kDefaultCodePage = 1252;

// A length control word's value, bounded by what a page holds.
int Length(int twips) {
    // For example, \li40000 gives 31680 and \fi-50000 gives -31680, so indents and spacing never
    // exceed one page.
    return std::clamp(twips, -kMaxLength, kMaxLength);
}

// Where the text of the group in force goes.
enum class Dest : unsigned char { Body, Skip, FontTable, ColourTable, FieldInstruction, Picture };

// A control word's parameter, where it has one.
struct Param {
    // Whether digits followed the word; a word with no digits has value 0.
    bool given = false;
    int value = 0;

    // A toggle's state: the bare word, or any value but 0, turns it on.
    bool On() const { return !given || value != 0; }
};

// The known control words come in families. Each family has its kinds of word and its table of
// words, and one function of the parser carries its words out. A row's `arg` is what the word
// fixes for its kind (a character, an alignment, a code page...).
template <typename Kind>
struct Action {
    // Picks the case of the family's Apply function.
    Kind kind;
    int arg = 0;
};

template <typename Kind>
struct WordRow {
    // Points at the table's literal text, which lives for the whole run, so the map in Words() can
    // key on it without copying.
    std::string_view name;
    Action<Kind> action;
};

// Destinations: the group's text goes somewhere else, or nowhere.
enum class DestinationKind : unsigned char {
    // The group's text and its control words are dropped until the group closes, since the closing
    // brace restores the outer State.
    Skip,
    FontTable,
    ColourTable,
    // Opens a Field record; the group's own destination is unchanged, and its \fldinst and
    // \fldrslt subgroups decide where text goes.
    Field,
    FieldInstruction,
    FieldResult,
    Picture,
    Footnote,
    UnicodePair,  // \upr: text for old readers, then \ud with the same text in Unicode
    UnicodeHalf,  // \ud
    // Being a known word, a starred form such as {\*\shppict ...} is not skipped; the word changes
    // nothing, so text goes where it went before.
    Container,    // a known group whose text is ordinary text (list labels, picture wrappers)
};
using DestinationWord = Action<DestinationKind>;

// Groups dropped whole: each becomes Dest::Skip, and ControlWord ignores every word inside, so
// fonts, headers and metadata leave no text.
constexpr std::string_view kSkippedGroups[] = {"info",
                                               "stylesheet",
                                               "header",
                                               "headerl",
                                               "headerr",
                                               "headerf",
                                               "footer",
                                               "footerl",
                                               "footerr",
                                               "footerf",
                                               "listtable",
                                               "listoverridetable",
                                               "rsidtbl",
                                               "generator",
                                               "themedata",
                                               "colorschememapping",
                                               "latentstyles",
                                               "datastore",
                                               "xmlnstbl",
                                               "pgdsctbl",
                                               "revtbl",
                                               "filetbl",
                                               "annotation",
                                               "pn",
                                               "pnseclvl",
                                               "xe",
                                               "tc",
                                               "tcn",
                                               "txe",
                                               "private",
                                               "userprops",
                                               "docvar",
                                               "template",
                                               "nonshppict",
                                               "nonesttables",
                                               "fldtype",
                                               "objdata",
                                               "mmathPr",
                                               "ftnsep",
                                               "ftnsepc",
                                               "ftncn",
                                               "aftnsep",
                                               "aftnsepc",
                                               "aftncn",
                                               "atnid",
                                               "atnauthor",
                                               "atnref",
                                               "atndate",
                                               "atrfstart",
                                               "atrfend",
                                               "bkmkstart",
                                               "bkmkend",
                                               "listpicture",
                                               "protusertbl",
                                               "passwordhash",
                                               "shpinst",
                                               "do",
                                               "fontemb",
                                               "fontfile",
                                               "falt",
                                               "panose",
                                               "blipuid",
                                               "wgrffmtfilter",
                                               "pgptbl",
                                               "formfield",
                                               "datafield"};
// Groups whose contents are read as ordinary text; listed so that their starred forms are not sent
// to Dest::Skip.
constexpr std::string_view kContainerGroups[] = {"listtext", "pntext", "shppict", "shp",
                                                 "shprslt",  "object", "result",  "nesttableprops"};
// Words that change where the group's text goes, each handled in ApplyDestinationWord.
constexpr WordRow<DestinationKind> kDestinationWords[] = {
    {"fonttbl", {DestinationKind::FontTable}},   {"colortbl", {DestinationKind::ColourTable}},
    {"field", {DestinationKind::Field}},         {"fldinst", {DestinationKind::FieldInstruction}},
    {"fldrslt", {DestinationKind::FieldResult}}, {"pict", {DestinationKind::Picture}},
    {"footnote", {DestinationKind::Footnote}},   {"upr", {DestinationKind::UnicodePair}},
    {"ud", {DestinationKind::UnicodeHalf}},
};

// The document's fonts, colours and code pages.
enum class DocumentKind : unsigned char {
    DefaultFont,
    FontCharset,
    FontCodePage,
    // Taken only if CodePageName knows the page; an unknown one keeps the code page in force.
    DocumentCodePage,  // \ansicpg
    // Sets the document's code page directly to arg, without the CodePageName check that \ansicpg
    // needs.
    CharacterSet,      // \ansi, \mac, \pc, \pca: arg is the code page
    Red,
    Green,
    Blue,
};
using DocumentWord = Action<DocumentKind>;

// The four character-set words carry their code page as arg; \red, \green and \blue take their
// value from the parameter.
constexpr WordRow<DocumentKind> kDocumentWords[] = {
    {"deff", {DocumentKind::DefaultFont}},
    {"fcharset", {DocumentKind::FontCharset}},
    {"cpg", {DocumentKind::FontCodePage}},
    {"ansicpg", {DocumentKind::DocumentCodePage}},
    {"ansi", {DocumentKind::CharacterSet, 1252}},
    {"mac", {DocumentKind::CharacterSet, 10000}},
    {"pc", {DocumentKind::CharacterSet, 437}},
    {"pca", {DocumentKind::CharacterSet, 850}},
    {"red", {DocumentKind::Red}},
    {"green", {DocumentKind::Green}},
    {"blue", {DocumentKind::Blue}},
};

// Character formatting.
enum class FormatKind : unsigned char {
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    // Casting arg back gives All or Small; a parameter of 0 turns caps off whichever word it is.
    Caps,  // arg: the CharProps::Caps it turns on
    FontSize,
    Font,
    // Kept in State, not CharProps; PrivateUseFontKind consults it for private-use characters
    // only.
    AssociatedFont,  // \af: the font of the run's other script, which may be the one shown
    Foreground,
    Background,
    Script,
    // A parameter of 0 returns to normal script; any other amount shows as super- or subscript,
    // ignoring the size of the shift.
    RaiseBy,  // \up and \dn: raised or lowered by half-points, shown as super- or subscript
    Plain,
};
using FormatWord = Action<FormatKind>;

constexpr std::string_view kUnderlineWords[] = {
    "ul",         "uld",       "uldash",     "uldashd", "uldashdd", "uldb",
    "ulhwave",    "ulldash",   "ulth",       "ulthd",   "ulthdash", "ulthdashd",
    "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};
// Several names share one kind: \striked strikes like \strike, and \chcbpat and \highlight set the
// same background index as \cb.
constexpr WordRow<FormatKind> kFormatWords[] = {
    {"b", {FormatKind::Bold}},
    {"i", {FormatKind::Italic}},
    {"ulnone", {FormatKind::UnderlineNone}},
    {"strike", {FormatKind::Strike}},
    {"striked", {FormatKind::Strike}},
    {"v", {FormatKind::Hidden}},
    {"caps", {FormatKind::Caps, static_cast<int>(CharProps::Caps::All)}},
    {"scaps", {FormatKind::Caps, static_cast<int>(CharProps::Caps::Small)}},
    {"fs", {FormatKind::FontSize}},
    {"f", {FormatKind::Font}},
    {"af", {FormatKind::AssociatedFont}},
    {"cf", {FormatKind::Foreground}},
    {"cb", {FormatKind::Background}},
    {"chcbpat", {FormatKind::Background}},
    {"highlight", {FormatKind::Background}},
    {"super", {FormatKind::Script, static_cast<int>(CharProps::Script::Super)}},
    {"sub", {FormatKind::Script, static_cast<int>(CharProps::Script::Sub)}},
    {"nosupersub", {FormatKind::Script, static_cast<int>(CharProps::Script::Normal)}},
    {"up", {FormatKind::RaiseBy, static_cast<int>(CharProps::Script::Super)}},
    {"dn", {FormatKind::RaiseBy, static_cast<int>(CharProps::Script::Sub)}},
    {"plain", {FormatKind::Plain}},
};

// Characters written into the text.
enum class CharacterKind : unsigned char {
    // arg is a code point emitted as it stands.
    Char,  // arg: the character
    Unicode,
    UnicodeSkip,
    FootnoteMark,
};
using CharacterWord = Action<CharacterKind>;

// \line becomes QChar::LineSeparator, a break inside the paragraph rather than a new paragraph;
// the other Char rows emit their arg as one character.
constexpr WordRow<CharacterKind> kCharacterWords[] = {
    {"line", {CharacterKind::Char, QChar::LineSeparator}},
    {"tab", {CharacterKind::Char, u'\t'}},
    {"emdash", {CharacterKind::Char, 0x2014}},
    {"endash", {CharacterKind::Char, 0x2013}},
    {"emspace", {CharacterKind::Char, 0x2003}},
    {"enspace", {CharacterKind::Char, 0x2002}},
    {"qmspace", {CharacterKind::Char, 0x2005}},
    {"bullet", {CharacterKind::Char, 0x2022}},
    {"lquote", {CharacterKind::Char, 0x2018}},
    {"rquote", {CharacterKind::Char, 0x2019}},
    {"ldblquote", {CharacterKind::Char, 0x201C}},
    {"rdblquote", {CharacterKind::Char, 0x201D}},
    {"zwj", {CharacterKind::Char, 0x200D}},
    {"zwnj", {CharacterKind::Char, 0x200C}},
    {"zwbo", {CharacterKind::Char, 0x200B}},
    {"ltrmark", {CharacterKind::Char, 0x200E}},
    {"rtlmark", {CharacterKind::Char, 0x200F}},
    {"u", {CharacterKind::Unicode}},
    {"uc", {CharacterKind::UnicodeSkip}},
    {"chftn", {CharacterKind::FootnoteMark}},
};

// Paragraph formatting and breaks.
enum class ParagraphKind : unsigned char {
    // Restores every default, including inTable, so a paragraph after \pard is outside any table
    // until \intbl.
    Pard,
    Align,  // arg: the ParaProps::Align
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    TabStop,
    OutlineLevel,
    PageBreakBefore,
    // Ends the paragraph only while the text goes to the body.
    Par,
    Page,
    // Ends any pending paragraph like \page, without a page break.
    Section,
};
using ParagraphWord = Action<ParagraphKind>;

// \lin and \rin are read as \li and \ri; \tx and \tb both add a tab stop at their position.
constexpr WordRow<ParagraphKind> kParagraphWords[] = {
    {"pard", {ParagraphKind::Pard}},
    {"ql", {ParagraphKind::Align, static_cast<int>(ParaProps::Align::Left)}},
    {"qc", {ParagraphKind::Align, static_cast<int>(ParaProps::Align::Centre)}},
    {"qr", {ParagraphKind::Align, static_cast<int>(ParaProps::Align::Right)}},
    {"qj", {ParagraphKind::Align, static_cast<int>(ParaProps::Align::Justify)}},
    {"li", {ParagraphKind::LeftIndent}},
    {"lin", {ParagraphKind::LeftIndent}},
    {"ri", {ParagraphKind::RightIndent}},
    {"rin", {ParagraphKind::RightIndent}},
    {"fi", {ParagraphKind::FirstIndent}},
    {"sb", {ParagraphKind::SpaceBefore}},
    {"sa", {ParagraphKind::SpaceAfter}},
    {"tx", {ParagraphKind::TabStop}},
    {"tb", {ParagraphKind::TabStop}},
    {"outlinelevel", {ParagraphKind::OutlineLevel}},
    {"pagebb", {ParagraphKind::PageBreakBefore}},
    {"par", {ParagraphKind::Par}},
    {"page", {ParagraphKind::Page}},
    {"sect", {ParagraphKind::Section}},
};

// Tables: cells, rows and the cells' right edges.
enum class TableKind : unsigned char {
    InTable,
    TableLevel,
    // Ends a cell's last paragraph and the cell.
    Cell,
    // A nested table's cell: its text becomes ordinary paragraphs inside the outer table's cell.
    NestedCell,
    Row,
    // \trowd: a row definition starts, and the previous row's \cellx edges are forgotten.
    RowDefaults,
    CellEdge,
};
using TableWord = Action<TableKind>;

// Each row's \cellx words collect in cellEdges_, and \row passes them to the builder.
constexpr WordRow<TableKind> kTableWords[] = {
    {"intbl", {TableKind::InTable}},  {"itap", {TableKind::TableLevel}},
    {"cell", {TableKind::Cell}},      {"nestcell", {TableKind::NestedCell}},
    {"row", {TableKind::Row}},        {"trowd", {TableKind::RowDefaults}},
    {"cellx", {TableKind::CellEdge}},
};

// A picture's format and size.
enum class PictureKind : unsigned char {
    Format,  // arg: the PictureFormat
    // \picwgoal and \pichgoal: the shown size in twips, which takes precedence over the picture's
    // own pixel size.
    WidthGoal,
    HeightGoal,
    ScaleX,
    ScaleY,
};
using PictureWord = Action<PictureKind>;

// Only PNG and JPEG are decoded; for any other format, TextByte drops the hex data once the format
// word has been read.
enum PictureFormat : int { kOtherPicture = 0, kPng = 1, kJpeg = 2 };

// Every format the reader cannot decode maps to kOtherPicture, so its group yields no image.
constexpr WordRow<PictureKind> kPictureWords[] = {
    {"pngblip", {PictureKind::Format, kPng}},
    {"jpegblip", {PictureKind::Format, kJpeg}},
    {"emfblip", {PictureKind::Format, kOtherPicture}},
    {"wmetafile", {PictureKind::Format, kOtherPicture}},
    {"macpict", {PictureKind::Format, kOtherPicture}},
    {"pmmetafile", {PictureKind::Format, kOtherPicture}},
    {"dibitmap", {PictureKind::Format, kOtherPicture}},
    {"wbitmap", {PictureKind::Format, kOtherPicture}},
    {"picwgoal", {PictureKind::WidthGoal}},
    {"pichgoal", {PictureKind::HeightGoal}},
    {"picscalex", {PictureKind::ScaleX}},
    {"picscaley", {PictureKind::ScaleY}},
};

using Word = std::variant<DestinationWord, DocumentWord, FormatWord, CharacterWord, ParagraphWord,
                          TableWord, PictureWord>;

// Every known control word, from the families' tables.
const std::unordered_map<std::string_view, Word>& Words() {
    // Built once, on the first call; a function-local static is initialised just once, even with
    // several threads.
    static const std::unordered_map<std::string_view, Word> words = [] {
        std::unordered_map<std::string_view, Word> w;
        // Every name in a plain list gets the same Word, for example every skipped group gets
        // DestinationKind::Skip.
        const auto addNames = [&w](const auto& names, Word word) {
            for (const std::string_view name : names) {
                w.emplace(name, word);
            }
        };
        // Each table row gives its own action, with arg, to its name; emplace would keep the first
        // entry if a name appeared twice.
        const auto addRows = [&w](const auto& rows) {
            for (const auto& row : rows) {
                w.emplace(row.name, row.action);
            }
        };
        addNames(kSkippedGroups, DestinationWord{DestinationKind::Skip});
        addNames(kContainerGroups, DestinationWord{DestinationKind::Container});
        addRows(kDestinationWords);
        addRows(kDocumentWords);
        addNames(kUnderlineWords, FormatWord{FormatKind::Underline});
        addRows(kFormatWords);
        addRows(kCharacterWords);
        addRows(kParagraphWords);
        addRows(kTableWords);
        addRows(kPictureWords);
        return w;
    }();
    return words;
}

// Combines the lambdas in ApplyWord into one visitor, with one operator() per family of word.
template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Lets Overloaded{...} deduce its bases from the lambdas given.
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The characters the glyphs of the Symbol font stand for, from 0x20 on; 0: none. From Apple's
// Symbol mapping, https://www.unicode.org/Public/MAPPINGS/VENDORS/APPLE/SYMBOL.TXT (checked
// 2026-12-15), with the Greek capitals Delta and Omega read as letters, as Windows' Symbol font
// draws them, 0x27 as the contains sign U+220B, as in Adobe's Symbol encoding, and the
// sans-serif registered, copyright and trade mark signs as the plain ones.
// The Wingdings font's, from https://www.alanwood.net/demos/wingdings.html (checked 2026-12-15).
constexpr std::array<char32_t, 224> kSymbolGlyphs{{
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,  // 20
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,  // 40
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,  // 48
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,  // 50
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,  // 58
    0,      0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,  // 60
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,  // 68
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,  // 70
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,       // 78
    0,      0,      0,      0,      0,      0,      0,      0,       // 80
    0,      0,      0,      0,      0,      0,      0,      0,       // 88
    0,      0,      0,      0,      0,      0,      0,      0,       // 90
    0,      0,      0,      0,      0,      0,      0,      0,       // 98
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,  // A0
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,  // A8
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,  // B0
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,  // B8
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,  // C0
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,  // C8
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,  // D0
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,  // D8
    0x25CA, 0x3008, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,  // E0
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,  // E8
    0,      0x3009, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,  // F0
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,       // F8
}};
constexpr std::array<char32_t, 224> kWingdingsGlyphs{{
    0x0020,  0x270F,  0x2702,  0x2701,  0x1F453, 0x1F514, 0x1F4D6, 0,        // 20
    0x260E,  0x2706,  0x2709,  0,       0x1F4EA, 0x1F4EB, 0x1F4EC, 0x1F4ED,  // 28
    0x1F4C1, 0x1F4C2, 0x1F4C4, 0,       0,       0,       0x231B,  0x2328,   // 30
    0,       0,       0x1F4BB, 0,       0x1F4BE, 0,       0x2707,  0x270D,   // 38
    0,       0x270C,  0x1F44C, 0x1F44D, 0x1F44E, 0x261C,  0x261E,  0x261D,   // 40
    0x261F,  0x270B,  0x263A,  0x1F610, 0x2639,  0x1F4A3, 0x2620,  0x2690,   // 48
    0x1F6A9, 0x2708,  0x263C,  0x1F4A7, 0x2744,  0,       0x271E,  0,        // 50
    0x2720,  0x2721,  0x262A,  0x262F,  0x0950,  0x2638,  0x2648,  0x2649,   // 58
    0x264A,  0x264B,  0x264C,  0x264D,  0x264E,  0x264F,  0x2650,  0x2651,   // 60
    0x2652,  0x2653,  0x0026,  0x0026,  0x25CF,  0x274D,  0x25A0,  0x25A1,   // 68
    0,       0x2751,  0x2752,  0x2B27,  0x29EB,  0x25C6,  0x2756,  0x2B25,   // 70
    0x2327,  0x2353,  0x2318,  0x2740,  0x273F,  0x275D,  0x275E,  0,        // 78
    0x24EA,  0x2460,  0x2461,  0x2462,  0x2463,  0x2464,  0x2465,  0x2466,   // 80
    0x2467,  0x2468,  0x2469,  0x24FF,  0x2776,  0x2777,  0x2778,  0x2779,   // 88
    0x277A,  0x277B,  0x277C,  0x277D,  0x277E,  0x277F,  0,       0,        // 90
    0,       0,       0,       0,       0,       0,       0x00B7,  0x2022,   // 98
    0x25AA,  0x25CB,  0x2B55,  0,       0x25C9,  0x25CE,  0,       0x25AA,   // A0
    0x25FB,  0,       0x2726,  0x2605,  0x2736,  0x2734,  0x2739,  0x2735,   // A8
    0,       0x2316,  0x27E1,  0x2311,  0,       0x272A,  0x2730,  0x1F550,  // B0
    0x1F551, 0x1F552, 0x1F553, 0x1F554, 0x1F555, 0x1F556, 0x1F557, 0x1F558,  // B8
    0x1F559, 0x1F55A, 0x1F55B, 0,       0,       0,       0,       0,        // C0
    0,       0,       0,       0,       0,       0,       0,       0,        // C8
    0,       0,       0,       0,       0,       0x232B,  0x2326,  0,        // D0
    0x27A2,  0,       0,       0,       0x27B2,  0,       0,       0,        // D8
    0,       0,       0,       0,       0,       0,       0,       0,        // E0
    0x2794,  0,       0,       0,       0,       0,       0,       0x21E6,   // E8
    0x21E8,  0x21E7,  0x21E9,  0x2B04,  0x21F3,  0x2B00,  0x2B01,  0x2B03,   // F0
    0x2B02,  0x25AD,  0x25AB,  0x2717,  0x2713,  0x2612,  0x2611,  0,        // F8
}};

// The character a symbol font's glyph stands for; a glyph with none keeps the font's own
// private-use code point, which the font itself shows where it is installed.
char32_t SymbolChar(FontKind kind, unsigned glyph) {
    // Bytes below 0x20 are control codes and pass through unmapped in any font.
    if (glyph < 0x20) {
        return glyph;
    }
    // A glyph above 0xFF or an OtherSymbol font finds no table entry and keeps mapped at 0.
    char32_t mapped = 0;
    if (glyph <= 0xFF) {
        if (kind == FontKind::Symbol) {
            // Tables start at glyph 0x20, so glyph 0x41 reads entry 0x21.
            mapped = kSymbolGlyphs[glyph - 0x20];
        } else if (kind == FontKind::Wingdings) {
            mapped = kWingdingsGlyphs[glyph - 0x20];
        }
    }
    // With no mapping, the glyph goes into the private-use range: glyph 0x41 gives U+F041, and
    // glyph 0x141 also gives U+F041 through the mask.
    return mapped != 0 ? mapped : 0xF000 + (glyph & 0xFF);
}

// Classifies a font from its table entry, which decides whether TextByte maps bytes to glyphs or
// decodes them.
FontKind FontKindOf(const QString& name, int charset) {
    if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
        return FontKind::Symbol;
    }
    // The exact name is tested before the prefix below, so only this one name gets the Wingdings
    // table.
    if (name.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0) {
        return FontKind::Wingdings;
    }
    // Character set 2 marks a symbol font whatever its name; such fonts and the named families
    // have no glyph table here, so SymbolChar keeps their private-use code points.
    if (charset == 2 || name.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive) ||
        name.compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0) {
        return FontKind::OtherSymbol;
    }
    return FontKind::Text;
}

// The Windows code page of a font character set; 0 for the document's code page (0 ANSI,
// 1 default, and sets the reader does not know).
int CharsetCodePage(int charset) {
    // Built once, on the first call.
    static const std::unordered_map<int, int> pages = {
        {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
        {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {255, 437},
    };
    const auto found = pages.find(charset);
    // An unlisted character set yields 0, and its font's text is then decoded in the document's
    // code page.
    return found == pages.end() ? 0 : found->second;
}

// The toolkit's name of a code page's decoder, or nullptr for one it is not given.
const char* CodePageName(int codePage) {
    // Also serves as the list of pages \ansicpg and \cpg accept: ApplyDocumentWord ignores a page
    // this returns nullptr for.
    static const std::unordered_map<int, const char*> names = {
        {437, "IBM437"},        {850, "IBM850"},        {874, "windows-874"},
        {932, "Shift_JIS"},     {936, "GBK"},           {949, "windows-949"},
        {950, "Big5"},          {1250, "windows-1250"}, {1251, "windows-1251"},
        {1252, "windows-1252"}, {1253, "windows-1253"}, {1254, "windows-1254"},
        {1255, "windows-1255"}, {1256, "windows-1256"}, {1257, "windows-1257"},
        {1258, "windows-1258"}, {10000, "macintosh"},   {65001, "UTF-8"},
    };
    const auto found = names.find(codePage);
    return found == names.end() ? nullptr : found->second;
}

// Lets Decode skip the decoder for text with no byte above 0x7F.
bool AllAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decodes a picture; a large one on another thread.
PendingImage DecodeImage(QByteArray bytes, const char* format, qint64 pixels) {
    // The lambda owns the bytes, so a task on another thread never reads the parser's buffers;
    // format is one of the two literals from FinishPicture, which live for the whole run.
    const auto decode = [bytes = std::move(bytes), format] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer, format).read();
    };
    // Above 512 × 512 = 262,144 pixels, for example a 600 × 500 picture, the decode runs on its
    // own thread, and the builder can test the shared future for readiness.
    if (pixels > kMaxPixelsDecodedAtOnce) {
        return std::async(std::launch::async, decode).share();
    }
    // A smaller picture is decoded now and wrapped in a future that is already ready, so both
    // paths return the same type.
    std::promise<QImage> decoded;
    decoded.set_value(decode());
    return decoded.get_future().share();
}

// Returns -1 for any other character; picture data skips such bytes, and \' with one rejects the
// escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// ASCII letters only: a control word's name ends at the first byte outside a–z and A–Z.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The target of a HYPERLINK field instruction: HYPERLINK "address" [\l "place"] [\o "tip"] ...
QString HyperlinkTarget(const QString& instruction) {
    // Splits the instruction into tokens; quoted records which tokens were in quotes, so a quoted
    // "\l" is an address and not a switch.
    QStringList tokens;
    QList<bool> quoted;
    for (qsizetype i = 0; i < instruction.size();) {
        const QChar c = instruction[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        qsizetype end;
        // A quoted token runs to the next quote, or to the end if none follows; i moves past the
        // closing quote.
        if (c == u'"') {
            end = instruction.indexOf(u'"', i + 1);
            if (end < 0) {
                end = instruction.size();
            }
            tokens.append(instruction.mid(i + 1, end - i - 1));
            quoted.append(true);
            i = end + 1;
            continue;
        }
        end = i;
        // An unquoted token also ends at a quote, so HYPERLINK"x" yields two tokens.
        while (end < instruction.size() && !instruction[end].isSpace() &&
               instruction[end] != u'"') {
            ++end;
        }
        tokens.append(instruction.mid(i, end - i));
        quoted.append(false);
        i = end;
    }
    // Anything that is not a HYPERLINK field yields an empty target, which LinkOf records as no
    // link.
    if (tokens.isEmpty() ||
        tokens.front().compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) {
        return {};
    }
    QString address;
    QString place;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        // \l, \o and \t take the next token as their argument, and only \l's is kept; other
        // switches take nothing and are ignored.
        if (!quoted[i] && token.startsWith(u'\\')) {
            const QString name = token.mid(1).toLower();
            if ((name == QLatin1String("l") || name == QLatin1String("o") ||
                 name == QLatin1String("t")) &&
                i + 1 < tokens.size()) {
                if (name == QLatin1String("l")) {
                    place = tokens[i + 1];
                }
                ++i;
            }
        } else if (address.isEmpty()) {
            address = token;
        }
    }
    // For example, HYPERLINK "a" \l "top" gives "a#top", and HYPERLINK \l "top" gives "#top".
    if (!place.isEmpty()) {
        return address + u'#' + place;
    }
    return address;
}

}  // namespace

// Holds all reading state between calls to Read, so reading can stop at any deadline and resume at
// pos_.
class RtfReader::Parser {
public:
    // tables_ is declared before builder_ and so is built first; the builder keeps a reference to
    // it and sees fonts and colours added later.
    Parser(QByteArrayView data, QTextDocument& document)
        : data_(data), document_(document), builder_(document, tables_) {}

    // Returns true once reading is over, whether it succeeded or failed; false means call again.
    bool Read(QDeadlineTimer deadline);
    RtfError Error() const { return error_; }

private:
    enum class Progress { Reading, Done, Failed };
    // Copied onto stack_ at each '{' and restored at each '}', so every field here is scoped to
    // its group.
    struct State {
        Dest dest = Dest::Body;
        bool starred = false;
        bool footnote = false;       // inside a footnote's text
        bool unicodePair = false;    // inside \upr, whose \ud half is shown
        Dest pairDest = Dest::Body;  // where \ud's text goes
        int unicodeSkip = 1;
        // Index into fields_ of the innermost field group, inherited by its \fldinst and \fldrslt
        // subgroups; -1 outside any field.
        int field = -1;
        int associatedFont = -1;  // \af; -1: none chosen
        CharProps chars;
        ParaProps para;
    };
    struct Field {
        QString instruction;
        // Resolved on the first \fldrslt, after the instruction has been read, then cached.
        int link = -2;  // -2: not looked at yet, -1: not a hyperlink
    };
    struct Picture {
        int kind = kOtherPicture;
        // Until a format word is read, hex data is kept; FinishPicture then rejects the picture as
        // kOtherPicture.
        bool kindSet = false;
        QByteArray data;
        // The high nibble of a byte whose low nibble is still to come; -1 when none is held.
        int pendingNibble = -1;
        int widthGoal = 0;
        int heightGoal = 0;
        int scaleX = 100;
        int scaleY = 100;
    };

    // Peek may only be called when this is false.
    bool AtEnd() const { return pos_ >= data_.size(); }
    char Peek() const { return data_[pos_]; }

    void Start();
    void ParseChunk();
    void Fail(RtfError error);
    double HeightRoom() const;
    void CloseGroup();
    void ReadControl();
    void ControlWord(std::string_view name, bool hasParam, int param);
    void ControlSymbol(char symbol);
    void ApplyWord(const Word& word, Param param);
    void ApplyDestinationWord(DestinationWord word);
    void ApplyDocumentWord(DocumentWord word, Param param);
    void ApplyFormatWord(FormatWord word, Param param);
    void ApplyCharacterWord(CharacterWord word, Param param);
    void ApplyParagraphWord(ParagraphWord word, Param param);
    void ApplyTableWord(TableWord word, Param param);
    void ApplyPictureWord(PictureWord word, Param param);
    void StartFont(int index);
    void EmitUnicode(int param);
    bool ConsumeSkip();
    void TextByte(unsigned char byte, bool escaped);
    QString Decode(const QByteArray& bytes, int codePage, bool whole);
    void DecodeBytes(bool whole = true);
    void DecodeFontName();
    void EmitText(QStringView text);
    void FlushText(bool whole = true);
    void EmitChar(char32_t code);
    const Font* CurrentFont() const;
    std::optional<FontKind> PrivateUseFontKind() const;
    void CommitFont();
    void CommitColour();
    int LinkOf(int field);
    void FinishPicture(const CharProps& chars);
    ParaProps TakeParagraphProps();

    QByteArrayView data_;
    QTextDocument& document_;
    // Where the next unread byte is; ParseChunk and ControlWord advance it, and \bin jumps over
    // raw bytes.
    qsizetype pos_ = 0;
    // Start runs on the first Read only.
    bool started_ = false;
    Progress progress_ = Progress::Reading;
    RtfError error_ = RtfError::None;
    Tables tables_;
    DocumentBuilder builder_;
    // Size 1 means inside the document's outer group; its closing brace finishes the document.
    std::vector<State> stack_;
    State state_;
    int skip_ = 0;             // fallback characters still to skip after \u
    QString pendingText_;      // body text in the current formatting, not yet given to the builder
    QByteArray pendingBytes_;  // text bytes not yet decoded, all in pendingCodePage_
    int pendingCodePage_ = kDefaultCodePage;
    int codePage_ = kDefaultCodePage;  // the document's
    // One decoder per code page, made on first use; it carries a partial character from one decode
    // to the next.
    std::unordered_map<int, QStringDecoder> decoders_;
    bool midSequence_ = false;  // a decoder may hold the first byte of a character
    // Set by \page and moved onto the next paragraph's properties by TakeParagraphProps, so the
    // break comes before the paragraph that follows.
    bool pageBreakPending_ = false;
    int footnoteNumber_ = 0;
    // One entry per \field, never removed, so a State's field index stays valid.
    std::vector<Field> fields_;
    Picture picture_;
    // Set when a body picture is handed over; it ends the chunk so Read can look at the picture's
    // readiness sooner.
    bool pictureRead_ = false;
    // The pixels of the pictures accepted so far, checked against kMaxDocumentImagePixels.
    qint64 imagePixels_ = 0;
    // The \cellx edges since the last \trowd, passed to the builder at each \row.
    std::vector<int> cellEdges_;
    // The font table entry being read, committed by ';', a new \f or the closing of its group.
    int fontIndex_ = 0;
    int fontCharset_ = 0;
    int fontCodePage_ = 0;
    QString fontName_;
    QByteArray fontNameBytes_;
    // The colour being read; colourSet_ tells CommitColour whether any component was given.
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourSet_ = false;
};

bool RtfReader::Parser::Read(QDeadlineTimer deadline) {
    // Start only checks the header; the failure it may set is handled at the top of the loop.
    if (!started_) {
        started_ = true;
        Start();
    }
    for (;;) {
        if (progress_ == Progress::Failed) {
            // A failed read leaves nothing half-built in the document.
            document_.clear();
            return true;
        }
        // Insertions are laid out when their edit ends: a slice is cut into short edits, so
        // that the layout's time counts against the deadline too.
        QDeadlineTimer batch = deadline;
        // Each edit ends within kBatch, so its layout runs before the deadline rather than after.
        if (!deadline.isForever()) {
            batch = std::min(deadline, QDeadlineTimer(kBatch, Qt::PreciseTimer));
        }
        // The room is measured once per edit; Insert lowers it by each inserted item's height
        // bound.
        double room = HeightRoom();
        const double roomAtStart = room;
        qsizetype weight = 0;
        bool ended = false;
        bool waiting = false;
        builder_.BeginEdit();
        for (;;) {
            const auto inserted = builder_.Insert(batch, room, weight);
            if (inserted == DocumentBuilder::Inserted::Deadline ||
                inserted == DocumentBuilder::Inserted::EditFull) {
                break;
            }
            // The bound is an upper estimate, so the edit is ended, laid out and measured, and the
            // next round computes the room again.
            if (inserted == DocumentBuilder::Inserted::Height) {
                // Laid out, the edit's height is known exactly; stop only when even a fresh
                // edit has no room for the next item.
                ended = room == roomAtStart;
                if (ended) {
                    error_ = RtfError::TooLong;
                }
                break;
            }
            // Everything parsed is in the document and the closing brace has been read.
            if (inserted == DocumentBuilder::Inserted::All && progress_ == Progress::Done) {
                ended = true;
                break;
            }
            // Reached only with the parse over: All while done was handled above, so a picture is
            // still being decoded, or the read has failed.
            if (progress_ != Progress::Reading) {
                waiting = true;  // for a picture, with everything parsed
                break;
            }
            // Parsing stops with the batch's time or once the edit is full, leaving the rest for
            // the next edit.
            if (batch.hasExpired() ||
                (!batch.isForever() && weight >= DocumentBuilder::kMaxEditWeight)) {
                break;
            }
            // Adds items for the builder; the next Insert sends them to the document.
            ParseChunk();
        }
        builder_.EndEdit();
        // A failure goes back to the loop's top to clear the document; otherwise a new edit starts
        // while the caller's deadline lasts.
        if (progress_ != Progress::Failed && (ended || waiting || deadline.hasExpired())) {
            return ended;
        }
    }
}

// Leading whitespace is allowed; the opening brace itself is left for ParseChunk, which pushes the
// first State.
void RtfReader::Parser::Start() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n')) {
        ++pos_;
    }
    // With only whitespace, the slice is empty and the check fails.
    if (!data_.sliced(pos_).startsWith(QByteArrayView("{\\rtf"))) {
        Fail(RtfError::NotRtf);
    }
}

// Read acts on the failure at its next loop: it clears the document and returns true.
void RtfReader::Parser::Fail(RtfError error) {
    progress_ = Progress::Failed;
    error_ = error;
}

// With no page width set, the height is not limited.
double RtfReader::Parser::HeightRoom() const {
    if (document_.pageSize().width() <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    // What remains before kMaxRtfDocumentHeight, from the layout as of the last ended edit.
    return kMaxRtfDocumentHeight - document_.documentLayout()->documentSize().height();
}

void RtfReader::Parser::ParseChunk() {
    // A chunk also ends after a picture, which may have been decoded meanwhile.
    const qsizetype end = pos_ + kParseChunk;
    // Cleared here, set by CloseGroup when a body picture has been handed over.
    pictureRead_ = false;
    while (!AtEnd() && pos_ < end && !pictureRead_) {
        const char c = data_[pos_++];
        switch (c) {
            case '{':
                // Text before a group boundary keeps the formatting in force before it.
                FlushText();
                // A group deeper than kMaxRtfGroupDepth ends the read as TooDeep.
                if (static_cast<int>(stack_.size()) >= kMaxRtfGroupDepth) {
                    Fail(RtfError::TooDeep);
                    return;
                }
                // The new group starts as a copy of the enclosing one; a \* applies only to its
                // own group's first word, and fallback skipping never crosses a brace.
                stack_.push_back(state_);
                state_.starred = false;
                skip_ = 0;
                break;
            case '}':
                FlushText();
                // The outer group's closing brace: the last paragraph, any open table and the
                // footnotes are handed over, and parsing stops.
                if (stack_.size() == 1) {
                    builder_.Finish(TakeParagraphProps(), state_.chars);
                    progress_ = Progress::Done;
                    return;
                }
                CloseGroup();
                break;
            case '\\':
                ReadControl();
                break;
            // Bare line ends and NUL bytes are not text; only a backslash before a line end ends a
            // paragraph.
            case '\r':
            case '\n':
            case '\0':
                break;
            default:
                TextByte(static_cast<unsigned char>(c), false);
                break;
        }
    }
    // Closing the open groups one by one keeps their effects, such as ending a footnote or
    // finishing a picture.
    if (AtEnd()) {
        // Cut off before its closing braces: the groups still open end here, and the text read
        // so far is shown, as other readers show it.
        FlushText();
        while (stack_.size() > 1) {
            CloseGroup();
        }
        builder_.Finish(TakeParagraphProps(), state_.chars);
        progress_ = Progress::Done;
    } else if (pendingBytes_.size() + pendingText_.size() >= kParseChunk) {
        // A long run is handed over part by part; whole false keeps a double-byte character's
        // first byte in its decoder, ready for the bytes that follow.
        FlushText(false);
    }
}

void RtfReader::Parser::CloseGroup() {
    // The group's State is kept to finish what it opened, after the outer state is restored.
    const State closing = state_;
    state_ = stack_.back();
    stack_.pop_back();
    skip_ = 0;
    // Commits a font entry whose group closed without a ';', such as {\f1 Name}.
    if (closing.dest == Dest::FontTable && (!fontName_.isEmpty() || !fontNameBytes_.isEmpty())) {
        CommitFont();
    }
    // Only leaving the outermost footnote group ends the footnote; its paragraph and character
    // formatting close the footnote's last paragraph.
    if (closing.footnote && !state_.footnote) {
        builder_.EndFootnote(closing.para, closing.chars);
    }
    // A subgroup inside \pict returns to a Picture parent and does not end the picture.
    if (closing.dest == Dest::Picture && state_.dest != Dest::Picture) {
        // Pictures in skipped or other non-body groups are dropped, but picture_ is still reset
        // for the next one.
        if (state_.dest == Dest::Body) {
            FinishPicture(closing.chars);
            pictureRead_ = true;
        }
        picture_ = Picture{};
    }
}

// Called just after a backslash.
void RtfReader::Parser::ReadControl() {
    if (AtEnd()) {
        return;
    }
    if (!IsLetter(Peek())) {
        const char symbol = data_[pos_++];
        // \* and a backslash before a line end change the destination or end a paragraph, so the
        // run in force ends first.
        if (symbol == '*' || symbol == '\r' || symbol == '\n') {
            FlushText();
        }
        ControlSymbol(symbol);  // otherwise an escaped character: more text of the run
        return;
    }
    // A control word can change the formatting, so the run in force goes out first.
    FlushText();
    const qsizetype start = pos_;
    while (!AtEnd() && IsLetter(Peek())) {
        ++pos_;
    }
    // A view into data_, no copy; the name is cut at 33 letters, which no known word matches.
    const std::string_view name(data_.data() + start, static_cast<std::size_t>(std::min<qsizetype>(
                                                          pos_ - start, kMaxWordLength + 1)));
    bool negative = false;
    // A '-' counts only when a digit follows, so in "\b-" the '-' is left to be read as text.
    if (!AtEnd() && Peek() == '-' && pos_ + 1 < data_.size() && data_[pos_ + 1] >= '0' &&
        data_[pos_ + 1] <= '9') {
        negative = true;
        ++pos_;
    }
    bool hasParam = false;
    qint64 value = 0;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
        hasParam = true;
        // Capped at 2^31, so endless digits never overflow.
        value = std::min<qint64>(value * 10 + (Peek() - '0'), qint64{1} << 31);
        ++pos_;
    }
    // One space after a word is its delimiter and is not text.
    if (!AtEnd() && Peek() == ' ') {
        ++pos_;
    }
    // Brings the value into int's range: \li99999999999 becomes 2147483647, and a negative one
    // stops at -2147483648.
    const qint64 limited =
        std::clamp<qint64>(negative ? -value : value, -(qint64{1} << 31), (qint64{1} << 31) - 1);
    ControlWord(name, hasParam, static_cast<int>(limited));
}

bool RtfReader::Parser::ConsumeSkip() {
    if (skip_ > 0) {
        --skip_;
        return true;
    }
    return false;
}

void RtfReader::Parser::ControlWord(std::string_view name, bool hasParam, int param) {
    // Raw bytes are jumped over even while skipping, since reading them as RTF would parse
    // arbitrary data.
    if (name == "bin") {
        // Raw bytes follow; they are never read as text or control words.
        const qsizetype length = std::clamp<qsizetype>(param, 0, data_.size() - pos_);
        if (state_.dest == Dest::Picture) {
            picture_.data.append(data_.sliced(pos_, length));
        }
        pos_ += length;
        return;
    }
    if (ConsumeSkip()) {
        return;
    }
    const auto& words = Words();
    const auto found = words.find(name);
    const auto* destination =
        found == words.end() ? nullptr : std::get_if<DestinationWord>(&found->second);
    // \* before an unknown word, or a known one that is not a destination, drops the whole group;
    // before a known destination, such as \*\shppict, the word is carried out as usual.
    if (state_.starred) {
        state_.starred = false;
        if (!destination) {
            state_.dest = Dest::Skip;
            return;
        }
    }
    // An unknown word without \* is ignored and the group's text is kept.
    if (found == words.end()) {
        return;
    }
    const bool unicodeHalf =
        destination && destination->kind == DestinationKind::UnicodeHalf && state_.unicodePair;
    if (state_.dest == Dest::Skip && !unicodeHalf) {
        return;
    }
    ApplyWord(found->second, Param{hasParam, param});
}

void RtfReader::Parser::ControlSymbol(char symbol) {
    switch (symbol) {
        case '*':
            state_.starred = true;
            return;
        // \'hh gives one byte; with a non-hex digit, or too few bytes left, nothing is emitted and
        // the characters after it are read normally.
        case '\'': {
            int value = -1;
            if (pos_ + 1 < data_.size()) {
                const int high = HexValue(data_[pos_]);
                const int low = HexValue(data_[pos_ + 1]);
                if (high >= 0 && low >= 0) {
                    value = high * 16 + low;
                    pos_ += 2;
                }
            }
            if (value >= 0) {
                TextByte(static_cast<unsigned char>(value), true);
            }
            return;
        }
        // Escaped braces and backslashes are text; TextByte does the fallback skipping for them.
        case '\\':
        case '{':
        case '}':
            TextByte(static_cast<unsigned char>(symbol), true);
            return;
        default:
            break;
    }
    // The remaining symbols emit characters, so they count as fallback characters and are dropped
    // in skipped groups.
    if (ConsumeSkip() || state_.dest == Dest::Skip) {
        return;
    }
    switch (symbol) {
        case '~':
            EmitChar(0x00A0);
            break;
        case '-':
            EmitChar(0x00AD);
            break;
        case '_':
            EmitChar(0x2011);
            break;
        case '\r':
        case '\n':
            // A backslash before a line end acts like \par.
            ApplyParagraphWord({ParagraphKind::Par}, {});
            break;
        default:
            break;
    }
}

void RtfReader::Parser::TextByte(unsigned char byte, bool escaped) {
    if (ConsumeSkip()) {
        return;
    }
    switch (state_.dest) {
        case Dest::Body:
        case Dest::FieldInstruction: {
            // Field instructions are decoded like body text, so an instruction in a symbol font
            // comes out as its glyphs' characters.
            const Font* font = CurrentFont();
            // Symbol fonts map each byte on its own, so none of the code page gathering applies.
            if (font && font->kind != FontKind::Text) {
                EmitChar(SymbolChar(font->kind, byte));
                break;
            }
            // Bytes are gathered and decoded together, so that a character of a double-byte
            // code page, written as two escapes or an escape and a plain byte, stays whole.
            const int codePage = font && font->codePage != 0 ? font->codePage : codePage_;
            // Bytes of another code page are decoded before this one is gathered, so pendingBytes_
            // always holds a single code page.
            if (!pendingBytes_.isEmpty() && codePage != pendingCodePage_) {
                DecodeBytes();
            }
            pendingCodePage_ = codePage;
            pendingBytes_ += static_cast<char>(byte);
            break;
        }
        case Dest::FontTable:
            // An unescaped ';' ends the entry; an escaped one is part of the name.
            if (byte == ';' && !escaped) {
                CommitFont();
            } else if (fontNameBytes_.size() + fontName_.size() < kMaxFontName) {
                fontNameBytes_ += static_cast<char>(byte);
            }
            break;
        // Only the ';' counts here; the colour's components come from \red, \green and \blue.
        case Dest::ColourTable:
            if (byte == ';') {
                CommitColour();
            }
            break;
        case Dest::Picture:
            // Escaped bytes and non-hex characters, such as spaces, are not picture data.
            if (!escaped) {
                const int nibble = HexValue(static_cast<char>(byte));
                if (nibble < 0) {
                    break;
                }
                if (picture_.pendingNibble < 0) {
                    picture_.pendingNibble = nibble;
                } else if (!picture_.kindSet || picture_.kind != kOtherPicture) {
                    picture_.data.append(static_cast<char>(picture_.pendingNibble * 16 + nibble));
                    picture_.pendingNibble = -1;
                } else {
                    picture_.pendingNibble = -1;
                }
            }
            break;
        case Dest::Skip:
            break;
    }
}

// `whole`: the bytes end with a whole character; otherwise the decoder keeps a character's
// first byte at their end for the bytes that follow.
QString RtfReader::Parser::Decode(const QByteArray& bytes, int codePage, bool whole) {
    // Pure ASCII becomes text directly; while a character is split, the decoder must see the bytes
    // to finish it.
    if (!midSequence_ && AllAscii(bytes)) {
        return QString::fromLatin1(bytes);
    }
    auto found = decoders_.find(codePage);
    if (found == decoders_.end()) {
        const char* name = CodePageName(codePage);
        // An unknown page falls back to the default page's decoder, and a decoder the toolkit
        // cannot make falls back to Latin-1.
        QStringDecoder decoder(name ? name : "windows-1252");
        if (!decoder.isValid()) {
            decoder = QStringDecoder(QStringConverter::Latin1);
        }
        found = decoders_.emplace(codePage, std::move(decoder)).first;
    }
    QString text = found->second.decode(bytes);
    // Records whether the next bytes may finish a character this decoder holds.
    midSequence_ = !whole;
    if (whole) {
        // After whole text, the state is cleared so a stray first byte cannot join unrelated later
        // bytes.
        found->second.resetState();
    }
    return text;
}

void RtfReader::Parser::DecodeBytes(bool whole) {
    if (pendingBytes_.isEmpty()) {
        return;
    }
    // Decodes in the code page the bytes were gathered in, which may differ from the current
    // font's.
    const QString text = Decode(pendingBytes_, pendingCodePage_, whole);
    pendingBytes_.clear();
    EmitText(text);
}

// A font's name is in the font's own character set.
void RtfReader::Parser::DecodeFontName() {
    if (fontNameBytes_.isEmpty()) {
        return;
    }
    // The font's \cpg, else its \fcharset's page, else the document's.
    const int codePage = fontCodePage_ != 0 ? fontCodePage_ : CharsetCodePage(fontCharset_);
    fontName_ += Decode(fontNameBytes_, codePage != 0 ? codePage : codePage_, true);
    fontNameBytes_.clear();
}

void RtfReader::Parser::EmitText(QStringView text) {
    // Bytes gathered earlier come out first, keeping the text in order.
    DecodeBytes();
    switch (state_.dest) {
        case Dest::Body:
            pendingText_ += text;
            break;
        case Dest::FieldInstruction:
            // Instruction text with no field index is dropped.
            if (state_.field >= 0) {
                QString& instruction = fields_[static_cast<std::size_t>(state_.field)].instruction;
                if (instruction.size() < kMaxFieldInstruction) {
                    instruction += text;
                }
            }
            break;
        case Dest::FontTable:
            // Name bytes read before this text are decoded first, so the name keeps its order.
            DecodeFontName();
            if (fontName_.size() < kMaxFontName) {
                fontName_ += text;
            }
            break;
        // Text in the colour table, a picture or a skipped group is dropped.
        default:
            break;
    }
}

// Text is handed over in runs: before anything that can change the formatting or end a
// paragraph (a group boundary or a control word), the text gathered so far goes out; so does a
// long run's text at the end of each chunk parsed, with the run's bytes decoded as far as they
// go (`whole` false).
void RtfReader::Parser::FlushText(bool whole) {
    DecodeBytes(whole);
    if (!pendingText_.isEmpty()) {
        // The run takes state_'s formatting at the moment of flushing, which is why every
        // formatting change flushes first.
        builder_.AddText(pendingText_, state_.chars, state_.para);
        pendingText_.clear();
    }
}

void RtfReader::Parser::EmitChar(char32_t code) {
    // fromUcs4 gives a surrogate pair for characters above U+FFFF.
    const QString text = QString::fromUcs4(&code, 1);
    EmitText(text);
}

const Font* RtfReader::Parser::CurrentFont() const {
    // A font of -1 means the default font; an index missing from the table gives nullptr, and the
    // text is then read in the document's code page.
    const auto found =
        tables_.fonts.constFind(state_.chars.font < 0 ? tables_.defaultFont : state_.chars.font);
    return found == tables_.fonts.constEnd() ? nullptr : &*found;
}

// The symbol font whose glyph a private-use character U+F020-U+F0FF stands for: the font chosen
// by \f, else the one chosen by \af (word processors write list bullets so, "\af3 \u61623").
// Such a character shows as a box in any other font.
std::optional<FontKind> RtfReader::Parser::PrivateUseFontKind() const {
    for (const int index :
         {state_.chars.font < 0 ? tables_.defaultFont : state_.chars.font, state_.associatedFont}) {
        const auto found = tables_.fonts.constFind(index);
        if (found != tables_.fonts.constEnd() && found->kind != FontKind::Text) {
            return found->kind;
        }
    }
    return std::nullopt;
}

void RtfReader::Parser::CommitFont() {
    // Name bytes still pending are decoded first, in the font's own code page.
    DecodeFontName();
    const QString name = fontName_.trimmed();
    const int codePage = fontCodePage_ != 0 ? fontCodePage_ : CharsetCodePage(fontCharset_);
    // A later entry with the same index replaces the earlier one; fontIndex_ is not reset, so an
    // entry with no \f reuses the last index.
    tables_.fonts.insert(fontIndex_, Font{name, FontKindOf(name, fontCharset_), codePage});
    fontName_.clear();
    fontCharset_ = 0;
    fontCodePage_ = 0;
}

// Each ';' adds one entry: "{\colortbl;\red255\green0\blue0;}" gives an automatic colour at 0 and
// red at 1, so \cf1 is red.
void RtfReader::Parser::CommitColour() {
    if (colourSet_) {
        tables_.colours.emplace_back(QColor(red_, green_, blue_));
    } else {
        tables_.colours.emplace_back(std::nullopt);
    }
    // The next entry starts at black with no component given.
    red_ = green_ = blue_ = 0;
    colourSet_ = false;
}

int RtfReader::Parser::LinkOf(int field) {
    // Text outside any field has no link.
    if (field < 0) {
        return -1;
    }
    Field& f = fields_[static_cast<std::size_t>(field)];
    // The instruction is complete by the time \fldrslt asks, so it is parsed once; each hyperlink
    // field adds one entry to tables_.links.
    if (f.link == -2) {
        const QString target = HyperlinkTarget(f.instruction);
        if (target.isEmpty()) {
            f.link = -1;
        } else {
            f.link = static_cast<int>(tables_.links.size());
            tables_.links.push_back(target);
        }
    }
    return f.link;
}

ParaProps RtfReader::Parser::TakeParagraphProps() {
    // A page break from \page goes onto exactly one paragraph, the one this call ends.
    ParaProps para = state_.para;
    if (pageBreakPending_) {
        para.pageBreakBefore = true;
        pageBreakPending_ = false;
    }
    return para;
}

void RtfReader::Parser::FinishPicture(const CharProps& chars) {
    // Only PNG and JPEG with data go on; \pict groups with other formats yield nothing.
    if (picture_.kind == kOtherPicture || picture_.data.isEmpty()) {
        return;
    }
    const char* format = picture_.kind == kPng ? "png" : "jpeg";
    QBuffer buffer(&picture_.data);
    buffer.open(QIODevice::ReadOnly);
    // Reads only the header, to check the size before any pixels are decoded.
    const QSize size = QImageReader(&buffer, format).size();
    if (!size.isValid()) {
        return;
    }
    const qint64 pixels = qint64{size.width()} * size.height();
    // A picture over the one-picture limit, or one that would pass the document's total, is
    // dropped without affecting the text.
    if (pixels <= 0 || pixels > kMaxImagePixels ||
        imagePixels_ + pixels > kMaxDocumentImagePixels) {
        return;
    }
    imagePixels_ += pixels;
    // \picscalex and \picscaley are percentages, clamped to 1–1000.
    const double scaleX = std::clamp(picture_.scaleX, 1, 1000) / 100.0;
    const double scaleY = std::clamp(picture_.scaleY, 1, 1000) / 100.0;
    // A goal in twips becomes pixels at 15 twips a pixel: \picwgoal1500 with \picscalex50 gives
    // 100 × 0.5 = 50 pixels wide.
    double width = picture_.widthGoal > 0 ? picture_.widthGoal / 15.0 : size.width();
    double height = picture_.heightGoal > 0 ? picture_.heightGoal / 15.0 : size.height();
    width = std::clamp(width * scaleX, 1.0, kMaxImageSide);
    height = std::clamp(height * scaleY, 1.0, kMaxImageSide);
    // The picture's own formatting comes from its closing group, and the paragraph formatting from
    // the group it sits in.
    builder_.AddImage(DecodeImage(std::move(picture_.data), format, pixels), QSizeF(width, height),
                      chars, state_.para);
}

void RtfReader::Parser::ApplyWord(const Word& word, Param param) {
    // Each family of word goes to its own Apply function; only the destination family takes no
    // parameter.
    std::visit(Overloaded{
                   [&](DestinationWord w) { ApplyDestinationWord(w); },
                   [&](DocumentWord w) { ApplyDocumentWord(w, param); },
                   [&](FormatWord w) { ApplyFormatWord(w, param); },
                   [&](CharacterWord w) { ApplyCharacterWord(w, param); },
                   [&](ParagraphWord w) { ApplyParagraphWord(w, param); },
                   [&](TableWord w) { ApplyTableWord(w, param); },
                   [&](PictureWord w) { ApplyPictureWord(w, param); },
               },
               word);
}

void RtfReader::Parser::ApplyDestinationWord(DestinationWord word) {
    // Taken before the switch, since several cases change state_.dest.
    const bool body = state_.dest == Dest::Body;
    switch (word.kind) {
        case DestinationKind::Skip:
            state_.dest = Dest::Skip;
            break;
        case DestinationKind::FontTable:
            state_.dest = Dest::FontTable;
            // Bytes of a font name read before the table are not cleared here.
            fontName_.clear();
            break;
        case DestinationKind::ColourTable:
            state_.dest = Dest::ColourTable;
            // A second colour table replaces the first instead of adding to it.
            tables_.colours.clear();
            break;
        case DestinationKind::Field:
            state_.field = static_cast<int>(fields_.size());
            fields_.emplace_back();
            break;
        case DestinationKind::FieldInstruction:
            // An instruction outside a field has nowhere to go and is skipped.
            state_.dest = state_.field >= 0 ? Dest::FieldInstruction : Dest::Skip;
            break;
        case DestinationKind::FieldResult:
            // The result is shown as body text and, for a hyperlink, carries the link in its
            // character formatting for the rest of its group.
            state_.dest = Dest::Body;
            if (const int link = LinkOf(state_.field); link >= 0) {
                state_.chars.link = link;
            }
            break;
        case DestinationKind::Picture:
            state_.dest = Dest::Picture;
            picture_ = Picture{};
            break;
        case DestinationKind::Footnote:
            // A footnote opens only in body text, and one inside another adds nothing; the flag is
            // group-scoped, so CloseGroup sees where it ends.
            if (body && !state_.footnote) {
                builder_.BeginFootnote();
                state_.footnote = true;
            } else if (!body) {
                state_.dest = Dest::Skip;
            }
            break;
        case DestinationKind::UnicodePair:
            state_.unicodePair = true;
            state_.pairDest = state_.dest;
            state_.dest = Dest::Skip;
            break;
        case DestinationKind::UnicodeHalf:
            if (state_.unicodePair) {
                state_.dest = state_.pairDest;
                state_.unicodePair = false;
            }
            break;
        case DestinationKind::Container:
            break;
    }
}

// Header words act wherever they appear; font words act only inside the font table.
void RtfReader::Parser::ApplyDocumentWord(DocumentWord word, Param param) {
    const bool fontTable = state_.dest == Dest::FontTable;
    switch (word.kind) {
        case DocumentKind::DefaultFont:
            // Font -1 in CharProps resolves to this index in CurrentFont and PrivateUseFontKind.
            tables_.defaultFont = param.value;
            break;
        case DocumentKind::FontCharset:
            if (fontTable) {
                fontCharset_ = param.value;
            }
            break;
        case DocumentKind::FontCodePage:
            if (fontTable && CodePageName(param.value)) {
                fontCodePage_ = param.value;
            }
            break;
        case DocumentKind::DocumentCodePage:
            if (CodePageName(param.value)) {
                codePage_ = param.value;
            }
            break;
        case DocumentKind::CharacterSet:
            // arg holds the code page from the word's row, for example 850 for \pca.
            codePage_ = word.arg;
            break;
        case DocumentKind::Red:
            // Components are clamped to 0–255, so \red300 gives 255.
            red_ = std::clamp(param.value, 0, 255);
            colourSet_ = true;
            break;
        case DocumentKind::Green:
            green_ = std::clamp(param.value, 0, 255);
            colourSet_ = true;
            break;
        case DocumentKind::Blue:
            blue_ = std::clamp(param.value, 0, 255);
            colourSet_ = true;
            break;
    }
}

void RtfReader::Parser::ApplyFormatWord(FormatWord word, Param param) {
    // Changes go to the group's State, so they end with the group.
    CharProps& chars = state_.chars;
    switch (word.kind) {
        case FormatKind::Bold:
            chars.bold = param.On();
            break;
        case FormatKind::Italic:
            chars.italic = param.On();
            break;
        case FormatKind::Underline:
            chars.underline = param.On();
            break;
        case FormatKind::UnderlineNone:
            chars.underline = false;
            break;
        case FormatKind::Strike:
            chars.strike = param.On();
            break;
        case FormatKind::Hidden:
            chars.hidden = param.On();
            break;
        case FormatKind::Caps:
            chars.caps =
                param.On() ? static_cast<CharProps::Caps>(word.arg) : CharProps::Caps::None;
            break;
        case FormatKind::FontSize:
            // \fs with no value or a value of 0 or less falls back to 24 half-points, that is 12
            // points.
            chars.halfPoints = param.given && param.value > 0 ? param.value : 24;
            break;
        case FormatKind::Font:
            // In the font table \f starts an entry rather than choosing a font.
            if (state_.dest == Dest::FontTable) {
                StartFont(param.value);
            } else {
                chars.font = param.value;
            }
            break;
        case FormatKind::AssociatedFont:
            if (state_.dest != Dest::FontTable) {
                state_.associatedFont = param.value;
            }
            break;
        case FormatKind::Foreground:
            chars.foreground = param.value;
            break;
        case FormatKind::Background:
            chars.background = param.value;
            break;
        case FormatKind::Script:
            chars.script = static_cast<CharProps::Script>(word.arg);
            break;
        case FormatKind::RaiseBy:
            chars.script = param.given && param.value == 0
                               ? CharProps::Script::Normal
                               : static_cast<CharProps::Script>(word.arg);
            break;
        case FormatKind::Plain: {
            // \plain resets every character property except the link, so text after it inside a
            // hyperlink's result stays a link; \af is reset too.
            const int link = chars.link;
            chars = CharProps{};
            chars.link = link;
            state_.associatedFont = -1;
            break;
        }
    }
}

// \f in the font table: the font being read is complete, and the next one starts.
void RtfReader::Parser::StartFont(int index) {
    // A name of only blanks, with no bytes waiting, is not committed.
    if (!fontName_.trimmed().isEmpty() || !fontNameBytes_.isEmpty()) {
        CommitFont();
    }
    fontIndex_ = index;
    fontCharset_ = 0;
    fontCodePage_ = 0;
}

void RtfReader::Parser::ApplyCharacterWord(CharacterWord word, Param param) {
    switch (word.kind) {
        case CharacterKind::Char:
            EmitChar(static_cast<char32_t>(word.arg));
            break;
        case CharacterKind::Unicode:
            EmitUnicode(param.value);
            skip_ = state_.unicodeSkip;
            break;
        case CharacterKind::UnicodeSkip:
            state_.unicodeSkip = std::clamp(param.value, 0, 1 << 20);
            break;
        case CharacterKind::FootnoteMark:
            // In the body a mark gets the next number; inside a footnote it repeats the number, so
            // the footnote's mark matches the body's.
            if (!state_.footnote) {
                ++footnoteNumber_;
            }
            // A mark in a footnote before any in the body still shows 1.
            EmitText(QString::number(std::max(footnoteNumber_, 1)));
            break;
    }
}

// \u's value is a signed 16-bit number; a symbol font's private-use code point stands for the
// font's glyph.
void RtfReader::Parser::EmitUnicode(int param) {
    const int code = param < 0 ? param + 65536 : param;
    if (code < 0 || code > 0x10FFFF) {
        return;
    }
    // Only the U+F020–U+F0FF range is mapped, and only when a symbol font is in force; elsewhere
    // the private-use character passes through.
    const auto symbolFont = code >= 0xF020 && code <= 0xF0FF ? PrivateUseFontKind() : std::nullopt;
    if (symbolFont) {
        EmitChar(SymbolChar(*symbolFont, static_cast<unsigned>(code - 0xF000)));
    } else if (code <= 0xFFFF) {
        const QChar c(static_cast<char16_t>(code));
        EmitText(QStringView(&c, 1));
    } else {
        EmitChar(static_cast<char32_t>(code));
    }
}

void RtfReader::Parser::ApplyParagraphWord(ParagraphWord word, Param param) {
    // The group's paragraph properties; the builder receives them at each run and at each
    // paragraph end.
    ParaProps& para = state_.para;
    const bool body = state_.dest == Dest::Body;
    switch (word.kind) {
        case ParagraphKind::Pard:
            para = ParaProps{};
            break;
        case ParagraphKind::Align:
            para.align = static_cast<ParaProps::Align>(word.arg);
            break;
        case ParagraphKind::LeftIndent:
            para.leftIndent = Length(param.value);
            break;
        case ParagraphKind::RightIndent:
            para.rightIndent = Length(param.value);
            break;
        case ParagraphKind::FirstIndent:
            para.firstIndent = Length(param.value);
            break;
        case ParagraphKind::SpaceBefore:
            para.spaceBefore = Length(param.value);
            break;
        case ParagraphKind::SpaceAfter:
            para.spaceAfter = Length(param.value);
            break;
        case ParagraphKind::TabStop:
            // Only the first 32 tab stops of a paragraph are kept; more are dropped.
            if (para.tabCount < kMaxTabStops) {
                para.tabs[static_cast<std::size_t>(para.tabCount++)] = Length(param.value);
            }
            break;
        case ParagraphKind::OutlineLevel:
            para.outlineLevel = param.value;
            break;
        case ParagraphKind::PageBreakBefore:
            para.pageBreakBefore = param.On();
            break;
        case ParagraphKind::Par:
            if (body) {
                builder_.EndParagraph(TakeParagraphProps(), state_.chars);
            }
            break;
        case ParagraphKind::Page:
        case ParagraphKind::Section:
            if (body) {
                // \page or \sect after \par does not make an empty paragraph.
                if (builder_.HasPendingText()) {
                    builder_.EndParagraph(TakeParagraphProps(), state_.chars);
                }
                // \sect alone ends a paragraph without a page break.
                pageBreakPending_ = pageBreakPending_ || word.kind == ParagraphKind::Page;
            }
            break;
    }
}

void RtfReader::Parser::ApplyTableWord(TableWord word, Param param) {
    const bool body = state_.dest == Dest::Body;
    switch (word.kind) {
        case TableKind::InTable:
            // Marks the group's paragraphs as table content until \pard or \itap0 clears it.
            state_.para.inTable = true;
            break;
        case TableKind::TableLevel:
            state_.para.inTable = param.value > 0;
            break;
        case TableKind::Cell:
            if (body) {
                builder_.EndCell(TakeParagraphProps(), state_.chars);
            }
            break;
        case TableKind::NestedCell:
            if (body) {
                // A nested cell's text becomes an ordinary paragraph kept inside the enclosing
                // table's cell.
                ParaProps inCell = TakeParagraphProps();
                inCell.inTable = true;
                builder_.EndParagraph(inCell, state_.chars);
            }
            break;
        case TableKind::Row:
            if (body) {
                // The row gets the edges of the last \trowd's \cellx words, which may be empty.
                builder_.EndRow(cellEdges_);
            }
            break;
        case TableKind::RowDefaults:
            cellEdges_.clear();
            break;
        case TableKind::CellEdge:
            if (static_cast<int>(cellEdges_.size()) < kMaxCellEdges) {
                cellEdges_.push_back(Length(param.value));
            }
            break;
    }
}

// Only the format word needs a picture destination; size and scale words apply to picture_
// wherever they appear.
void RtfReader::Parser::ApplyPictureWord(PictureWord word, Param param) {
    switch (word.kind) {
        case PictureKind::Format:
            if (state_.dest == Dest::Picture) {
                picture_.kind = word.arg;
                picture_.kindSet = true;
            }
            break;
        case PictureKind::WidthGoal:
            picture_.widthGoal = Length(param.value);
            break;
        case PictureKind::HeightGoal:
            picture_.heightGoal = Length(param.value);
            break;
        case PictureKind::ScaleX:
            // Stored raw here, then clamped to 1–1000 in FinishPicture.
            picture_.scaleX = param.value;
            break;
        case PictureKind::ScaleY:
            picture_.scaleY = param.value;
            break;
    }
}

RtfReader::RtfReader(QByteArrayView data, QTextDocument& document) {
    // Undo is off so the many insertions keep no undo history; ReadRtf restores the caller's
    // setting afterwards.
    document.clear();
    document.setUndoRedoEnabled(false);
    // The parser reads data through a non-owning view, so the bytes must outlive the reader;
    // RtfLoader keeps its own copy in data_.
    parser_ = std::make_unique<Parser>(data, document);
}

RtfReader::~RtfReader() = default;

bool RtfReader::Read(QDeadlineTimer deadline) {
    return parser_->Read(deadline);
}

RtfError RtfReader::Error() const {
    return parser_->Error();
}

RtfError ReadRtf(QByteArrayView data, QTextDocument& document) {
    // The caller's undo setting, put back once the reader is gone.
    const bool undo = document.isUndoRedoEnabled();
    RtfError error;
    {
        RtfReader reader(data, document);
        // With an infinite deadline, Read waits for pictures and does not cut edits short, so the
        // loop ends on the first call that finishes or fails.
        while (!reader.Read(QDeadlineTimer(QDeadlineTimer::Forever))) {
        }
        error = reader.Error();
    }
    document.setUndoRedoEnabled(undo);
    return error;
}

RtfLoader::RtfLoader(QByteArray data, QTextDocument& document, std::function<void(RtfError)> done,
                     std::chrono::milliseconds timeLimit)
    : data_(std::move(data)),
      reader_(data_, document),
      done_(std::move(done)),
      timeLimit_(timeLimit),
      budget_(kLeastBudget) {
    // Measures the whole load against timeLimit_.
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { Slice(); });
    // A zero interval runs a slice at each turn of the event loop, so reading shares the thread
    // with other events.
    timer_.start(0);
}

RtfLoader::~RtfLoader() = default;

void RtfLoader::Slice() {
    using std::chrono::microseconds;
    QElapsedTimer slice;
    slice.start();
    // Reading gets budget_ for parsing and inserting; the edit's layout follows within the same
    // call.
    bool ended = reader_.Read(QDeadlineTimer(budget_, Qt::PreciseTimer));
    // The reader's deadline covers parsing and inserting; the slice's layout comes after it and
    // costs a share that depends on the document. Aim the next slice so that the whole takes
    // about kSlice, growing slowly from a small first slice.
    const microseconds took(std::max<qint64>(slice.nsecsElapsed() / 1000, 1));
    // Scales the budget by how far the slice missed kSlice: with a 2 ms budget and an 8 ms slice,
    // aimed is a quarter of kSlice.
    const microseconds aimed(budget_.count() * microseconds(kSlice).count() / took.count());
    // Growth is capped at 1.5 times a slice, so a budget of 2 ms grows to at most 3 ms, and the
    // result always stays between kLeastBudget and kSlice.
    budget_ = std::clamp(std::min(aimed, budget_ * 3 / 2), kLeastBudget, microseconds(kSlice));
    RtfError error = reader_.Error();
    // A load still running after timeLimit_ ends with TooSlow, keeping what has been inserted so
    // far.
    if (!ended && clock_.elapsed() > timeLimit_.count()) {
        ended = true;
        error = RtfError::TooSlow;
    }
    if (!ended) {
        return;
    }
    // Stopped first, so no further slice runs after done.
    timer_.stop();
    // The callback is moved out first, since it may destroy this loader and, with it, done_.
    const auto done = std::move(done_);
    done(error);  // may destroy this loader
}

}  // namespace quorvane::richtext
