#pragma once
// The reports of the small ruminants' request periods (the flock's and the
// herd's programs keep one layout): productivity control, the births'
// register, commission records, culled animals and pairings, each sent over
// the tables a program names. The culled animals are assembled in a work
// table of the connection inside the send (statements A to K and DEL).

#include "families/flock/ereports/requestperiods.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
struct TableDef;
}

namespace flock::ereports {

// The tables a program's reports read (labels of its dictionary) and the
// central tables they fill.
struct SmallRuminantTables
{
    // The organisation's tables.
    QString animals;          // the register (ACS, HB, TETOVIR, DATUM, DATUMIZL, UZROK, ...)
    QString births;           // the births' register, one row per young (IDM, IDO, TIP, DATUM, ...)
    QString owners;
    QString places;
    QString offices;
    QString breeds;
    QString commissionItems;  // the commission records' items (GODINA, REDBR, ...)
    QString commissionHeads;  // their headers (GODINA, OZNAKA, SH_VLASNIKA, RASA, DATUM)
    QString pairings;         // a female's pairing (ID the male, ID_OVCE the female)
    QString pairingHeads;     // the male's mating period
    QString saleLines;        // the pedigree orders' lines (ID, DATUM_PROD)
    // The central tables and the culled animals' work table.
    const data::TableDef *productivity = nullptr;
    const data::TableDef *register_ = nullptr;
    const data::TableDef *commission = nullptr;
    const data::TableDef *culled = nullptr;
    const data::TableDef *pairing = nullptr;
    const data::TableDef *culledWork = nullptr;
    QString culledWorkName;   // its SQL name ("#zzz_izlucei")
    // The commission item's yield in the program's central layout (after MASA),
    // over the item `k` ("VUNA" from k.VUNA_MLEKO).
    QList<common::ereports::CentralColumn> commissionYield;
    // The parents' keys a registered young is sent with (MKLJUC, OKLJUC): the
    // dam's and the sire's register rows' KLJUC, else the birth row's own.
    bool parentKeysFromRegister = false;
};

// The tables as both flock programs keep them: the register "Ovce", the births
// "PJAG", "VLASNICI", "MESTA", "Sluzbe", "Rase", the commission records
// "KZAPO_NS" and "KZAPO_N_NS", the pairings "SPARS" and "SPARN", the pedigree
// orders' lines "PEDO", the culled animals' work table "#zzz_izlucei", and
// the central tables and work table of the program's dictionary. The program
// adds the commission item's yield.
template<class Productivity, class Register, class Commission, class Culled, class Pairing, class CulledWork>
SmallRuminantTables flockSmallRuminantTables()
{
    SmallRuminantTables t;
    t.animals = QStringLiteral("Ovce");
    t.births = QStringLiteral("PJAG");
    t.owners = QStringLiteral("VLASNICI");
    t.places = QStringLiteral("MESTA");
    t.offices = QStringLiteral("Sluzbe");
    t.breeds = QStringLiteral("Rase");
    t.commissionItems = QStringLiteral("KZAPO_NS");
    t.commissionHeads = QStringLiteral("KZAPO_N_NS");
    t.pairings = QStringLiteral("SPARS");
    t.pairingHeads = QStringLiteral("SPARN");
    t.saleLines = QStringLiteral("PEDO");
    t.productivity = &Productivity::def();
    t.register_ = &Register::def();
    t.commission = &Commission::def();
    t.culled = &Culled::def();
    t.pairing = &Pairing::def();
    t.culledWork = &CulledWork::def();
    t.culledWorkName = QStringLiteral("#zzz_izlucei");
    return t;
}

common::ereports::CentralReport productivityReport(const SmallRuminantTables &tables);
common::ereports::CentralReport birthRegisterReport(const SmallRuminantTables &tables);
common::ereports::CentralReport commissionReport(const SmallRuminantTables &tables);
common::ereports::CentralReport culledReport(const SmallRuminantTables &tables);
common::ereports::CentralReport pairingReport(const SmallRuminantTables &tables);

// The kinds 1, 2, 3, 4, 5, S and I with their names, reports and views (the
// views' procedures as both programs name them); the culled animals' kind
// creates its work table before the send and drops it after; the commission
// records' send is refused on a mark without a four-digit year, the
// pairings' on one without the year and a quarter 1 to 4 ("2024/3").
QList<RequestKind> smallRuminantKinds(const SmallRuminantTables &tables);

// The request profile of a small-ruminant program: the periods of `species`,
// the owners of VLASNICI and the kinds above over the program's tables.
RequestProfile smallRuminantProfile(const QString &species, const SmallRuminantTables &tables);

// A sentence's text over the program's labels: "{@animals}" stands for
// "{<animals>}" (and so on for every table above).
QString withLabels(const SmallRuminantTables &tables, QString sql);

} // namespace flock::ereports
