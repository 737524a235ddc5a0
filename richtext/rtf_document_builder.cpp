/*
 * Turns what the RTF reading code reports into a QTextDocument, in two stages. AddText, AddImage
 * and the End calls collect runs of equal character properties into paragraphs. Paragraphs heavier
 * than kMaxBlockWeight are cut into pieces, table paragraphs are grouped into cells, rows and
 * tables, and footnote text is set aside until Finish. Each finished paragraph or table is queued
 * with an upper bound on its height and a weight. Insert then moves queued items into the document
 * in order, stopping for undecoded images, used-up height room, a deadline or a full edit budget,
 * so the caller can resume it later.
 */
#include "richtext/rtf_document_builder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace quorvane::richtext {

namespace {

constexpr double kTwipsPerPixel = 15.0;
// RTF sizes come in half-points; MakeCharFormat clamps them to 2 to 3276, which is 1 to 1638
// points.
constexpr int kMaxHalfPoints = 3276;  // 1638 points, the largest size writers offer
const QColor kLinkColour{0, 0, 255};
// A line is at most this many times its font's size high: ascent, descent, leading, fallback
// fonts for other scripts and raised or lowered text all fit within it.
constexpr double kLineHeightPerSize = 2.5;
// What a table adds to each row (cell padding and borders) and to the whole, in pixels.
constexpr double kTableRowExtra = 2 * 3 + 2;
constexpr double kTableExtra = 4;

// Twips to pixels as a fraction, with no rounding: 720 twips give 48 px.
double Pixels(int twips) {
    return twips / kTwipsPerPixel;
}

// Characters that would break the document's structure become line breaks or are dropped.
QString Clean(QStringView text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A newline would start a new block in the document, so newlines and paragraph separators
        // become U+2028 line separators within the paragraph. Control characters other than tab
        // are dropped, as are U+FDD0, U+FDD1 (the document's frame markers) and U+FFFC (the
        // character images stand on).
        if (u == u'\n' || u == u'\r' || u == 0x2029) {
            clean += QChar(QChar::LineSeparator);
        } else if ((u < 0x20 && u != u'\t') || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC) {
            continue;
        } else {
            clean += c;
        }
    }
    return clean;
}

double PixelsPerPoint() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Logical DPI below 96 is raised to 96, and 96 is used when there is no screen. Example: 96
    // dpi gives 1.333 px per point, 144 dpi gives 2.
    return (screen ? std::max(screen->logicalDotsPerInchY(), 96.0) : 96.0) / 72.0;
}

}  // namespace

// The pixels-per-point factor is taken once, so every later height bound uses the same screen
// scale.
DocumentBuilder::DocumentBuilder(QTextDocument& document, const Tables& tables)
    : document_(document), tables_(tables), pixelsPerPoint_(PixelsPerPoint()), cursor_(&document) {}

QTextCharFormat DocumentBuilder::CharFormat(const CharProps& props) {
    // Only the most recent pair is cached: runs that repeat the same properties reuse the format,
    // while alternating properties rebuild it each time.
    if (!lastCharFormat_ || !(lastCharFormat_->first == props)) {
        lastCharFormat_.emplace(props, MakeCharFormat(props));
    }
    return lastCharFormat_->second;
}

QTextBlockFormat DocumentBuilder::BlockFormat(const ParaProps& para) {
    if (!lastBlockFormat_ || !(lastBlockFormat_->first == para)) {
        lastBlockFormat_.emplace(para, MakeBlockFormat(para));
    }
    return lastBlockFormat_->second;
}

QTextCharFormat DocumentBuilder::MakeCharFormat(const CharProps& props) const {
    QTextCharFormat format;
    // A negative index means the default font. An unknown index or an empty name leaves the family
    // unset, so the document's default family applies.
    const auto font = tables_.fonts.constFind(props.font < 0 ? tables_.defaultFont : props.font);
    if (font != tables_.fonts.constEnd() && !font->name.isEmpty()) {
        format.setFontFamilies(QStringList{font->name});
    }
    // Example: 24 half-points give 12 points; 0 half-points are raised to 2 and give 1 point.
    format.setFontPointSize(std::clamp(props.halfPoints, 2, kMaxHalfPoints) / 2.0);
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    if (props.script == CharProps::Script::Super) {
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    } else if (props.script == CharProps::Script::Sub) {
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    }
    if (props.caps == CharProps::Caps::All) {
        format.setFontCapitalization(QFont::AllUppercase);
    } else if (props.caps == CharProps::Caps::Small) {
        format.setFontCapitalization(QFont::SmallCaps);
    }
    const auto colour = [this](int index) -> std::optional<QColor> {
        // Index 0 and any index past the table give no colour, so the text keeps its default.
        if (index <= 0 || static_cast<std::size_t>(index) >= tables_.colours.size()) {
            return std::nullopt;
        }
        return tables_.colours[static_cast<std::size_t>(index)];
    };
    if (const auto fg = colour(props.foreground)) {
        format.setForeground(*fg);
    }
    if (const auto bg = colour(props.background)) {
        format.setBackground(*bg);
    }
    if (props.link >= 0 && static_cast<std::size_t>(props.link) < tables_.links.size()) {
        format.setAnchor(true);
        format.setAnchorHref(tables_.links[static_cast<std::size_t>(props.link)]);
        // A link keeps an explicit text colour; only links without one turn blue. Every link is
        // underlined.
        if (!format.hasProperty(QTextFormat::ForegroundBrush)) {
            format.setForeground(kLinkColour);
        }
        format.setFontUnderline(true);
    }
    return format;
}

QTextBlockFormat DocumentBuilder::MakeBlockFormat(const ParaProps& para) {
    QTextBlockFormat block;
    switch (para.align) {
        case ParaProps::Align::Left:
            block.setAlignment(Qt::AlignLeft);
            break;
        case ParaProps::Align::Centre:
            block.setAlignment(Qt::AlignHCenter);
            break;
        case ParaProps::Align::Right:
            block.setAlignment(Qt::AlignRight);
            break;
        case ParaProps::Align::Justify:
            block.setAlignment(Qt::AlignJustify);
            break;
    }
    // Negative indents and spacing count as zero. Only the first-line indent may be negative,
    // which gives a hanging indent.
    block.setLeftMargin(Pixels(std::max(para.leftIndent, 0)));
    block.setRightMargin(Pixels(std::max(para.rightIndent, 0)));
    block.setTextIndent(Pixels(para.firstIndent));
    block.setTopMargin(Pixels(std::max(para.spaceBefore, 0)));
    block.setBottomMargin(Pixels(std::max(para.spaceAfter, 0)));
    // Outline levels 0 to 8 become heading levels 1 to 9; any other level sets no heading.
    if (para.outlineLevel >= 0 && para.outlineLevel < 9) {
        block.setHeadingLevel(para.outlineLevel + 1);
    }
    if (para.pageBreakBefore) {
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    // RTF tab stops count from the page margin, Qt's from the start of the line, which for the
    // first line is the left indent plus the first-line indent. A hanging indent has a stop at
    // the left indent, where the tab after a list label leads.
    const int lineStart = para.leftIndent + para.firstIndent;
    QList<QTextOption::Tab> tabs;
    // Example: left indent 720 and first indent −360 put the line start at 360, and the hanging
    // stop lands at 24 px. A stop at 1440 lands at 72 px. A stop at 720 is skipped as the hanging
    // one, and stops at or before 360 are dropped.
    if (para.firstIndent < 0) {
        tabs.append(QTextOption::Tab(Pixels(-para.firstIndent), QTextOption::LeftTab));
    }
    for (int i = 0; i < para.tabCount; ++i) {
        const int at = para.tabs[static_cast<std::size_t>(i)];
        const bool duplicate = para.firstIndent < 0 && at == para.leftIndent;
        if (at > lineStart && !duplicate) {
            tabs.append(QTextOption::Tab(Pixels(at - lineStart), QTextOption::LeftTab));
        }
    }
    if (!tabs.isEmpty()) {
        // The hanging stop is added first whatever its position, so the list is sorted before Qt
        // gets it.
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                      return a.position < b.position;
                  });
        block.setTabPositions(tabs);
    }
    return block;
}

void DocumentBuilder::AddText(QStringView text, const CharProps& props, const ParaProps& para) {
    if (props.hidden || text.isEmpty()) {
        return;
    }
    const QString clean = Clean(text);
    if (clean.isEmpty()) {
        return;
    }
    // A new run starts when there is none, after an image, or when the properties change.
    // runsWeight_ stays the sum, over runs_, of kRunWeight plus each run's characters, or plus 1
    // for an image.
    if (runs_.empty() || runs_.back().image || !(props == lastProps_)) {
        runs_.push_back({QString(), CharFormat(props), std::nullopt});
        lastProps_ = props;
        runsWeight_ += kRunWeight;
    }
    runs_.back().text += clean;
    runsWeight_ += clean.size();
    CutPieces(para, props);
}

void DocumentBuilder::AddImage(PendingImage image, QSizeF displaySize, const CharProps& props,
                               const ParaProps& para) {
    if (props.hidden) {
        return;
    }
    QTextImageFormat format;
    // The image takes the run's character format, so a link or a raised position applies to it as
    // well.
    format.merge(CharFormat(props));
    // The counter makes each name unique, starting at 1; InsertParagraph registers the decoded
    // image under this name.
    format.setName(QStringLiteral("rtf-image:%1").arg(++imageCount_));
    format.setWidth(displaySize.width());
    format.setHeight(displaySize.height());
    runs_.push_back({QString(), format, std::move(image)});
    runsWeight_ += kRunWeight + 1;
    CutPieces(para, props);
}

// While the paragraph being built is heavier than a block may be, its first kMaxBlockWeight
// becomes a block of its own.
void DocumentBuilder::CutPieces(const ParaProps& para, const CharProps& props) {
    // Because runsWeight_ is the sum over runs_, exceeding the limit means some run is left after
    // the whole runs are taken, so runs_.front() below exists.
    while (runsWeight_ > kMaxBlockWeight) {
        Paragraph piece{BlockFormat(para), CharFormat(props), {}};
        qsizetype weight = 0;
        std::size_t whole = 0;  // runs that go into the piece whole
        while (whole < runs_.size()) {
            const Run& run = runs_[whole];
            const qsizetype runWeight = kRunWeight + (run.image ? 1 : run.text.size());
            if (weight + runWeight > kMaxBlockWeight) {
                break;
            }
            weight += runWeight;
            ++whole;
        }
        for (std::size_t i = 0; i < whole; ++i) {
            piece.runs.push_back(std::move(runs_[i]));
        }
        runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(whole));
        Run& next = runs_.front();
        // Room for one more run's text after its kRunWeight. When no run fit whole, the next one
        // is split or, if it is an image, taken whole. An image never joins a piece that already
        // has runs.
        const qsizetype room = kMaxBlockWeight - weight - kRunWeight;
        if (piece.runs.empty() || (!next.image && room > 0)) {
            if (next.image) {
                piece.runs.push_back(std::move(next));
                weight += kRunWeight + 1;
                runs_.erase(runs_.begin());
            } else {
                // At least one character is taken, so the loop always advances. Example: with room
                // 100 and the last space at index 70, 71 characters go. With the last space at 30,
                // below half, 100 go, or 99 when the hundredth is the first half of a surrogate
                // pair.
                qsizetype take = std::min(next.text.size(), std::max<qsizetype>(room, 1));
                const qsizetype blank = QStringView(next.text).first(take).lastIndexOf(u' ');
                if (blank >= take / 2) {
                    take = blank + 1;
                } else if (take > 1 && next.text[take - 1].isHighSurrogate()) {
                    --take;
                }
                piece.runs.push_back({next.text.first(take), next.format, std::nullopt});
                next.text.remove(0, take);
                weight += kRunWeight + take;
                if (next.text.isEmpty()) {
                    runs_.erase(runs_.begin());
                }
            }
        }
        runsWeight_ -= weight;
        // Only the first piece keeps the space before, the first-line indent and the page break.
        // No piece keeps the space after; the last part does, in TakeParagraph. The pieces thus
        // read as one paragraph.
        if (pieces_ > 0) {
            piece.block.setTopMargin(0);
            piece.block.setTextIndent(0);
            piece.block.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        }
        piece.block.setBottomMargin(0);
        ++pieces_;
        Route(std::move(piece), para);
    }
}

DocumentBuilder::Paragraph DocumentBuilder::TakeParagraph(const ParaProps& para,
                                                          const CharProps& props) {
    // The last part of a cut paragraph is a continuation, and pieces_ is reset for the next
    // paragraph.
    Paragraph paragraph{BlockFormat(para), CharFormat(props), std::move(runs_)};
    runs_.clear();
    runsWeight_ = 0;
    if (pieces_ > 0) {
        paragraph.block.setTopMargin(0);
        paragraph.block.setTextIndent(0);
        paragraph.block.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        pieces_ = 0;
    }
    return paragraph;
}

void DocumentBuilder::Route(Paragraph paragraph, const ParaProps& para) {
    // Footnote text is set aside for the end, and table text gathers in the open cell. A body
    // paragraph first queues any open table, so the table stays ahead of it.
    if (body_) {
        footnotes_.push_back(std::move(paragraph));
    } else if (para.inTable) {
        cell_.push_back(std::move(paragraph));
    } else {
        FlushTable();
        Queue(std::move(paragraph));
    }
}

void DocumentBuilder::EndParagraph(const ParaProps& para, const CharProps& props) {
    Route(TakeParagraph(para, props), para);
}

void DocumentBuilder::EndCell(const ParaProps& para, const CharProps& props) {
    // Inside a footnote a cell end only ends a paragraph, so footnote text never builds rows.
    if (body_) {
        EndParagraph(para, props);
        return;
    }
    cell_.push_back(TakeParagraph(para, props));
    row_.cells.push_back(std::move(cell_));
    cell_.clear();
}

void DocumentBuilder::EndRow(std::span<const int> cellEdges) {
    if (body_) {
        return;
    }
    if (!cell_.empty()) {
        row_.cells.push_back(std::move(cell_));
        cell_.clear();
    }
    // An empty row is dropped. The edges are copied, because the span may not outlive the call.
    if (row_.cells.empty()) {
        return;
    }
    row_.edges.assign(cellEdges.begin(), cellEdges.end());
    CloseRow();
}

void DocumentBuilder::BeginFootnote() {
    // Only the outermost footnote suspends the body's unfinished paragraph; a nested BeginFootnote
    // is ignored.
    if (!body_) {
        body_ = Suspended{std::move(runs_), runsWeight_, pieces_, lastProps_};
        runs_.clear();
        runsWeight_ = 0;
        pieces_ = 0;
    }
}

void DocumentBuilder::EndFootnote(const ParaProps& para, const CharProps& props) {
    if (!body_) {
        return;
    }
    // The footnote's unfinished text becomes its last paragraph. The body's runs then resume with
    // their weight, piece count and properties.
    if (!runs_.empty()) {
        footnotes_.push_back(TakeParagraph(para, props));
    }
    runs_ = std::move(body_->runs);
    runsWeight_ = body_->runsWeight;
    pieces_ = body_->pieces;
    lastProps_ = body_->lastProps;
    body_.reset();
}

void DocumentBuilder::Finish(const ParaProps& para, const CharProps& props) {
    // Closes any open footnote, then the last paragraph or cell, then the pending table. All
    // footnotes come after the body, in the order they were written.
    EndFootnote(para, props);
    if (!runs_.empty()) {
        if (para.inTable) {
            EndCell(para, props);
        } else {
            EndParagraph(para, props);
        }
    }
    FlushTable();
    for (Paragraph& footnote : footnotes_) {
        Queue(std::move(footnote));
    }
    footnotes_.clear();
}

qsizetype DocumentBuilder::Weight(const Paragraph& paragraph) {
    qsizetype weight = 0;
    for (const Run& run : paragraph.runs) {
        weight += kRunWeight + (run.image ? 1 : run.text.size());
    }
    return weight;
}

double DocumentBuilder::LineHeightBound(const QTextCharFormat& format) const {
    // Example: 12 points at 96 dpi give 12 × 1.333 × 2.5 = 40 px.
    return format.fontPointSize() * pixelsPerPoint_ * kLineHeightPerSize;
}

// Every character may stand on a line of its own.
double DocumentBuilder::HeightBound(const Paragraph& paragraph) const {
    // Example: a 10-character paragraph at 12 points and 96 dpi bounds at 40 + 400 px plus its
    // margins.
    double height = paragraph.block.topMargin() + paragraph.block.bottomMargin() +
                    LineHeightBound(paragraph.blockChars);
    for (const Run& run : paragraph.runs) {
        if (run.image) {
            height += run.format.toImageFormat().height() + LineHeightBound(run.format);
        } else {
            height += static_cast<double>(run.text.size()) * LineHeightBound(run.format);
        }
    }
    return height;
}

double DocumentBuilder::HeightBound(const Table& table) const {
    double height = kTableExtra;
    for (const Row& row : table.rows) {
        height += kTableRowExtra;
        // Cell heights are added rather than taking the tallest, which stays an upper bound for
        // any layout.
        for (const auto& cell : row.cells) {
            for (const Paragraph& paragraph : cell) {
                height += HeightBound(paragraph);
            }
        }
    }
    return height;
}

void DocumentBuilder::Queue(Paragraph paragraph) {
    const double bound = HeightBound(paragraph);
    // The extra kRunWeight counts the block itself.
    const qsizetype weight = kRunWeight + Weight(paragraph);
    items_.push_back({std::move(paragraph), bound, weight});
}

void DocumentBuilder::QueueRowsAsParagraphs(std::vector<Row>& rows) {
    for (Row& row : rows) {
        for (auto& cell : row.cells) {
            for (Paragraph& paragraph : cell) {
                Queue(std::move(paragraph));
            }
        }
    }
}

void DocumentBuilder::CloseRow() {
    Row row = std::move(row_);
    row_ = Row{};
    for (const auto& cell : row.cells) {
        row.weight += kRunWeight;
        for (const Paragraph& paragraph : cell) {
            row.weight += Weight(paragraph);
        }
    }
    // The open table is queued before this row when the column count changes, when it already has
    // kMaxTableRows rows, or when the row would push it past kMaxTableWeight. A row heavier than
    // that on its own always triggers this, so its paragraphs follow the earlier rows in order.
    if (!table_.empty() && (table_.front().cells.size() != row.cells.size() ||
                            static_cast<int>(table_.size()) >= kMaxTableRows ||
                            tableWeight_ + row.weight > kMaxTableWeight)) {
        QueueTable();
    }
    if (row.weight > kMaxTableWeight) {
        std::vector<Row> alone;
        alone.push_back(std::move(row));
        QueueRowsAsParagraphs(alone);
        return;
    }
    tableWeight_ += row.weight;
    table_.push_back(std::move(row));
}

void DocumentBuilder::QueueTable() {
    if (table_.empty()) {
        return;
    }
    const int rows = static_cast<int>(table_.size());
    // Past kMaxTables tables, or kMaxRowsInTables rows in all, further tables become plain
    // paragraphs, cell by cell.
    if (tableCount_ < kMaxTables && rowsInTables_ + rows <= kMaxRowsInTables) {
        ++tableCount_;
        rowsInTables_ += rows;
        Table table{std::move(table_)};
        const double bound = HeightBound(table);
        // Each row adds kRowWeight on top of its cells' weight.
        const qsizetype weight =
            tableWeight_ + static_cast<qsizetype>(table.rows.size()) * kRowWeight;
        items_.push_back({std::move(table), bound, weight});
    } else {
        QueueRowsAsParagraphs(table_);
    }
    table_.clear();
    tableWeight_ = 0;
}

void DocumentBuilder::FlushTable() {
    // Closes whatever cell and row are still open, so text at the end of a table without a row end
    // is kept.
    if (!cell_.empty()) {
        row_.cells.push_back(std::move(cell_));
        cell_.clear();
    }
    if (!row_.cells.empty()) {
        CloseRow();
    }
    QueueTable();
}

bool DocumentBuilder::ImagesReady(const Item& item) {
    const auto ready = [](const Paragraph& paragraph) {
        return std::all_of(paragraph.runs.begin(), paragraph.runs.end(), [](const Run& run) {
            // A zero wait only polls; nothing here blocks.
            return !run.image ||
                   run.image->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    };
    if (const auto* paragraph = std::get_if<Paragraph>(&item.content)) {
        return ready(*paragraph);
    }
    for (const Row& row : std::get<Table>(item.content).rows) {
        for (const auto& cell : row.cells) {
            if (!std::all_of(cell.begin(), cell.end(), ready)) {
                return false;
            }
        }
    }
    return true;
}

DocumentBuilder::Inserted DocumentBuilder::Insert(QDeadlineTimer deadline, double& heightRoom,
                                                  qsizetype& editWeight) {
    while (!items_.empty()) {
        Item& item = items_.front();
        // With a finite deadline, an item with undecoded images stops insertion. With no deadline,
        // images are not checked and InsertParagraph waits for them.
        if (!deadline.isForever() && !ImagesReady(item)) {
            return Inserted::WaitingImage;
        }
        // heightRoom and editWeight are the caller's running totals across calls. An item that
        // does not fit stays queued.
        if (item.heightBound > heightRoom) {
            return Inserted::Height;
        }
        heightRoom -= item.heightBound;
        editWeight += item.weight;
        InsertItem(item);
        items_.pop_front();
        // The checks follow each insertion, so a call that finds room inserts at least one item,
        // even when the deadline has already passed.
        if (items_.empty()) {
            break;
        }
        if (deadline.hasExpired()) {
            return Inserted::Deadline;
        }
        // The edit budget applies only with a finite deadline.
        if (!deadline.isForever() && editWeight >= kMaxEditWeight) {
            return Inserted::EditFull;
        }
    }
    return Inserted::All;
}

void DocumentBuilder::InsertItem(Item& item) {
    if (auto* paragraph = std::get_if<Paragraph>(&item.content)) {
        // While bodyBlockEmpty_ is set, the paragraph takes over the existing empty block instead
        // of leaving an empty line ahead of itself.
        InsertParagraph(cursor_, *paragraph, bodyBlockEmpty_);
        bodyBlockEmpty_ = false;
    } else {
        InsertTable(std::get<Table>(item.content));
    }
}

void DocumentBuilder::InsertTable(Table& table) {
    std::vector<Row>& rows = table.rows;
    // CloseRow keeps every row of a table at the first row's cell count.
    const int columns = static_cast<int>(rows.front().cells.size());
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    const std::vector<int>& edges = rows.front().edges;
    // Edges are the cells' right edges in twips, and widths are the gaps between them, at least 15
    // twips (1 px). Example: edges 1440 and 2880 give two 96 px columns. An edge of 1000 after
    // 2880 gives 1 px, and the next gap still counts from 2880. With any other number of edges, Qt
    // sizes the columns.
    if (static_cast<int>(edges.size()) == columns) {
        QList<QTextLength> widths;
        int left = 0;
        for (const int edge : edges) {
            widths.append(QTextLength(QTextLength::FixedLength, Pixels(std::max(edge - left, 15))));
            left = std::max(edge, left);
        }
        format.setColumnWidthConstraints(widths);
    }
    cursor_.movePosition(QTextCursor::End);
    QTextTable* inserted = cursor_.insertTable(static_cast<int>(rows.size()), columns, format);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < columns; ++c) {
            // A new cell holds one empty block, which the cell's first paragraph takes over.
            QTextCursor cell = inserted->cellAt(r, c).firstCursorPosition();
            bool reuse = true;
            for (Paragraph& paragraph :
                 rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]) {
                InsertParagraph(cell, paragraph, reuse);
                reuse = false;
            }
        }
    }
    // Leaves the cursor in the empty block after the table, which the next body paragraph reuses.
    cursor_.movePosition(QTextCursor::End);
    bodyBlockEmpty_ = true;
}

void DocumentBuilder::InsertParagraph(QTextCursor& cursor, Paragraph& paragraph, bool reuseBlock) {
    if (reuseBlock) {
        cursor.setBlockFormat(paragraph.block);
        cursor.setBlockCharFormat(paragraph.blockChars);
    } else {
        cursor.insertBlock(paragraph.block, paragraph.blockChars);
    }
    for (Run& run : paragraph.runs) {
        if (!run.image) {
            cursor.insertText(run.text, run.format);
            continue;
        }
        // Waits here when the image is still being decoded. An image that failed to decode is left
        // out.
        const QImage image = run.image->get();
        if (image.isNull()) {
            continue;
        }
        const QTextImageFormat format = run.format.toImageFormat();
        // insertImage finds the image through this resource, registered under the format's name.
        document_.addResource(QTextDocument::ImageResource, QUrl(format.name()), QVariant(image));
        cursor.insertImage(format);
    }
}

}  // namespace quorvane::richtext
