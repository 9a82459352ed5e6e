#include "rudivfinance.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/KONJI.h"

#include "common/finance/balanceletter.h"
#include "common/finance/balanceswindows.h"
#include "common/letters/templatemerge.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"

namespace rudiv {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p;
        p.titleSwitchDay = core::dayNumber(2022, 5, 1);
        // The invoices on their full page: one VAT total beside "PDV 20%" for an
        // invoice all at 20 % (each rate beside its own label otherwise), the
        // buyer from 123 mm; the range's "Do fakture" first 0.
        p.invoiceLayout = common::FinanceProfile::InvoiceLayout::FullPage;
        p.wholeVatOnLastLabel = true;
        p.invoiceBuyerX = 123;
        // Its lines in a ruled table.
        p.ruledInvoiceLines = true;
        p.invoiceRangeFirstTo = 0;
        // A line is priced by its lookup button whether or not a service was chosen.
        p.linePricedAfterEveryLookup = true;
        // The invoices' list keeps its tab; its pop-up menu starts with the lines.
        p.invoiceListKeepsOrder = true;
        // The query names the VAT total as its column does.
        p.invoiceQueryVatTitle = QStringLiteral("IZNOS PDVa");
        p.invoiceMenuOrder = {QStringLiteral("lines"), QStringLiteral("printInvoice"), QStringLiteral("printInvoices"),
                              QStringLiteral("proformaSlip"), QStringLiteral("posting"), QStringLiteral("list")};
        p.invoiceWithSlipTitlePoints = 14;
        // "BROJ FI:" of the slips' invoices a millimetre higher than the cattle's.
        p.slipInvoiceFiTop = 66;
        // The list of an order's charges has its foot at 280 mm from the top of the sheet.
        p.slipListFooterTop = 280;
        p.slipListRuled = true;
        p.postingHistoryOnKeypadPlus = true;
        p.ledgerCard = true;
        // A debtor's row is red, under the selection bar too.
        p.debtorSelectionRed = true;
        p.cardOwnerPictures = {.jmbg = QStringLiteral("@N013"), .bpg = QStringLiteral("@N012"), .pib = QStringLiteral("@s9")};
        p.qrSlip = false;
        p.slipPoints = 10;
        p.slipAccountPoints = 12;
        p.slipDocuments = {.subject = QStringLiteral("SpremiZaduzenje"), .creator = QStringLiteral("KONJI"),
                           .listCreator = QStringLiteral("Grla")};
        p.animals.table = QString::fromLatin1(KONJI::def().label);
        p.animals.owner = QString::fromLatin1(KONJI::F::SH_VLASNIKA.def().column);
        p.animals.status = QString::fromLatin1(KONJI::F::STATUS_GRLA.def().column);
        p.noYoungAnimals = true;
        p.culledStatus = QStringLiteral("I");
        p.everyActiveOwnerCharged = true;
        // The line "Ukupno:" under an order's slips: the count and the three sums, without captions.
        p.slipTotalsCaptioned = false;
        p.adultWord = QStringLiteral("krava");
        p.youngWord = QStringLiteral("junica");
        p.purposeAdultWord = QStringLiteral("konja");
        // A letter that cannot be made is told, so a row is never left
        // without its letter unnoticed.
        p.reportFailedLetters = true;
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    const auto setting = [](const char *name) { return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed(); };
    common::FinanceOrganisation o;
    o.name = setting("NAZIVFIRME");
    o.address = setting("ADRESA");
    o.place = setting("MESTO");
    o.phones = setting("TELEFONI");
    o.taxNumber = setting("PIB");
    o.registrationNumber = setting("MATICNIBROJ");
    o.account = setting("TEKUCIRACUN");
    o.vatNumber = setting("EPPDV");
    o.inVatSystem = !o.vatNumber.isEmpty();
    return o;
}

const common::TemplateMerge &letterMerge()
{
    static const common::TemplateMerge merge(
        common::MatchRule{.wholeWords = false, .caseSensitivity = Qt::CaseSensitive, .onePass = true});
    return merge;
}

void RudivFinance::nameWorkTable(data::Session &session)
{
    session.setName(names::FstanjaName, QString::fromLatin1(common::kBalancesTable));
}

bool RudivFinance::mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                               const QString &templateName, qint32 documentDate)
{
    return common::mergeOwnerBalanceLetter(session, financeProfile(), letterMerge(), queue, owner, templateName, documentDate,
                                           common::BalanceCapitals::Also);
}

} // namespace rudiv
