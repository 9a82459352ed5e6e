#pragma once
// Ovce's pedigree sheets over common/certificates: what the ancestor block
// and the ram's offspring figures read of Ovce's tables, a sheet's content
// for the sheep in the session's buffers (the sheep in Ovce, its owner in
// VLASNICI, the owner's place in MESTA), its file, and its output.
//
//     const common::SheetContent content = sheetContent(session, SheetKind::Ewe, EweHead::First);
//     printSheepSheet(session, SheetKind::Ram, common::SheetOutput::Pdf, &stop, parent);

#include "sheetlayouts.h"

#include "families/flock/certificates/ancestorblock.h"
#include "families/flock/certificates/offspringyears.h"
#include "families/flock/certificates/sheetdispatch.h"
#include "common/certificates/sheetreport.h"

namespace data {
class Session;
}

namespace ovce {

enum class SheetKind { Ewe, EweSecond, Ram };

const flock::AncestorBlockProfile &sheepAncestry();
const flock::OffspringProfile &ramOffspring();
// The procedures of the three sheets, by sex and office layout.
const flock::SheetDispatch &sheetDispatch();

// The sheep's sheet: its row read again by its identifier (none: no pages),
// its breeder, the ancestor block, and the lambings (a ewe) or the offspring
// by year (a ram), and the production rows.
common::SheetContent sheetContent(data::Session &session, SheetKind kind, EweHead head = EweHead::First);

// MLIST/OVCE/place_owner_ID.PDF of the data root, with ",", ";" and '"'
// blank, Serbian letters plain and "/" as "_".
QString sheetFile(const QString &place, const QString &owner, const QString &id);
// The file of the sheep, owner and place in the session's buffers.
QString currentSheetFile(data::Session &session);

// The sheet of the sheep in the session's buffers to `output`; `stop` is
// raised by the Cancel of a PDF or printer output (the second layout's PDF
// output asks like a preview and leaves it).
ui::ResponseCode printSheepSheet(data::Session &session, SheetKind kind, common::SheetOutput output,
                                 common::StopRequest *stop, QWidget *parent, QString *error = nullptr,
                                 report::PageSink *printer = nullptr);
// The same over a content read before (sheetContent); one not read whole is
// not printed (cancelled, its `unread` in `error`).
ui::ResponseCode printSheepSheet(data::Session &session, SheetKind kind, const common::SheetContent &content,
                                common::SheetOutput output, common::StopRequest *stop, QWidget *parent,
                                QString *error = nullptr, report::PageSink *printer = nullptr);

// Makes the owner's place and its office current (cleared when missing)
// and answers the sheet procedure the sheep gets for `output` (none, with
// what to tell in `unread`, when they could not be read).
QString dispatchedSheetProcedure(data::Session &session, common::SheetOutput output, QString *unread = nullptr);

} // namespace ovce
