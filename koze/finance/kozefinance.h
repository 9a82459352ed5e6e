#pragma once
// Koze's finance profile and traits for the shared finance windows: the
// goats' own finance tables (`K_FAKTURE`, `K_STAVKEF`, `K_USLUGE`,
// `K_FPROMENE`, `K_FNALOG`, `K_NUPLAT`, `K_SUPLAT`) under their labels, the
// flock programs' profile over the goat register (a culling date ends a goat's
// count, yearlings are the young ones) and the letters merged case-sensitive,
// each marker in turn over the whole text.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

#include "koze_dict/tables/FAKTURE.h"
#include "koze_dict/tables/FNALOG.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/FSTANJA.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/NUPLAT.h"
#include "koze_dict/tables/STAVKEF.h"
#include "koze_dict/tables/STUPLAT.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/Usluge.h"
#include "koze_dict/tables/VLASNICI.h"

namespace common {
class LetterQueue;
class TemplateMerge;
}

namespace koze {

const common::FinanceProfile &financeProfile();

// The letters' rule: the markers matched with their letter case, anywhere in
// the text, one after another in the order of the balance letter.
const common::TemplateMerge &letterMerge();

struct KozeFinance
{
    using Fakture = koze::FAKTURE;
    using FPromene = koze::FPROMENE;
    using FNalog = koze::FNALOG;
    using StavkeF = koze::STAVKEF;
    using Usluge = koze::Usluge;
    using VLASNICI = koze::VLASNICI;
    using NUPLAT = koze::NUPLAT;
    using STUPLAT = koze::STUPLAT;
    using FStanja = koze::FSTANJA;
    using MESTA = koze::MESTA;
    using Sluzbe = koze::Sluzbe;
    static constexpr int ownerCodeKey = koze::VLASNICI::Key::PO_SHVLASNIKA;
    // The services' list prints them ("ISPIS", a procedure not defined).
    static constexpr bool servicesPrint = true;
    static const common::FinanceProfile &profile() { return financeProfile(); }
    static common::FinanceOrganisation organisation();
    // The balances work table "#zzz_fstanja" named on the session.
    static void nameWorkTable(data::Session &session);
    static bool mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner,
                            const QString &templateName, qint32 documentDate);
};

} // namespace koze
