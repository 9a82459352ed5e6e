/*
 * Builds the numbered steps that bring an older goats' database up to the columns the dictionary
 * declares. stepList is the single source: schemaUpgrade makes a runnable step of each entry, and
 * schemaSteps adds which versions name it. Apart from the class widening, the steps go through
 * added. Two also fill existing rows, and the request fill reads the holdings the earlier owner
 * fill made, so their order matters.
 */
#include "kozeschemasteps.h"

#include "koze_dict/dictionary.h"

#include "common/admin/columnadditions.h"
#include "families/flock/frame/flockschemasteps.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace koze {

namespace {

using common::ColumnAddition;
using common::columnNames;
using common::fixRows;
using common::stepValues;

// A fill in the list runs only when its columns were really added: step 5 run again on a converted
// database leaves a HID changed since then alone.
data::Result added(data::UpgradeContext &c, const QList<ColumnAddition> &tables)
{
    return common::addColumns(c, dictionary(), tables);
}

// Every goat takes its owner's holding; every owner's holding becomes a row
// of HIDOVI, with the owner's address (an owner whose holding has its row
// already keeps it).
void fillHoldings(data::UpgradeContext &c)
{
    // Owner 0002 with holding RS222 and address "Selo 2" gets the row 0002, RS222, "Selo 2", its
    // place left empty.
    common::fillHoldingsFromOwners(c, "Ovce", "ADRESA");
}

// Each herd-book request takes the holding of the goat it asks for, with the
// address and place its owner's holding row gives.
void fillRequestHoldings(data::UpgradeContext &c)
{
    const data::Dialect &d = c.session().dialect();
    const QVariantMap empty = stepValues({{"empty", QStringLiteral("")}});
    // Must come before the next update, which finds the holding row by the HID set here. MAX keeps
    // the subquery to one value, and COALESCE turns a request without a matching goat into an
    // empty text instead of null.
    fixRows(c,
            d.update(QStringLiteral("{ZAHTEVHBS}"), QStringLiteral("Z"),
                     QStringLiteral("HID = COALESCE((SELECT MAX(O.HID) FROM {Ovce} O WHERE O.ACS = Z.ID), :empty)"),
                     QString()),
            empty);
    fixRows(c,
            d.update(QStringLiteral("{ZAHTEVHBS}"), QStringLiteral("Z"),
                     QStringLiteral("HIDADRESA = COALESCE((SELECT MAX(H.HIDADRESA) FROM {HIDOVI} H "
                                    "WHERE H.SH_VLASNIKA = Z.SH_VLASNIKA AND H.HID = Z.HID), :empty), "
                                    "HIDMESTO = COALESCE((SELECT MAX(H.HIDMESTO) FROM {HIDOVI} H "
                                    "WHERE H.SH_VLASNIKA = Z.SH_VLASNIKA AND H.HID = Z.HID), :empty)"),
                     QString()),
            empty);
}

struct StepOfVersion
{
    // The database records this number as its progress, so a number in use keeps its step and a
    // new step goes last with the next one.
    int number;
    const char *name;
    const char *versions;   // empty: no version brought it
    std::function<data::Result(data::UpgradeContext &)> run;
};

QList<StepOfVersion> stepList()
{
    // The list is captured by value because the step runs long after stepList has returned.
    const auto adding = [](QList<ColumnAddition> tables) {
        return [tables](data::UpgradeContext &c) { return added(c, tables); };
    };
    // Shown as it stands in place of the usual counted line; its "1 od 1" fits only while step 5
    // has a single table.
    const QString holdingsAdded =
        QString::fromUtf8("KOZE 1 od 1# Konverzija uspešno izvršena i upisan HID1 kod svih grla");
    const QStringList holdingColumns = columnNames({"HID", "HIDADRESA", "HIDMESTO"});
    return {
        {1, "4.1.30 PEDO, KOZE", "4.1.30",
         adding({{"PEDO", columnNames({"DEO", "MDEO", "ODEO", "KLJUC", "MKLJUC", "OKLJUC"}), QStringLiteral("pedo"),
                  {}, {}},
                 {"Ovce", columnNames({"OZNAKABOKSA"}), QStringLiteral("KOZE"), {}, {}}})},
        {2, "4.1.31 KOZE", "4.1.31",
         adding({{"Ovce", columnNames({"DATUMZAHTEVADOZVOLE"}), QStringLiteral("koze"), {}, {}}})},
        {3, "4.1.35 PEDO_N", "4.1.35",
         adding({{"PEDO_N", columnNames({"SH_VLASNIKA", "VREDNOST", "PLACENO"}), QStringLiteral("PEDO_N"), {}, {}}})},
        {4, "4.1.40 VLASNICI", "4.1.40",
         adding({{"VLASNICI", columnNames({"DATUMRASKIDA", "RAZLOGRASKIDA"}), QStringLiteral("vlasnici"), {}, {}}})},
        {5, "4.2.21 KOZE, HIDOVI", "4.2.21 4.2.22 4.2.23",
         adding({{"Ovce", columnNames({"HID"}), QStringLiteral("KOZE"), fillHoldings, holdingsAdded}})},
        {6, "4.2.25 KZAPO_NS, ZAHTEVHBS", "4.2.25",
         adding({{"KZAPO_NS", holdingColumns, QStringLiteral("KZAPO"), {}, {}},
                 {"ZAHTEVHBS", holdingColumns, QStringLiteral("ZAHTEVHBS"), fillRequestHoldings, {}}})},
        {7, "4.2.26 IZVNAL", "4.2.26 4.2.27 4.2.28 4.2.29",
         adding({{"IZVNAL", columnNames({"DODATUMA", "ZAKLJUCAN"}), QStringLiteral("IZVNAL"), {}, {}}})},
        {8, "KOZE KL4", "",
         [](data::UpgradeContext &c) {
             return flock::widenRegisterClass(c, dictionary(), QStringLiteral("KOZE"));
         }},
        {9, "KOZE MESTA, SLUZBE", "",
         adding({{"MESTA", columnNames({"DANKONTROLE", "NEDELJAKONTROLE", "DATUMSMOTRE"}), QStringLiteral("MESTA"), {}, {}},
                 {"Sluzbe", columnNames({"NAZIV2", "GODINA", "GOTOVO", "IDROO_G", "TELEFON", "EMAIL"}),
                  QStringLiteral("SLUZBE"), {}, {}}})},
    };
}

} // namespace

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    for (const StepOfVersion &s : stepList()) {
        // Steps without versions cannot be named by a typed version, but schemaUpgrade still runs
        // them. The text may hold several, parted by blanks: 4.2.27 leads to step 7.
        if (*s.versions)
            steps.byVersion << common::VersionSteps{QString::fromLatin1(s.versions), {s.number}};
    }
    return steps;
}

data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    for (const StepOfVersion &s : stepList())
        upgrade.addStep(common::schemaStep(s.number, QString::fromLatin1(s.name), s.run));
    return upgrade;
}

} // namespace koze
