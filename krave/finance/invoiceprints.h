#pragma once
// The print of one invoice with its lines (`IspisFakture`): the
// organisation's and the buyer's data, the title by the invoice date, the
// lines, and the totals summed from the lines with the VAT of each rate.

#include "common/finance/invoiceprint.h"
#include "common/finance/invoicerangedialog.h"

#include <QtCore/QString>

namespace data {
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

// "PIB:…" or "JMBG:…", and "BPG:…" or "MATIČNI BROJ:…", of an owner.
using common::buyerHoldingLine;
using common::buyerTaxLine;

// The number range of the batch print, kept for the program's run (0 to 999999 at first).
using common::InvoiceRange;
using common::invoiceRange;

// Prints every invoice of `range` dated `fromDay` to `toDay`, each with its own totals and pages.
bool printInvoices(data::Session &session, const InvoiceRange &range, qint32 fromDay, qint32 toDay,
                   report::PageSink &output);

// Prints invoice `number`; false when it has no line or the print failed.
bool printInvoice(data::Session &session, qint32 number, report::PageSink &output);

// The list of invoices dated `from` to `to`: one owner's (`owner` not empty) or
// everyone's, narrowed by a list's query; false when it failed.
bool printInvoiceList(data::Session &session, const QString &owner, qint32 from, qint32 to, const QString &query,
                      report::PageSink &output);


} // namespace krave
