#pragma once
// The prints of payment slips: slips three to a page (on plain paper with the
// form's picture, or onto pre-printed forms), an invoice with its slip per
// owner, the list of an order's charges, the proforma invoice with its slip,
// and the owner's slip with the payment QR code.

#include "common/finance/slipprint.h"

#include "platform/ui/procedure.h"

#include <QtCore/QString>

namespace data {
class Session;
}
namespace report {
class PageSink;
}

namespace krave {

using SlipPrint = common::SlipPrintKind;

// Prints the slips of order `order` (the one of `owner` alone for OneInvoice)
// narrowed by `query`; false when nothing was printed.
bool printSlips(data::Session &session, SlipPrint kind, qint32 order, const QString &owner, const QString &query,
                report::PageSink &output);
// The proforma invoice `number` with its slip.
bool printProformaSlip(data::Session &session, qint32 number, report::PageSink &output);
// The owner's slip with the payment QR code; `refusal` gets the message when
// the account setting cannot be paid to (nothing is printed then).
bool printQrSlip(data::Session &session, const QString &owner, report::PageSink &output, QString *refusal = nullptr);

// The buyer's lines of a slip's invoice: "PIB:" and the tax number, or
// "JMBG:" and the personal number in thirteen digits.
using common::slipBuyerTaxLine;

ui::ResponseCode ispisUplatniceRL(const ui::ProcedureCall &call);

} // namespace krave
