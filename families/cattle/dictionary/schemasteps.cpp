/*
 * Describes how an older Krave database is brought up to the present tables, as sixteen numbered
 * steps, and runs them. stepDefs lists the columns each version added, schemaUpgrade turns each
 * entry into a runnable step, and schemaSteps ties the step numbers to program versions for the
 * shared upgrade code. Most steps go through applyChanges; steps 3, 8, 12 and 13 have functions of
 * their own. Numbers and names link these tables, so a change to a step has to be made in each of
 * them, and undeclaredStepColumns checks the listed columns against the dictionary.
 */
#include "schemasteps.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/AAA.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "common/admin/columnadditions.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/tableaccess.h"

namespace krave {

namespace {

// An empty text to bind: a null QString would be bound as NULL.
const QString kEmpty = QStringLiteral("");

// The label must name a table of Krave's dictionary; the assertion shows the label that does not.
// undeclaredStepColumns looks tables up directly instead, because it has to list a missing one and
// go on.
const data::TableDef &tableOf(const char *label)
{
    const data::TableDef *t = dictionary().table(label);
    Q_ASSERT_X(t, "krave schema steps", label);
    return *t;
}

// Builds the named values for a statement: the key is the placeholder without its colon, so "rhf"
// fills :rhf. A key given twice keeps the last value.
QVariantMap params(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    QVariantMap m;
    for (const auto &[k, v] : values)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

using Fill = std::function<void(data::UpgradeContext &)>;

// One table of a step: the columns the version added and what fills them.
struct TableChange
{
    const char *label;         // the dictionary's label
    // Holds the columns of this version only. One missing column is enough to have the table
    // converted and its fill run.
    QStringList columns;
    // May differ from the dictionary label: XXB is announced as XBIK in step 7, and PEDS as
    // PEDIGRE in step 1.
    QString shownAs;           // the label of the message
    // May be empty, when the new columns need no values; applyChanges tests it before the call.
    Fill fill;
};

/*
** Adds the columns of each table that lacks them, fills them, and reports it
** as "<label> <n> od <count># Konverzija uspešno izvršena". A table that has
** its columns already (a converted or a new database) is passed over without
** a word. A failed column addition fails the step (rolled back as a whole); a
** failed fill is told in the driver's words and the step goes on to tell the
** others, but it is then not applied either (common::schemaStep).
*/
data::Result applyChanges(data::UpgradeContext &c, const QList<TableChange> &changes)
{
    // Counts every table of the step, also those passed over. If SMOTRAS of step 2 is already
    // converted and GRLA is not, the only message says GRLA 2 od 2.
    int number = 0;
    for (const TableChange &change : changes) {
        ++number;
        const data::TableDef &t = tableOf(change.label);
        // This test also protects the data: a fill such as the one for SIFRABOKSA writes to every
        // row, and must not run again over values entered since the conversion.
        if (!c.lacksColumns(t, change.columns))
            continue;
        // The columns have to exist before the fill, whose statements name them.
        if (data::Result r = c.addMissingColumns(t, change.columns); !r)
            return r;
        if (change.fill)
            change.fill(c);
        c.report(conversionMessage(change.shownAs, number, int(changes.size())));
    }
    return {};
}

// Runs a fill statement; a failure is told in the driver's words and leaves
// the step unapplied (common::schemaStep), as the rows would stay unfilled.
bool fill(data::UpgradeContext &c, const QString &sql, const QVariantMap &values = {})
{
    const data::Result r = c.exec(sql, values);
    if (!r)
        c.reportFailure(r.text());
    return r.ok();
}

QStringList cols(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

// Fills the columns added to SMOTRAS by step 2, and rewrites breed RHF as HF. The original breed
// is saved first: a row with RASA "RHF" ends with PRAVARASA "RHF" and RASA "HF". If that copy
// fails, nothing more is done, because the rewrite would lose the only record of the original.
void Internal::fillShowColumns(data::UpgradeContext &c)
{
    if (!fill(c, QStringLiteral("UPDATE {SMOTRAS} SET PRAVARASA = RASA WHERE RASA = :rhf"),
              params({{"rhf", QStringLiteral("RHF")}})))
        return;
    // The remaining statements do not depend on each other, so each is tried even if an earlier
    // one fails. Only the last failure is kept, and it is reported once at the end.
    data::Result last;
    auto run = [&](const QString &sql, const QVariantMap &values = {}) {
        if (data::Result r = c.exec(sql, values); !r)
            last = r;
    };
    run(QStringLiteral("UPDATE {SMOTRAS} SET RASA = :hf WHERE RASA = :rhf"),
        params({{"hf", QStringLiteral("HF")}, {"rhf", QStringLiteral("RHF")}}));
    // These updates read other tables by subquery and refer to the updated row as S. The dialect
    // composes the statement, since engines differ in how an update may carry an alias.
    const data::Dialect &d = c.session().dialect();
    const QString shows = QStringLiteral("{SMOTRAS}"), show = QStringLiteral("S");
    // Several bulls may share a herd-book number; MAX picks one ID, so the subquery gives a single
    // value. Without a matching bull COALESCE stores the empty text instead of NULL.
    run(d.update(shows, show, QStringLiteral("ID_BIKA = COALESCE((SELECT MAX(B.ID) FROM {BIKOVI} B WHERE B.HB = S.OTAC), :empty)"),
                 QString()),
        params({{"empty", kEmpty}}));
    // Takes the latest date not after the show. With dates 80, 95 and 120 and a show on day 100,
    // the result is 95; with no earlier date it is 0.
    run(d.update(shows, show,
                 QStringLiteral("DATUM_O = COALESCE((SELECT MAX(O.DATUM_O) FROM {Osemen} O "
                                "WHERE O.IDG = S.IDG AND O.DATUM_O <= S.DATUMSMOTRE), 0)"),
                 QString()));
    // The same rule over Promene: the latest DATUM_T up to the show day, or 0.
    run(d.update(shows, show,
                 QStringLiteral("DATUM_T = COALESCE((SELECT MAX(P.DATUM_T) FROM {Promene} P "
                                "WHERE P.IDG = S.IDG AND P.DATUM_T <= S.DATUMSMOTRE), 0)"),
                 QString()));
    if (!last)
        c.reportFailure(last.text());
}

namespace {

using Internal::fillShowColumns;

// The herd-book section of an animal from its numbers: "B" for a main
// herd-book number, then "C" for a register number (which wins where both hold).
void fillSection(data::UpgradeContext &c, const char *column, const char *hb, const char *rb)
{
    const data::Dialect &dialect = c.session().dialect();
    // The first two characters of the main number, taken in the engine's own syntax. An "RB" there
    // marks the number as a register number.
    const QString prefix = dialect.substring(QString::fromLatin1(hb), QStringLiteral("1"), QStringLiteral("2"));
    // Must run before the "C" statement, which overwrites it where both apply. HB "1234" with RB
    // "77" becomes "B" here and then "C"; HB "1234" with an empty RB stays "B".
    fill(c, QStringLiteral("UPDATE {GRLA} SET %1 = :b WHERE %2 <> :empty AND %3 <> :rb")
                .arg(QLatin1String(column), QLatin1String(hb), prefix),
         params({{"b", QStringLiteral("B")}, {"empty", kEmpty}, {"rb", QStringLiteral("RB")}}));
    // Also catches a register number kept in the main field: HB "RB55" with an empty RB is skipped
    // above and becomes "C" here. An animal with neither number is touched by neither statement.
    fill(c, QStringLiteral("UPDATE {GRLA} SET %1 = :c WHERE %2 <> :empty OR %3 = :rb")
                .arg(QLatin1String(column), QLatin1String(rb), prefix),
         params({{"c", QStringLiteral("C")}, {"empty", kEmpty}, {"rb", QStringLiteral("RB")}}));
}

// The tables that were rebuilt whole, with their numbers in the messages.
struct Rebuilt
{
    const char *label;
    int number;
};
// Numbers 9 and 12 have no row, so the numbers are written out and not counted from the position
// in the list.
const Rebuilt kRebuilt[] = {{"BIKOVI", 1},   {"GRLA", 2},     {"LECENJE", 3}, {"Osemen", 4},  {"Podmlad", 5},
                            {"Promene", 6},  {"REMARK", 7},   {"RNAP", 8},    {"SMOTRAS", 10}, {"UPARENO", 11},
                            {"ZLaktac", 13}, {"KZJUNE", 14},  {"KZKRAVE", 15}, {"KZTELE", 16}};

// The old rows of each stay under "ZZZ<table>".
data::Result rebuildTables(data::UpgradeContext &c)
{
    QList<common::TableRebuild> tables;
    for (const Rebuilt &r : kRebuilt) {
        // The name comes from the dictionary's SQL name in upper case, not from the label, so
        // "Osemen" and "ZLaktac" are handled like the rest.
        const QString name = QString::fromUtf8(tableOf(r.label).sqlName).toUpper();
        // The closing 16 is fixed, in line with the highest number above; it is not the length of
        // the list, which is 14.
        tables.append({r.label, QStringLiteral("ZZZ") + name, name, r.number, 16});
    }
    return common::rebuildTables(c, dictionary(), tables);
}

// The changes of step 14. GRLA gets seven score columns three times over, plain, with _M and with
// _MM, and then IDAUTOLO, 22 in all.
QList<TableChange> linearColumns()
{
    return {{"ZAHTEVHB", cols({"RASA"}), QStringLiteral("ZAHTEVHB"), {}},
            {"GRLA",
             cols({"UOO", "UOMK", "UOM", "UON", "UOV", "OCENA", "LINKLASA", "UOO_M", "UOMK_M", "UOM_M", "UON_M", "UOV_M",
                   "OCENA_M", "LINKLASA_M", "UOO_MM", "UOMK_MM", "UOM_MM", "UON_MM", "UOV_MM", "OCENA_MM",
                   "LINKLASA_MM", "IDAUTOLO"}),
             QStringLiteral("GRLA"), {}}};
}

struct StepDef
{
    // The key that schemaUpgrade switches on and schemaSteps lists under a version; renumbering a
    // step means changing all three places.
    int number;
    QString name;
    QList<TableChange> changes;
};

// Steps 3 and 12 have no changes here because rebuildTables and holdingStep do their work. Step 8
// lists only BIKOVI; its second table is added in bullsStep. Columns added by such a function are
// not seen by code that reads this list.
QList<StepDef> stepDefs()
{
    const QList<TableChange> bulls{
        {"BIKOVI",
         cols({"ID_GOO", "DEO", "HB_GOO", "TETOVIR_GOO", "IME_BIKA_GOO", "DATUM", "RASA_GOO", "PROC_GEN", "OTAC_ID",
               "OTAC_DEO", "OTAC_HB", "OTAC_IME", "OTAC_DATUM", "MAJKA_ID", "MAJKA_DEO", "MAJKA_HB", "MAJKA_TETOVIR",
               "MAJKA_IME", "MAJKA_DATUM", "MAJKA_RASA", "MAJKA_PROC_GEN", "KLJUC", "OKLJUC", "MKLJUC", "MOKLJUC",
               "MMKLJUC", "OOKLJUC", "OMKLJUC"}),
         QStringLiteral("BIKOVI"), {}}};
    return {
        {1, QStringLiteral("2.1.24 PEDS"), {{"PEDS", cols({"PEDIGRE"}), QStringLiteral("PEDIGRE"), {}}}},
        {2, QStringLiteral("2.1.25 SMOTRAS, GRLA"),
         {{"SMOTRAS", cols({"PRAVARASA", "ID_BIKA", "DATUM_O", "OCENJENO"}), QStringLiteral("SMOTRE"), fillShowColumns},
          {"GRLA", cols({"OCENJENO"}), QStringLiteral("GRLA"), {}}}},
        {3, QStringLiteral("2.1.28 obnova tabela"), {}},
        {4, QStringLiteral("2.1.31 SMOTRAS"), {{"SMOTRAS", cols({"NAPOMENA"}), QStringLiteral("SMOTRAS"), {}}}},
        {5, QStringLiteral("2.2.11 GRLA"),
         {{"GRLA", cols({"DEOGME"}), QStringLiteral("GRLA"),
           [](data::UpgradeContext &c) { fillSection(c, "DEOGME", "HB", "RB"); }}}},
        {6, QStringLiteral("2.2.12 GRLA, SMOTRAS, PEDS, VLASNICI, SLUZBE"),
         {{"GRLA", cols({"MDEOGME"}), QStringLiteral("GRLA"),
           [](data::UpgradeContext &c) { fillSection(c, "MDEOGME", "HBMAJKE", "RBMAJKE"); }},
          {"SMOTRAS", cols({"DEOGME", "MDEOGME"}), QStringLiteral("SMOTRAS"), {}},
          {"PEDS", cols({"DEOGME", "MDEOGME"}), QStringLiteral("PEDS"), {}},
          {"VLASNICI", cols({"MATBROJ", "DIREKTOR", "HIDADRESA", "EMAIL"}), QStringLiteral("VLASNICI"), {}},
          {"Sluzbe", cols({"MATBROJ", "TELEFON", "EMAIL"}), QStringLiteral("SLUZBE"), {}}}},
        {7, QStringLiteral("2.3.38 XXB"), {{"XXB", cols({"BROJ_PONAVLJANJA"}), QStringLiteral("XBIK"), {}}}},
        {8, QStringLiteral("2.4.21 BIKOVI, XXB"),
         {bulls.first()}},
        {9, QStringLiteral("2.4.28 PEDN"),
         {{"PEDN", cols({"SH_VLASNIKA", "VREDNOST", "PLACENO"}), QStringLiteral("PEDN"), {}}}},
        {10, QStringLiteral("2.4.30 GRLA, VLASNICI"),
         {{"GRLA", cols({"SIFRABOKSA"}), QStringLiteral("GRLA"),
           [](data::UpgradeContext &c) {
               // There is no WHERE, so every animal gets the dot. This suits only a column that
               // has just been added, which applyChanges makes sure of.
               fill(c, QStringLiteral("UPDATE {GRLA} SET SIFRABOKSA = :dot"), params({{"dot", QStringLiteral(".")}}));
           }},
          {"VLASNICI", cols({"HID2", "HIDADRESA2", "HID3", "HIDADRESA3"}), QStringLiteral("VLASNICI"), {}}}},
        {11, QStringLiteral("2.4.33 VLASNICI, GRLA"),
         {{"VLASNICI", cols({"DATUMRASKIDA", "RAZLOGRASKIDA"}), QStringLiteral("VLASNICI"), {}},
          {"GRLA", cols({"MM_ID", "MO_HB"}), QStringLiteral("GRLA"), {}}}},
        {12, QStringLiteral("2.5.21 GRLA, HIDOVI"), {}},
        {13, QStringLiteral("2.5.26 IZVNAL, SMOTRAS"),
         {{"IZVNAL", cols({"OVEREN", "DATUM_OVERE", "DODATUMA"}), QStringLiteral("IZVNAL"), {}},
          {"SMOTRAS", cols({"HID", "HIDADRESA", "HIDMESTO"}), QStringLiteral("SMOTRAS"), {}}}},
        {14, QStringLiteral("3.1.21 ZAHTEVHB, GRLA"), linearColumns()},
        {15, QStringLiteral("3.1.23 OSEMEN, GRLA"),
         {{"Osemen", cols({"BROJVO", "DATUMPTELENJA", "PARITET"}), QStringLiteral("OSEMEN"), {}},
          {"GRLA", cols({"OTK"}), QStringLiteral("GRLA"), {}}}},
        {16, QStringLiteral("3.1.27 IZVODI_OVERENI"),
         {{"IZVODI_OVERENI", cols({"PARITET"}), QStringLiteral("IZVODI"), {}}}},
    };
}

// Step 2.4.21 names two tables, each counted on its own ("1 od 1").
data::Result bullsStep(data::UpgradeContext &c, const QList<TableChange> &changes)
{
    // Two calls with one table each, instead of one call with two, make both messages count "1 od
    // 1". XXB is looked at even when BIKOVI has its columns already, but not after a failure in
    // BIKOVI.
    if (data::Result r = applyChanges(c, {changes.first()}); !r)
        return r;
    return applyChanges(c, {{"XXB", cols({"KLJUC"}), QStringLiteral("XXB"), {}}});
}

// Every animal takes its owner's holding; every owner's holding becomes a row of HIDOVI.
data::Result holdingStep(data::UpgradeContext &c)
{
    const data::TableDef &grla = tableOf("GRLA");
    // A GRLA that already has HID ends the step successfully, so the holdings are not filled a
    // second time.
    if (!c.lacksColumns(grla, cols({"HID"})))
        return {};
    if (data::Result r = c.addMissingColumns(grla, cols({"HID"})); !r)
        return r;
    // An owner whose holding has its row already keeps it; the others get theirs.
    common::fillHoldingsFromOwners(c, "GRLA", "HIDADRESA");
    c.report(QStringLiteral("GRLA 1 od 1# Konverzija uspešno izvršena i upisan HID1 kod svih grla"));
    return {};
}

// IZVNAL: a database converted by 2.5.25 has the first two columns, and lacks only DODATUMA.
data::Result certificateStep(data::UpgradeContext &c, const QList<TableChange> &changes)
{
    const data::TableDef &izvnal = tableOf("IZVNAL");
    // True only when DODATUMA is missing and the other two are present. The tables then get the
    // same columns as on the usual path; only the numbering of the messages differs.
    if (c.lacksColumns(izvnal, changes[0].columns)
        && !c.lacksColumns(izvnal, cols({"OVEREN", "DATUM_OVERE"}))) {
        if (data::Result r = c.addMissingColumns(izvnal, changes[0].columns); !r)
            return r;
        c.report(conversionMessage(QStringLiteral("IZVNAL"), 1, 1));
        // The entry without columns holds the first place, so that SMOTRAS is still number 2 of 2
        // in its message.
        return applyChanges(c, {TableChange{"IZVNAL", {}, {}, {}}, changes[1]});
    }
    return applyChanges(c, changes);
}

} // namespace

// Gathers what the shared upgrade code needs: the function that builds the steps, the steps of
// each version, and the names for the hints. One text may hold several versions separated by
// blanks, so 2.4.22 belongs to step 8 just as 2.4.21 does.
common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    // The versions that brought each step, as the conversion window names them.
    steps.byVersion = {
        {QStringLiteral("2.1.24"), {1}},
        {QStringLiteral("2.1.25"), {2}},
        {QStringLiteral("2.1.28"), {3}},
        {QStringLiteral("2.1.31 2.1.32"), {4}},
        {QStringLiteral("2.2.11"), {5}},
        {QStringLiteral("2.2.12"), {6}},
        {QStringLiteral("2.3.38 2.3.39"), {7}},
        {QStringLiteral("2.4.21 2.4.22 2.4.23 2.4.24"), {8}},
        {QStringLiteral("2.4.28 2.4.29"), {9}},
        {QStringLiteral("2.4.30"), {10}},
        {QStringLiteral("2.4.33 2.4.34"), {11}},
        {QStringLiteral("2.5.21 2.5.22 2.5.23"), {12}},
        {QStringLiteral("2.5.25 2.5.26 2.5.27"), {13}},
        {QStringLiteral("3.1.21 3.1.22"), {14}},
        {QStringLiteral("3.1.23 3.1.24 3.1.25 3.1.26 3.1.27"), {15, 16}},
    };
    // These texts repeat the names of steps 13 to 16 in stepDefs and have to be changed together
    // with them.
    steps.hints = {QStringLiteral("2.5.26 IZVNAL, SMOTRAS"), QStringLiteral("3.1.21 ZAHTEVHB, GRLA"),
                   QStringLiteral("3.1.23 OSEMEN, GRLA"), QStringLiteral("3.1.27 IZVODI_OVERENI")};
    return steps;
}

// Adds the steps in the order of stepDefs, which is ascending by number. A step with no case of
// its own is run by applyChanges, so a plain column addition needs only an entry in stepDefs and
// its version in schemaSteps.
data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    for (const StepDef &s : stepDefs()) {
        std::function<data::Result(data::UpgradeContext &)> run;
        // A copy for the lambdas to capture by value: they run after this loop is over, when the
        // StepDef no longer exists.
        const QList<TableChange> changes = s.changes;
        switch (s.number) {
        case 3: run = rebuildTables; break;
        case 8: run = [changes](data::UpgradeContext &c) { return bullsStep(c, changes); }; break;
        case 12: run = holdingStep; break;
        case 13: run = [changes](data::UpgradeContext &c) { return certificateStep(c, changes); }; break;
        default: run = [changes](data::UpgradeContext &c) { return applyChanges(c, changes); }; break;
        }
        upgrade.addStep(common::schemaStep(s.number, s.name, run));
    }
    return upgrade;
}

data::SchemaUpgrade::Outcome upgradeSchema(data::Session &session)
{
    return common::upgradeSchema(schemaSteps(), session);
}

// Works in three stages, each ending the whole at its first failure: AAA is opened as a probe, the
// schema is upgraded, then the given tables are opened one by one. The pointers in the list must
// not be null; an empty list leaves just the probe and the upgrade.
data::Result makeCowsDatabase(data::Session &session, const QList<const data::TableDef *> &tables)
{
    data::TableAccess &probe = session.access<AAA>();
    if (data::Result opened = probe.open(); !opened)
        return opened;
    probe.close();
    // The upgrade comes before the loop, so that the tables are opened in their upgraded form.
    if (data::Result upgraded = upgradeSchema(session).result; !upgraded)
        return upgraded;
    for (const data::TableDef *table : tables) {
        data::TableAccess &access = session.access(*table);
        if (data::Result opened = access.open(); !opened)
            return opened;
        access.close();
    }
    return {};
}

// The list is built at the first call and shared afterwards. It has the form makeCowsDatabase
// takes.
const QList<const data::TableDef *> &farmProgramTables()
{
    static const QList<const data::TableDef *> tables = {
        &GRLA::def(),    &BIKOVI::def(),  &VLASNICI::def(), &MESTA::def(), &Promene::def(), &ZLaktac::def(),
        &LECENJE::def(), &Osemen::def(),  &Knjige::def(),   &Rase::def(),  &RIZL::def(),    &Asist::def()};
    return tables;
}

// Works from the version texts in schemaSteps, so a new version has to be entered there to be
// found.
QList<int> stepsOfVersion(const QString &version)
{
    return common::stepsOfVersion(schemaSteps(), version);
}

// Returns what the steps name but the dictionary lacks: a bare label for a table, "GRLA.HID" in
// form for a column. An empty list means that steps and dictionary agree.
QStringList Internal::undeclaredStepColumns()
{
    QList<TableChange> all;
    for (const StepDef &s : stepDefs())
        all += s.changes;
    // These columns are written inside bullsStep and holdingStep and are missing from stepDefs, so
    // they are added by hand. A column newly added inside a step function has to be entered here
    // too.
    all += {{"XXB", cols({"KLJUC"}), {}, {}}, {"GRLA", cols({"HID"}), {}, {}}};
    QStringList out;
    for (const TableChange &c : all) {
        const data::TableDef *t = dictionary().table(c.label);
        if (!t) {
            out << QString::fromLatin1(c.label);
            // The columns of an unknown table cannot be looked up, so the label stands for them
            // all. It appears once for each change that names the table.
            continue;
        }
        for (const QString &col : c.columns)
            if (t->fieldIndex(col.toLatin1().constData()) < 0)
                out << QString::fromLatin1(c.label) + QLatin1Char('.') + col;
    }
    // The rebuilt tables are checked by label only, as step 3 lists no columns.
    for (const Rebuilt &r : kRebuilt)
        if (!dictionary().table(r.label))
            out << QString::fromLatin1(r.label);
    return out;
}

} // namespace krave
