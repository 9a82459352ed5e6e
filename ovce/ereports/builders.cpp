#include "builders.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIOKZ.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EISPAR_O.h"
#include "ovce_dict/tables/IZLUCENO.h"

namespace ovce::ereports {

using common::ereports::CentralColumn;
using common::ereports::CentralReport;
using common::ereports::cut;
using common::ereports::dayOrZero;
using common::ereports::dialectal;
using common::ereports::given;
using common::ereports::source;

namespace {

// A lambing row not left out for another organisation's lamb (MANA beginning with "X").
#define OWN_LAMB(a) "COALESCE(" a ".MANA, '') NOT LIKE 'X%'"
#define IN_PERIOD(a) a ".DATUM BETWEEN :e_od AND :e_do"

// The owner's place and its regional office.
const char kOfficeChain[] = " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE";

// A ewe's lambings from her rows grouped by birth type: singles, twins in
// pairs, triplets in threes, quadruplets in fours.
#define LAMBINGS(n, t)                                                                                        \
    "SUM(CASE WHEN " t " = 'J' THEN " n " ELSE 0 END) + SUM(CASE WHEN " t " = 'B' THEN " n " ELSE 0 END) / 2"  \
    " + SUM(CASE WHEN " t " = 'T' THEN " n " ELSE 0 END) / 3 + SUM(CASE WHEN " t " = '4' THEN " n " ELSE 0 END) / 4"

QStringList labels(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

CentralReport productivityReport()
{
    CentralReport r;
    r.table = &EIOKP::def();
    r.byPeriodMark = true;
    r.deleteStep = 9;
    r.insertStep = 11;
    r.source = QStringLiteral(
                   "(SELECT g.IDM AS ID, SUM(g.N) AS BROJ_JAGNJADI, " LAMBINGS("g.N", "g.TIP") " AS BROJ_JAGNJENJA"
                   " FROM (SELECT p.IDM, p.TIP, COUNT(*) AS N FROM {PJAG} p WHERE " IN_PERIOD("p") " AND " OWN_LAMB("p")
                   " GROUP BY p.IDM, p.TIP) g GROUP BY g.IDM) jn"
                   " JOIN (SELECT p.IDM AS ID,"
                   " AVG(CASE WHEN p.TEZINA <> 0 AND " IN_PERIOD("p") " THEN p.TEZINA END) AS TEZINA,"
                   " AVG(CASE WHEN p.TEZINAZ <> 0 AND " IN_PERIOD("p") " THEN p.TEZINAZ END) AS ZTEZINA,"
                   " SUM(CASE WHEN p.TEZINAZ <> 0 AND " IN_PERIOD("p") " THEN 1 ELSE 0 END) AS UKZAL,"
                   " MAX(CASE WHEN p.DATUM <= :e_do THEN p.DATUM END) AS DATUM_PJ"
                   " FROM {PJAG} p WHERE " OWN_LAMB("p") " GROUP BY p.IDM) jx ON jx.ID = jn.ID"
                   " JOIN {Ovce} o ON o.ACS = jn.ID JOIN {VLASNICI} v ON v.SH_VLASNIKA = o.SH_VLASNIKA")
               + QString::fromLatin1(kOfficeChain) + QStringLiteral(" JOIN {Rase} r ON r.RASA = o.RASA");
    r.candidates = QStringLiteral("(SELECT p.IDM FROM {PJAG} p WHERE " IN_PERIOD("p") " AND " OWN_LAMB("p") " GROUP BY p.IDM) c");
    r.sourceTables = labels({"PJAG", "Ovce", "VLASNICI", "MESTA", "Sluzbe", "Rase"});
    r.columns = {cut("TETOVIR", "o.TETOVIR"), cut("HB", "o.HB"), cut("ACS", "jn.ID"), dayOrZero("DATUM", "o.DATUM"),
                 cut("TETOVIR_O", "o.TETOVIR_O"), cut("TETOVIR_M", "o.TETOVIR_M"), cut("ID_O", "o.O_ID"),
                 cut("ID_M", "o.M_ID"), source("TMASA", "o.MASA"), source("PRINOS", "o.VUNA"),
                 source("BROJJ", "jn.BROJ_JAGNJENJA"), source("BROJ_ROD", "jn.BROJ_JAGNJADI"), source("BROJ_ZAL", "jx.UKZAL"),
                 source("MASA_ROD", "COALESCE(jx.TEZINA, 0)"), source("MASA_ZAL", "COALESCE(jx.ZTEZINA, 0)"),
                 dayOrZero("DATUM_PJ", "jx.DATUM_PJ"), given("IDOOO", CentralColumn::OrganisationId),
                 source("SH_SLUZBE", "s.SH_SLUZBE"), cut("IDROO", "s.MATBROJ"), source("IDPKPO", "v.IDPO_O"),
                 cut("SH_VLASNIKA", "o.SH_VLASNIKA"), cut("ID_VLASNIKA", "v.BPG"), cut("VLASNIK", "v.IME"),
                 cut("MESTO", "m.NAZIV"), source("IDRASE", "r.IDRASE"), cut("RASA", "r.RASA"),
                 given("OZNAKAPERIODA", CentralColumn::PeriodMark), cut("DEO", "o.DEO"), cut("MDEO", "o.MDEO"),
                 cut("ODEO", "o.ODEO"), source("KLJUC", "o.KLJUC"), source("MKLJUC", "o.MKLJUC"),
                 source("OKLJUC", "o.OKLJUC")};
    return r;
}

CentralReport registerReport()
{
    CentralReport r;
    r.table = &EIREGO::def();
    r.byPeriodMark = true;
    r.source = QStringLiteral("{PJAG} j JOIN {VLASNICI} v ON v.SH_VLASNIKA = j.REGVLASNIK") + QString::fromLatin1(kOfficeChain)
               + QStringLiteral(" JOIN {Ovce} ot ON ot.ACS = j.IDO JOIN {Ovce} ma ON ma.ACS = j.IDM"
                                " JOIN {Rase} r ON r.RASA = j.RASA");
    r.where = QStringLiteral("j.BROJ_REGISTRA <> 0 AND " IN_PERIOD("j") " AND " OWN_LAMB("j"));
    r.candidates = QStringLiteral("{PJAG} j WHERE ") + r.where;
    r.sourceTables = labels({"PJAG", "Ovce", "VLASNICI", "MESTA", "Sluzbe", "Rase"});
    r.columns = {given("OZNAKAPERIODA", CentralColumn::PeriodMark), given("IDOOO", CentralColumn::OrganisationId),
                 cut("IDROO", "s.MATBROJ"), source("IDPKPO", "v.IDPO_O"), cut("SH_VLASNIKA", "j.REGVLASNIK"),
                 cut("ID_VLASNIKA", "v.BPG"), source("IDRASE", "r.IDRASE"),
                 source("BROJ_REGISTRA", "CAST(j.BROJ_REGISTRA AS VARCHAR(7))"), source("GODREG", "j.GODREG"),
                 dialectal("ADRESA", [](const data::Dialect &d) {
                     return d.concat({d.substring(QStringLiteral("COALESCE(m.NAZIV, '')"), QStringLiteral("1"), QStringLiteral("23")),
                                      QStringLiteral("','"), QStringLiteral("COALESCE(v.IME, '')")});
                 }),
                 cut("TETOVIR", "j.TETOVIR"), cut("ACS", "j.ACS"), cut("POL", "j.POL"), source("OCENA", "j.OCENAZAL"),
                 dayOrZero("DATUM", "j.DATUM"), cut("TIP", "j.TIP"), source("OCENAJAG", "j.OCENAJAG"),
                 cut("TETOVIR_O", "j.TETOVIR_O"), cut("O_HB", "ot.HB"), cut("O_ID", "j.IDO"), cut("TETOVIR_M", "j.TETOVIR_M"),
                 cut("M_HB", "ma.HB"), cut("M_ID", "j.IDM"), source("TEZINA", "j.TEZINA"), source("TEZINA30", "j.TEZINA30"),
                 dayOrZero("DATUMZ", "j.DATUMZ"), source("TEZINAZ", "j.TEZINAZ"), cut("KLASA", "j.KLASA"),
                 cut("MU", "j.OPIS2"), cut("ANOMALIJE", "j.MANA"), given("DEO", CentralColumn::Blank),
                 cut("MDEO", "ma.DEO"), cut("ODEO", "ot.DEO"), source("KLJUC", "0"), source("MKLJUC", "j.MKLJUC"),
                 source("OKLJUC", "j.OKLJUC")};
    return r;
}

CentralReport commissionReport()
{
    CentralReport r;
    r.table = &EIOKZ::def();
    r.byPeriodMark = true;
    r.source = QStringLiteral("{KZAPO_NS} k LEFT JOIN {Ovce} o ON o.ACS = k.ID JOIN {VLASNICI} v ON v.SH_VLASNIKA = k.SH_VLASNIKA")
               + QString::fromLatin1(kOfficeChain)
               + QStringLiteral(" JOIN {Rase} r ON r.RASA = k.RASA JOIN {KZAPO_N_NS} kn ON kn.GODINA = k.GODINA"
                                " AND kn.OZNAKA = k.OZNAKA AND kn.SH_VLASNIKA = k.SH_VLASNIKA AND kn.RASA = k.RASA");
    r.where = QStringLiteral("k.GODINA = :e_god AND k.REDBR <> 0");
    r.candidates = QStringLiteral("{KZAPO_NS} k WHERE ") + r.where;
    r.sourceTables = labels({"KZAPO_NS", "KZAPO_N_NS", "Ovce", "VLASNICI", "MESTA", "Sluzbe", "Rase"});
    r.columns = {source("RBSMOTRA", "k.REDBR"), dayOrZero("DATUMSMOTRE", "kn.DATUM"), cut("TETOVIR", "k.TETOVIR"),
                 cut("HB", "k.HB"), cut("ACS", "k.ID"), dayOrZero("DATUM", "k.DATUMR"), cut("TETOVIR_O", "k.TETOVIR_O"),
                 cut("TETOVIR_M", "k.TETOVIR_M"), cut("ID_O", "k.ID_O"), cut("ID_M", "k.ID_M"), cut("POL", "k.POL"),
                 source("MASA", "k.MASA"), source("VUNA", "k.VUNA_MLEKO"), cut("KLASA", "k.KLASA"),
                 cut("PRIMEDBA", "k.NAPOMENA"), given("IDOOO", CentralColumn::OrganisationId), cut("IDROO", "s.MATBROJ"),
                 source("IDPKPO", "v.IDPO_O"), cut("SH_VLASNIKA", "v.SH_VLASNIKA"), cut("ID_VLASNIKA", "v.BPG"),
                 source("IDRASE", "r.IDRASE"), cut("RASA", "k.RASA"), given("OZNAKAPERIODA", CentralColumn::PeriodMark),
                 cut("DEO", "COALESCE(o.DEO, '')"), cut("MDEO", "COALESCE(o.MDEO, '')"),
                 cut("ODEO", "COALESCE(o.ODEO, '')"), source("KLJUC", "o.KLJUC"), source("MKLJUC", "o.MKLJUC"),
                 source("OKLJUC", "o.OKLJUC"), cut("HID", "k.HID"), cut("HIDADRESA", "k.HIDADRESA"),
                 cut("HIDMESTO", "k.HIDMESTO")};
    return r;
}

CentralReport culledReport()
{
    CentralReport r;
    r.table = &EIIZLUCEN_O::def();
    r.byPeriodMark = true;
    // The work table's statements: the culled sheep of the period, their
    // counts over the whole lambing register, and the sheep sold on a
    // pedigree order of the period and culled within 30 days left out.
    const auto ewes = [](const char *set) {
        return QStringLiteral("UPDATE {IZLUCENO} SET %1 WHERE COALESCE(POL, '') <> 'M'").arg(QString::fromLatin1(set));
    };
    const auto rams = [](const char *set) {
        return QStringLiteral("UPDATE {IZLUCENO} SET %1 WHERE POL = 'M'").arg(QString::fromLatin1(set));
    };
    r.preparation = {
        {QStringLiteral("A"),
         QStringLiteral("INSERT INTO {IZLUCENO} (REDBR, ID, HBRB, DATUMR, DATUMI, DATUM_PJ, RB_JAG, RAZLOG_I, RAZLOG_S,"
                        " UBJ, UBZ, BMJ, BJA, VLASNIK, MESTO, TETOVIR, SH_VLASNIKA, POL)"
                        " SELECT 0, o.ACS, o.HB, o.DATUM, o.DATUMIZL, 0, 0, o.UZROK, '', 0, 0, 0, 0, v.IME, m.NAZIV,"
                        " o.TETOVIR, o.SH_VLASNIKA, o.POL FROM {Ovce} o JOIN {VLASNICI} v ON v.SH_VLASNIKA = o.SH_VLASNIKA"
                        " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE o.DATUMIZL BETWEEN :e_od AND :e_do")},
        {QStringLiteral("B"), ewes("RB_JAG = COALESCE((SELECT " LAMBINGS("1", "p.TIP") " FROM {PJAG} p WHERE p.IDM = ID), 0)")},
        {QStringLiteral("C"), rams("UBZ = (SELECT COUNT(*) FROM {PJAG} p WHERE p.IDO = ID AND COALESCE(p.UPOTREBA, '') <> 'U')")},
        {QStringLiteral("D"), ewes("UBZ = (SELECT COUNT(*) FROM {PJAG} p WHERE p.IDM = ID AND COALESCE(p.UPOTREBA, '') <> 'U')")},
        {QStringLiteral("E"), rams("BMJ = (SELECT COUNT(*) FROM {PJAG} p WHERE p.IDO = ID AND p.UPOTREBA = 'U')")},
        {QStringLiteral("F"), ewes("BMJ = (SELECT COUNT(*) FROM {PJAG} p WHERE p.IDM = ID AND p.UPOTREBA = 'U')")},
        {QStringLiteral("G"), rams("BJA = (SELECT COUNT(*) FROM {PJAG} p WHERE p.IDO = ID AND p.MANA = 'Sa manom'"
                                   " AND COALESCE(p.UPOTREBA, '') <> 'U')")},
        {QStringLiteral("H"), ewes("BJA = (SELECT COUNT(*) FROM {PJAG} p WHERE p.IDM = ID AND p.MANA = 'Sa manom'"
                                   " AND COALESCE(p.UPOTREBA, '') <> 'U')")},
        {QStringLiteral("I"), ewes("DATUM_PJ = COALESCE((SELECT MAX(p.DATUM) FROM {PJAG} p WHERE p.IDM = ID), 0)")},
        {QStringLiteral("J"), rams("UBJ = (SELECT COUNT(*) FROM {PJAG} p WHERE p.IDO = ID)")},
        {QStringLiteral("K"), ewes("UBJ = (SELECT COUNT(*) FROM {PJAG} p WHERE p.IDM = ID)")},
        {QStringLiteral("DEL"), QStringLiteral("DELETE FROM {IZLUCENO} WHERE ID IN (SELECT d.ID FROM {PEDO} d"
                                               " WHERE d.DATUM_PROD BETWEEN :e_od AND :e_do AND DATUMI <= d.DATUM_PROD + 30)")},
    };
    r.source = QStringLiteral("{IZLUCENO} i JOIN {VLASNICI} v ON v.SH_VLASNIKA = i.SH_VLASNIKA") + QString::fromLatin1(kOfficeChain)
               + QStringLiteral(" JOIN {Ovce} o ON o.ACS = i.ID JOIN {Rase} r ON r.RASA = o.RASA");
    r.candidates = QStringLiteral("{IZLUCENO} i");
    r.sourceTables = labels({"IZLUCENO", "PJAG", "PEDO", "Ovce", "VLASNICI", "MESTA", "Sluzbe", "Rase"});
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
    return r;
}

CentralReport pairingReport()
{
    CentralReport r;
    r.table = &EISPAR_O::def();
    r.byPeriodMark = true;
    r.source = QStringLiteral(
        "{SPARS} sp JOIN {SPARN} sn ON sn.ID = sp.ID AND sn.GODINA = sp.GODINA AND sn.KVARTAL = sp.KVARTAL"
        " AND sn.ODDANA = sp.ODDANA JOIN {Ovce} ov ON ov.ACS = sp.ID JOIN {VLASNICI} v ON v.SH_VLASNIKA = ov.SH_VLASNIKA"
        " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA JOIN {Ovce} oa ON oa.ACS = sp.ID_OVCE"
        " JOIN {VLASNICI} vo ON vo.SH_VLASNIKA = oa.SH_VLASNIKA JOIN {Rase} rn ON rn.RASA = ov.RASA"
        " JOIN {Rase} ro ON ro.RASA = oa.RASA");
    r.where = QStringLiteral("sp.GODINA = :e_god AND sp.KVARTAL = :e_kv");
    r.candidates = QStringLiteral("{SPARS} sp WHERE ") + r.where;
    r.sourceTables = labels({"SPARS", "SPARN", "Ovce", "VLASNICI", "MESTA", "Rase"});
    r.columns = {given("IDOOO", CentralColumn::OrganisationId), given("OZNAKAPERIODA", CentralColumn::PeriodMark),
                 source("GODINA", "sp.GODINA"), source("KVARTAL", "sp.KVARTAL"), cut("SH_VLASNIKA_O", "v.SH_VLASNIKA"),
                 cut("ID_VLASNIKA_O", "v.BPG"), cut("ID_OVNA", "sp.ID"), cut("TETOVIR_OVNA", "ov.TETOVIR"),
                 cut("HB_OVNA", "ov.HB"), source("IDRASE_OVNA", "rn.IDRASE"), cut("RASA_OVNA", "ov.RASA"),
                 cut("BROJ_DOZVOLE", "ov.BROJDOZVOLE"), dayOrZero("ODDANA", "sn.ODDANA"), dayOrZero("DODANA", "sn.DODANA"),
                 cut("SH_VLASNIKA", "oa.SH_VLASNIKA"), cut("ID_VLASNIKA", "vo.BPG"), cut("ID_OVCE", "sp.ID_OVCE"),
                 cut("TETOVIR_OVCE", "oa.TETOVIR"), source("IDRASE_OVCE", "ro.IDRASE"), cut("RASA_OVCE", "oa.RASA"),
                 dayOrZero("DATUM_OVCE", "oa.DATUM"), given("DATUM_SLANJA", CentralColumn::Today),
                 source("OVAN_KLJUC", "ov.KLJUC"), source("OVCA_KLJUC", "oa.KLJUC")};
    return r;
}

const common::ereports::RequestProfile &requestProfile()
{
    static const common::ereports::RequestProfile profile = [] {
        common::ereports::RequestProfile p;
        p.species = QStringLiteral("Ovce");
        p.owners = QStringLiteral("VLASNICI");
        auto kind = [](const char *code, const char *name, CentralReport (*report)(), const char *view) {
            common::ereports::RequestKind k;
            k.code = QString::fromLatin1(code);
            k.name = QString::fromUtf8(name);
            if (report)
                k.report = report;
            k.view = QString::fromLatin1(view);
            return k;
        };
        p.kinds = {kind("1", "Kontrola pruduktivnosti", &productivityReport, "VidiEIKP_O"),
                   kind("2", "Registar jagnjenja/jarenja", &registerReport, "VidiEIReg_O"),
                   kind("3", "Komisijski zapisnik", &commissionReport, "VidiEIKZ_O"),
                   kind("4", "Izvodi", nullptr, ""),
                   kind("5", "Dopune izvoda", nullptr, ""),
                   kind("S", "Sparena grla", &pairingReport, "VidiEISpar_O"),
                   kind("I", "Izlucena grla", &culledReport, "VidiEIIzl_O")};
        p.kinds[0].clearsItemCount = true;
        // The culled sheep are assembled in a work table of the connection, new for each send.
        common::ereports::RequestKind &culled = p.kinds[6];
        culled.before = [](data::Session &s) {
            data::TableAccess &work = s.access(IZLUCENO::def());
            s.setName(data::NameVar{IZLUCENO::def().nameVariable}, QString::fromLatin1(kCulledWorkTable));
            (void)work.drop();
            return work.open();
        };
        culled.after = [](data::Session &s) { (void)s.access(IZLUCENO::def()).drop(); };
        return p;
    }();
    return profile;
}

} // namespace ovce::ereports
