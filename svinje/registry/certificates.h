#pragma once
// The pigs' pedigree certificates: a sow's (her litters one line each, her
// dam's fertility by parity, her yearly show scores, her own and her parents'
// test results), a gilt's on the sow's page with the six scores of her record
// and one empty litter line, and a boar's over the official form drawn as
// vector art. The page header's values come from one assembled row: the pig
// under "SVI:", the owner's and breeder's names under "VLA:" and "ODG:", the
// work values under "MAT:" (Z_1.., M_1.., O_1.., UZRAST, the parents' O_/M_
// values, GODS_1.., POREKLO_1.., DATUMPRVOGSKOKA); a litter line adds "SPR:".

#include "common/certificates/sheetreport.h"

#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"
#include "platform/ui/procedure.h"

#include <QtCore/QList>

class QWidget;

namespace data {
class Result;
class Session;
}

namespace report {
class PageSink;
}

namespace ui {
class ProcedureRegistry;
}

namespace svinje {

struct SVINJE;
struct VLASNICI;

enum class PigCertificate { Sow, Gilt, Boar };

// A male gets the boar's certificate; a female with a litter under her owner
// and tattoo the sow's, any other the gilt's. `failed` (when given) gets the
// engine's answer when her litters could not be read.
PigCertificate certificateOf(data::Session &session, const SVINJE &pig, data::Result *failed = nullptr);

// The certificate's row (its page header) and its detail lines. A PDF file's
// (`pdf`) sow and gilt both show the six scores of the pig's record, and the
// breeder's captions are written without the diacritic.
// `failed` (when given) gets the first read that failed; the certificate is
// then not to be printed (the content is empty).
report::Row certificateRow(data::Session &session, const SVINJE &pig, PigCertificate kind, bool pdf = false,
                           data::Result *failed = nullptr);
common::SheetContent certificateContent(data::Session &session, const SVINJE &pig, PigCertificate kind,
                                        bool pdf = false, data::Result *failed = nullptr);
report::ReportDefinition certificateDefinition(PigCertificate kind, bool pdf = false);
// How a sow's or a gilt's certificate prints: over the preview, or as the
// owner's PDF run writes it (`pdf`); either PDF holds its pages as images.
common::SheetPrint femaleCertificatePrint(PigCertificate kind, bool pdf);

// Lays the pig's certificate out on `sink` (tests, previews); false, with
// `error`, when its rows could not be read or it could not be laid out.
bool renderCertificate(data::Session &session, const SVINJE &pig, PigCertificate kind, report::PageSink &sink,
                       QString *error = nullptr);

// MatListSvinje, MatListK, MatListNaz, MatListN, ProizListSvinje and its two
// procedures without a body.
void registerCertificateProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje

namespace svinje {

// The PDF file of a female's certificate as the run names it: "MLIST\" and
// place_owner_tattoo.PDF, the Serbian letters to ASCII, "," and ";" blanks,
// "/" "_", made safe and cut to 127 characters with ".PDF" kept.
QString certificateFileName(const QString &place, const QString &owner, const QString &tattoo);
// The pig's owner: the row the caller holds when it is his, else the one his
// code names (an empty row when there is none).
VLASNICI ownerOfPig(data::Session &session, const SVINJE &pig, data::Result *failed = nullptr);
// The name of the owner's place: the place row the caller holds when it is
// the owner's, else the one his place code names (empty without one), so a
// file is never named by another owner's place or by none.
QString ownerPlaceName(data::Session &session, const VLASNICI &owner, data::Result *failed = nullptr);
// The same file under the program's certificate folder of the data root.
QString certificateFile(const QString &place, const QString &owner, const QString &tattoo);

// Writes a female's certificate (MatListKpdf, MatListNazpdf) as the PDF file
// of `place` and `owner` (its path in `path`); a boar gets none (true). False,
// with `error`, when the file could not be written.
bool writeCertificatePdf(data::Session &session, const SVINJE &pig, const QString &place, const QString &owner,
                         common::StopRequest *stop, QString *path, QString *error);

} // namespace svinje
