#pragma once
// MLIST_SMOTRA2PDF and MLIST_SMOTRA2PDF_V: the record sheets of the animals of
// a commission record of the chosen herd kind (of a regional organisation or
// of a holding) as PDF files, from one serial number to another through the
// list's query, each by the animal's sex (goveda/certificates/sheetruns.h).

#include "common/certificates/pdfrunwindow.h"
#include "families/cattle/shows/commissionlists.h"

#include <memory>

namespace data { class Session; }

namespace goveda {

common::PdfRunMember showSheetRunMember(cattle::shows::CommissionScope scope);
// The run's window, its range of serial numbers from 1 to 99999 taking whole numbers only.
std::unique_ptr<common::PdfRunWindow> showSheetWindow(cattle::shows::CommissionScope scope, QWidget *parent = nullptr);

using ShowSheetWriter = std::function<bool(common::StopRequest &stop, QString *path, QString *error)>;
common::PdfRunWindow::Work showSheetRunWork(common::PdfRunWindow &window, data::Session &session,
                                            const cattle::shows::CommissionVariant &variant,
                                            const cattle::shows::CommissionSelection &selection, const QString &query,
                                            ShowSheetWriter writer = {});

ui::ResponseCode runShowSheets(data::Session &session, const cattle::shows::CommissionVariant &variant,
                               const cattle::shows::CommissionSelection &selection, const QString &query, QWidget *parent);

} // namespace goveda
