#include "prints.h"

#include "common/registry/rolemap.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAGAlias.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using F = Ovce::Field;

QString sheep(int field) { return common::filterName(Ovce::def(), field); }

} // namespace

common::FlockPrintTables sheepPrintTables()
{
    return common::sharedFlockPrintTables<Ovce, AOVCE, PJAGAlias, VLASNICI, MESTA, Sluzbe>(u"M"_s);
}

common::FlockOwnerPrintLayout flockPrintLayout()
{
    namespace V = common::FlockValues;
    common::FlockOwnerPrintLayout layout{.procedure = u"IspisOvceVlasnika"_s,
            .title = u"SPISAK OVACA"_s,
            .dateLabel = u"ДАТУМ:"_s,
            .animalHeading = u"ПОДАЦИ О ГРЛУ"_s,
            .originHeading = u"ПОДАЦИ О ПОРЕКЛУ"_s,
            .originX = 196,
            .columns = {{u"Редни\nброј"_s, V::RowNumber, u"@n5"_s, 0, 8},
                        {u"Број из ГМЕ\nоваца"_s, V::HerdBookText, u"@s15"_s, 10},
                        {u"ИД број"_s, sheep(F::ACS), u"@s20"_s, 35},
                        {u"Тетовир"_s, sheep(F::TETOVIR), u"@s12"_s, 67},
                        {u"ПОЛ\nМ/Ж"_s, sheep(F::POL), u"@s1"_s, 87},
                        {u"Раса"_s, sheep(F::RASA), u"@s25"_s, 95},
                        {u"Датум\nрођења"_s, sheep(F::DATUM), u"@d5"_s, 133},
                        {u"Ред. број\nна записнику\nсмотре"_s, sheep(F::RBNASMOTRI), u"@n6B"_s, 147, 19},
                        {u"Датум последњег\nјагњења/скока"_s, V::LastDay, u"@d5b"_s, 168},
                        {u"Отац:\nТетовир, број из ГМЕ"_s, sheep(F::TETOVIR_O), u"@s12"_s, 196},
                        {QString(), V::SireHerdBook, u"@s12"_s, 216},
                        {u"Мајка:\nТетовир, број из ГМЕ"_s, sheep(F::TETOVIR_M), u"@s12"_s, 238},
                        {QString(), V::DamHerdBook, u"@s12"_s, 259}},
            .closing = u"Основна одгајивачка организација"_s,
            .pageLabel = u"Strana"_s,
            .keptPrefix = u"RB"_s,
            .herdBookPrefix = u"HB:"_s,
            .ownerName = common::filterName(VLASNICI::def(), VLASNICI::Field::IME),
            .ownerAddress = common::filterName(VLASNICI::def(), VLASNICI::Field::ADRESA),
            .placeName = common::filterName(MESTA::def(), MESTA::Field::NAZIV)};
    // Thirteen columns across the sheet: in seven points each value, however
    // long, fits its column whole.
    for (report::Column &c : layout.columns)
        c.font.points = 7;
    return layout;
}

common::FlockRegisterPrintLayout registerPrintLayout()
{
    common::FlockRegisterPrintLayout layout{
        .procedure = u"IspisSveOvce"_s,
        .title = u"SPISAK OVACA"_s,
        .species = u"OVCE"_s,
        .columns = {{u"TETOVIR"_s, sheep(F::TETOVIR), u"@s12"_s, 0},
                    {u"ID"_s, sheep(F::ACS), u"@s20"_s, 21},
                    {u"V L A S N I K"_s, sheep(F::SH_VLASNIKA), u"@s4"_s, 54},
                    {QString(), common::filterName(VLASNICI::def(), VLASNICI::Field::IME), u"@s25"_s, 63},
                    {u"DATUM R."_s, sheep(F::DATUM), u"@d5b"_s, 99},
                    {u"POL"_s, sheep(F::POL), u"@s1"_s, 115},
                    {u"RASA"_s, sheep(F::RASA), u"@s25"_s, 123},
                    {u"TETOVIR M"_s, sheep(F::TETOVIR_M), u"@s15"_s, 162},
                    {u"TETOVIR O"_s, sheep(F::TETOVIR_O), u"@s15"_s, 188},
                    {u"DATUM V."_s, sheep(F::DATUMVAZENJAD), u"@d5b"_s, 214},
                    {u"BROJ DOZVOLE"_s, sheep(F::BROJDOZVOLE), u"@s20"_s, 231}},
        .countText = u"Ukupno grla:"_s,
        .dateLabel = u"Date:"_s,
        .timeLabel = u"Time:"_s};
    for (report::Column &c : layout.columns)
        c.font.points = 7;
    return layout;
}

common::FlockXmlLayout sheepXmlLayout()
{
    return {.encoding = u"windows-1250"_s,
            .root = u"spisak_ovaca"_s,
            .element = u"grlo"_s,
            .number = u"rb"_s,
            .numberPicture = u"@n6"_s,
            .numberAsAttribute = false,
            .children = {{u"id"_s, F::ACS},
                         {u"tetovir"_s, F::TETOVIR},
                         {u"rasa"_s, F::RASA},
                         {u"hb"_s, F::HB},
                         {u"datum_rodjenja"_s, F::DATUM, u"@d6.b"_s}},
            .emptyWhenNone = false};
}

common::FlockPrintHeading sheepPrintHeading()
{
    return common::flockPrintHeading();
}

QString sheepXmlPath(const QString &owner)
{
    return QDir(core::DataRoot::xml()).filePath(common::flockXmlFileName(u"spisak_ovce_"_s, owner, u".XML"_s));
}

void registerRegistryPrints(ui::ProcedureRegistry &registry)
{
    common::registerFlockPrints(registry, {.tables = sheepPrintTables(),
                                           .registerPrint = registerPrintLayout(),
                                           .ownerPrint = flockPrintLayout(),
                                           .xml = sheepXmlLayout(),
                                           .xmlRun = {.procedure = u"ExportOvceXML"_s,
                                                      .title = u"IZVOZ PODATAKA U XML..."_s,
                                                      .doneText = u"Kreirana je datoteka: "_s,
                                                      .failedText = u"Datoteka %1 nije kreirana:"_s},
                                           .xmlPath = sheepXmlPath});
}

} // namespace ovce
