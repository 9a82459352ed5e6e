#pragma once
// A pedigree sheet as one report with its output: the animal's band, then
// its sections (a heading band, one line band per row, a closing band; the
// heading and closing print also without rows), sent to the print preview
// with the choice of printer or PDF file, to its PDF file, or to the printer.
// The PDF file carries the sheet's document information; the progress window
// shows the sheet's title and its Cancel text, and a Cancel of the PDF and
// printer outputs raises the caller's stop request.
//
//     common::SheetContent content{.row = row, .band = u"SHEET"_s, .sections = {...}};
//     common::printSheet(definition, content, {.procedure = u"MListOvca"_s, .output = SheetOutput::Pdf, ...}, parent);

#include "pdfrun.h"

#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"
#include "platform/ui/procedure.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QWidget;

namespace data {
struct TableDef;
}

namespace report {
class PageSink;
}

namespace common {

struct SheetSection
{
    QString heading;
    QString line;
    QList<report::Row> rows;   // one line band each
    QString closing;           // empty: none
};

struct SheetContent
{
    report::Row row;
    QString band;
    QList<SheetSection> sections;
    // Set when a read of the sheet's figures failed: what the user is told
    // (the sheet not made, what was not read, what to do, the engine's words
    // after). No page of such a content is printed or written.
    QString unread;
};

enum class SheetOutput { Preview, Pdf, Printer };

struct SheetPrint
{
    QString procedure;                  // the report's name: the preview's placement
    SheetOutput output = SheetOutput::Preview;
    // A PDF output that asks for the target and shows the preview like a
    // preview form, writing the file only when the PDF writer is chosen.
    bool pdfAsks = false;
    // The caller asked for the output already and the printer was chosen: a
    // preview output opens the preview without asking a second time.
    bool outputChosen = false;
    // The sheet's own file. The preview's choice of the PDF writes it without
    // asking for a name and says where it went; without one, a name is asked.
    QString file;
    // The PDF's pages as images only (the writer's scan-copy mode), as a
    // scanned paper would be.
    bool scanCopy = false;
    report::PdfDocumentInfo info;       // an empty title: the writer's own (the report's name)
    QString progressTitle;
    // A PDF or printer output's progress window keeps its position under the
    // report's name.
    bool progressPlacementKept = true;
    QString cancelText = QStringLiteral("Cancel");
    QString cancelTip = QStringLiteral("Cancel Report");
    StopRequest *stop = nullptr;        // raised by the Cancel of a PDF or printer output
    report::PageSink *printer = nullptr; // the printer output's pages; none: the program's printer
};

// Says where a sheet's file was written ("Kreirana je datoteka: " and its path).
void tellSheetFile(const QString &file, QWidget *parent);

// Every field of a record under `prefix` ("OVC:ACS").
void putRecordFields(report::Row &row, const data::TableDef &table, const void *buffer, const QString &prefix);

// Lays the sheet out on `sink` (tests, runs without a window); a content
// not read whole is refused with its `unread` in `error`.
bool renderSheet(const report::ReportDefinition &definition, const SheetContent &content, report::PageSink &sink,
                 QString *error = nullptr);

// Prints the sheet as `print` says; with a parent the progress window shows.
// Completed when it was printed or written; cancelled when the user cancelled
// (or chose no target) or when it failed. A sheet cancelled on the progress
// window of its own PDF file writes nothing: the file before it stays. An output that asks (the preview, a
// PDF that asks for its target) tells its failure to the user itself, once,
// and leaves `error` empty; a fixed output (a PDF file, the printer) tells
// nothing and hands its failure in `error` to the caller (a run that counts
// the files it could not write). A content not read whole opens no output,
// whatever it is: cancelled, with its `unread` in `error`, for the caller to
// tell (it is not the output's failure).
ui::ResponseCode printSheet(const report::ReportDefinition &definition, const SheetContent &content,
                            const SheetPrint &print, QWidget *parent, QString *error = nullptr);

} // namespace common
