#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <array>
#include <deque>
#include <future>
#include <optional>
#include <span>
#include <variant>
#include <vector>

class QTextDocument;

namespace quorvane::richtext {

// Character properties of the RTF group in force; colours and fonts are table indices.
struct CharProps {
    enum class Script : unsigned char { Normal, Super, Sub };
    enum class Caps : unsigned char { None, All, Small };
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    Script script = Script::Normal;
    Caps caps = Caps::None;
    int font = -1;  // -1: the document's default font
    int halfPoints = 24;
    int foreground = 0;  // 0: automatic
    int background = 0;  // 0: none
    int link = -1;       // index into Tables::links while inside a hyperlink field's result

    bool operator==(const CharProps&) const = default;
};

inline constexpr int kMaxTabStops = 32;

// Paragraph properties; lengths in twips.
struct ParaProps {
    enum class Align : unsigned char { Left, Centre, Right, Justify };
    Align align = Align::Left;
    bool inTable = false;
    bool pageBreakBefore = false;
    int outlineLevel = -1;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int tabCount = 0;
    std::array<int, kMaxTabStops> tabs{};

    bool operator==(const ParaProps&) const = default;
};

// How a font's bytes become characters.
enum class FontKind : unsigned char {
    Text,         // bytes in a code page
    Symbol,       // the Symbol font: bytes are its glyph numbers
    Wingdings,    // the Wingdings font: bytes are its glyph numbers
    OtherSymbol,  // another symbol font, whose glyphs have no known characters
};

struct Font {
    QString name;
    FontKind kind = FontKind::Text;
    int codePage = 0;  // 0: the document's code page
};

// The document's tables, filled while its header is read.
struct Tables {
    QHash<int, Font> fonts;
    int defaultFont = 0;
    std::vector<std::optional<QColor>> colours;  // nullopt: the automatic colour
    std::vector<QString> links;
};

// A picture's pixels, decoded now or still being decoded on another thread.
using PendingImage = std::shared_future<QImage>;

// Turns the paragraphs, cells and rows that the parser reports into a QTextDocument, in two
// halves: the parser's reports become items (a block of text or a table), which are inserted
// later, in order, as many at a time as the caller allows.
//
// Every item costs a bounded time to insert and to lay out. Its weight counts its characters,
// kRunWeight for each formatted run and picture, and kRunWeight for each table cell. A paragraph
// heavier than kMaxBlockWeight becomes several blocks that follow on without space between
// them (broken after a blank where one is near), each made as soon as its text has arrived, in
// the paragraph properties in force then; a table becomes tables of at most kMaxTableRows rows
// and kMaxTableWeight each. A row heavier than that, and every row after the first kMaxTables
// tables or kMaxRowsInTables rows in tables (a table row takes ten times as long to lay out as a
// paragraph), becomes plain paragraphs, one per cell paragraph, so no text is lost.
// Footnotes are kept aside and follow the body.
class DocumentBuilder {
public:
    static constexpr qsizetype kRunWeight = 16;
    static constexpr qsizetype kMaxBlockWeight = 4096;
    static constexpr qsizetype kMaxTableWeight = 8192;
    static constexpr int kMaxTableRows = 64;
    static constexpr qsizetype kRowWeight = 64;  // a table row's own, beyond its cells'
    // The weight inserted in one edit, laid out at once when the edit ends.
    static constexpr qsizetype kMaxEditWeight = 16384;
    static constexpr int kMaxTables = 200;
    static constexpr int kMaxRowsInTables = 2048;

    DocumentBuilder(QTextDocument& document, const Tables& tables);
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    // `para`: the properties of the paragraph the text belongs to, as far as they are known.
    void AddText(QStringView text, const CharProps& props, const ParaProps& para);
    void AddImage(PendingImage image, QSizeF displaySize, const CharProps& props,
                  const ParaProps& para);
    void EndParagraph(const ParaProps& para, const CharProps& props);
    void EndCell(const ParaProps& para, const CharProps& props);
    // `cellEdges`: the right edges of the row's cells in twips, as the row defined them.
    void EndRow(std::span<const int> cellEdges);
    // Text between these goes to the footnotes; the paragraph around the footnote's mark goes
    // on afterwards.
    void BeginFootnote();
    void EndFootnote(const ParaProps& para, const CharProps& props);
    // The document's end: the last paragraph (if it has content), any open table, and the
    // footnotes.
    void Finish(const ParaProps& para, const CharProps& props);
    // Whether the paragraph being built has any content yet.
    bool HasPendingText() const { return !runs_.empty() || pieces_ > 0; }

    enum class Inserted {
        All,          // every item built so far is in the document
        Deadline,     // `deadline` passed
        EditFull,     // the edit holds kMaxEditWeight; it should end, to be laid out
        Height,       // the next item might need more height than `heightRoom` has left
        WaitingImage  // the next item's picture is still being decoded
    };
    // Inserts the items built so far into the document, in order, until one of the reasons
    // above stops it. `heightRoom`: how many pixels of height the inserted items may still take,
    // judged from an upper bound of each item's height; reduced by what this call inserts.
    // `editWeight`: the weight inserted since the edit began; increased likewise. With an
    // infinite deadline, pictures are waited for and edits are not cut short.
    Inserted Insert(QDeadlineTimer deadline, double& heightRoom, qsizetype& editWeight);
    // Insertions between these are one edit: the document is laid out again once, at the end.
    void BeginEdit() { cursor_.beginEditBlock(); }
    void EndEdit() { cursor_.endEditBlock(); }

private:
    struct Run {
        QString text;
        QTextCharFormat format;
        std::optional<PendingImage> image;
    };
    struct Paragraph {
        QTextBlockFormat block;
        QTextCharFormat blockChars;
        std::vector<Run> runs;
    };
    struct Row {
        std::vector<std::vector<Paragraph>> cells;
        std::vector<int> edges;
        qsizetype weight = 0;
    };
    struct Table {
        std::vector<Row> rows;
    };
    struct Item {
        std::variant<Paragraph, Table> content;
        double heightBound = 0;  // pixels the item can take at most once laid out
        qsizetype weight = 0;
    };

    QTextCharFormat CharFormat(const CharProps& props);
    QTextBlockFormat BlockFormat(const ParaProps& para);
    QTextCharFormat MakeCharFormat(const CharProps& props) const;
    static QTextBlockFormat MakeBlockFormat(const ParaProps& para);
    Paragraph TakeParagraph(const ParaProps& para, const CharProps& props);
    void CutPieces(const ParaProps& para, const CharProps& props);
    void Route(Paragraph paragraph, const ParaProps& para);
    void Queue(Paragraph paragraph);
    void QueueRowsAsParagraphs(std::vector<Row>& rows);
    void QueueTable();
    void CloseRow();
    void FlushTable();
    double LineHeightBound(const QTextCharFormat& format) const;
    double HeightBound(const Paragraph& paragraph) const;
    double HeightBound(const Table& table) const;
    static qsizetype Weight(const Paragraph& paragraph);
    static bool ImagesReady(const Item& item);
    void InsertItem(Item& item);
    void InsertTable(Table& table);
    void InsertParagraph(QTextCursor& cursor, Paragraph& paragraph, bool reuseBlock);

    QTextDocument& document_;
    const Tables& tables_;
    double pixelsPerPoint_;
    // The formats made last: consecutive runs and paragraphs mostly share them.
    std::optional<std::pair<CharProps, QTextCharFormat>> lastCharFormat_;
    std::optional<std::pair<ParaProps, QTextBlockFormat>> lastBlockFormat_;
    // Building.
    std::vector<Run> runs_;
    qsizetype runsWeight_ = 0;
    int pieces_ = 0;  // blocks of the paragraph being built that have been made already
    CharProps lastProps_;
    std::vector<Paragraph> cell_;
    Row row_;
    std::vector<Row> table_;  // rows of equal cell count not yet queued
    qsizetype tableWeight_ = 0;
    int tableCount_ = 0;
    int rowsInTables_ = 0;
    std::vector<Paragraph> footnotes_;
    struct Suspended {
        std::vector<Run> runs;
        qsizetype runsWeight;
        int pieces;
        CharProps lastProps;
    };
    std::optional<Suspended> body_;  // the body's paragraph while a footnote is being read
    std::deque<Item> items_;
    // Inserting.
    QTextCursor cursor_;
    bool bodyBlockEmpty_ = true;  // the body's last block is empty and can take the next paragraph
    int imageCount_ = 0;
};

}  // namespace quorvane::richtext
