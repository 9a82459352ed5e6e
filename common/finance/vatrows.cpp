/*
 * Splits an invoice's VAT by rate and turns the split into report items. vatRows puts the rates a
 * form names first and other rates with amounts after them; vatRowItems prints that list on a
 * fixed number of lines, and wholeVatItems prints one VAT sum beside fixed labels instead. The
 * number and place of the items are settled when the list is built, while amounts are worked out
 * from totalsOf each time an item is evaluated.
 */
#include "vatrows.h"

#include "platform/report/valuescope.h"

using namespace Qt::StringLiterals;

namespace common {

QList<VatRow> vatRows(const QList<int> &labels, const InvoiceTotals &totals)
{
    QList<VatRow> rows;
    // A labelled rate keeps its row even with no amounts, so row i always belongs to label i.
    for (int rate : labels)
        rows.append({core::Decimal(rate), totals.byRate.value(core::Decimal(rate)), true});
    for (auto it = totals.byRate.cbegin(); it != totals.byRate.cend(); ++it) {
        const bool labelled = std::any_of(labels.cbegin(), labels.cend(), [&](int r) { return core::Decimal(r) == it.key(); });
        // An unlabelled rate whose net and VAT are both zero gets no row, so it can't use up a
        // spare line.
        if (!labelled && !(it->net.isZero() && it->vat.isZero()))
            rows.append({it.key(), *it, false});
    }
    return rows;
}

// With labels 10 and 20, amounts at 20 alone give true and any at 10 or 8 give false. No amounts
// at all give true; with no labels, any amount gives false.
bool onlyLastLabelRate(const QList<int> &labels, const InvoiceTotals &totals)
{
    for (auto it = totals.byRate.cbegin(); it != totals.byRate.cend(); ++it) {
        if (!labels.isEmpty() && it.key() == core::Decimal(labels.last()))
            continue;
        if (!(it->net.isZero() && it->vat.isZero()))
            return false;
    }
    return true;
}

QString vatLabel(const core::Decimal &rate)
{
    QString r = rate.toString(2);
    // A whole rate loses its decimals, others keep two: 20.00 gives "PDV 20%", 7.50 gives "PDV
    // 7,50%".
    if (r.endsWith(u".00"_s))
        r.chop(3);
    return u"PDV "_s + r.replace(u'.', u',') + u'%';
}

QList<report::Item> vatRowItems(const QList<int> &labels, const VatRowLayout &layout,
                                const std::function<InvoiceTotals(const report::ValueScope &)> &totalsOf)
{
    const int lines = int(labels.size()) + kUnlabelledVatRows;
    // The row a line prints: the rows beyond the last line are added into it.
    const auto rowAt = [labels, totalsOf, lines](const report::ValueScope &v, int line, bool *merged) {
        const QList<VatRow> rows = vatRows(labels, totalsOf(v));
        *merged = false;
        if (line >= rows.size())
            return std::optional<VatRow>();
        VatRow row = rows.at(line);
        // Only the last line gathers the surplus, so the printed lines still add up to all the
        // rows.
        if (line == lines - 1 && rows.size() > lines) {
            *merged = true;
            for (qsizetype i = line + 1; i < rows.size(); ++i) {
                row.share.net += rows.at(i).share.net;
                row.share.vat += rows.at(i).share.vat;
                row.share.gross += rows.at(i).share.gross;
            }
        }
        return std::optional<VatRow>(row);
    };
    QList<report::Item> items;
    for (int line = 0; line < lines; ++line) {
        const double y = layout.top + layout.step * line;
        items.append(report::Item::computed(layout.labelX, y, [rowAt, line](const report::ValueScope &v) {
            bool merged = false;
            const std::optional<VatRow> row = rowAt(v, line, &merged);
            return QVariant(!row ? QString() : merged ? u"PDV ostale stope"_s : vatLabel(row->rate));
        }));
        const auto amount = [rowAt, line](bool vat) {
            return [rowAt, line, vat](const report::ValueScope &v) {
                bool merged = false;
                const std::optional<VatRow> row = rowAt(v, line, &merged);
                if (!row)
                    return QVariant();
                // Rounded after merging, so a gathered line rounds its sum once.
                return QVariant((vat ? row->share.vat : row->share.net).rounded(2).toString(2));
            };
        };
        items.append(report::Item::computed(layout.baseX, y, amount(false), layout.picture));
        items.append(report::Item::computed(layout.vatX, y, amount(true), layout.picture));
    }
    return items;
}

QList<report::Item> wholeVatItems(const QList<int> &labels, const VatRowLayout &layout,
                                  const std::function<InvoiceTotals(const report::ValueScope &)> &totalsOf)
{
    QList<report::Item> items;
    for (qsizetype line = 0; line < labels.size(); ++line)
        items.append(report::Item::text(layout.labelX, layout.top + layout.step * double(line),
                                        vatLabel(core::Decimal(labels.at(line)))));
    if (!labels.isEmpty())
        items.append(report::Item::computed(layout.vatX, layout.top + layout.step * double(labels.size() - 1),
                                            [totalsOf](const report::ValueScope &v) {
                                                return QVariant(totalsOf(v).vat.rounded(2).toString(2));
                                            },
                                            layout.picture));
    return items;
}

} // namespace common
