/*
 * Prints queued RTF letters by cutting each into page-sized documents beforehand, so the report
 * itself only draws one ready page per row. The constructor sorts the letters, reads each into a
 * text document, splits it and records a row whose PAGE value is the index into the stored pages.
 * When a row is printed, the rich text item looks that index up and draws a copy of the page. The
 * rows and the page list therefore have to grow together.
 */
#include "letterprint.h"

#include "letterqueue.h"

#include "platform/exchange/rtfreader.h"
#include "platform/report/item.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"
#include "platform/report/rowsource.h"
#include "platform/report/valuescope.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocumentFragment>
#include <QtGui/QTextLayout>

using namespace Qt::StringLiterals;

namespace common {

namespace {

// The layout that decides the page breaks runs at a printer's resolution, so
// that its line heights are those of the printed page rather than a screen's.
constexpr double kLayoutDpi = 1200;
// A page takes a little less than its area, for the rounding of fonts between
// this layout and the one that draws it.
constexpr double kPageFill = 0.96;

const QFont &letterFont()
{
    // Built on first use, not at program start. The same font is the default for the split and for
    // the printed item, so both measure alike.
    static const QFont font = [] {
        QFont f(u"Arial"_s);
        f.setPointSizeF(10);
        return f;
    }();
    return font;
}

std::shared_ptr<QTextDocument> pieceOf(const QTextDocument &source, int from, int to)
{
    // QTextCursor accepts only a non-const document; this cursor merely selects and copies, so the
    // source stays as it was.
    QTextCursor cursor(const_cast<QTextDocument *>(&source));
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    auto piece = std::make_shared<QTextDocument>();
    piece->setUndoRedoEnabled(false);
    piece->setDefaultFont(source.defaultFont());
    piece->setDocumentMargin(0);
    QTextCursor(piece.get()).insertFragment(cursor.selection());
    // The first block takes the paragraph format of the block it was cut from.
    QTextCursor(piece.get()).setBlockFormat(source.findBlock(from).blockFormat());
    return piece;
}

} // namespace

// Measures line positions on a laid-out clone, then cuts the pieces from the original at the same
// character positions. The two agree because the clone holds the same text.
QList<std::shared_ptr<QTextDocument>> splitIntoPages(const QTextDocument &document, const QSizeF &areaMm)
{
    std::unique_ptr<QTextDocument> laid(document.clone());
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(kLayoutDpi / 0.0254));
    device.setDotsPerMeterY(int(kLayoutDpi / 0.0254));
    laid->documentLayout()->setPaintDevice(&device);
    laid->setDocumentMargin(0);
    const double pxPerMm = kLayoutDpi / 25.4;
    laid->setTextWidth(areaMm.width() * pxPerMm);
    // An area 267 mm high gives 267 x 47.24 x 0.96, about 12110 px, so lines fill at most some 256
    // mm of it.
    const double pageHeight = areaMm.height() * pxPerMm * kPageFill;
    laid->documentLayout()->documentSize();   // lays the whole document out

    // Character positions at which the pages begin; the first is there from the start, so
    // starts.last() is valid even for an empty document.
    QList<int> starts{0};
    double pageTop = 0;
    for (QTextBlock block = laid->begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = laid->documentLayout()->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = blockRect.top() + line.y();
            const double bottom = top + line.height();
            const int at = block.position() + line.textStart();
            // The second condition lets a line taller than a whole page stay where it is when it
            // already opens the page; without it the same position would be added twice and give
            // an empty page.
            if (bottom - pageTop > pageHeight && at > starts.last()) {
                starts.append(at);
                pageTop = top;
            }
        }
    }
    // An empty document has a character count of 1, so the end is 0 and it still yields one empty
    // page.
    const int end = laid->characterCount() - 1;   // before the final paragraph separator
    QList<std::shared_ptr<QTextDocument>> pieces;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        int to = i + 1 < starts.size() ? starts[i + 1] : end;
        // A page that ends with a whole paragraph leaves its separator to the next.
        if (i + 1 < starts.size() && to > starts[i] && laid->characterAt(to - 1) == QChar::ParagraphSeparator)
            --to;
        pieces.append(pieceOf(document, starts[i], to));
    }
    return pieces;
}

struct LetterPrint::Private
{
    // The processor takes the rows, and the controller takes the definition and the processor, so
    // the members must stay declared in this order: C++ initialises them by declaration, not by
    // this list.
    explicit Private(const QString &name) : definition(name), processor(rows), controller(definition, processor) {}

    report::ReportDefinition definition;
    QList<std::shared_ptr<QTextDocument>> pages;
    report::MemoryRowSource rows;
    report::RecordProcessor processor;
    report::ReportController controller;
    report::ReportRequest request;
};

LetterPrint::LetterPrint(const QString &name, const QList<LetterDocument> &documents, const QMarginsF &marginsMm)
    : d(std::make_unique<Private>(name))
{
    report::ReportDefinition &def = d->definition;
    def.title = QStringLiteral("Let_tmp Report");
    def.page.margins = marginsMm;
    const QRectF area = def.page.contentMm();
    std::vector<LetterDocument> ordered(documents.begin(), documents.end());
    // A stable sort keeps letters with equal numbers in the order they were given.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LetterDocument &a, const LetterDocument &b) { return a.number < b.number; });
    for (const LetterDocument &document : ordered) {
        QTextDocument text;
        text.setUndoRedoEnabled(false);
        text.setDefaultFont(letterFont());
        exchange::RtfReader::read(document.rtf, &text);
        for (const std::shared_ptr<QTextDocument> &page : splitIntoPages(text, area.size())) {
            // The row goes in before its page, so the list's size is the index the page is about
            // to get. Numbering runs on across letters: two pages and then one give PAGE 0, 1 and
            // 2.
            d->rows.append(report::Row{{u"LET:RECNO"_s, document.number}, {u"PAGE"_s, int(d->pages.size())}});
            d->pages.append(page);
        }
    }
    Private *p = d.get();
    def.addBand(report::Band::detail(area.height()))
        .add(report::Item::richText(0, 0, area.width(), area.height(),
                                    [p](const report::ValueScope &scope) -> std::shared_ptr<QTextDocument> {
                                        const int page = scope.value(u"PAGE"_s).toInt();
                                        if (page < 0 || page >= p->pages.size())
                                            return {};
                                        // A clone is handed out so that laying it out for drawing
                                        // leaves the stored page unchanged for a later run.
                                        return std::shared_ptr<QTextDocument>(p->pages[page]->clone());
                                    })
                 .family(letterFont().family())
                 .points(letterFont().pointSizeF()));
    d->controller.setProgressTitle(u"Report Let_tmp"_s);
}

// Defined here because unique_ptr can destroy Private only where the type is complete.
LetterPrint::~LetterPrint() = default;

report::ReportController &LetterPrint::controller() { return d->controller; }

report::ReportRequest &LetterPrint::request() { return d->request; }

} // namespace common
