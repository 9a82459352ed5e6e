#pragma once
// The record sheets by sex and the runs that write many of them.
//
// The dispatch: an animal whose sex is exactly "M" (trailing blanks aside)
// gets the bull's sheet (goveda/breeding/bullsheet.h), any other the female
// sheet (femalesheet.h). The runs, one window each (common/certificates/
// pdfrunwindow.h): PrvoTMlistPDF (the first calvings of the period),
// IspisMLHB_pdf (the herd-book number request's work table), IspisML_pdf
// (the current owner's animals), IspisMLooo_pdf (the organisation's
// herd-book animals), IspisMLPED_pdf (the current pedigree order's items),
// MLGrla2PDF (the living herd-book animals from an identifier on) and
// IspisMLHBkod_pdf (the items of the current herd-book entry request).

#include "common/certificates/pdfrunwindow.h"

namespace data {
class Session;
}

namespace goveda {

struct GRLA;

// Whether the animal gets the bull's sheet.
bool sheetIsBulls(const GRLA &animal);

// Writes the current animal's sheet (GRLA, with VLASNICI and MESTA current
// for its file name) by its sex.
bool writeSheetBySex(data::Session &session, common::StopRequest *stop, QWidget *parent, QString *path,
                     QString *error);

enum class SheetRun { FirstCalvers, HerdBookNumbers, Owner, Organisation, PedigreeOrder, FromAnimal, Request };
inline constexpr SheetRun sheetRuns[] = {SheetRun::FirstCalvers,  SheetRun::HerdBookNumbers, SheetRun::Owner,
                                         SheetRun::Organisation,  SheetRun::PedigreeOrder,   SheetRun::FromAnimal,
                                         SheetRun::Request};

common::PdfRunMember sheetRunMember(SheetRun run);

// The work of a run over the caller's session and the list's `query`; the
// writer of one animal's sheet is writeSheetBySex unless one is given (tests).
using SheetWriter = std::function<bool(common::StopRequest &stop, QString *path, QString *error)>;
common::PdfRunWindow::Work sheetRunWork(SheetRun run, common::PdfRunWindow &window, data::Session &session,
                                        const QString &query, SheetWriter writer = {});

} // namespace goveda
