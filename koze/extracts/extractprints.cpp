/*
 * Describes the goats' printed extracts and order summaries as data, while the flock's shared code
 * does the printing. Two column tables feed the print profile, and the summary profile is built on
 * top of that one. Registration hands both profiles over by reference. Each is a static built on
 * its first use, so it outlives the registration and does not depend on the order in which source
 * files are initialised.
 */
#include "extractprints.h"
#include "kozeextractprofile.h"
#include "kozeorders.h"

#include "koze/dictionary/kozetables.h"

using namespace Qt::StringLiterals;

namespace koze::extracts {

namespace {

// The working print of an owner's goats: one line a goat.
QList<flock::extracts::FlockPrintTexts::Column> workingColumns()
{
    // Each entry gives a position, the heading's lines, the fields printed and their picture; only
    // the two parents carry a group. The positions rise from left to right, so widening a column
    // means moving those after it. Here a parent is a single field of up to 30 characters, with
    // tattoo and number already in one text.
    constexpr auto parents = flock::extracts::FlockPrintTexts::Column::Group::Parents;
    return {{0, {u"Редни"_s, u"број"_s}, {u"RB"_s}, {}},
            {10, {u"Тетовир"_s}, {u"TETOVIR"_s}, u"@s12"_s},
            {26, {u"ИД број"_s}, {u"ACS"_s}, u"@s20"_s},
            {50, {u"Датум"_s, u"рођења"_s}, {u"DATUM"_s}, u"@d5b"_s},
            {64, {u"Раса"_s}, {u"RASA"_s}, u"@s20"_s},
            {88, {u"ПОЛ"_s, u"М/Ж"_s}, {u"POL"_s}, u"@s1"_s},
            {97, {u"Број из ГМЕ"_s, u"коза"_s}, {u"HBRB"_s}, u"@s15"_s},
            {122, {u"Ред. број"_s, u"на записнику"_s, u"смотре"_s}, {u"SMOTRA"_s}, u"@s30"_s},
            {162, {u"Датум последњег"_s, u"јарења/скока"_s}, {u"POSLEDNJID"_s}, u"@d5b"_s},
            {186, {u"Отац:"_s, u"Тетовир, број из ГМЕ"_s}, {u"OTAC"_s}, u"@s30"_s, parents},
            {228, {u"Мајка:"_s, u"Тетовир, број из ГМЕ"_s}, {u"MAJKA"_s}, u"@s30"_s, parents}};
}

// The extract as the central rows hold it, by its code: the birth date before
// the register number, the parents' and the holding's values one under the other.
QList<flock::extracts::FlockPrintTexts::Column> byCodeColumns()
{
    using Group = flock::extracts::FlockPrintTexts::Column::Group;
    // Unlike the working print, a column here may name several fields, which share one picture:
    // the sire's takes TETOVIR_O, HBOCA and O_ID, in the order of its three heading lines. Heading
    // lines and fields must be kept in step, or a value stands under the wrong heading.
    return {{1, {u"Редни"_s, u"број"_s}, {u"RB"_s}, {}},
            {10, {u"Део"_s, u"ГМЕ"_s}, {u"DEO"_s}, u"@s1"_s},
            {15, {u"Број из ГМЕ"_s, u"коза"_s}, {u"HBRB"_s}, u"@s19"_s},
            {35, {u"ИД број"_s}, {u"ACS"_s}, u"@s19"_s},
            {61, {u"Тетовир"_s}, {u"TETOVIR"_s}, u"@s19"_s},
            {81, {u"ПОЛ"_s, u"М/Ж"_s}, {u"POL"_s}, u"@s1"_s},
            {88, {u"Раса"_s}, {u"RASA"_s}, u"@s19"_s},
            {114, {u"Датум"_s, u"рођења"_s}, {u"DATUM"_s}, u"@d5."_s},
            {128, {u"Број"_s, u"регистра"_s, u"јаради"_s}, {u"REGISTAR"_s}, u"@s19"_s},
            {154, {u"Ред. бр. на"_s, u"записнику"_s, u"смотре"_s}, {u"RBSMOTRA"_s}, u"@n6b"_s},
            {167, {u"Датум"_s, u"последњег"_s, u"јарења/скока"_s}, {u"POSLEDNJID"_s}, u"@d5b"_s},
            {182, {u"Отац: Тетовир,"_s, u"број из ГМЕ"_s, u"ИД број"_s}, {u"TETOVIR_O"_s, u"HBOCA"_s, u"O_ID"_s}, u"@s19"_s,
             Group::Parents},
            {210, {u"Мајка: Тетовир,"_s, u" број из ГМЕ"_s, u"ИД број"_s}, {u"TETOVIR_M"_s, u"HBMAJKE"_s, u"M_ID"_s},
             u"@s20"_s, Group::Parents},
            {234, {u"ХИД"_s, u"Адреса"_s, u"Место"_s}, {u"HID"_s, u"HIDADRESA"_s, u"HIDMESTO"_s}, u"@s30"_s,
             Group::Holding}};
}

} // namespace

// The named members must follow the order in which the profile's words declare them, or the code
// does not compile; a member left out keeps its default.
const flock::extracts::FlockPrintProfile &printProfile()
{
    // The file of a sent extract's identifiers keeps the sheep's word of its name.
    static const flock::extracts::FlockPrintProfile profile = flock::extracts::flockPrintProfile<KozeOrders>(
        flockTables(), {.herdBookAnimals = u"коза"_s,
                        .youngOnes = u"јаради"_s,
                        .births = u"јарења"_s,
                        .countedAnimals = u"ГРЛА КОЗА"_s,
                        .internalSupplementMark = u"САМО ЗА ИНТЕРНУ УПОТРЕБУ"_s,
                        .extractProgress = u"Report GRLA"_s,
                        .idFileSuffix = u" OVCE.txt"_s,
                        .idFileByOwnerCode = true,
                        .idFolder = u"c:\\tolvenk\\"_s,
                        .scanCopyWholeOrder = true,
                        .showOrganisation = true,
                        .extractAsksWithExclamation = true,
                        .runningNumberPicture = u"@n5"_s,
                        .supplementSendsCurrentShow = true,
                        .workingColumns = workingColumns(),
                        .byCodeColumns = byCodeColumns()});
    return profile;
}

const flock::extracts::FlockSummaryProfile &summaryProfile()
{
    // Calling printProfile() here builds the print profile first if nothing has asked for it yet,
    // so either function may be called first.
    static const flock::extracts::FlockSummaryProfile profile = flock::extracts::flockSummaryProfile<KozeOrders>(
        printProfile(), {.animals = u"koze"_s,
                         .ownerCodeNumbers = true,
                         .officePagesFromOne = true,
                         .scanCopy = true,
                         .organisationWidth = 64,
                         .descriptionWidth = 49,
                         .xmlFile = u"c:\\tolvenk\\xml\\specifikacijaODG.XML"_s});
    return profile;
}

// Both groups of procedures go into the same registry, the summaries with the profile that was
// itself built from the print profile.
void registerExtractPrints(ui::ProcedureRegistry &registry)
{
    flock::extracts::registerFlockExtractPrints(registry, printProfile());
    flock::extracts::registerFlockSummaries(registry, summaryProfile());
}

} // namespace koze::extracts
