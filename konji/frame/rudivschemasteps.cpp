#include "rudivschemasteps.h"

#include "common/admin/columnadditions.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"

#include "rudiv_dict/dictionary.h"

namespace rudiv {

namespace {

using common::ColumnAddition;
using common::columnNames;
using common::conversionMessage;

// The keys of the central registry start at 0 in every row of a table that
// has just been given them.
std::function<void(data::UpgradeContext &)> keysToZero(const char *label, const QStringList &keys)
{
    QStringList set;
    for (const QString &key : keys)
        set << key + QStringLiteral(" = 0");
    const QString sql = QStringLiteral("UPDATE {%1} SET %2").arg(QLatin1String(label), set.join(QStringLiteral(", ")));
    return [sql](data::UpgradeContext &c) { common::fixRows(c, sql); };
}

// The foalings' own key: a column of the database the record does not carry
// (nothing reads or writes it through the table), added beside the parents'
// keys the record declares, then every key set to 0. A refused addition is
// kept as the context keeps the declared ones, so the step is told as a
// column the database did not add (not as rows left unfilled) and is not
// applied; the driver's words are its line, and no line of success follows.
void foalingKeys(data::UpgradeContext &c, const QStringList &keys)
{
    const data::TableDef *foalings = dictionary().table("ZDREBLJ");
    if (c.lacksColumns(*foalings, {QStringLiteral("KLJUC")})) {
        const data::Result added =
            c.noteAddition(*foalings, c.exec(QStringLiteral("ALTER TABLE {ZDREBLJ} ADD KLJUC INTEGER")));
        if (!added) {
            c.reportFailure(added.text());
            return;
        }
    }
    keysToZero("ZDREBLJ", keys)(c);
}

// Every show row takes the holding its horse is kept on, with the holding's
// address and place; a row whose horse is gone keeps none. A fill the
// database refuses leaves the step unapplied (common::schemaStep).
void fillShowHoldings(data::UpgradeContext &c)
{
    const QString holding = QStringLiteral("(SELECT MAX(H.%1) FROM {HIDOVI} H JOIN {KONJI} K "
                                           "ON H.SH_VLASNIKA = K.SH_VLASNIKA AND H.HID = K.HID "
                                           "WHERE K.MIKROCIP = S.MIKROCIP)");
    common::fixRows(c, c.session().dialect().update(
                     QStringLiteral("{SMOTRAS}"), QStringLiteral("S"),
                     QStringLiteral("HID = COALESCE((SELECT MAX(K.HID) FROM {KONJI} K WHERE K.MIKROCIP = S.MIKROCIP), "
                                    ":empty), HIDADRESA = COALESCE(%1, :empty), HIDMESTO = COALESCE(%2, :empty)")
                         .arg(holding.arg(QStringLiteral("HIDADRESA")), holding.arg(QStringLiteral("HIDMESTO"))),
                     QString()),
                 common::stepValues({{"empty", QStringLiteral("")}}));
}

struct StepOfVersion
{
    int number;
    const char *name;
    const char *versions;
    QList<ColumnAddition> tables;
};

QList<StepOfVersion> stepList()
{
    const QStringList keys = columnNames({"KLJUC", "OKLJUC", "MKLJUC"});
    const QStringList part = columnNames({"DEO"});
    return {
        {1, "1.1.12 KONJI, SMOTRAS, POREKLO, RASE", "1.1.12",
         {{"KONJI", part, QStringLiteral("KONJI"), {}, {}},
          {"SMOTRAS", columnNames({"BROJ_GME", "MAJKA_DEO", "OTAC_DEO"}), QStringLiteral("SMOTRAS"), {}, {}},
          {"POREKLO", columnNames({"GME", "DEO"}), QStringLiteral("POREKLO"), {}, {}},
          {"RASE", columnNames({"IZBORSMOTRE"}), QStringLiteral("RASE"), {}, {}}}},
        // The herd-book part once more, told as the first of the four above.
        {2, "1.1.21 KONJI", "1.1.21",
         {{"KONJI", part, QStringLiteral("KONJI"), {}, conversionMessage(QStringLiteral("KONJI"), 1, 4)}}},
        {3, "1.1.23 VLASNICI, OCENE, SMOTRAS", "1.1.23",
         {{"VLASNICI",
           columnNames({"HID2", "HIDADRESA2", "HID3", "HIDADRESA3", "KKLUB", "UDRUZENJE", "NOSILAC", "PRETHODNA_OOO"}),
           QStringLiteral("VLASNICI"), {}, {}},
          {"OCENE", columnNames({"TRAJNO", "UKBODOVA"}), QStringLiteral("OCENE"), {}, {}},
          {"SMOTRAS", columnNames({"TRAJNO"}), QStringLiteral("SMOTRAS"), {}, {}}}},
        {4, "1.1.24 PEDN", "1.1.24 1.1.25",
         {{"PEDN", columnNames({"VREDNOST", "PLACENO"}), QStringLiteral("PEDN"), {}, {}}}},
        {5, "1.2.26 PEDN", "1.2.26", {{"PEDN", columnNames({"PRILOG1", "PRILOG2"}), QStringLiteral("PEDN"), {}, {}}}},
        {6, "1.2.27 VLASNICI", "1.2.27",
         {{"VLASNICI", columnNames({"DATUMRASKIDA", "RAZLOGRASKIDA"}), QStringLiteral("VLASNICI"), {}, {}}}},
        {7, "1.3.21 KONJI, HIDOVI", "1.3.21 1.3.22",
         {{"KONJI", columnNames({"HID"}), QStringLiteral("KONJI"),
           [](data::UpgradeContext &c) { common::fillHoldingsFromOwners(c, "KONJI"); },
           QString::fromUtf8("KONJI 1 od 1# Konverzija uspešno izvršena i upisan HID1 kod svih grla")}}},
        {8, "1.3.26 SMOTRAS", "1.3.26",
         {{"SMOTRAS", columnNames({"HID", "HIDADRESA", "HIDMESTO"}), QStringLiteral("SMOTRAS"), fillShowHoldings, {}}}},
        {9, "1.3.27 SMOTRAS ukloniSaPojedinacnog", "1.3.27 1.3.28 1.3.29",
         {{"SMOTRAS", columnNames({"UKLONISAPOJEDINACNOG"}), QStringLiteral("SMOTRAS"), {}, {}}}},
        {10, "1.3.27 KONJI, ZDREBLJ, POREKLO KLJUC", "1.3.27 1.3.28 1.3.29",
         {{"KONJI", keys, QStringLiteral("KONJI"), keysToZero("KONJI", keys), {}},
          {"ZDREBLJ", keys, QStringLiteral("ZDREBLJ"), [keys](data::UpgradeContext &c) { foalingKeys(c, keys); }, {}},
          {"POREKLO", keys, QStringLiteral("POREKLO"), keysToZero("POREKLO", keys), {}}}},
    };
}

data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    for (const StepOfVersion &s : stepList()) {
        const QList<ColumnAddition> tables = s.tables;
        upgrade.addStep(common::schemaStep(s.number, QString::fromLatin1(s.name), [tables](data::UpgradeContext &c) {
            return common::addColumns(c, dictionary(), tables);
        }));
    }
    return upgrade;
}

} // namespace

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    // The last three versions brought two steps.
    for (const StepOfVersion &s : stepList()) {
        const QString versions = QString::fromLatin1(s.versions);
        if (!steps.byVersion.isEmpty() && steps.byVersion.last().versions == versions)
            steps.byVersion.last().steps << s.number;
        else
            steps.byVersion << common::VersionSteps{versions, {s.number}};
    }
    steps.hints = {QStringLiteral("1.3.27  SMOTRAS")};
    steps.okTip = QStringLiteral("Accept operation");
    steps.okIconOnly = true;
    steps.windowStaysOpen = true;
    return steps;
}

} // namespace rudiv
