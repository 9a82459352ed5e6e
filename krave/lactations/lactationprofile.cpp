/*
 * Fills two descriptions of tables and columns that the shared lactation code works from, so that
 * it can run over Krave's tables. Each maker builds its description by value, and an accessor
 * keeps the result in a function-local static, so it is built at the first call and handed out by
 * const reference afterwards. The list's description takes its closed-lactation columns from the
 * first one, so a column renamed there reaches both. The column names typed again in the list's
 * own columns and query fields have to be changed separately.
 */
#include "lactationprofile.h"

namespace krave {

namespace {

common::lactation::LactationProfile makeProfile()
{
    common::lactation::LactationProfile p;
    common::lactation::EventColumns &e = p.events;
    e.table = "Promene";
    e.identifier = "IDG";
    e.rowId = "RECID";
    e.controlDate = "DATUM_L";
    e.number = "RBR";
    e.morning = "JUTRO";
    e.noon = "PODNE";
    e.evening = "VECE";
    e.fat = "MM";
    e.fatCorrected = "MMKOR";
    e.protein = "PROTEINI";
    e.status = "STATUS_L";
    e.milking = "JV";
    e.owner = "SH_VLASNIKA";
    e.place = "SH_MESTA";
    e.tattoo = "TETOVIR_GR";
    e.calvingDate = "DATUM_T";
    e.parity = "PARITET";
    e.serviceDate = "DAT_OS";
    e.serviceSire = "BIK_OS";

    // A name can play another role here than in the events block: DATUM_L is the control date in
    // Promene but the start of the lactation in ZLaktac, and the service date is DAT_OS there but
    // DATUM_O here. Check the table before carrying a name from one block to the other.
    common::lactation::ClosedColumns &c = p.closed;
    c.table = "ZLaktac";
    c.identifier = "IDG";
    c.number = "RBR";
    c.owner = "SH_VLASNIKA";
    c.place = "SH_MESTA";
    c.tattoo = "TETOVIR_GR";
    c.breed = "RASA";
    c.sire = "BIK_OS";
    c.serviceDate = "DATUM_O";
    c.serviceYears = "GOD_O";
    c.serviceMonths = "MES_O";
    c.calvingDate = "DATUM_T";
    c.calvingYears = "GOD_T";
    c.calvingMonths = "MES_T";
    c.start = "DATUM_L";
    c.length = "BRDANA";
    c.milk = "LIT";
    c.fatPercent = "MM";
    c.fatKg = "KGMM";
    c.proteinPercent = "PRO_PROC";
    c.proteinKg = "KGPRO";
    c.closingDate = "DATUM";
    c.duration = "TRAJANJE";
    // The _S columns are the 305-day counterparts of the columns above. The milk-yield review sums
    // LIT_S, KGMM_S and KGPRO_S next to LIT, KGMM and KGPRO.
    c.milkStd = "LIT_S";
    c.fatPercentStd = "MM_S";
    c.fatKgStd = "KGMM_S";
    c.proteinPercentStd = "PRO_PROC_S";
    c.proteinKgStd = "KGPRO_S";

    p.milkFactors.table = "FMLEKO";
    p.milkFactors.lower = "DINTERVAL";
    p.milkFactors.upper = "GINTERVAL";
    p.milkFactors.morningFactor = "JF";
    p.milkFactors.morningCovariance = "JK";
    p.milkFactors.eveningFactor = "VF";
    p.milkFactors.eveningCovariance = "VK";
    p.fatFactors.table = "FMAST";
    p.fatFactors.lower = "DINTERVAL";
    p.fatFactors.upper = "GINTERVAL";
    p.fatFactors.fatFactor = "F";
    return p;
}

common::lactation::ClosedListProfile makeClosedListProfile()
{
    using namespace Qt::StringLiterals;
    common::lactation::ClosedListProfile p;
    // Goes through the accessor and not makeProfile(), so both descriptions rest on the same
    // closed columns.
    p.closed = lactationProfile().closed;
    // These braces are filled by position, the table's name first and its columns after it, so
    // keep the order when a name is changed.
    p.animals = {"GRLA", "Majke", "IDG", "IME_GRLA", "OTAC", "IDM", "SH_VLASNIKA",
                 "TETOVIR_GR", "HB", "DEOGME", "DATUM", "TM", "IDM2", "HBMAJKE", "MDEOGME"};
    p.sires = {"BIKOVI", "HB", "IME_BIKA", "ID"};
    p.owners = {"VLASNICI", "SH_VLASNIKA", "IME", "SHASIST", "SH_MESTA"};
    p.assistants = {"Asist", "SHASIST"};
    p.places = {"MESTA", "SH_MESTA", "SHTREZORA", "SH_SLUZBE", "NAZIV"};
    p.districts = {"Trezor", "SHTREZORA"};
    p.offices = {"Sluzbe", "SH_SLUZBE", "NAZIV1", "OLICE"};
    // The list in leading below repeats these titles letter for letter, with the animal's name
    // header among them, so rename a title in both places. Dana and DANA are separate titles that
    // both read BRDANA.
    p.columns = {{u"IDG"_s, "IDG", u"@s14"_s},      {u"TETOVIR_GR"_s, "TETOVIR_GR", u"@s14"_s},
                 {u"RASA"_s, "RASA", u"@s4"_s},     {u"BIK"_s, "BIK_OS", u"@s12"_s},
                 {u"RB"_s, "RBR", u"@n2"_s},        {u"POČETAK"_s, "DATUM_L", u"@d5b"_s},
                 {u"KRAJ"_s, "DATUM", u"@d5b"_s},   {u"Dana"_s, "BRDANA", u"@n4"_s},
                 {u"DANA"_s, "BRDANA", u"@n4"_s}};
    p.animalNameHeader = u"IME GRLA"_s;
    p.leading = {u"IDG"_s,     u"TETOVIR_GR"_s, u"IME GRLA"_s, u"RASA"_s, u"BIK"_s,
                 u"RB"_s,      u"POČETAK"_s,    u"KRAJ"_s,     u"Dana"_s};
    // The query's fields over the full joins.
    const struct { const char *title, *field, *picture; } fields[] = {
        {"RASA", "UPPER(ZLA:RASA)", "@s4"},
        {"BIK", "UPPER(ZLA:BIK_OS)", "@s20"},
        {"DATUM TELJENJA", "UPPER(ZLA:DATUM_T)", "@d5"},
        {"POČETAK (DATUM)", "UPPER(ZLA:DATUM_L)", "@d5"},
        {"KRAJ (DATUM)", "UPPER(ZLA:DATUM)", "@d5"},
        {"Kilograma mleka", "UPPER(ZLA:Lit)", "@n6"},
        {"Kilograma mleka 305", "UPPER(ZLA:Lit_S)", "@n6"},
        {"ID MAJKE", "UPPER(GRL:IDM)", "@s13"},
        {"KNJIGA REGISTRA", "UPPER(GRL:Knjiga)", "@s4"},
        {"SIFRA VLASNIKA", "UPPER(VLA:Sh_Vlasnika)", "@s5"},
        {"VLASNIK", "UPPER(VLA:Ime)", "@s30"},
        {"MESTO", "UPPER(MES:NAZIV)", "@s25"},
        {"SIFRA SLUZBE", "UPPER(SLU:Sh_Sluzbe)", "@n02"},
        {"NAZIV SLUZBE", "UPPER(SLU:Naziv1)", "@s30"},
        {"Sifra trezora", "UPPER(TRE:ShTrezora)", "@n03"},
        {"Naziv trezora", "UPPER(TRE:NAZIV)", "@s30"},
        {"Sifra asistenta", "UPPER(ASI:ShAsist)", "@n03"},
        {"Ime asistenta", "UPPER(ASI:NAZIV)", "@s30"},
        {"RB", "UPPER(ZLA:RBR)", "@n2"},
        {"Dana", "UPPER(ZLA:BrDana)", "@n4"},
        {"OTAC", "UPPER(GRL:OTAC)", "@s15"},
        {"IME OCA", "UPPER(BIK:IME_BIKA)", "@s25"},
    };
    // Titles hold letters such as Č, which takes two bytes in UTF-8 and would become two wrong
    // characters if read as Latin-1. Fields and pictures are plain ASCII.
    for (const auto &f : fields)
        p.query.append({QString::fromUtf8(f.title), QString::fromLatin1(f.field), QString::fromLatin1(f.picture)});
    return p;
}

} // namespace

// The static is built once even when several threads make the first call together, so callers may
// keep the reference.
const common::lactation::LactationProfile &lactationProfile()
{
    static const common::lactation::LactationProfile profile = makeProfile();
    return profile;
}

} // namespace krave

namespace krave {

// Its first call also completes lactationProfile()'s static, which is therefore destroyed after
// this one.
const common::lactation::ClosedListProfile &closedListProfile()
{
    static const common::lactation::ClosedListProfile profile = makeClosedListProfile();
    return profile;
}

} // namespace krave
