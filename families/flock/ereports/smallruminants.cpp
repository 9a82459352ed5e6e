/*
 * Describes, as SQL text and column lists, the reports a small ruminant organisation sends to the
 * central database, and binds them into the kinds of request a profile offers. Each report builder
 * writes its statements with tokens such as {@births} and ends in labelled, which puts the
 * program's own table labels in their place. Nothing is run while a report is built; the period's
 * values stay open as :e_od, :e_do, :e_god and :e_kv. The culled animals also need a work table,
 * which hooks on their kind create before the send and drop after it.
 */
#include "smallruminants.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

// A birth row not left out for another organisation's young (MANA beginning with "X").
#define OWN_YOUNG(a) "COALESCE(" a ".MANA, '') NOT LIKE 'X%'"
#define IN_PERIOD(a) a ".DATUM BETWEEN :e_od AND :e_do"

// The owner's place and its regional office.
const char kOfficeChain[] = " JOIN {@places} m ON m.SH_MESTA = v.SH_MESTA JOIN {@offices} s ON s.SH_SLUZBE = m.SH_SLUZBE";

// A dam's births from her rows grouped by birth type: singles, twins in
// pairs, triplets in threes, quadruplets in fours.
// Each sum is cast to a whole number first: a sum of counts is a decimal on
// some engines, and three twins' rows must give one birth, not 1.5.
#define BIRTHS_OF(n, t, type) "CAST(SUM(CASE WHEN " t " = '" type "' THEN " n " ELSE 0 END) AS INTEGER)"
// Turns rows of young into births: 2 rows of "J", 5 of "B" and 3 of "T" give 2 + 2 + 1 = 5, the
// odd twin being dropped by whole-number division. Rows of another type add nothing. Both
// arguments must be string literals, as the pieces are joined by the compiler, and the result has
// no outer brackets, so it cannot be multiplied as it stands.
#define BIRTHS(n, t)                                                                                           \
    BIRTHS_OF(n, t, "J") " + " BIRTHS_OF(n, t, "B") " / 2 + " BIRTHS_OF(n, t, "T") " / 3 + " BIRTHS_OF(n, t, "4") " / 4"

// The report's statements over the program's labels.
CentralReport labelled(CentralReport r, const SmallRuminantTables &t, QStringList tables)
{
    // Runs last in each builder, once `where` has been copied into `candidates`, so that both get
    // their labels. The column expressions are not passed through withLabels and must therefore
    // use the aliases of the source, never a {@...} token.
    r.source = withLabels(t, r.source);
    r.where = withLabels(t, r.where);
    r.candidates = withLabels(t, r.candidates);
    for (PreparationStatement &p : r.preparation)
        p.sql = withLabels(t, p.sql);
    r.sourceTables = tables;
    return r;
}

} // namespace

// Gives one row per dam with a birth in the period, built from two groupings of the births' table
// joined on the dam.
CentralReport productivityReport(const SmallRuminantTables &t)
{
    CentralReport r;
    r.table = t.productivity;
    r.byPeriodMark = true;
    r.deleteStep = 9;
    r.insertStep = 11;
    // jn counts the period's young by dam and type, then adds them up: one "J" row and two "B"
    // rows give BROJ_RODJENIH 3 and BROJ_POROD 2. jx reads the dam's births of all times, because
    // DATUM_PJ is her last birth up to the period's end; its averages and UKZAL hold the period
    // inside their CASE instead. A weight of 0 becomes null there, so AVG leaves it out: weights
    // 4, 0 and 6 average 5. The joins after it drop a dam whose animal, owner, place, office or
    // breed is not found.
    r.source = QStringLiteral(
                   "(SELECT g.IDM AS ID, SUM(g.N) AS BROJ_RODJENIH, " BIRTHS("g.N", "g.TIP") " AS BROJ_POROD"
                   " FROM (SELECT p.IDM, p.TIP, COUNT(*) AS N FROM {@births} p WHERE " IN_PERIOD("p") " AND " OWN_YOUNG("p")
                   " GROUP BY p.IDM, p.TIP) g GROUP BY g.IDM) jn"
                   " JOIN (SELECT p.IDM AS ID,"
                   " AVG(CASE WHEN p.TEZINA <> 0 AND " IN_PERIOD("p") " THEN p.TEZINA END) AS TEZINA,"
                   " AVG(CASE WHEN p.TEZINAZ <> 0 AND " IN_PERIOD("p") " THEN p.TEZINAZ END) AS ZTEZINA,"
                   " SUM(CASE WHEN p.TEZINAZ <> 0 AND " IN_PERIOD("p") " THEN 1 ELSE 0 END) AS UKZAL,"
                   " MAX(CASE WHEN p.DATUM <= :e_do THEN p.DATUM END) AS DATUM_PJ"
                   " FROM {@births} p WHERE " OWN_YOUNG("p") " GROUP BY p.IDM) jx ON jx.ID = jn.ID"
                   " JOIN {@animals} o ON o.ACS = jn.ID JOIN {@owners} v ON v.SH_VLASNIKA = o.SH_VLASNIKA")
               + QString::fromLatin1(kOfficeChain) + QStringLiteral(" JOIN {@breeds} r ON r.RASA = o.RASA");
    // The same dams as jn, but before the joins: one that is lost there for a missing owner or
    // breed is still found here. The two conditions must stay equal to those of jn.
    r.candidates = QStringLiteral("(SELECT p.IDM FROM {@births} p WHERE " IN_PERIOD("p") " AND " OWN_YOUNG("p") " GROUP BY p.IDM) c");
    const QStringList tables = {t.births, t.animals, t.owners, t.places, t.offices, t.breeds};
    // A dam with no weighed young in the period has a null average, which COALESCE sends as 0. Her
    // own mass and yield come from the animal's row, not from the births.
    r.columns = {cut("TETOVIR", "o.TETOVIR"), cut("HB", "o.HB"), cut("ACS", "jn.ID"), dayOrZero("DATUM", "o.DATUM"),
                 cut("TETOVIR_O", "o.TETOVIR_O"), cut("TETOVIR_M", "o.TETOVIR_M"), cut("ID_O", "o.O_ID"),
                 cut("ID_M", "o.M_ID"), source("TMASA", "o.MASA"), source("PRINOS", "o.VUNA"),
                 source("BROJJ", "jn.BROJ_POROD"), source("BROJ_ROD", "jn.BROJ_RODJENIH"), source("BROJ_ZAL", "jx.UKZAL"),
                 source("MASA_ROD", "COALESCE(jx.TEZINA, 0)"), source("MASA_ZAL", "COALESCE(jx.ZTEZINA, 0)"),
                 dayOrZero("DATUM_PJ", "jx.DATUM_PJ"), given("IDOOO", CentralColumn::OrganisationId),
                 source("SH_SLUZBE", "s.SH_SLUZBE"), cut("IDROO", "s.MATBROJ"), source("IDPKPO", "v.IDPO_O"),
                 cut("SH_VLASNIKA", "o.SH_VLASNIKA"), cut("ID_VLASNIKA", "v.BPG"), cut("VLASNIK", "v.IME"),
                 cut("MESTO", "m.NAZIV"), source("IDRASE", "r.IDRASE"), cut("RASA", "r.RASA"),
                 given("OZNAKAPERIODA", CentralColumn::PeriodMark), cut("DEO", "o.DEO"), cut("MDEO", "o.MDEO"),
                 cut("ODEO", "o.ODEO"), source("KLJUC", "o.KLJUC"), source("MKLJUC", "o.MKLJUC"),
                 source("OKLJUC", "o.OKLJUC")};
    return labelled(r, t, tables);
}

// Gives one row per young entered in the register, without grouping.
CentralReport birthRegisterReport(const SmallRuminantTables &t)
{
    CentralReport r;
    r.table = t.register_;
    r.byPeriodMark = true;
    // The owner is the one written on the birth row, not the owner of either parent. The animals
    // are joined twice, as sire (ot) and dam (ma), and both joins are inner, so a young with a
    // parent missing from the table is left out.
    r.source = QStringLiteral("{@births} j JOIN {@owners} v ON v.SH_VLASNIKA = j.REGVLASNIK") + QString::fromLatin1(kOfficeChain)
               + QStringLiteral(" JOIN {@animals} ot ON ot.ACS = j.IDO JOIN {@animals} ma ON ma.ACS = j.IDM"
                                " JOIN {@breeds} r ON r.RASA = j.RASA");
    r.where = QStringLiteral("j.BROJ_REGISTRA <> 0 AND " IN_PERIOD("j") " AND " OWN_YOUNG("j"));
    // The condition can be reused because it names nothing but j; one that touched a joined table
    // would break this statement.
    r.candidates = QStringLiteral("{@births} j WHERE ") + r.where;
    const QStringList tables = {t.births, t.animals, t.owners, t.places, t.offices, t.breeds};
    // The young's own KLJUC is sent as 0. The parents' keys come from their animal rows when
    // parentKeysFromRegister is set, else from the birth row.
    r.columns = {given("OZNAKAPERIODA", CentralColumn::PeriodMark), given("IDOOO", CentralColumn::OrganisationId),
                 cut("IDROO", "s.MATBROJ"), source("IDPKPO", "v.IDPO_O"), cut("SH_VLASNIKA", "j.REGVLASNIK"),
                 cut("ID_VLASNIKA", "v.BPG"), source("IDRASE", "r.IDRASE"),
                 source("BROJ_REGISTRA", "CAST(j.BROJ_REGISTRA AS VARCHAR(7))"), source("GODREG", "j.GODREG"),
                 dialectal("ADRESA", [](const data::Dialect &d) {
                     // Joins at most 23 characters of the place, a comma and the owner's name; a
                     // place of 30 letters loses its last 7. The blanks for null matter, since on
                     // many engines one null makes the whole joined text null. It is built per
                     // dialect because engines write joining and cutting differently.
                     return d.concat({d.substring(QStringLiteral("COALESCE(m.NAZIV, '')"), QStringLiteral("1"), QStringLiteral("23")),
                                      QStringLiteral("','"), QStringLiteral("COALESCE(v.IME, '')")});
                 }),
                 cut("TETOVIR", "j.TETOVIR"), cut("ACS", "j.ACS"), cut("POL", "j.POL"), source("OCENA", "j.OCENAZAL"),
                 dayOrZero("DATUM", "j.DATUM"), cut("TIP", "j.TIP"), source("OCENAJAG", "j.OCENAJAG"),
                 cut("TETOVIR_O", "j.TETOVIR_O"), cut("O_HB", "ot.HB"), cut("O_ID", "j.IDO"), cut("TETOVIR_M", "j.TETOVIR_M"),
                 cut("M_HB", "ma.HB"), cut("M_ID", "j.IDM"), source("TEZINA", "j.TEZINA"), source("TEZINA30", "j.TEZINA30"),
                 dayOrZero("DATUMZ", "j.DATUMZ"), source("TEZINAZ", "j.TEZINAZ"), cut("KLASA", "j.KLASA"),
                 cut("MU", "j.OPIS2"), cut("ANOMALIJE", "j.MANA"), given("DEO", CentralColumn::Blank),
                 cut("MDEO", "ma.DEO"), cut("ODEO", "ot.DEO"), source("KLJUC", "0"),
                 source("MKLJUC", t.parentKeysFromRegister ? "ma.KLJUC" : "j.MKLJUC"),
                 source("OKLJUC", t.parentKeysFromRegister ? "ot.KLJUC" : "j.OKLJUC")};
    return labelled(r, t, tables);
}

CentralReport commissionReport(const SmallRuminantTables &t)
{
    CentralReport r;
    r.table = t.commission;
    r.byPeriodMark = true;
    // The animal is joined from the left, so an item whose animal is not in the table is still
    // sent, while a missing owner, place, office, breed or head drops it. A head is found by year,
    // mark, owner and breed together; with fewer of them an item could match several heads and be
    // sent more than once.
    r.source = QStringLiteral("{@commissionItems} k LEFT JOIN {@animals} o ON o.ACS = k.ID JOIN {@owners} v ON v.SH_VLASNIKA = k.SH_VLASNIKA")
               + QString::fromLatin1(kOfficeChain)
               + QStringLiteral(" JOIN {@breeds} r ON r.RASA = k.RASA JOIN {@commissionHeads} kn ON kn.GODINA = k.GODINA"
                                " AND kn.OZNAKA = k.OZNAKA AND kn.SH_VLASNIKA = k.SH_VLASNIKA AND kn.RASA = k.RASA");
    // Reads the year and not the days, which is why smallRuminantKinds asks for a mark with a
    // year. Items numbered 0 are left out.
    r.where = QStringLiteral("k.GODINA = :e_god AND k.REDBR <> 0");
    r.candidates = QStringLiteral("{@commissionItems} k WHERE ") + r.where;
    const QStringList tables = {t.commissionItems, t.commissionHeads, t.animals, t.owners, t.places, t.offices, t.breeds};
    r.columns = {source("RBSMOTRA", "k.REDBR"), dayOrZero("DATUMSMOTRE", "kn.DATUM"), cut("TETOVIR", "k.TETOVIR"),
                 cut("HB", "k.HB"), cut("ACS", "k.ID"), dayOrZero("DATUM", "k.DATUMR"), cut("TETOVIR_O", "k.TETOVIR_O"),
                 cut("TETOVIR_M", "k.TETOVIR_M"), cut("ID_O", "k.ID_O"), cut("ID_M", "k.ID_M"), cut("POL", "k.POL"), source("MASA", "k.MASA")};
    // The yield columns come from the program's tables, so programs can differ in them while the
    // rest of the list is shared.
    r.columns += t.commissionYield;
    // DEO, MDEO and ODEO fall back to a blank for items the left join found no animal for.
    r.columns += {cut("KLASA", "k.KLASA"),
                 cut("PRIMEDBA", "k.NAPOMENA"), given("IDOOO", CentralColumn::OrganisationId), cut("IDROO", "s.MATBROJ"),
                 source("IDPKPO", "v.IDPO_O"), cut("SH_VLASNIKA", "v.SH_VLASNIKA"), cut("ID_VLASNIKA", "v.BPG"),
                 source("IDRASE", "r.IDRASE"), cut("RASA", "k.RASA"), given("OZNAKAPERIODA", CentralColumn::PeriodMark),
                 cut("DEO", "COALESCE(o.DEO, '')"), cut("MDEO", "COALESCE(o.MDEO, '')"),
                 cut("ODEO", "COALESCE(o.ODEO, '')"), source("KLJUC", "o.KLJUC"), source("MKLJUC", "o.MKLJUC"),
                 source("OKLJUC", "o.OKLJUC"), cut("HID", "k.HID"), cut("HIDADRESA", "k.HIDADRESA"),
                 cut("HIDMESTO", "k.HIDMESTO")};
    return labelled(r, t, tables);
}

// The one report with preparation: its statements fill and correct the work table, and the source
// then reads that table instead of counting by itself.
CentralReport culledReport(const SmallRuminantTables &t)
{
    CentralReport r;
    r.table = t.culled;
    r.byPeriodMark = true;
    // The work table's statements: the culled animals of the period, their
    // counts over the whole births' register, and the animals sold on a
    // pedigree order of the period and culled within 30 days left out.
    const auto dams = [](const char *set) {
        // Covers every row that is not "M", a null POL included; without COALESCE such a row would
        // match neither this nor `males` and would keep its zeros.
        return QStringLiteral("UPDATE {@culledWork} SET %1 WHERE COALESCE(POL, '') <> 'M'").arg(QString::fromLatin1(set));
    };
    const auto males = [](const char *set) {
        return QStringLiteral("UPDATE {@culledWork} SET %1 WHERE POL = 'M'").arg(QString::fromLatin1(set));
    };
    // "A" must run first: it inserts the animals with zero counts, and the others update or delete
    // those rows. Males are counted as sire (IDO), the rest as dam (IDM). UBZ and BMJ split the
    // births by UPOTREBA, and UBJ is their sum; BJA is a part of UBZ. Ten births, two of them "U"
    // and one other "Sa manom", give UBJ 10, BMJ 2, UBZ 8 and BJA 1. "DEL" counts the thirtieth
    // day in: for a sale on day 100, a culling on day 130 is removed and one on day 131 stays.
    r.preparation = {
        {QStringLiteral("A"),
         QStringLiteral("INSERT INTO {@culledWork} (REDBR, ID, HBRB, DATUMR, DATUMI, DATUM_PJ, RB_JAG, RAZLOG_I, RAZLOG_S,"
                        " UBJ, UBZ, BMJ, BJA, VLASNIK, MESTO, TETOVIR, SH_VLASNIKA, POL)"
                        " SELECT 0, o.ACS, o.HB, o.DATUM, o.DATUMIZL, 0, 0, o.UZROK, '', 0, 0, 0, 0, v.IME, m.NAZIV,"
                        " o.TETOVIR, o.SH_VLASNIKA, o.POL FROM {@animals} o JOIN {@owners} v ON v.SH_VLASNIKA = o.SH_VLASNIKA"
                        " JOIN {@places} m ON m.SH_MESTA = v.SH_MESTA WHERE o.DATUMIZL BETWEEN :e_od AND :e_do")},
        {QStringLiteral("B"), dams("RB_JAG = COALESCE((SELECT " BIRTHS("1", "p.TIP") " FROM {@births} p WHERE p.IDM = ID), 0)")},
        {QStringLiteral("C"), males("UBZ = (SELECT COUNT(*) FROM {@births} p WHERE p.IDO = ID AND COALESCE(p.UPOTREBA, '') <> 'U')")},
        {QStringLiteral("D"), dams("UBZ = (SELECT COUNT(*) FROM {@births} p WHERE p.IDM = ID AND COALESCE(p.UPOTREBA, '') <> 'U')")},
        {QStringLiteral("E"), males("BMJ = (SELECT COUNT(*) FROM {@births} p WHERE p.IDO = ID AND p.UPOTREBA = 'U')")},
        {QStringLiteral("F"), dams("BMJ = (SELECT COUNT(*) FROM {@births} p WHERE p.IDM = ID AND p.UPOTREBA = 'U')")},
        {QStringLiteral("G"), males("BJA = (SELECT COUNT(*) FROM {@births} p WHERE p.IDO = ID AND p.MANA = 'Sa manom'"
                                   " AND COALESCE(p.UPOTREBA, '') <> 'U')")},
        {QStringLiteral("H"), dams("BJA = (SELECT COUNT(*) FROM {@births} p WHERE p.IDM = ID AND p.MANA = 'Sa manom'"
                                   " AND COALESCE(p.UPOTREBA, '') <> 'U')")},
        {QStringLiteral("I"), dams("DATUM_PJ = COALESCE((SELECT MAX(p.DATUM) FROM {@births} p WHERE p.IDM = ID), 0)")},
        {QStringLiteral("J"), males("UBJ = (SELECT COUNT(*) FROM {@births} p WHERE p.IDO = ID)")},
        {QStringLiteral("K"), dams("UBJ = (SELECT COUNT(*) FROM {@births} p WHERE p.IDM = ID)")},
        {QStringLiteral("DEL"), QStringLiteral("DELETE FROM {@culledWork} WHERE ID IN (SELECT d.ID FROM {@saleLines} d"
                                               " WHERE d.DATUM_PROD BETWEEN :e_od AND :e_do AND DATUMI <= d.DATUM_PROD + 30)")},
    };
    // The animal is joined again because the work table holds neither the breed nor the keys, and
    // the owner because the office is reached through his place.
    r.source = QStringLiteral("{@culledWork} i JOIN {@owners} v ON v.SH_VLASNIKA = i.SH_VLASNIKA") + QString::fromLatin1(kOfficeChain)
               + QStringLiteral(" JOIN {@animals} o ON o.ACS = i.ID JOIN {@breeds} r ON r.RASA = o.RASA");
    // Every animal culled in the period but those sold shortly before (DEL):
    // one whose owner or place is missing never reaches the work table, and is
    // left out as much as one whose office or breed is.
    r.candidates = QStringLiteral("{@animals} o WHERE o.DATUMIZL BETWEEN :e_od AND :e_do AND NOT EXISTS (SELECT 1 FROM"
                                  " {@saleLines} d WHERE d.ID = o.ACS AND d.DATUM_PROD BETWEEN :e_od AND :e_do"
                                  " AND o.DATUMIZL <= d.DATUM_PROD + 30)");
    // The work table's definition must be set for this report, as it is dereferenced here, though
    // withLabels accepts its absence for the others.
    const QStringList tables = {QString::fromLatin1(t.culledWork->label), t.births, t.saleLines, t.animals, t.owners, t.places, t.offices, t.breeds};
    r.columns = {given("IDOOO", CentralColumn::OrganisationId), given("OZNAKAPERIODA", CentralColumn::PeriodMark),
                 source("REDBR", "i.REDBR"), cut("ID", "i.ID"), cut("HBRB", "i.HBRB"), dayOrZero("DATUMR", "i.DATUMR"),
                 dayOrZero("DATUMI", "i.DATUMI"), dayOrZero("DATUM_PJ", "i.DATUM_PJ"), source("RB_JAG", "i.RB_JAG"),
                 cut("RAZLOG_I", "i.RAZLOG_I"), cut("RAZLOG_S", "i.RAZLOG_S"), source("UBJ", "i.UBJ"),
                 source("UBZ", "i.UBZ"), source("BMJ", "i.BMJ"), source("BJA", "i.BJA"), cut("VLASNIK", "i.VLASNIK"),
                 cut("MESTO", "i.MESTO"), cut("SH_VLASNIKA", "i.SH_VLASNIKA"), cut("ID_VLASNIKA", "v.BPG"),
                 source("SH_SLUZBE", "s.SH_SLUZBE"), cut("ID_ROO", "s.MATBROJ"), cut("POL", "i.POL"),
                 cut("TETOVIR", "o.TETOVIR"), source("IDRASE", "r.IDRASE"), cut("RASA", "r.RASA"),
                 given("DATUM_SLANJA", CentralColumn::Today), cut("DEO", "o.DEO"), cut("MDEO", "o.MDEO"),
                 cut("ODEO", "o.ODEO"), source("KLJUC", "o.KLJUC"), source("MKLJUC", "o.MKLJUC"),
                 source("OKLJUC", "o.OKLJUC")};
    return labelled(r, t, tables);
}

CentralReport pairingReport(const SmallRuminantTables &t)
{
    CentralReport r;
    r.table = t.pairing;
    r.byPeriodMark = true;
    // Each pairing needs two animals, ov by sp.ID and oa by sp.ID_OVCE, each with its own owner
    // and breed. The head is matched on ODDANA besides animal, year and quarter, so several heads
    // of one quarter stay apart. The place is joined for ov's owner alone and gives no column; it
    // merely requires that the place exists.
    r.source = QStringLiteral(
        "{@pairings} sp JOIN {@pairingHeads} sn ON sn.ID = sp.ID AND sn.GODINA = sp.GODINA AND sn.KVARTAL = sp.KVARTAL"
        " AND sn.ODDANA = sp.ODDANA JOIN {@animals} ov ON ov.ACS = sp.ID JOIN {@owners} v ON v.SH_VLASNIKA = ov.SH_VLASNIKA"
        " JOIN {@places} m ON m.SH_MESTA = v.SH_MESTA JOIN {@animals} oa ON oa.ACS = sp.ID_OVCE"
        " JOIN {@owners} vo ON vo.SH_VLASNIKA = oa.SH_VLASNIKA JOIN {@breeds} rn ON rn.RASA = ov.RASA"
        " JOIN {@breeds} ro ON ro.RASA = oa.RASA");
    // Both values come from the period's mark, so the kind for this report must ask for year and
    // quarter.
    r.where = QStringLiteral("sp.GODINA = :e_god AND sp.KVARTAL = :e_kv");
    r.candidates = QStringLiteral("{@pairings} sp WHERE ") + r.where;
    const QStringList tables = {t.pairings, t.pairingHeads, t.animals, t.owners, t.places, t.breeds};
    r.columns = {given("IDOOO", CentralColumn::OrganisationId), given("OZNAKAPERIODA", CentralColumn::PeriodMark),
                 source("GODINA", "sp.GODINA"), source("KVARTAL", "sp.KVARTAL"), cut("SH_VLASNIKA_O", "v.SH_VLASNIKA"),
                 cut("ID_VLASNIKA_O", "v.BPG"), cut("ID_OVNA", "sp.ID"), cut("TETOVIR_OVNA", "ov.TETOVIR"),
                 cut("HB_OVNA", "ov.HB"), source("IDRASE_OVNA", "rn.IDRASE"), cut("RASA_OVNA", "ov.RASA"),
                 cut("BROJ_DOZVOLE", "ov.BROJDOZVOLE"), dayOrZero("ODDANA", "sn.ODDANA"), dayOrZero("DODANA", "sn.DODANA"),
                 cut("SH_VLASNIKA", "oa.SH_VLASNIKA"), cut("ID_VLASNIKA", "vo.BPG"), cut("ID_OVCE", "sp.ID_OVCE"),
                 cut("TETOVIR_OVCE", "oa.TETOVIR"), source("IDRASE_OVCE", "ro.IDRASE"), cut("RASA_OVCE", "oa.RASA"),
                 dayOrZero("DATUM_OVCE", "oa.DATUM"), given("DATUM_SLANJA", CentralColumn::Today),
                 source("OVAN_KLJUC", "ov.KLJUC"), source("OVCA_KLJUC", "oa.KLJUC")};
    return labelled(r, t, tables);
}

// Replaces each known token by the label in braces: with births set to "ABC", {@births} becomes
// {ABC}. The closing brace is part of the token, so {@pairings} is never found inside
// {@pairingHeads} and the order of the list does not matter. An unknown token stays in the text.
QString withLabels(const SmallRuminantTables &t, QString sql)
{
    const std::pair<const char *, const QString *> names[] = {
        {"{@animals}", &t.animals}, {"{@births}", &t.births}, {"{@owners}", &t.owners}, {"{@places}", &t.places},
        {"{@offices}", &t.offices}, {"{@breeds}", &t.breeds}, {"{@commissionItems}", &t.commissionItems},
        {"{@commissionHeads}", &t.commissionHeads}, {"{@pairings}", &t.pairings}, {"{@pairingHeads}", &t.pairingHeads},
        {"{@saleLines}", &t.saleLines}};
    for (const auto &[token, label] : names)
        sql.replace(QLatin1String(token), QLatin1Char('{') + *label + QLatin1Char('}'));
    // Programs without a culled work table leave the pointer null, and the token is then not
    // replaced.
    if (t.culledWork)
        sql.replace(QLatin1String("{@culledWork}"), QLatin1Char('{') + QLatin1String(t.culledWork->label) + QLatin1Char('}'));
    return sql;
}

QList<RequestKind> smallRuminantKinds(const SmallRuminantTables &tables)
{
    using Builder = CentralReport (*)(const SmallRuminantTables &);
    // The inner lambda holds its own copy of the tables, so a report can be built long after the
    // caller's are gone; the work table's definition is still held by pointer and must live on. A
    // kind without a builder keeps an empty `report`, which a user of the kinds has to test.
    auto kind = [&tables](const char *code, const char *name, Builder report, const char *view) {
        RequestKind k;
        k.code = QString::fromLatin1(code);
        k.name = QString::fromUtf8(name);
        if (report)
            k.report = [report, tables] { return report(tables); };
        k.view = QString::fromLatin1(view);
        return k;
    };
    // The settings below reach into this list by position: 0 productivity, 1 register, 2
    // commission, 5 pairings, 6 culled. Inserting or moving a kind means changing those numbers.
    QList<RequestKind> kinds = {kind("1", "Kontrola pruduktivnosti", &productivityReport, "VidiEIKP_O"),
                                kind("2", "Registar jagnjenja/jarenja", &birthRegisterReport, "VidiEIReg_O"),
                                kind("3", "Komisijski zapisnik", &commissionReport, "VidiEIKZ_O"),
                                kind("4", "Izvodi", nullptr, ""),
                                kind("5", "Dopune izvoda", nullptr, ""),
                                kind("S", "Sparena grla", &pairingReport, "VidiEISpar_O"),
                                kind("I", "Izlucena grla", &culledReport, "VidiEIIzl_O")};
    kinds[0].clearsItemCount = true;
    // The progress bar: the productivity control's seven steps, the culled
    // animals' fourteen (the work table's twelve statements among them), four
    // for the others.
    kinds[0].progressSteps = 7;
    kinds[6].progressSteps = 14;
    // The commission records read the mark's year, the pairings its year and
    // quarter: a mark without them would empty the period and stamp it sent.
    kinds[2].mark = MarkUse::Year;
    kinds[5].mark = MarkUse::YearAndQuarter;
    // The productivity control, the births' register and the culled animals
    // choose their rows by the period's days.
    for (const int k : {0, 1, 6})
        kinds[k].readsDays = true;
    // The culled animals are assembled in a work table of the connection, new for each send.
    const data::TableDef *work = tables.culledWork;
    const QString workName = tables.culledWorkName;
    // Must run before the report's preparation, whose first statement inserts into this table. The
    // name is set before the drop, so a table left under it by an earlier send is cleared; that
    // drop may fail, and only the result of open is returned.
    kinds[6].before = [work, workName](data::Session &s) {
        data::TableAccess &access = s.access(*work);
        s.setName(data::NameVar{work->nameVariable}, workName);
        (void)access.drop();
        return access.open();
    };
    // Clears the table once the send is over; a failure is ignored, as the next send drops it
    // again.
    kinds[6].after = [work](data::Session &s) { (void)s.access(*work).drop(); };
    return kinds;
}

// Puts the kinds under one species; the species text is passed through unchecked.
RequestProfile smallRuminantProfile(const QString &species, const SmallRuminantTables &tables)
{
    RequestProfile p;
    p.species = species;
    p.owners = QStringLiteral("VLASNICI");
    p.kinds = smallRuminantKinds(tables);
    return p;
}

} // namespace flock::ereports
