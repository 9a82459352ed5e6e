#pragma once
// The VAT lines of an invoice's totals: the base and the VAT of each rate
// beside its own label ("PDV 10%", "PDV 20%"), then the rates the invoice
// carries without a label of the profile (0 %, an old rate) on lines of their
// own, so that the bases add up to the total without VAT and the VATs to the
// whole VAT.

#include "financeengine.h"

#include "platform/report/item.h"

#include <QtCore/QList>

#include <functional>

namespace common {

struct VatRow
{
    core::Decimal rate;
    VatShare share;
    bool labelled = false;   // one of the profile's labels: printed even without lines
};

// The labelled rates in their order, then the invoice's other rates ascending.
QList<VatRow> vatRows(const QList<int> &labels, const InvoiceTotals &totals);

// Whether the invoice's amounts are all at the last label's rate: every
// other rate's base and VAT are zero (an invoice with no lines too).
bool onlyLastLabelRate(const QList<int> &labels, const InvoiceTotals &totals);

// The lines of a totals band that can hold every rate: the labels and this many more.
inline constexpr int kUnlabelledVatRows = 2;

// "PDV 20%".
QString vatLabel(const core::Decimal &rate);

// Where the three columns of a VAT line stand in a totals band, and their pictures.
struct VatRowLayout
{
    double labelX = 0, baseX = 0, vatX = 0, top = 0, step = 4;
    QString picture;   // of the base and the VAT; blank when zero
};

// The label, base and VAT items of every line (labels.size() + kUnlabelledVatRows
// lines): `totalsOf` gives the totals of the invoice a footer prints. More
// unlabelled rates than lines share the last one, under "PDV ostale stope".
QList<report::Item> vatRowItems(const QList<int> &labels, const VatRowLayout &layout,
                                const std::function<InvoiceTotals(const report::ValueScope &)> &totalsOf);

// The labels one under the other and, beside the last, the invoice's whole
// VAT of every rate (blank when zero): one VAT total, the other labels
// without an amount. `layout.baseX` is not used.
QList<report::Item> wholeVatItems(const QList<int> &labels, const VatRowLayout &layout,
                                  const std::function<InvoiceTotals(const report::ValueScope &)> &totalsOf);

} // namespace common
