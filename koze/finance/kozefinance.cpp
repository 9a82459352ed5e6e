#include "kozefinance.h"

#include "koze_dict/tables/Ovce.h"

#include "common/finance/balanceletter.h"
#include "common/letters/templatemerge.h"

namespace koze {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p = flock::flockFinanceProfile(flock::flockAnimalsOf<Ovce>());
        p.headlessSlipKeepsPrice = true;
        // A line of quantity 0 is kept, its amounts 0.
        p.zeroQuantityLinesRefused = false;
        // The merge tells letter case apart: the help shows the markers as it takes them.
        p.letterMarkerSpellings = common::balanceMarkerSpellings();
        // The slips and the invoices printed with them write a point between thousands.
        p.slipAmountsGroupThousands = true;
        p.invoiceWithSlipGroupsThousands = true;
        // The period's list of invoices: the amounts, then the buyer.
        p.invoiceListAmountsBeforeBuyer = true;
        // The invoices' list keeps its tab; its pop-up menu starts with the lines.
        p.invoiceListKeepsOrder = true;
        p.invoiceMenuOrder = {QStringLiteral("lines"), QStringLiteral("printInvoice"), QStringLiteral("printInvoices"),
                              QStringLiteral("proformaSlip"), QStringLiteral("posting"), QStringLiteral("list")};
        // An order's debits' pop-up menu posts before it lists, the one invoice last.
        p.slipMenuOrder = {QStringLiteral("slips"), QStringLiteral("slipsA4"), QStringLiteral("invoices"), QStringLiteral("posting"),
                           QStringLiteral("list"), QStringLiteral("invoice")};
        // The line "Ukupno:" under the debits: the four totals alone, without captions.
        p.slipTotalsCaptioned = false;
        // The cards' owners' list: the personal number and the holding with
        // their leading zeros, the tax number nine wide.
        p.cardOwnerPictures = {.jmbg = QStringLiteral("@N013"), .bpg = QStringLiteral("@N012"), .pib = QStringLiteral("@s9")};
        // A PDF file of the slips and of the invoices printed with them.
        p.slipDocuments = {.subject = QStringLiteral("SpremiZaduzenje"), .creator = QStringLiteral("Grla"),
                           .listCreator = QStringLiteral("Grla")};
        return p;
    }();
    return profile;
}

const common::TemplateMerge &letterMerge()
{
    static const common::TemplateMerge merge(common::MatchRule{.wholeWords = false, .caseSensitivity = Qt::CaseSensitive});
    return merge;
}

} // namespace koze
