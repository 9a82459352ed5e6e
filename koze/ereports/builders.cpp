/*
 * Sets up the goats' side of the central reports: the family's table descriptions filled in with
 * Koze's records, the report of closed lactations, and the request profile that offers this report
 * beside the family's own kinds. The tables and the profile are each built once, on first use, and
 * handed out by const reference; building the profile builds the tables too. The lactation report
 * is made anew on each call, and the profile holds only a pointer to its function.
 */
#include "builders.h"

#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIKL.h"
#include "koze_dict/tables/EIOKP.h"
#include "koze_dict/tables/EIOKZ.h"
#include "koze_dict/tables/EIREGO.h"
#include "koze_dict/tables/EISPAR_O.h"
#include "koze_dict/tables/IZLUCENO.h"

namespace koze::ereports {

using common::ereports::CentralColumn;
using common::ereports::CentralReport;
using common::ereports::cut;
using common::ereports::dayOrZero;
using common::ereports::given;
using common::ereports::source;

const flock::ereports::SmallRuminantTables &tables()
{
    static const flock::ereports::SmallRuminantTables t = [] {
        // The family's defaults are changed on a local copy, since the static is const once the
        // lambda has returned.
        flock::ereports::SmallRuminantTables d =
            flock::ereports::flockSmallRuminantTables<EIOKP, EIREGO, EIOKZ, EIIZLUCEN_O, EISPAR_O, IZLUCENO>();
        // The item's milk in whole kilograms; the lactation's figures go as 0.
        d.commissionYield = {source("LAKT", "0"), source("DANALAKT", "0"), source("MLEKA", "ROUND(k.VUNA_MLEKO)"),
                             source("MM", "0"), source("PROT", "0")};
        // A registered kid goes with its dam's and its sire's register keys.
        d.parentKeysFromRegister = true;
        return d;
    }();
    return t;
}

// Takes one row per lactation, with its goat, breed, owner, place and office. The joins are inner,
// so a lactation that lacks any of these gives no row.
CentralReport lactationReport()
{
    CentralReport r;
    r.table = &EIKL::def();
    r.byPeriodMark = true;
    r.deleteStep = 1;
    r.insertStep = 1;
    // The goat's present owner gives the owner's columns; the lactation row keeps its own code.
    r.source = flock::ereports::withLabels(
        tables(), QStringLiteral("{KPROIZ} k JOIN {@animals} o ON o.ACS = k.ID JOIN {@breeds} r ON r.RASA = o.RASA"
                                 " JOIN {@owners} v ON v.SH_VLASNIKA = o.SH_VLASNIKA JOIN {@places} m ON m.SH_MESTA = v.SH_MESTA"
                                 " JOIN {@offices} s ON s.SH_SLUZBE = m.SH_SLUZBE"));
    // Both end days count. The condition may name only columns of k, because the candidates below
    // reuse it without the joins.
    r.where = QStringLiteral("k.STATUSL = 'Z' AND k.DATUMZ BETWEEN :e_od AND :e_do");
    // Must follow the assignment of where, whose text is copied here. Of 10 closed lactations in
    // the period, one with a goat missing from the register leaves 10 candidates but only 9 source
    // rows, if the others join once each.
    r.candidates = QStringLiteral("{KPROIZ} k WHERE ") + r.where;
    const flock::ereports::SmallRuminantTables &t = tables();
    r.sourceTables = {QStringLiteral("KPROIZ"), t.animals, t.breeds, t.owners, t.places, t.offices};
    // The prefixes are the aliases set in the source text. The parents are not joined: their
    // identifiers and tattoo numbers come from the goat's own row, and their keys go as 0.
    r.columns = {cut("SH_VLASNIKA", "k.SH_VLASNIKA"), cut("TETOVIR", "k.TETOVIR"), cut("ID", "k.ID"),
                 source("KLJUC", "o.KLJUC"), cut("DEO", "o.DEO"), cut("GME", "o.HB"), dayOrZero("DATUMR", "o.DATUM"),
                 source("GODINA", "k.GODINA"), dayOrZero("DATUM_JARENJA", "k.DATUM"), source("RBLAKT", "k.RBLAKT"),
                 source("DUZINA_LAK", "k.DUZINA_LAK"), source("MLEKA_KG", "k.MLEKA_KG"), source("MMKG", "k.MMKG"),
                 source("PROTKG", "k.PROTKG"), source("MM_PROC", "k.MM_PROC"), source("PROT_PROC", "k.PROT_PROC"),
                 cut("PRIMEDBA", "k.PRIMEDBA"), cut("STATUSL", "k.STATUSL"), dayOrZero("DATUMZ", "k.DATUMZ"),
                 given("OZNAKAPERIODA", CentralColumn::PeriodMark), given("IDOOO", CentralColumn::OrganisationId),
                 cut("IDROO", "s.MATBROJ"), cut("ID_VLASNIKA", "v.BPG"), cut("VLASNIK", "v.IME"), cut("MESTO", "m.NAZIV"),
                 source("IDRASE", "r.IDRASE"), cut("RASA", "r.RASA"), cut("OTAC_ID", "o.O_ID"),
                 cut("OTAC_TETOVIR", "o.O_TETOVIR"), given("OTAC_DEO", CentralColumn::Blank),
                 given("OTAC_GME", CentralColumn::Blank), source("OTAC_KLJUC", "0"), cut("MAJKA_ID", "o.M_ID"),
                 cut("MAJKA_TETOVIR", "o.M_TETOVIR"), given("MAJKA_DEO", CentralColumn::Blank),
                 given("MAJKA_GME", CentralColumn::Blank), source("MAJKA_KLJUC", "0")};
    return r;
}

const flock::ereports::RequestProfile &requestProfile()
{
    static const flock::ereports::RequestProfile profile = [] {
        flock::ereports::RequestProfile p = flock::ereports::smallRuminantProfile(QStringLiteral("Koze"), tables());
        p.kindsCaseSensitive = true;
        p.listedKind = QStringLiteral("VRSTA");
        // A failed send tells at most 255 characters of its error text.
        p.errorLimit = 255;
        // The production control's error text begins with the platform's text of
        // the error, the other kinds' with its code.
        for (flock::ereports::RequestKind &kind : p.kinds)
            if (kind.code == QStringLiteral("1"))
                kind.errorLead = common::ereports::SendTexts::ErrorLead::PlatformText;
        flock::ereports::RequestKind lactations;
        lactations.code = QStringLiteral("L");
        lactations.name = QStringLiteral("Laktacije");
        lactations.report = &lactationReport;
        lactations.view = QStringLiteral("VidiEILakt");
        // The report's condition is bounded by :e_od and :e_do.
        lactations.readsDays = true;
        // The list takes a copy, so every field has to be set before this line.
        p.kinds << lactations;
        return p;
    }();
    return profile;
}

} // namespace koze::ereports
