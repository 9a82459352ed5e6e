#pragma once
// A pedigree certificate as data: its two sides (front and back), each a band
// of items in millimetres over background art drawn as vectors, and the name
// of the report it prints as. The values come from one assembled row (the
// animal's fields under their prefixes, the work values under "MAT:" and the
// certificate's own names such as MBR); printing lays the front side, its
// closing strip and the back side on two landscape A4 pages.
//
//     CertificateForm form{.name = "MListSIM", .key = "SIM"};
//     form.front = {formField({"MBR", 189, 7, "@s7", FormFont::Arial10Bold}), ...};
//     form.frontArt = drawFront;   // the blank form's boxes
//     printCertificate(form, row, pdfWriter, &error);

#include "platform/report/item.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace report {
class PageSink;
}

namespace common {

// The type faces the certificates use (Arial 7 unless told).
enum class FormFont { Normal, Bold, Arial8, Arial8Bold, Arial9Bold, Arial10, Arial10Bold, Arial12Bold, ReportFont };

// One value of a form: a field of the assembled row (or a fixed text when
// `text` is set) at x/y of its band.
struct FormField
{
    const char *name = nullptr;
    double x = 0;
    double y = 0;
    const char *picture = nullptr;  // "@n6.2b" ...; none: the plain text
    FormFont font = FormFont::Normal;
    double width = 0;               // 0: the text's natural width
    bool text = false;              // `name` is a fixed text, not a field
};

report::FontSpec formFont(FormFont font);
report::Item formItem(const FormField &field);
// A fixed text, and a field of the row (`width` mm wide, 0: its own), in a form's type face.
report::Item formText(double x, double y, const QString &text, FormFont font = FormFont::Normal);
report::Item formValue(double x, double y, const QString &field, const QString &picture, double width = 0,
                       FormFont font = FormFont::Normal);
// A check box of `size` mm, ticked when the field is not 0.
report::Item formCheckBox(const char *field, double x, double y, double size = 3);

struct CertificateForm
{
    QString name;                    // the report's (and the procedure's) name
    QString title;                   // the print job's and the preview's (empty: the name)
    QString key;                     // the dispatch key that chooses it
    QString progressTitle;           // the progress window's: "Report " and the register the row comes from
    // Where each side's band stands in the page's printable area (left 6, top 3).
    double frontTop = 3;             // the front band begins 6 mm from the top of the sheet
    double frontHeight = 190;
    double backHeight = 195;
    QList<report::Item> front;
    QList<report::Item> back;
    report::DrawFunction frontArt;   // drawn under the front values (275 x 190)
    report::DrawFunction backArt;    // drawn under the back values, at 6/3 (270 x 190)
    QString frontArtName;
    QString backArtName;
    // An A4 portrait sheet (a record sheet) in place of the two landscape
    // pages: the front band 194 mm wide from 6/6 with its art under it, the
    // back band's art at its own top left, 194 wide and `backHeight` high.
    bool portrait = false;
    // A field of the row that must be set (not 0, not blank) for the back to
    // print; empty: the back always prints.
    QString backWhen;
    // The document information of its PDF file; none: the herd-book sheet's
    // ("MATICNI LIST", made by "Grla").
    std::optional<report::PdfDocumentInfo> documentInfo;
    // Whether the progress window of its PDF file comes back where the user
    // left it (its place kept under `name`); a form whose PDF run keeps none
    // opens it where the platform puts it and stores nothing.
    bool progressPlacementKept = true;
};

// Whether the row's certificate has its back page.
bool printsBack(const CertificateForm &form, const report::Row &row);

// A caption of drawn form art: its text (UTF-8) with its top left at x/y mm
// of the art's area, `size` mm high.
struct FormCaption
{
    double x = 0;
    double y = 0;
    const char *text = nullptr;
    double size = 2.4;
    bool bold = false;
};

// Blank form art: the area's frame, ruled boxes and captions (Arial).
report::DrawFunction ruledFormArt(QList<QRectF> boxes, QList<FormCaption> captions);

// Draws `captions` in the art's `area` (Arial, each scaled to its height).
void drawFormCaptions(QPainter &p, const QRectF &area, const QList<FormCaption> &captions);

// The report definition of a form: bands HEADER1 (front), DETAIL1 (the
// closing strip of the front page) and DETAIL2 (the back, on its own page).
report::ReportDefinition certificateDefinition(const CertificateForm &form);

// Prints one certificate (two pages) to `sink`. False with `error` when the
// output refused a page or could not be opened.
bool printCertificate(const CertificateForm &form, const report::Row &row, report::PageSink &sink,
                      QString *error = nullptr);

// The dispatch keys of a breed code: every marker contained in the code
// (upper-cased), in the order given (so a code holding two markers gets both),
// else `fallback` alone.
QStringList dispatchKeys(const QString &breed, const QStringList &markers, const QString &fallback);

// How a run names its files: the parts (place, owner, ID ...) joined by '_',
// each without trailing blanks, letters replaced where a program asks (its
// files travel to systems without them), the extension; made safe for any
// file system (separators and reserved characters never leave the folder) and
// cut, the whole path with its extension kept, to `maxPath` characters.
struct FileNaming
{
    QString extension = QStringLiteral(".PDF");
    int maxPath = 255;
    QList<std::pair<QChar, QString>> letters;
};

QString certificatePath(const QString &folder, const QStringList &parts, const FileNaming &naming = {});

} // namespace common
