#pragma once
// The bull's record sheet (MlistBik, MlistBik2pdf): two Cyrillic pages over
// the blank form drawn as vector art. Its row is assembled in memory: the
// bull's own fields (GRL:), its dam's scores (MAJ:), the owner and place
// (VLA:, MES:), the work values under MAT: (pedigree over three generations
// from the register, the bulls' register or the origin data, the dam's
// calvings, the calvings it sired and its matings in the last four years,
// the calf scores, four show evaluations) and the sheet's own MBR, REGMAJ and
// DATUMOCENE.

#include "common/certificates/certificateform.h"
#include "common/certificates/pdfrun.h"
#include "platform/report/row.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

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

struct BullSheetContext
{
    qint32 today = 0;          // the years of the four columns count back from its year
    bool showScores = true;    // the setting "Ispis ocena (DA-NE)" is not "NE"
};

// The context from the program's clock and settings.
BullSheetContext bullSheetContext();

// The sheet's row; a read that failed leaves its values out and is kept in
// `failed` (when given), so that the callers print nothing from it.
report::Row assembleBullSheet(data::Session &session, const GRLA &bull, const BullSheetContext &context,
                              data::Result *failed = nullptr);

// What the user is told of a sheet whose rows could not all be read: what
// happened and what to do, then the engine's words.
QString bullSheetUnread(const GRLA &bull, const data::Result &failed);

common::CertificateForm bullSheetForm(const QString &name = QStringLiteral("MlistBik"));

// The record sheets' folder (MLIST/TOV under the data root) and a sheet's
// file: place_owner_ID.PDF, every part made safe to stay in the folder.
QString bullSheetFolder();
QString bullSheetFile(const QString &place, const QString &owner, const QString &id,
                      const QString &folder = bullSheetFolder());

// Prints the sheet of `bull` to `sink` (tests, previews); false with `error`
// when its rows could not all be read or the print failed.
bool renderBullSheet(data::Session &session, const GRLA &bull, const BullSheetContext &context,
                     report::PageSink &sink, QString *error = nullptr);

// Writes the sheet as the PDF file of `place` and `owner` (its path in
// `path`), replacing one written before. With a parent the progress window
// "Report GRLA" shows; its Cancel ends the sheet and raises `stop`: nothing
// is written (the file before it stays) and the answer is false without
// `error`. False, with `error`, when the file could not be written, or when
// the sheet's rows could not all be read (`unread` then true, and no file is
// written).
bool writeBullSheetPdf(data::Session &session, const GRLA &bull, const QString &place, const QString &owner,
                       common::StopRequest *stop, QWidget *parent, QString *path, QString *error,
                       bool *unread = nullptr);

// Prints the sheet on the printer (with preview) or as the PDF file of
// `place` and `owner`, as the user chooses; a sheet whose rows could not all
// be read is told and not printed.
ui::ResponseCode printBullSheetChoice(data::Session &session, const GRLA &bull, const QString &place,
                                      const QString &owner, QWidget *parent);

} // namespace goveda
