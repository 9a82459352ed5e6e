#pragma once
// The finance of the flock programs (sheep and goats): their slips charge every
// active owner for his live animals (a culling date ends an animal's count, the
// yearlings are the young ones) with the purpose words "ovaca" and "siljezadi"
// and the form's "krava:" and "junica:"; one invoice title, no QR slip, an
// unknown owner of a ledger-card line opens the owners' list `BrowseVLASNICI`,
// the period dialog is `OdDoDatuma`, a letter that could not be made is told,
// the invoices carry the logo of the working folder and the invoice with its
// slip is titled an invoice. The organisation the prints
// name comes from the settings a ruminant program reads at its start.

#include "common/finance/balanceletter.h"
#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

#include <QtCore/QString>

namespace data {
class Session;
}

namespace common {
class LetterQueue;
}

namespace flock {

// The program's animal table and the columns the slips read.
struct FlockAnimals
{
    QString table, owner, yearling, culledDay;
};

common::FinanceProfile flockFinanceProfile(const FlockAnimals &animals);

// The animal table and columns of a flock register's record type.
template<class Animal>
FlockAnimals flockAnimalsOf()
{
    return {.table = QString::fromLatin1(Animal::def().label),
            .owner = QString::fromLatin1(Animal::F::SH_VLASNIKA.def().column),
            .yearling = QString::fromLatin1(Animal::F::SILJEZE.def().column),
            .culledDay = QString::fromLatin1(Animal::F::DATUMIZL.def().column)};
}

// Names the balances' work table "#zzz_fstanja" on the session, for the table
// that takes its name from the run-time name variable of `balances`.
void nameFlockBalancesTable(data::Session &session, const data::TableDef &balances);

// The traits a flock program gives the shared finance windows, over its
// finance tables and its own Finance (CRTP), which names the profile
// (profile()) and the letters' rule (letterMerge()): the owners looked up by
// code, the organisation from the settings, the balances' work table and the
// balance letters merged by the program's rule.
template<class Finance, class Invoices, class Postings, class Orders, class InvoiceLines, class Services, class Owners,
         class SlipOrders, class Slips, class Balances, class Places, class Offices>
struct FlockFinance
{
    using Fakture = Invoices;
    using FPromene = Postings;
    using FNalog = Orders;
    using StavkeF = InvoiceLines;
    using Usluge = Services;
    using VLASNICI = Owners;
    using NUPLAT = SlipOrders;
    using STUPLAT = Slips;
    using FStanja = Balances;
    using MESTA = Places;
    using Sluzbe = Offices;
    static constexpr int ownerCodeKey = Owners::Key::PO_SHVLASNIKA;
    static common::FinanceOrganisation organisation() { return common::settingsFinanceOrganisation(); }
    static void nameWorkTable(data::Session &session) { nameFlockBalancesTable(session, Balances::def()); }
    static bool mergeLetter(data::Session &session, common::LetterQueue &queue, const QString &owner, const QString &templateName,
                            qint32 documentDate)
    {
        return mergeOwnerBalanceLetter(session, Finance::profile(), Finance::letterMerge(), queue, owner, templateName, documentDate);
    }
};

} // namespace flock
