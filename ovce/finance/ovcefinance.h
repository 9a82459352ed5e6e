#pragma once
// Ovce's finance profile and traits for the shared finance windows: the
// finance tables under their labels (the price list is the shared `USLUGE`),
// the VAT field holding VAT, one invoice title, a ledger card whose unknown
// owner opens the owners' list, no QR slip, the period dialog `OdDoDatuma`,
// and the slips charging every active owner's live sheep (a culling date
// ends a sheep's count; yearlings are the young ones) with "ovaca" and
// "siljezadi" in the purpose line and the form's "krava:" and "junica:".

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

#include "ovce_dict/tables/FAKTURE.h"
#include "ovce_dict/tables/FNALOG.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/FSTANJA.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/NUPLAT.h"
#include "ovce_dict/tables/STAVKEF.h"
#include "ovce_dict/tables/STUPLAT.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/USLUGE.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace common {
class LetterQueue;
class TemplateMerge;
}

namespace ovce {

const common::FinanceProfile &financeProfile();

// The organisation as the finance prints name it, from the settings rows the
// program read at its start (rows 2, 3, 4, 7, 8, 1, 10 and 9); outside the
// VAT system without an EPPDV number.
common::FinanceOrganisation financeOrganisation();

// The letters' rule: every marker as a whole word, letter case ignored.
const common::TemplateMerge &letterMerge();

struct OvceFinance
{
    using Fakture = ovce::FAKTURE;
    using FPromene = ovce::FPROMENE;
    using FNalog = ovce::FNALOG;
    using StavkeF = ovce::STAVKEF;
    using Usluge = ovce::USLUGE;
    using VLASNICI = ovce::VLASNICI;
    using NUPLAT = ovce::NUPLAT;
    using STUPLAT = ovce::STUPLAT;
    using FStanja = ovce::FSTANJA;
    using MESTA = ovce::MESTA;
    using Sluzbe = ovce::Sluzbe;
    static constexpr int ownerCodeKey = ovce::VLASNICI::Key::PO_SHVLASNIKA;
    static const common::FinanceProfile &profile() { return financeProfile(); }
    static common::FinanceOrganisation organisation() { return financeOrganisation(); }
    // The balances work table "#zzz_fstanja" named on the session.
    static void nameWorkTable(data::Session &session);
    static bool mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                            const QString &templateName, qint32 documentDate);
};

} // namespace ovce
