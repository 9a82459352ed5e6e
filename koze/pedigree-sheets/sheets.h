#pragma once
// Koze's pedigree certificates over common/certificates: what the ancestor
// block reads of the goat register (by the stored identifier first, the
// summaries by identifier: milk per lactation, fat and protein weighted by
// milk, young per litter), the buck's offspring by register year, the goat's
// kiddings and lactations, the dispatch by sex and office, a certificate's
// file and its output. The goat is the session's Ovce buffer, its owner
// VLASNICI, the owner's place MESTA.
//
//     printGoatSheet(session, GoatSheet::Buck, common::SheetOutput::Pdf, &stop, parent);

#include "families/flock/certificates/ancestorblock.h"
#include "families/flock/certificates/offspringyears.h"
#include "families/flock/certificates/sheetdispatch.h"
#include "common/certificates/sheetreport.h"

namespace data {
class Session;
}

namespace koze {

enum class GoatSheet { Doe, Buck };

const flock::AncestorBlockProfile &goatAncestry();
const flock::SheetDispatch &sheetDispatch();

// The five summaries of one animal by its identifier; 0, with the engine's
// answer in `failed`, when its rows could not be read to their end.
double averageMilk(data::Session &session, const QString &id, data::Result *failed = nullptr);     // ProsekMleka
double averageFat(data::Session &session, const QString &id, data::Result *failed = nullptr);      // ProsekMasti
double averageProtein(data::Session &session, const QString &id, data::Result *failed = nullptr);  // ProsekProteina
double damFertility(data::Session &session, const QString &id, data::Result *failed = nullptr);    // ProsekPlodnostiMajke
double sireFertility(data::Session &session, const QString &id, data::Result *failed = nullptr);   // ProsekPlodnostiOca

common::SheetContent sheetContent(data::Session &session, GoatSheet sheet);

// MLIST/KOZE/place_owner_last.PDF of the data root, "," and ";" blank,
// Serbian letters plain, "/" as "_", the name within 57 characters (the old
// 79 of the whole path less its folder) with its ".PDF" kept.
QString sheetFile(const QString &place, const QString &owner, const QString &last);
// The file of the goat in the session's buffers, named by its tattoo (the
// buck's certificates and the doe's preview) or its identifier (the doe's
// PDF file and printer).
QString currentSheetFile(data::Session &session, GoatSheet sheet, common::SheetOutput output);

ui::ResponseCode printGoatSheet(data::Session &session, GoatSheet sheet, common::SheetOutput output,
                                common::StopRequest *stop, QWidget *parent, QString *error = nullptr,
                                report::PageSink *printer = nullptr);
// The same over a content read before (sheetContent); one not read whole is
// not printed (cancelled, its `unread` in `error`).
ui::ResponseCode printGoatSheet(data::Session &session, GoatSheet sheet, const common::SheetContent &content,
                                common::SheetOutput output, common::StopRequest *stop, QWidget *parent,
                                QString *error = nullptr, report::PageSink *printer = nullptr);

// Makes the owner's place and its office current and answers the
// certificate procedure the goat gets for `output` (empty: none, as a
// printed certificate of a second-layout office; or, with what to tell in
// `unread`, a place or office that could not be read).
QString dispatchedSheetProcedure(data::Session &session, common::SheetOutput output, QString *unread = nullptr);

} // namespace koze
