#pragma once
// The print of one invoice with its lines (`IspisFakture`): the
// organisation's and the buyer's data, the title by the invoice date, the
// lines, and the totals summed from the lines with the VAT of each rate.

#include <QtCore/QString>

namespace data {
class Session;
}
namespace report {
class PageSink;
}
namespace ui {
struct ProcedureCall;
enum class ResponseCode;
}

namespace krave {

// "PIB:…" or "JMBG:…", and "BPG:…" or "MATIČNI BROJ:…", of an owner.
QString buyerTaxLine(const QString &pib, const QString &jmbg);
QString buyerHoldingLine(const QString &jmbg, const QString &bpg);

// Prints invoice `number`; false when it has no line or the print failed.
bool printInvoice(data::Session &session, qint32 number, report::PageSink &output);

ui::ResponseCode ispisFakture(const ui::ProcedureCall &call);

} // namespace krave
