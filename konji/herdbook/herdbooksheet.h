#pragma once
// IspisMLista: the herd-book sheet "MATIČNI LIST" of the caller's current
// horse, two pages: its identity, owner and breeder, culling and pedigree
// (the dam's and the sire's origin records with their 30 ancestors each),
// then its grades, body measures and breeding use (a mare's foalings, a
// stallion's matings; at most the latest 10, 10 and 25), description, notes
// and photograph; to the preview with the printer, or to its PDF file
// MLIST/KONJI/<owner's place>_<owner>_<chip>.PDF under the data root.

#include "common/certificates/sheetreport.h"

#include <QtGui/QImage>

namespace data {
class Result;
class Session;
}

namespace ui {
class ProcedureRegistry;
}

namespace rudiv {

// The sheet's layout; the photograph drawn on its second page.
report::ReportDefinition herdBookSheetDefinition(const QImage &photo = QImage());
// What the sheet of the horse in the session's KONJI buffer prints (no band
// when the horse is not in the register, or when a row of its sheet cannot be
// read: then in `failure`); the horse's row, its owner and place made current.
common::SheetContent herdBookSheetContent(data::Session &session, data::Result *failure = nullptr);
// The PDF file of the current horse's sheet.
QString herdBookSheetFile(data::Session &session);
// Prints the current horse's sheet as `output` says.
ui::ResponseCode printHerdBookSheet(data::Session &session, common::SheetOutput output, QWidget *parent,
                                    QString *error = nullptr);

// A sheet with no band is told (`sheet` names it: "Matični list"): the horse
// of the chip `horse` is not in the register, or `failed` says why it could
// not be read. True when it was told.
bool tellUnreadSheet(const QString &horse, const common::SheetContent &content, const data::Result &failed,
                     const QString &sheet, QWidget *parent);

void registerHerdBookSheet(ui::ProcedureRegistry &registry);

} // namespace rudiv
