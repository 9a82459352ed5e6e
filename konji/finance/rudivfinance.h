#pragma once
// Rudiv's finance profile and traits for the shared finance windows: the
// finance tables under Krave's labels, the VAT field holding VAT, the invoice
// title changing on 1 May 2022, a ledger card, no QR slip, and the slips
// charging every active owner's living horses (no young ones) with "konja"
// in the purpose line and the form's "krava:" and "junica:". The balance
// letters merge their markers case-sensitively in their order, the
// capitals of the letters' help too.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

#include "rudiv_dict/tables/FNalog.h"
#include "rudiv_dict/tables/FPromene.h"
#include "rudiv_dict/tables/FStanja.h"
#include "rudiv_dict/tables/Fakture.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/NUPLAT.h"
#include "rudiv_dict/tables/STUPLAT.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/StavkeF.h"
#include "rudiv_dict/tables/Usluge.h"
#include "rudiv_dict/tables/VLASNICI.h"

namespace common {
class LetterQueue;
class TemplateMerge;
} // namespace common

namespace rudiv {

const common::FinanceProfile &financeProfile();

// The organisation as the finance prints name it, from the settings the
// program read at its start; outside the VAT system without an EPPDV number.
common::FinanceOrganisation financeOrganisation();

// The letters' rule: every marker wherever it stands, letter case distinguished, in one pass.
const common::TemplateMerge &letterMerge();

struct RudivFinance
{
    using Fakture = rudiv::Fakture;
    using FPromene = rudiv::FPromene;
    using FNalog = rudiv::FNalog;
    using StavkeF = rudiv::StavkeF;
    using Usluge = rudiv::Usluge;
    using VLASNICI = rudiv::VLASNICI;
    using NUPLAT = rudiv::NUPLAT;
    using STUPLAT = rudiv::STUPLAT;
    using FStanja = rudiv::FStanja;
    using MESTA = rudiv::MESTA;
    using Sluzbe = rudiv::Sluzbe;
    static constexpr int ownerCodeKey = rudiv::VLASNICI::Key::PO_SHVLASNIKA;
    static constexpr int ownerNameKey = rudiv::VLASNICI::Key::Po_Imenu;
    // The services' list prints them ("ISPIS", a procedure not defined).
    static constexpr bool servicesPrint = true;
    // The unit of measure centred in its column.
    static constexpr bool servicesUnitCentred = true;
    static const common::FinanceProfile &profile() { return financeProfile(); }
    static common::FinanceOrganisation organisation() { return financeOrganisation(); }
    // The balances work table named on the session.
    static void nameWorkTable(data::Session &session);
    static bool mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                            const QString &templateName, qint32 documentDate);
};

} // namespace rudiv
