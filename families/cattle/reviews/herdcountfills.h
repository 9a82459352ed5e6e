#pragma once
// The herd counts' profile over the cattle tables.

#include "families/cattle/herdcounts/culledlist.h"
#include "families/cattle/herdcounts/culledprint.h"
#include "families/cattle/herdcounts/healthreview.h"
#include "families/cattle/herdcounts/herdcount.h"
#include "families/cattle/herdcounts/herdcountprint.h"

namespace cattle {

// The counts over GRLA, VLASNICI, MESTA, Promene, Osemen and DANI into GODOBR,
// OBRTD and GODOBRG, with the cattle values and the calves marked "P" left out
// per office. The program names its work tables for the session, the mark
// left out per holding and its switches.
cattle::herdcounts::HerdCountProfile herdCountProfile();

// The count windows' and their print's names: the offices Sluzbe by
// SH_SLUZBE with NAZIV1 and MESTO, the owner's IME and the organisation's
// settings NAZIVFIRME, ADRESA and MESTO.
cattle::herdcounts::CountNames countNames();

// The health review over LECENJE, GRLA, VLASNICI, MESTA and Sluzbe.
cattle::herdcounts::HealthTables healthTables();

// The culled cows' print over SPERIOD and GRLA, in the order of ID4: the
// identifier, herd-book number and part, the days of birth, culling and last
// calving, its parity, how and why culled, the closed lactations and their
// sums, the calvings live and dead, the owner and place.
cattle::herdcounts::CulledPrintLayout culledPrintLayout();

// What the programs' culled lists show apart: the pictures of the
// identifier, the closed lactations' count and sums, and of the query's
// identifiers, owner and breed; whether the query compares its texts (and
// the last calving's date) upper-cased; whether it asks the animal's part of the main herd-book
// ("DEO GME", GRL:DEOGME of the animals the list joins).
struct CulledColumnsLook
{
    QString identifier = QStringLiteral("@s14");
    QString lactationCount = QStringLiteral("@n2b");
    QString lactationSums = QStringLiteral("@n7b");
    QString queryIdentifier = QStringLiteral("@s14");
    QString queryOwner = QStringLiteral("@s5");
    QString queryBreed = QStringLiteral("@s20");
    bool upperCased = true;
    bool herdBookPart = false;
};

// The culled list's key order, columns and saved queries over SPERIOD in `look`.
std::function<void(ui::ListDeclaration &, const data::TableDef &, const QString &)> culledListColumns(
    const CulledColumnsLook &look);

// The culled cows' list over SPERIOD: its title, the central EIIZLUCEN_KOD,
// the office's name and manager from Sluzbe, the list's columns and saved
// queries, and the print. The program adds the selection, its settings and
// where the queries live.
cattle::herdcounts::CulledListProfile culledListProfile();

} // namespace cattle
