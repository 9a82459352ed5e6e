#include "govedaschemasteps.h"

#include "goveda_dict/dictionary.h"

#include "common/admin/columnadditions.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace goveda {

namespace {

using common::ColumnAddition;
using common::columnNames;
using common::conversionMessage;
using common::fixRows;
using common::stepValues;

const data::TableDef &stepTable(const char *label)
{
    const data::TableDef *t = dictionary().table(label);
    Q_ASSERT_X(t, "goveda schema steps", label);
    return *t;
}

// A fix that fails tells its error, then the table's line of success (its columns were added).
data::Result addColumns(data::UpgradeContext &c, const QList<ColumnAddition> &tables)
{
    return common::addColumns(c, dictionary(), tables, common::AfterFailedFix::SuccessLine);
}

using common::TableRebuild;

// The tables rebuilt whole keep their old rows under backups of this program's own names.
data::Result rebuildTables(data::UpgradeContext &c, const QList<TableRebuild> &tables)
{
    return common::rebuildTables(c, dictionary(), tables);
}

QList<TableRebuild> firstRebuild()
{
    return {{"BIKOVI", QStringLiteral("ZZZTBIKOVI"), QStringLiteral("BIKOVI"), 1, 16},
            {"GRLA", QStringLiteral("ZZZTGRLA"), QStringLiteral("GRLA"), 2, 16},
            {"LECENJE", QStringLiteral("ZZZTLECENJE"), QStringLiteral("LECENJE"), 3, 16},
            {"Osemen", QStringLiteral("ZZZTOSEMEN"), QStringLiteral("OSEMEN"), 4, 16},
            {"Podmlad", QStringLiteral("ZZZTPODMLAD"), QStringLiteral("PODMLAD"), 5, 16},
            {"Promene", QStringLiteral("ZZZTPROMENE"), QStringLiteral("PROMENE"), 6, 16},
            {"REMARK", QStringLiteral("ZZZTREMARK"), QStringLiteral("REMARK"), 7, 16},
            {"RNAP", QStringLiteral("ZZZTRNAP"), QStringLiteral("RNAP"), 8, 16},
            {"SMOTRAS", QStringLiteral("ZZZTSMOTRAS"), QStringLiteral("SMOTRAS"), 10, 16},
            {"ZLaktac", QStringLiteral("ZZZTZLAKTAC"), QStringLiteral("ZLAKTAC"), 13, 16},
            {"KZJUNE", QStringLiteral("ZZZTKZJUNE"), QStringLiteral("KZJUNE"), 14, 16},
            {"KZKRAVE", QStringLiteral("ZZZTKZKRAVE"), QStringLiteral("KZKRAVE"), 15, 16},
            {"KZTELE", QStringLiteral("ZZZTKZTELE"), QStringLiteral("KZTELE"), 16, 16}};
}

const QString kHerdKind = QStringLiteral("Tovne");

// Every animal takes its owner's holding; every owner's holding becomes a row of
// HIDOVI (an owner whose holding has its row already keeps it).
void fillHoldings(data::UpgradeContext &c)
{
    common::fillHoldingsFromOwners(c, "GRLA", "HIDADRESA");
}

// The herd kind of the animals that have none: "Autohtone" for the Podolian breed, "Tovne" for the others.
void fillHerdKinds(data::UpgradeContext &c)
{
    if (!c.exists(stepTable("GRLA")))
        return;   // a new database: the animals' table is made whole when first opened
    const QVariantMap values = stepValues({{"empty", QStringLiteral("")},
                                           {"podolac", QStringLiteral("PODOLAC")},
                                           {"tovne", kHerdKind},
                                           {"autohtone", QStringLiteral("Autohtone")}});
    fixRows(c,
            QStringLiteral("UPDATE {GRLA} SET VRSTA = CASE WHEN RASA = :podolac THEN :autohtone ELSE :tovne END "
                           "WHERE COALESCE(VRSTA, :empty) = :empty"),
            values);
}

/*
** The herd-book requests' states in the central database: an earlier build
** kept them under the cows' program's name (KRAVE_HBSTAT). They move to this
** program's own table, made from its declaration (its keys under its own
** names). When the cows' program sends its own requests to this central
** database (its KRAVE_HBBROJ beside it), the old table is that program's: only
** the states of the requests this program sent (those of its TOV_HBBROJ) are
** copied, and the old table stays; otherwise every row moves and the old table
** goes. A central database that holds both tables, the old one with states the
** new one lacks, is told and left as it is; one whose states were moved
** already (by another organisation's start) is passed over.
*/
const QString kOldRequestStates = QStringLiteral("KRAVE_HBSTAT");
const QString kCowsRequestLines = QStringLiteral("KRAVE_HBBROJ");

// How many rows `sql` (a count) answers. A count that could not be read is
// that failure, never none.
data::Result countOf(data::Connection &conn, const QString &sql, int *count)
{
    QSqlQuery q = conn.query();
    if (!q.exec(sql))
        return conn.errorOf(q.lastError());
    if (!q.next())
        return q.lastError().isValid() ? data::Result(conn.errorOf(q.lastError()))
                                       : data::Result(data::Error(data::BackEndError, QStringLiteral("COUNT answered no row.")));
    *count = q.value(0).toInt();
    return {};
}

data::Result moveRequestStates(data::UpgradeContext &c)
{
    const data::TableDef &states = stepTable("HBSTAT");
    const data::TableDef &lines = stepTable("HBBROJ");
    data::Connection &conn = c.session().connection();
    const QString central = QString::fromLatin1(states.connection);
    // Every look at the catalogue that fails stops the step (rolled back, run
    // again at the next start): an answer not read is never taken for a table
    // that is not there, which would move, copy or drop what exists.
    bool oldThere = false;
    if (data::Result r = c.noteRead(conn.findTable(central, kOldRequestStates, &oldThere)); !r || !oldThere)
        return r;
    bool cowsThere = false;
    if (data::Result r = c.noteRead(conn.findTable(central, kCowsRequestLines, &cowsThere)); !r)
        return r;
    const bool linesThere = c.exists(lines);
    if (data::Result r = c.readResult(); !r)
        return r;
    if (cowsThere && !linesThere)
        return {};   // this program sent no request there: none of the states is its own
    const QString fresh = QString::fromLatin1(states.sqlName);
    const QString from = conn.tableName(central, kOldRequestStates);
    const QString to = conn.tableName(central, fresh);
    const QString ours = cowsThere ? QStringLiteral("EXISTS (SELECT 1 FROM %1 b WHERE b.IDOOO = o.IDOOO AND b.BROJ = o.BROJ)")
                                         .arg(conn.tableName(central, QString::fromLatin1(lines.sqlName)))
                                   : QString();
    const bool statesThere = c.exists(states);
    if (data::Result r = c.readResult(); !r)
        return r;
    if (statesThere) {
        int missing = 0;
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 o WHERE NOT EXISTS (SELECT 1 FROM %2 n WHERE "
                                           "n.IDOOO = o.IDOOO AND n.BROJ = o.BROJ)%3")
                                .arg(from, to, ours.isEmpty() ? QString() : QStringLiteral(" AND ") + ours);
        if (data::Result r = c.noteRead(countOf(conn, sql, &missing)); !r)
            return r;
        if (missing == 0)
            return {};
        const QString both = QString::fromUtf8("U centralnoj bazi postoje obe tabele statusa zahteva, %1 i %2, a u %1 "
                                               "ima statusa kojih u %2 nema (%3): nijedna tabela nije menjana. "
                                               "Proverite koja od njih sadrži važeće statuse zahteva.")
                                 .arg(kOldRequestStates, fresh)
                                 .arg(missing);
        c.report(both);
        // Shown once the step's transaction is over, so that no workstation
        // waits on the central database while the user reads it.
        QTimer::singleShot(0, QCoreApplication::instance(), [both] {
            ui::MessageBox::show(both, QStringLiteral("ERRORCODE 47"), ui::MessageIcon::Exclamation);
        });
        return {};
    }
    QHash<QString, QString> old;
    if (data::Result r = c.noteRead(conn.readColumns(central, kOldRequestStates, &old)); !r)
        return r;
    QStringList shared;
    for (int i = 0; i < states.fieldCount; ++i)
        if (old.contains(QString::fromLatin1(states.fields[i].column).toLower()))
            shared << conn.dialect().quote(QString::fromLatin1(states.fields[i].column));
    for (const QString &sql : conn.dialect().createTable(states, fresh, conn.settings().databaseOf(central),
                                                         conn.isOrganisation(central)))
        if (data::Result r = conn.exec(sql); !r)
            return r;
    conn.setChecked(to, false);
    if (!shared.isEmpty()) {
        const QString columns = shared.join(QStringLiteral(", "));
        if (data::Result r = conn.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 o%4")
                                           .arg(to, columns, from,
                                                ours.isEmpty() ? QString() : QStringLiteral(" WHERE ") + ours));
            !r)
            return r;
    }
    if (!cowsThere) {
        if (data::Result r = conn.exec(QStringLiteral("DROP TABLE %1").arg(from)); !r)
            return r;
    }
    c.report(QString::fromUtf8("%1 -> %2# Konverzija uspešno izvršena").arg(kOldRequestStates, fresh));
    return {};
}

struct StepOfVersion
{
    int number;
    const char *name;
    const char *versions;
    std::function<data::Result(data::UpgradeContext &)> run;
};

QList<StepOfVersion> stepList()
{
    const auto added = [](QList<ColumnAddition> tables) {
        return [tables](data::UpgradeContext &c) { return addColumns(c, tables); };
    };
    const ColumnAddition bullKeys{"BIKOVI",
                                  columnNames({"DEO", "ODEO", "MDEO", "KLJUC", "OKLJUC", "MKLJUC", "MOKLJUC", "MMKLJUC",
                                               "OOKLJUC", "OMKLJUC"}),
                                  QStringLiteral("TOV_BIKOVI"), {}, {}};
    const ColumnAddition bullCheckKey{"XXB", columnNames({"KLJUC"}), QStringLiteral("XXB"), {}, {}};
    return {
        {1, "2.1.28 obnova tabela", "2.1.28 2.1.29",
         [](data::UpgradeContext &c) { return rebuildTables(c, firstRebuild()); }},
        {2, "2.1.31 BIKOVI", "2.1.31 2.1.32",
         added({{"BIKOVI",
                 columnNames({"OTAC_RASA", "OTAC_DATUMR", "MAJKA_RASA", "MAJKA_DATUMR", "OO_ID", "OO_HB", "OO_IME",
                              "OO_RASA", "OO_DATUMR", "OM_ID", "OM_HB", "OM_IME", "OM_RASA", "OM_DATUMR", "MO_ID", "MO_HB",
                              "MO_IME", "MO_RASA", "MO_DATUMR", "MM_ID", "MM_HB", "MM_IME", "MM_RASA", "MM_DATUMR"}),
                 QStringLiteral("BIKOVI"), {}, {}}})},
        {3, "2.1.34 XXB", "2.1.34 2.1.35",
         added({{"XXB", columnNames({"BROJ_PONAVLJANJA"}), QStringLiteral("XBIK"), {}, {}}})},
        {4, "2.1.44 PRIPUST", "2.1.44",
         [](data::UpgradeContext &c) {
             return rebuildTables(c, {{"PRIPUST", QStringLiteral("ZZXPRIPUST"), QStringLiteral("PRIPUST"), 1, 1}});
         }},
        // Two tables, each counted on its own ("1 od 1").
        {5, "2.2.21 BIKOVI, XXB", "2.2.21",
         [bullKeys, bullCheckKey](data::UpgradeContext &c) {
             if (data::Result r = addColumns(c, {bullKeys}); !r)
                 return r;
             return addColumns(c, {bullCheckKey});
         }},
        {6, "2.2.22 BIKOVI", "2.2.22 2.2.23",
         added({{"BIKOVI", columnNames({"HB_GOO"}), QStringLiteral("TOV_BIKOVI"), {}, {}}})},
        {7, "2.2.26 PEDN", "2.2.26 2.2.27",
         added({{"PEDN", columnNames({"SH_VLASNIKA", "VREDNOST", "PLACENO"}), QStringLiteral("PEDN"), {}, {}}})},
        {8, "2.2.28 GRLA, VLASNICI", "2.2.28",
         added({{"GRLA", columnNames({"SIFRABOKSA"}), QStringLiteral("GRLA"),
                 [](data::UpgradeContext &c) {
                     fixRows(c, QStringLiteral("UPDATE {GRLA} SET SIFRABOKSA = :dot"),
                             stepValues({{"dot", QStringLiteral(".")}}));
                 },
                 {}},
                {"VLASNICI", columnNames({"HID2", "HIDADRESA2", "HID3", "HIDADRESA3"}), QStringLiteral("VLASNICI"), {},
                 {}}})},
        {9, "2.2.31 VLASNICI, GRLA", "2.2.31 2.2.32",
         added({{"VLASNICI", columnNames({"DATUMRASKIDA", "RAZLOGRASKIDA"}), QStringLiteral("VLASNICI"), {}, {}},
                {"GRLA", columnNames({"MM_ID", "MO_HB"}), QStringLiteral("GRLA"), {}, {}}})},
        {10, "2.3.21 GRLA, HIDOVI", "2.3.21 2.3.22 2.3.23",
         added({{"GRLA", columnNames({"HID"}), QStringLiteral("GRLA"), fillHoldings,
                 QString::fromUtf8("GRLA 1 od 1# Konverzija uspešno izvršena i upisan HID1 kod svih grla")}})},
        {11, "2.3.24 IZVNAL, SMOTRAS", "2.3.24 2.3.25 2.3.26",
         added({{"IZVNAL", columnNames({"OVEREN", "DATUM_OVERE", "DODATUMA"}), QStringLiteral("IZVNAL"), {}, {}},
                {"SMOTRAS", columnNames({"HID", "HIDADRESA", "HIDMESTO"}), QStringLiteral("SMOTRAS"), {}, {}}})},
        {12, "2.3.32 IZVNAL, GRLA, ZAHTEVHBS", "2.3.32 2.3.33 2.3.34 2.3.35",
         [](data::UpgradeContext &c) {
             const ColumnAddition kinds{"IZVNAL", columnNames({"VRSTAGRLA"}), QStringLiteral("IZVNAL"),
                                        [](data::UpgradeContext &cc) {
                                            fixRows(cc, QStringLiteral("UPDATE {IZVNAL} SET VRSTAGRLA = :tovne"),
                                                    stepValues({{"tovne", kHerdKind}}));
                                        },
                                        {}};
             if (data::Result r = addColumns(c, {kinds}); !r)
                 return r;
             fillHerdKinds(c);
             return rebuildTables(c, {{"ZAHTEVHBS", QStringLiteral("ZZZTOV_ZAHTEVHBS"), QStringLiteral("ZAHTEVHBS"), 1, 1}});
         }},
        {13, "3.1.21 ZAHTEVHB", "3.1.21 3.1.22",
         added({{"ZAHTEVHB", columnNames({"RASA"}), QStringLiteral("ZAHTEVHB"), {}, {}}})},
        {14, "3.1.23 OSEMEN, PRIPUST, IZVODI_OVERENI", "3.1.23 3.1.24 3.1.25",
         [](data::UpgradeContext &c) {
             const QList<ColumnAddition> matings{
                 {"Osemen", columnNames({"BROJVO", "DATUMPTELENJA", "PARITET"}), QStringLiteral("OSEMEN"), {}, {}},
                 {"PRIPUST", columnNames({"DATUMPTELENJA", "PARITET", "ODDANA", "DODANA"}), QStringLiteral("PRIPUST"),
                  {}, {}}};
             if (data::Result r = addColumns(c, matings); !r)
                 return r;
             // The mating period of the matings that have none is the day of the mating.
             if (c.exists(stepTable("PRIPUST")))
                 fixRows(c, QStringLiteral("UPDATE {PRIPUST} SET ODDANA = DATUM, DODANA = DATUM "
                                           "WHERE ODDANA IS NULL OR ODDANA = 0"));
             return addColumns(c, {{"IZVODI_OVERENI", columnNames({"PARITET"}), QStringLiteral("IZVODI"), {}, {}}});
         }},
        // Of this build: no earlier version to type in the conversion window.
        {15, "TOV_HBSTAT", "", &moveRequestStates},
    };
}

} // namespace

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    for (const StepOfVersion &s : stepList())
        if (*s.versions)
            steps.byVersion << common::VersionSteps{QString::fromLatin1(s.versions), {s.number}};
    steps.hints = {QStringLiteral("3.1.21 ZAHTEVHB"), QStringLiteral("3.1.23 OSEMEN, PRIPUST"),
                   QStringLiteral("3.1.25 IZVODI_OVERENI")};
    return steps;
}

data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    for (const StepOfVersion &s : stepList())
        upgrade.addStep(common::schemaStep(s.number, QString::fromLatin1(s.name), s.run));
    return upgrade;
}

QStringList Internal::undeclaredStepColumns()
{
    // Every column a step names, by table (the rebuilt tables must be declared).
    const QList<std::pair<const char *, QStringList>> named{
        {"BIKOVI", columnNames({"OTAC_RASA", "OTAC_DATUMR", "MAJKA_RASA", "MAJKA_DATUMR", "OO_ID", "OO_HB", "OO_IME",
                                "OO_RASA", "OO_DATUMR", "OM_ID", "OM_HB", "OM_IME", "OM_RASA", "OM_DATUMR", "MO_ID",
                                "MO_HB", "MO_IME", "MO_RASA", "MO_DATUMR", "MM_ID", "MM_HB", "MM_IME", "MM_RASA",
                                "MM_DATUMR", "DEO", "ODEO", "MDEO", "KLJUC", "OKLJUC", "MKLJUC", "MOKLJUC", "MMKLJUC",
                                "OOKLJUC", "OMKLJUC", "HB_GOO"})},
        {"XXB", columnNames({"BROJ_PONAVLJANJA", "KLJUC"})},
        {"PEDN", columnNames({"SH_VLASNIKA", "VREDNOST", "PLACENO"})},
        {"GRLA", columnNames({"SIFRABOKSA", "MM_ID", "MO_HB", "HID", "VRSTA", "RASA"})},
        {"VLASNICI", columnNames({"HID", "HIDADRESA", "HID2", "HIDADRESA2", "HID3", "HIDADRESA3", "DATUMRASKIDA",
                                  "RAZLOGRASKIDA"})},
        {"HIDOVI", columnNames({"SH_VLASNIKA", "HID", "HIDADRESA", "HIDMESTO"})},
        {"IZVNAL", columnNames({"OVEREN", "DATUM_OVERE", "DODATUMA", "VRSTAGRLA"})},
        {"SMOTRAS", columnNames({"HID", "HIDADRESA", "HIDMESTO"})},
        {"ZAHTEVHB", columnNames({"RASA"})},
        {"ZAHTEVHBS", {}},
        {"Osemen", columnNames({"BROJVO", "DATUMPTELENJA", "PARITET"})},
        {"PRIPUST", columnNames({"DATUM", "DATUMPTELENJA", "PARITET", "ODDANA", "DODANA"})},
        {"IZVODI_OVERENI", columnNames({"PARITET"})},
    };
    QStringList out;
    for (const auto &[label, columns] : named) {
        const data::TableDef *t = dictionary().table(label);
        if (!t) {
            out << QString::fromLatin1(label);
            continue;
        }
        for (const QString &col : columns)
            if (t->fieldIndex(col.toLatin1().constData()) < 0)
                out << QString::fromLatin1(label) + QLatin1Char('.') + col;
    }
    for (const TableRebuild &r : firstRebuild())
        if (!dictionary().table(r.label))
            out << QString::fromLatin1(r.label);
    return out;
}

} // namespace goveda
