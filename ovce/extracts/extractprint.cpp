/*
 * Supplies the shared small-ruminant extract prints with what is particular to sheep: table names,
 * wording and column layouts. The two column lists and the table names flow into one print
 * profile, built on first use and then handed by reference to the registration below, to the print
 * classes and to the summaries. The profile holds only texts, switches and positions; the rows
 * come from the session given to each print.
 */
#include "extractprint.h"
#include "ovceorders.h"

#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce::extracts {

const flock::extracts::FlockExtractTables &flockTables()
{
    // Built on the first call and kept until the program ends, so a caller may hold its address,
    // as the first-lambing window does. `male` is the one member that is no table name: it is the
    // value of the sex column that marks a ram.
    static const flock::extracts::FlockExtractTables tables{
        .animals = u"Ovce"_s, .births = u"PJAG"_s, .owners = u"VLASNICI"_s, .places = u"MESTA"_s, .offices = u"Sluzbe"_s,
        .holdings = u"HIDOVI"_s, .breeds = u"Rase"_s, .orderLines = u"IZVSTAV"_s, .sent = u"EIZVODO"_s,
        .certified = u"IZVODI_OVERENI"_s, .male = u"M"_s};
    return tables;
}

namespace {

using Column = flock::extracts::FlockPrintTexts::Column;
// Short names for the two groups used in the lists below. A column that names no group keeps the
// default of `Column`.
constexpr Column::Group parents = Column::Group::Parents;
constexpr Column::Group holding = Column::Group::Holding;

// The working print of an owner's sheep: one line a sheep.
QList<Column> workingColumns()
{
    // A column is its position, its heading lines from top to bottom, its fields, its picture and,
    // if given, its group. The positions rise from left to right, so a column's room is the gap to
    // the next one: `ACS` at 37 has 25 before `TETOVIR` at 62. Widening one means moving all that
    // follow.
    return {{0, {u"Редни"_s, u"број"_s}, {u"RB"_s}, {}},
            {11, {u"Број из ГМЕ"_s, u"оваца"_s}, {u"HBRB"_s}, u"@s15"_s},
            {37, {u"ИД број"_s}, {u"ACS"_s}, u"@s20"_s},
            {62, {u"Тетовир"_s}, {u"TETOVIR"_s}, u"@s12"_s},
            {80, {u"ПОЛ"_s, u"М/Ж"_s}, {u"POL"_s}, u"@s1"_s},
            {89, {u"Раса"_s}, {u"RASA"_s}, u"@s20"_s},
            {114, {u"Датум"_s, u"рођења"_s}, {u"DATUM"_s}, u"@d5b"_s},
            {128, {u"Ред. број"_s, u"на записнику"_s, u"смотре"_s}, {u"SMOTRA"_s}, u"@s30"_s},
            {168, {u"Датум последњег"_s, u"јагњења/скока"_s}, {u"POSLEDNJID"_s}, u"@d5b"_s},
            {190, {u"Отац:"_s, u"Тетовир, број из ГМЕ"_s}, {u"OTAC"_s}, u"@s30"_s, parents},
            {230, {u"Мајка:"_s, u"Тетовир, број из ГМЕ"_s}, {u"MAJKA"_s}, u"@s30"_s, parents}};
}

// The extract as the central rows hold it: the birth date before the register number.
QList<Column> byCodeColumns()
{
    // Columns with several fields pair them with their heading lines by order: under the father,
    // "број из ГМЕ" is the second line and `HBOCA` the second field. Reordering one list without
    // the other would put values under the wrong words. One picture serves all the fields of a
    // column.
    return {{1, {u"Редни"_s, u"број"_s}, {u"RB"_s}, {}},
            {10, {u"Део"_s, u"ГМЕ"_s}, {u"DEO"_s}, u"@s1"_s},
            {15, {u"Број из ГМЕ"_s, u"оваца"_s}, {u"HBRB"_s}, u"@s19"_s},
            {35, {u"ИД број"_s}, {u"ACS"_s}, u"@s19"_s},
            {61, {u"Тетовир"_s}, {u"TETOVIR"_s}, u"@s19"_s},
            {81, {u"ПОЛ"_s, u"М/Ж"_s}, {u"POL"_s}, u"@s1"_s},
            {88, {u"Раса"_s}, {u"RASA"_s}, u"@s19"_s},
            {114, {u"Датум"_s, u"рођења"_s}, {u"DATUM"_s}, u"@d5b"_s},
            {128, {u"Број"_s, u"регистра"_s, u"јагњади"_s}, {u"REGISTAR"_s}, u"@s19"_s},
            {154, {u"Ред. бр. на"_s, u"записнику"_s, u"смотре"_s}, {u"RBSMOTRA"_s}, u"@n6b"_s},
            {167, {u"Датум"_s, u"последњег"_s, u"јагњења/скока"_s}, {u"POSLEDNJID"_s}, u"@d5b"_s},
            {182, {u"Отац: Тетовир,"_s, u"број из ГМЕ"_s, u"ИД број"_s}, {u"TETOVIR_O"_s, u"HBOCA"_s, u"O_ID"_s}, u"@s19"_s,
             parents},
            {210, {u"Мајка: Тетовир,"_s, u"број из ГМЕ"_s, u"ИД број"_s}, {u"TETOVIR_M"_s, u"HBMAJKE"_s, u"M_ID"_s},
             u"@s19"_s, parents},
            {234, {u"ХИД"_s, u"Адреса"_s, u"Место"_s}, {u"HID"_s, u"HIDADRESA"_s, u"HIDMESTO"_s}, u"@s30"_s, holding}};
}

} // namespace

const flock::extracts::FlockPrintProfile &printProfile()
{
    // The column lists are evaluated once, with the profile. Designated members must stay in the
    // order the struct declares them, or this does not compile.
    static const flock::extracts::FlockPrintProfile profile = flock::extracts::flockPrintProfile<OvceOrders>(
        flockTables(), {.herdBookAnimals = u"оваца"_s,
                        .youngOnes = u"јагњади"_s,
                        .births = u"јагњења"_s,
                        .countedAnimals = u"ГРЛА ОВАЦА"_s,
                        .internalSupplementMark = u"SAMO ZA INTERNU UPOTREBU"_s,
                        .extractProgress = u"Report Ovce"_s,
                        .idFileSuffix = u" OVCE.txt"_s,
                        .idFolder = u"c:\\tolvenk\\"_s,
                        .scanCopyWholeOrder = true,
                        .showOrganisation = true,
                        .workingColumns = workingColumns(),
                        .byCodeColumns = byCodeColumns()});
    return profile;
}

void registerExtractPrints(ui::ProcedureRegistry &registry)
{
    // The registry side may keep the reference, because the profile is a static that outlives the
    // call.
    flock::extracts::registerFlockExtractPrints(registry, printProfile());
}

} // namespace ovce::extracts
