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

} // namespace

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
                        .workingColumns = workingColumns()});
    return profile;
}

const flock::extracts::FlockSummaryProfile &summaryProfile()
{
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

void registerExtractPrints(ui::ProcedureRegistry &registry)
{
    flock::extracts::registerFlockExtractPrints(registry, printProfile());
    flock::extracts::registerFlockSummaries(registry, summaryProfile());
}

} // namespace koze::extracts
