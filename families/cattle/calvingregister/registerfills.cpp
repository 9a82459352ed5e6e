/*
 * Spells out, as plain values, which tables, columns and fixed codes of the cattle layout the
 * register engines work on. The functions touch no session and share no state: each builds a new
 * value and returns it, so a caller may change its own copy. The calving register's program starts
 * from the calving register's tables, and the list's options refer to the same layout through view
 * table and field. The names are strings that the compiler cannot check; the list resolves them
 * only when it is declared.
 */
#include "families/cattle/calvingregister/registerfills.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

namespace br = common::birthregister;

// One column name can play different parts from table to table: DATUM_T is the calving day in
// Promene but the last calving in GRLA, and DATUM_O is a calving's service day, an animal's last
// service and a mating's day. Change a name only in the group of the table it belongs to.
br::RegisterTables birthRegisterTables()
{
    br::RegisterTables t;
    // Designated initialisers have to keep the order in which the struct declares its members; a
    // member left out keeps its default.
    t.births = {.table = u"Promene"_s, .rowId = u"RECID"_s, .birthDay = u"DATUM_T"_s, .owner = u"SH_VLASNIKA"_s,
                .place = u"SH_MESTA"_s, .assignedBook = u"PREKNJIGA"_s, .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s,
                .registerNumber = u"REGBR"_s, .typedDesignation = u"REGISTAR2"_s, .dam = u"IDG"_s,
                .damTattoo = u"TETOVIR_GR"_s, .newborn = u"ID_TELETA"_s, .tattoo = u"TBRT"_s,
                .newbornStatus = u"STATUS_T"_s, .deadNewborn = u"M"_s, .newbornSex = u"POL"_s, .mark = u"OZNAKA"_s,
                .serviceDay = u"DATUM_O"_s, .parity = u"PARITET"_s};
    // GRLA's DATUM_T is the animal's last calving, not its birth day: the heifer rules put the
    // calf's DATUM_T into DATUM. Its IDG is the key a calving's IDG points to.
    t.animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .owner = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s,
                 .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"REGBR"_s,
                 .typedDesignation = u"REGISTAR2"_s, .tattoo = u"TETOVIR_GR"_s, .dam = u"IDM"_s, .formerDam = u"IDM2"_s,
                 .status = u"STATUS"_s, .culledStatus = u"I"_s, .lastBirth = u"DATUM_T"_s, .lastService = u"DATUM_O"_s,
                 .parity = u"RBR"_s};
    // The region of a calving is reached in steps: the owner's SH_MESTA finds the place, and the
    // place's SH_SLUZBE finds the service.
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .service = u"SH_SLUZBE"_s};
    t.services = {.table = u"Sluzbe"_s, .number = u"SH_SLUZBE"_s, .seat = u"MESTO"_s};
    t.books = {.table = u"Knjige"_s, .key = u"Po_Knjizi"_s, .code = u"KNJIGA"_s, .name = u"NAZIV1"_s, .year = u"GODREG"_s,
               .number = u"REGBR"_s, .closedOn = u"DATUM"_s};
    // Two texts stand for a failed finding, the word NEG and a lone dash.
    t.matings = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .finding = u"NALAZ"_s,
                 .failedFindings = {u"NEG"_s, u"-"_s}};
    return t;
}

// The window is one day short of three steps: 3 x 183 = 549 against 548. Whoever changes one
// number should look at the other.
br::HeiferRules heiferRules()
{
    br::HeiferRules rules;
    rules.windowDays = 548;
    rules.stepDays = 183;
    rules.maleSex = u"M"_s;
    rules.excludedMarks = {u"U"_s, u"I"_s, u"P"_s};
    // Each entry names a column of the new animal and where its value comes from: the calving, the
    // dam's record, a fixed value or the short identifier. The same name may mean another animal
    // on each side: the dam's own TETOVIR_GR and IDG become the heifer's TM and IDM, while the
    // heifer's TETOVIR_GR is filled from the calf's TBRT. DATUM takes the calving day, since that
    // is the day the calf was born.
    rules.columns = {{.column = u"SH_VLASNIKA"_s, .birth = u"SH_VLASNIKA"_s},
                     {.column = u"SH_MESTA"_s, .birth = u"SH_MESTA"_s},
                     {.column = u"SH_SLUZBE"_s, .dam = u"SH_SLUZBE"_s},
                     {.column = u"CS4"_s, .shortIdentifier = true},
                     {.column = u"TETOVIR_GR"_s, .birth = u"TBRT"_s, .shortIdentifier = true},
                     {.column = u"DATUM"_s, .birth = u"DATUM_T"_s},
                     {.column = u"RASA"_s, .birth = u"RASA"_s, .dam = u"RASA"_s},
                     {.column = u"IME_GRLA"_s, .birth = u"IME_GRLA"_s},
                     {.column = u"STATUS"_s, .value = u"Ž"_s},
                     {.column = u"OTAC"_s, .birth = u"BIK_OS"_s, .width = 15},
                     {.column = u"TM"_s, .dam = u"TETOVIR_GR"_s},
                     {.column = u"IDM"_s, .dam = u"IDG"_s},
                     {.column = u"JUNICA"_s, .value = 1}};
    return rules;
}

// The list takes an empty table label as a table the program does not keep and leaves out its join
// without a word, whereas a label the dictionary lacks is logged. A program with fewer tables
// should therefore clear the label rather than leave a wrong one.
common::RegisterTables calvingRegisterTables()
{
    common::RegisterTables t;
    t.calvings = u"Promene"_s;
    t.animals = u"GRLA"_s;
    t.owners = u"VLASNICI"_s;
    t.assistants = u"Asist"_s;
    t.places = u"MESTA"_s;
    t.services = u"Sluzbe"_s;
    t.books = u"Knjige"_s;
    t.bulls = u"BIKOVI"_s;
    // This has to be the name of a key of Promene, not of a column: the list looks it up among the
    // table's keys to set its order.
    t.registerKey = u"Po_Registru"_s;
    t.dateKey = u"Po_DatumT"_s;
    t.rowId = u"RECID"_s;
    t.dam = u"IDG"_s;
    t.owner = u"SH_VLASNIKA"_s;
    t.sire = u"BIK_OS"_s;
    t.birthDay = u"DATUM_T"_s;
    t.book = u"KNJIGA"_s;
    t.registerYear = u"GODREG"_s;
    t.registerNumber = u"REGBR"_s;
    // The list passes this column's text together with book, year and number to
    // registerDesignation, which makes the one register text shown.
    t.printedRegister = u"REGISTAR2"_s;
    // The same letter M has two meanings, told apart by the column it is compared with: dead in
    // STATUS_T here, male in POL below.
    t.deadStatus = u"M"_s;
    t.maleSex = u"M"_s;
    t.animalIdentifier = u"IDG"_s;
    t.animalOwner = u"SH_VLASNIKA"_s;
    t.ownerCode = u"SH_VLASNIKA"_s;
    t.ownerAssistant = u"SHASIST"_s;
    t.ownerPlace = u"SH_MESTA"_s;
    t.assistantCode = u"SHASIST"_s;
    t.placeCode = u"SH_MESTA"_s;
    t.placeService = u"SH_SLUZBE"_s;
    t.serviceNumber = u"SH_SLUZBE"_s;
    t.bullHerdBook = u"HB"_s;
    t.bookCode = u"KNJIGA"_s;
    t.bookName = u"NAZIV1"_s;
    // The district's names are filled for every program, yet the list joins Trezor only when its
    // options ask for the district.
    t.districts = u"Trezor"_s;
    t.placeDistrict = u"SHTREZORA"_s;
    t.districtCode = u"SHTREZORA"_s;
    // IME_GRLA appears twice on purpose: in the calving's row it is the remark, in the dam's
    // record her name. The status column named here also decides which rows the list colours as
    // dead.
    t.print = {.calf = u"ID_TELETA"_s, .tattoo = u"TBRT"_s, .serviceDay = u"DATUM_O"_s, .sex = u"POL"_s,
               .weight = u"TTT"_s, .status = u"STATUS_T"_s, .firstMark = u"OT"_s, .secondMark = u"OTT"_s,
               .mark = u"OZNAKA"_s, .remark = u"IME_GRLA"_s, .damName = u"IME_GRLA"_s, .damTattoo = u"TETOVIR_GR"_s,
               .damHerdBook = u"HB"_s, .damRegisterNumber = u"RB"_s, .damPart = u"DEOGME"_s, .bullName = u"IME_BIKA"_s,
               .bullIdentifier = u"ID"_s, .ownerName = u"IME"_s, .ownerFarm = u"BPG"_s, .placeName = u"NAZIV"_s,
               .serviceHead = u"OLICE"_s, .serviceName = u"NAZIV1"_s};
    // The titles are separated by tabs and pair by position with the export columns below, 23 of
    // each. Title 20, Z/R, stands over STATUS_T, and title 21, PRIMEDBA, over the calving's
    // IME_GRLA. Adding, moving or removing a title means doing the same to its column, or the
    // later values stand under wrong titles.
    t.exportHeader = u"ID_GRLA\tTETOVIR_GRLA\tHB_BROJ\tDEO\tIME_GRLA\tRASA\tOTAC\tID_MAJKE\tTETOVIR_MAJKE\tBIK_OS\t"
                     "DATUM_T\tTOK\tPOL\tID_TELETA\tTETOVIR\tTTT\tKNJIGA\tRED_BR\tGODINA\tZ/R\tPRIMEDBA\t"
                     "BPG_VLASNIKA\tIME_VLASNIKA"_s;
    // Without a third argument the picture is empty. The names pass through fromLatin1, so they
    // must stay plain ASCII; a letter such as Ž in the UTF-8 source would come out garbled.
    const auto column = [](common::RegisterViewTable table, const char *field, const char *picture = "") {
        return common::RegisterExportColumn{table, QString::fromLatin1(field), QString::fromLatin1(picture)};
    };
    using enum common::RegisterViewTable;
    t.exportColumns = {column(RegCalving, "IDG"),       column(RegDam, "TETOVIR_GR"),     column(RegDam, "HB"),
                       column(RegDam, "DEOGME"),        column(RegDam, "IME_GRLA"),       column(RegDam, "RASA"),
                       column(RegDam, "OTAC"),          column(RegDam, "IDM"),            column(RegDam, "TM"),
                       column(RegCalving, "BIK_OS"),    column(RegCalving, "DATUM_T", "@d5"), column(RegCalving, "TOK"),
                       column(RegCalving, "POL"),       column(RegCalving, "ID_TELETA"),  column(RegCalving, "TBRT"),
                       column(RegCalving, "TTT", "@n02"), column(RegCalving, "KNJIGA"),   column(RegCalving, "REGBR", "@n_5"),
                       column(RegCalving, "GODREG", "@n04"), column(RegCalving, "STATUS_T"), column(RegCalving, "IME_GRLA"),
                       column(RegOwner, "BPG"),         column(RegOwner, "IME")};
    return t;
}

// Lists built from this keep a reference to the program, not a copy, so the value returned has to
// be stored somewhere that outlives them.
cattle::RegisterProgram calvingRegisterProgram()
{
    cattle::RegisterProgram p;
    p.tables = calvingRegisterTables();
    p.organisationName = u"NAZIVFIRME"_s;
    p.switchTable = u"OOOSIFRE"_s;
    p.switchFlag = u"KRAVE_IZVOD"_s;
    p.excludedOwner = u"999"_s;
    return p;
}

// Both herds of columns, the dam's and the calf's, reuse the headers DATUM and OTAC; only the
// group heading tells them apart. The dam's DATUM is her own birth day, the calf's is the
// calving's DATUM_T.
cattle::RegisterListOptions registerListOptions(const RegisterListShape &shape)
{
    using enum common::RegisterViewTable;
    const QString dam = u"PODACI O MAJCI"_s;
    const QString calf = u"PODACI O TELETU"_s;
    // The last three columns, owner, place and breed, share this group: the calf's heading, or an
    // empty one when the shape does not want them there.
    const QString tail = shape.ownerUnderCalf ? calf : QString();
    cattle::RegisterListOptions o;
    o.columns = {{.table = RegCalving, .field = u"IDG"_s, .header = u"ID BROJ"_s, .picture = shape.idPicture, .group = dam,
                  .editable = false},   // the calf's data are edited here, not whose calving it is
                 {.table = RegDam, .field = u"HB"_s, .header = u"HB BROJ"_s, .picture = u"@s10"_s, .group = dam},
                 {.table = RegDam, .field = u"DATUM"_s, .header = u"DATUM"_s, .picture = u"@D5"_s, .group = dam},
                 {.table = RegDam, .field = u"OTAC"_s, .header = u"OTAC"_s, .picture = u"@s15"_s, .group = dam},
                 {.table = RegDam, .field = u"IDM"_s, .header = u"ID MAJKE"_s, .picture = shape.idPicture, .group = dam},
                 {.field = u"DATUM_T"_s, .header = u"DATUM"_s, .picture = u"@d5"_s, .group = calf},
                 {.field = u"BIK_OS"_s, .header = u"OTAC"_s, .picture = u"@s10"_s, .group = calf},
                 {.group = calf, .designation = true},
                 {.field = u"TBRT"_s, .header = u"TBRT"_s, .picture = u"@s5"_s, .group = calf},
                 {.field = u"ID_TELETA"_s, .header = u"ID Teleta"_s, .picture = shape.idPicture, .group = calf},
                 {.field = u"POL"_s, .header = u"P"_s, .picture = u"@s1"_s, .group = calf},
                 {.field = u"TTT"_s, .header = u"TTT"_s, .picture = u"@n2"_s, .group = calf},
                 {.field = u"OT"_s, .header = u"OT"_s, .picture = u"@n1B"_s, .group = calf},
                 {.field = u"OTT"_s, .header = u"OTT"_s, .picture = u"@n1B"_s, .group = calf}};
    // The course is appended before the owner so that it stays next to the other calf columns,
    // even when the owner, place and breed carry no calf heading.
    if (shape.course)
        o.columns << cattle::RegisterListColumn{.field = u"TOK"_s, .header = u"TOK"_s, .picture = u"@s1"_s, .group = calf};
    o.columns << cattle::RegisterListColumn{.table = RegOwner, .field = u"IME"_s, .header = u"VLASNIK"_s,
                                            .picture = u"@s25"_s, .group = tail}
              << cattle::RegisterListColumn{.table = RegPlace, .field = u"NAZIV"_s, .header = u"MESTO"_s,
                                            .picture = u"@s25"_s, .group = tail}
              << cattle::RegisterListColumn{.table = RegDam, .field = u"RASA"_s, .header = u"RASA"_s,
                                            .picture = u"@s25"_s, .group = tail};
    const QString wide = u"@s25"_s;
    // The part before the colon names the table a field is asked from, so a field may be offered
    // only when the list's view holds that table.
    o.queryFields = {{u"VLASNIK"_s, u"UPPER(VLA:Ime)"_s, wide},
                     {u"MESTO"_s, u"UPPER(MES:NAZIV)"_s, wide},
                     {u"ŠIFRA SLUŽBE"_s, u"UPPER(SLU:Sh_Sluzbe)"_s, u"@n02"_s},
                     {u"RASA"_s, u"UPPER(GRL:RASA)"_s, wide},
                     {u"SIFRA KNJIGE"_s, u"UPPER(PRO:Knjiga)"_s, u"@s3"_s}};
    // The TRE fields need the district in the view; the same flag sets districtJoin below, and the
    // two must change together.
    if (shape.district)
        o.queryFields << ui::QueryField{u"Sifra trezora"_s, u"UPPER(TRE:ShTrezora)"_s, u"@n03"_s}
                      << ui::QueryField{u"Naziv trezora"_s, u"UPPER(TRE:NAZIV)"_s, u"@s30"_s};
    o.queryFields << ui::QueryField{u"Sifra asistenta"_s, u"UPPER(ASI:ShAsist)"_s, u"@n03"_s}
                  << ui::QueryField{u"Ime asistenta"_s, u"UPPER(ASI:NAZIV)"_s, u"@s30"_s}
                  << ui::QueryField{u"Knjiga"_s, u"UPPER(PRO:Knjiga)"_s, u"@s3"_s}
                  << ui::QueryField{u"GODINA"_s, u"UPPER(PRO:GODREG)"_s, u"@n04"_s}
                  << ui::QueryField{u"BROJ REGISTRA"_s, u"UPPER(PRO:REGBR)"_s, u"@n_5b"_s};
    o.districtJoin = shape.district;
    return o;
}

} // namespace cattle
