#pragma once
// The finance of the flock programs (sheep and goats): their slips charge every
// active owner for his live animals (a culling date ends an animal's count, the
// yearlings are the young ones) with the purpose words "ovaca" and "siljezadi"
// and the form's "krava:" and "junica:"; one invoice title, no QR slip, an
// unknown owner of a ledger-card line opens the owners' list `BrowseVLASNICI`,
// the period dialog is `OdDoDatuma`, a letter that could not be made is told and
// the invoice with its slip is titled an invoice. The organisation the prints
// name comes from the settings a ruminant program reads at its start.

#include "common/finance/financeprofile.h"
#include "common/finance/invoiceprint.h"

namespace common {

// The program's animal table and the columns the slips read.
struct FlockAnimals
{
    QString table, owner, yearling, culledDay;
};

FinanceProfile flockFinanceProfile(const FlockAnimals &animals);

} // namespace common
