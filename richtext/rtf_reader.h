#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class QTextDocument;

namespace quorvane::richtext {

// Why a document could not be read, or not read whole.
enum class RtfError {
    None,
    NotRtf,   // does not start with "{\rtf"
    TooDeep,  // groups nested deeper than kMaxRtfGroupDepth
    TooLong,  // laid out, it would be taller than kMaxRtfDocumentHeight
    TooSlow,  // RtfLoader: not read and laid out within its time limit
};

inline constexpr int kMaxRtfGroupDepth = 1000;
// The tallest laid-out document the reader builds, in pixels. The toolkit lays out a document
// without pages as one page INT_MAX/256 (8,388,607) pixels high; past it, a tall block is moved
// on to a next page again and again and the layout never finishes (found by trying: blocks a
// page apart, or in the largest font, hang past 8.39 million pixels). This stays well within
// that page, leaving room for a line height misjudged within the last slice.
inline constexpr double kMaxRtfDocumentHeight = 6'000'000;

// Reads a Rich Text Format document into a QTextDocument, replacing what it held, a slice at a
// time: text with its character and paragraph formatting, lists as their written labels,
// hyperlink fields as links, tables, footnotes (after the body), and PNG and JPEG pictures.
// Text in a code page is decoded in the code page of its font's character set, else the
// document's. Every length is bounded by what a page can hold. Reading takes time linear in
// the input and memory bounded by it; nothing is fetched from outside.
//
// While the document has a page size (a view lays it out as it grows), each slice is laid out
// when it ends, and the reader stops with TooLong before the document could grow taller than
// kMaxRtfDocumentHeight; what was read until then stays. On NotRtf and TooDeep the document is
// left empty. A document cut off before its closing braces is read as if they followed.
class RtfReader {
public:
    // `data` must stay valid and unchanged while the reader is in use.
    RtfReader(QByteArrayView data, QTextDocument& document);
    ~RtfReader();
    RtfReader(const RtfReader&) = delete;
    RtfReader& operator=(const RtfReader&) = delete;

    // Reads on until `deadline` passes, or to the end with QDeadlineTimer::Forever; the slice's
    // insertions and its layout take a bounded time beyond the deadline. Returns whether the
    // reading has ended; Error() then tells how.
    bool Read(QDeadlineTimer deadline);
    RtfError Error() const;

private:
    class Parser;
    std::unique_ptr<Parser> parser_;
};

// Reads the whole document at once; see RtfReader.
RtfError ReadRtf(QByteArrayView data, QTextDocument& document);

// Reads a document into `document` from the event loop, one RtfReader slice per turn, each
// sized to take about kSlice with its layout, so the program keeps painting and answering
// input while a large document is read and laid out. When the whole takes longer than
// `timeLimit` it stops with RtfError::TooSlow, keeping what was read. `done` is called once,
// from the loader's timer, when the reading has ended; destroy the loader after `done` has
// returned, not from it. Destroying the loader earlier stops the reading.
class RtfLoader {
public:
    static constexpr std::chrono::milliseconds kSlice{25};
    static constexpr std::chrono::milliseconds kTimeLimit{10'000};
    static constexpr std::chrono::microseconds kLeastBudget{2'000};

    RtfLoader(QByteArray data, QTextDocument& document, std::function<void(RtfError)> done,
              std::chrono::milliseconds timeLimit = kTimeLimit);
    ~RtfLoader();
    RtfLoader(const RtfLoader&) = delete;
    RtfLoader& operator=(const RtfLoader&) = delete;

private:
    void Slice();

    QByteArray data_;
    RtfReader reader_;
    std::function<void(RtfError)> done_;
    std::chrono::milliseconds timeLimit_;
    std::chrono::microseconds budget_;
    QElapsedTimer clock_;
    QTimer timer_;
};

}  // namespace quorvane::richtext
