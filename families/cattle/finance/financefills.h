#pragma once
// The finance engine's profile over the cattle tables, a template over the
// program's records: the invoice's title changing on 1 May 2022, the animals
// of an owner counted from GRLA (owner, heifer mark, status; "I" culled),
// the owners that keep cattle by VLASNICI.GOVEDA and the slips' words
// "krava" and "junica". A program sets its ledger card and QR slip.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

#include "platform/core/daynumber.h"

namespace cattle {

template<class Animals, class Owners>
common::FinanceProfile financeProfile()
{
    common::FinanceProfile p;
    p.titleSwitchDay = core::dayNumber(2022, 5, 1);
    p.animals = {QString::fromLatin1(Animals::def().label), QString::fromLatin1(Animals::F::SH_VLASNIKA.def().column),
                 QString::fromLatin1(Animals::F::JUNICA.def().column), QString::fromLatin1(Animals::F::STATUS.def().column)};
    p.culledStatus = QStringLiteral("I");
    p.ownerKeepsAnimals = QString::fromLatin1(Owners::F::GOVEDA.def().column);
    p.adultWord = QStringLiteral("krava");
    p.youngWord = QStringLiteral("junica");
    p.linePricedAfterEveryLookup = true;
    return p;
}

// The names of the settings a program keeps its organisation's data under.
struct OrganisationSettings
{
    const char *name, *address, *place, *phones, *registrationNumber, *account;
};

// The organisation as the finance prints name it, from the program's settings
// `names` (its tax number under "PIB", its VAT number under "EPPDV"); outside
// the VAT system without a VAT number.
common::FinanceOrganisation financeOrganisation(const OrganisationSettings &names);

// A program's records and profile as the shared finance windows take them
// (common/finance, financeprints.h): its eight finance tables' record types,
// its finance profile and its organisation; the services' list prints them
// ("ISPIS", a procedure not defined).
template<class FaktureT, class FPromeneT, class FNalogT, class StavkeFT, class UslugeT, class VLASNICIT, class NUPLATT,
         class STUPLATT, const common::FinanceProfile &(*Profile)(), common::FinanceOrganisation (*Organisation)()>
struct FinanceRecords
{
    using Fakture = FaktureT;
    using FPromene = FPromeneT;
    using FNalog = FNalogT;
    using StavkeF = StavkeFT;
    using Usluge = UslugeT;
    using VLASNICI = VLASNICIT;
    using NUPLAT = NUPLATT;
    using STUPLAT = STUPLATT;
    static constexpr bool servicesPrint = true;
    static const common::FinanceProfile &profile() { return Profile(); }
    static common::FinanceOrganisation organisation() { return Organisation(); }
};

} // namespace cattle
