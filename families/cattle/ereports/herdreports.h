#pragma once
// Two e-reports of the births and the culled animals: the numbered births of
// the period and the animals culled in the period, the latter from a work
// table filled when its window opens. The program's profile names its tables
// and the columns the engine joins and selects on; the central columns and the
// work table's values are the program's declaration. The cattle's report
// windows take their period from the central period table EIPERIODI.

#include "common/ereports/reportwindow.h"

namespace data {
class Session;
struct TableDef;
}

namespace cattle::ereports {

// The program's tables by label, their columns by role and its declarations.
// The declarations are written over the aliases the engine gives: p a birth,
// g the animal, v the owner, m the place, l the office, b the sire, k the
// register book; s a work-table row; r the culling reason, c the animal's
// births summed (LASTT the last, TOPP the highest parity, N, LIVE, DEAD) and
// z its lactations summed (N, MILK, FAT, PROTEIN).
struct HerdReportProfile
{
    QString births, animals, owners, places, offices, sires, books, reasons, lactations, culledWork;
    QString animalIdentifier, animalOwner, animalStatus, animalCulled, animalBreed, animalReason;
    QString ownerCode, ownerPlace;
    QString placeCode, placeOffice;
    QString officeCode, officeRegionMark;   // the region mark whose "BG" rows are not sent
    QString birthMother, birthOwner, birthDate, birthParity, birthState, birthRegisterNumber, birthSire, birthBook;
    QString sireHerdBook, bookCode, reasonCode;
    QString lactationAnimal, lactationMilk, lactationFat, lactationProtein;
    QString workAnimal;                     // the work table's animal identifier
    QString culledStatus;                   // the status of a culled animal
    QString deadBirth;                      // birthState of a young one born dead
    QList<common::ereports::CentralColumn> birthColumns;      // the births' central columns
    QList<common::ereports::CentralColumn> culledColumns;     // the culled animals' central columns
    QString culledWorkColumns;              // the work table's columns the fill sets
    QString culledWorkValues;               // their values, in that order
};

// One central row per numbered birth (its register number not 0) whose day lies
// in the period; the dam, the calving's owner, the owner's place and its regional
// organisation are required, the sire and the book are not.
// `calvingCondition` is the program's test of a calving row over the alias "p".
common::ereports::CentralReport calvingRegisterReport(const data::TableDef &central, const QString &calvingCondition,
                                    const HerdReportProfile &profile);

// One central row per work-table row, with the animal, its present owner, the
// owner's place and the place's regional organisation (all required).
common::ereports::CentralReport culledReport(const data::TableDef &central, const HerdReportProfile &profile);

// How a program selects its culled animals into the work table.
struct CulledSelection
{
    QString workTableName;        // the work table's name for the window's life ("#tmp_izluceno")
    QString calvingCondition;     // the program's test of a calving row over the alias "p"
    bool reasonRequired = false;  // only animals whose culling reason is listed; else no reason text
    QString breed = QString();    // not empty: only the animals of this breed
    int office = -1;              // not -1: only the animals whose owner's place belongs to this office
    bool lactations = true;       // the closed lactations' count and sums; else 0
    HerdReportProfile tables = {};
};

// Creates the work table anew under its name and fills it with the animals
// culled in the period (both ends) whose owner and place exist: per
// animal its latest calving, highest parity and calving counts (live / "M"), and
// its closed lactations' count and sums; an animal without calvings or closed
// lactations gets no value (NULL) there. One statement.
data::Result fillCulledWorkTable(data::Session &session, const CulledSelection &selection, const common::ereports::Period &period,
                                 int *rows = nullptr);

// A culled animal the selection leaves out: its identifier and culling-reason code.
struct LeftOut
{
    QString id;
    int reason = 0;
};

// The animals a selection that requires a listed culling reason leaves out
// (culled in the period, owner and place found, no reason row for the code), in
// identifier order; none for a selection that does not require one.
data::Result culledWithoutListedReason(data::Session &session, const CulledSelection &selection, const common::ereports::Period &period,
                                       QList<LeftOut> *animals);
// What the window says of them: how many and which; empty for none.
QString leftOutText(const QList<LeftOut> &animals);
// What it says when they cannot be read: what that means and what to do, then
// the engine's words.
QString leftOutUncountedText(const data::Result &failure);

// What differs between the programs' culled-animal windows.
struct CulledWindowLook
{
    QString days = QStringLiteral("@n_4b");           // the age at culling (no thousands separator)
    QString lactationCount = QStringLiteral("@n2");
    QString lactationSums = QStringLiteral("@n7");
    QString calvings = QStringLiteral("@n2");
    QString owner = QStringLiteral("@s49");
    QString periodDay = QStringLiteral("@d6");        // the days of "ZA PERIOD OD ... DO ..."
    QString queryFamily;                              // where the window's saved queries live
    bool ownerLocator = false;                        // the typed text narrows to holdings containing it
    QString organisationIdSetting = QStringLiteral("MaticniBrojOOO");
};

// The culled animals' window: the selection into the work table when it opens
// (dropped when it closes), "ZA PERIOD OD ... DO ...", the animals sent that
// were culled in the period (DATUM_I, whichever period they went with), with
// their age at culling, last calving, lactation and calving sums, "Ukupno grla:";
// when it opens it says which animals a required culling reason left out.
common::ereports::ReportWindowDeclaration culledWindow(const data::TableDef &central, const CulledSelection &selection,
                                     const CulledWindowLook &look);

// Reads the period row of the report kind ("ZL") from EIPERIODI; RecordNotFound when none.
data::Result periodFromEiperiodi(data::Session &session, const QString &kind, common::ereports::Period *period);
// A report window's period: EIPERIODI's row of `kind`.
std::function<data::Result(data::Session &, common::ereports::Period *)> eiperiodiPeriod(const QString &kind);

} // namespace cattle::ereports
