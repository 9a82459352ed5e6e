#pragma once
// The record sheet of a female animal (MlistKrava, MlistKrava2pdf): an A4
// Cyrillic front page and, for a culled animal only, a back page with her
// lifetime totals and culling, over the blank form drawn as vector art. Its
// row is assembled in memory: the animal's own fields (GRL:), her dam's (MAJ:),
// owner and place (VLA:, MES:), the culling reason (RIZ:), the work values
// under MAT: (three generations of ancestors, each from the first source that
// holds it: the register, the bulls' register, the origin data; the dam's
// fertility; her calvings in nine rows with the open insemination after
// them) and the sheet's own names (MBR, REGMAJ, DATUMOCENE, OKVIR .., OTT1 ..,
// STAT1 .., UKTELENJA .., GODSTAR, MESSTAR, NAPOMENA, IZLUCENA).

#include "common/certificates/certificateform.h"
#include "common/certificates/pdfrun.h"
#include "platform/report/row.h"
#include "platform/ui/procedure.h"

class QWidget;

namespace data {
class Result;
class Session;
}

namespace report {
class PageSink;
}

namespace goveda {

struct GRLA;

struct FemaleSheetContext
{
    bool showScores = true;   // the setting "Ispis ocena (DA-NE)" is not "NE" (any letter case)
};

FemaleSheetContext femaleSheetContext();

// The sheet's row; a read that failed leaves its values out and is kept in
// `failed` (when given), so that the callers print nothing from it.
report::Row assembleFemaleSheet(data::Session &session, const GRLA &cow, const FemaleSheetContext &context,
                                data::Result *failed = nullptr);

// What the user is told of a sheet whose rows could not all be read: what
// was not made and what to do, then the engine's words.
QString femaleSheetUnread(const GRLA &cow, const data::Result &failed);

common::CertificateForm femaleSheetForm(const QString &name = QStringLiteral("MlistKrava"));

// Prints the sheet of `cow` to `sink` (tests, previews); false with `error`
// when her rows could not all be read or the print failed.
bool renderFemaleSheet(data::Session &session, const GRLA &cow, const FemaleSheetContext &context,
                       report::PageSink &sink, QString *error = nullptr);

// Writes the sheet as the PDF file of `place` and `owner` in MLIST/TOV (its
// path in `path`), replacing one written before. With a parent the progress
// window "Report GRLA" shows; its Cancel ends the sheet and raises `stop`:
// nothing is written (the file before it stays) and the answer is false
// without `error`. False, with `error`, when the file could not be written, or
// when her rows could not all be read (`unread` then true, and no file is
// written).
bool writeFemaleSheetPdf(data::Session &session, const GRLA &cow, const QString &place, const QString &owner,
                         common::StopRequest *stop, QWidget *parent, QString *path, QString *error,
                         bool *unread = nullptr);

// The printer (with preview) or the PDF file, as the user chooses; a sheet
// whose rows could not all be read is told and not printed.
ui::ResponseCode printFemaleSheetChoice(data::Session &session, const GRLA &cow, const QString &place,
                                        const QString &owner, QWidget *parent);

} // namespace goveda
