#include "prints.h"

#include "common/registry/rolemap.h"
#include "koze_dict/tables/AOVCE.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAGAlias.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using F = Ovce::Field;

QString goat(int field) { return common::filterName(Ovce::def(), field); }

} // namespace

common::FlockPrintTables goatPrintTables()
{
    return common::sharedFlockPrintTables<Ovce, AOVCE, PJAGAlias, VLASNICI, MESTA, Sluzbe>(u"M"_s);
}

// The goat's columns, then the dam's and the sire's under the origin's
// heading, then the sex, the last kidding or service and the show's number.
common::FlockOwnerPrintLayout ownerGoatsPrintLayout()
{
    namespace V = common::FlockValues;
    common::FlockOwnerPrintLayout layout{.procedure = u"IspisOvceVlasnika"_s,
            .title = u"СПИСАК КОЗА"_s,
            .dateLabel = u"ДАТУМ:"_s,
            .animalHeading = u"ПОДАЦИ О ГРЛУ"_s,
            .originHeading = u"ПОДАЦИ О ПОРЕКЛУ"_s,
            .originX = 139,
            .originWidth = 84,
            .columns = {{u"Редни\nброј"_s, V::RowNumber, u"@n5"_s, 0, 8},
                        {u"Број из ГМЕ"_s, V::HerdBookText, u"@s15"_s, 10},
                        {u"ИД број"_s, goat(F::ACS), u"@s20"_s, 35},
                        {u"Тетовир"_s, goat(F::TETOVIR), u"@s12"_s, 67},
                        {u"Датум"_s, goat(F::DATUM), u"@d5"_s, 87},
                        {u"Раса"_s, goat(F::RASA), u"@s25"_s, 101},
                        {u"Мајка:\nТетовир, број из ГМЕ"_s, goat(F::TETOVIR_M), u"@s12"_s, 139},
                        {QString(), V::DamHerdBook, u"@s12"_s, 159},
                        {u"Отац:\nТетовир, број из ГМЕ"_s, goat(F::TETOVIR_O), u"@s12"_s, 181},
                        {QString(), V::SireHerdBook, u"@s12"_s, 201},
                        {QString(), goat(F::POL), u"@s1"_s, 223},
                        {u"Датум последњег\nјарења/скока"_s, V::LastDay, u"@d5b"_s, 231},
                        {u"Ред. број\nна\nзаписнику смотре"_s, goat(F::RBNASMOTRI), u"@n6B"_s, 259, 24}},
            .closing = u"Основна одгајивачка организација"_s,
            .pageLabel = u"Strana"_s,
            .keptPrefix = u"RB"_s,
            .herdBookPrefix = u"HB:"_s,
            .parentsByIdentifierOnly = true,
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
        .title = u"SPISAK KOZA"_s,
        .species = u"KOZE"_s,
        .columns = {{u"TETOVIR"_s, goat(F::TETOVIR), u"@s12"_s, 0},
                    {u"ID"_s, goat(F::ACS), u"@s20"_s, 21},
                    {u"V L A S N I K"_s, goat(F::SH_VLASNIKA), u"@s4"_s, 54},
                    {QString(), common::filterName(VLASNICI::def(), VLASNICI::Field::IME), u"@s25"_s, 63},
                    {u"DATUM R."_s, goat(F::DATUM), u"@d5b"_s, 99},
                    {u"POL"_s, goat(F::POL), u"@s1"_s, 115},
                    {u"RASA"_s, goat(F::RASA), u"@s25"_s, 123},
                    {u"TETOVIR M"_s, goat(F::TETOVIR_M), u"@s15"_s, 162},
                    {u"TETOVIR O"_s, goat(F::TETOVIR_O), u"@s15"_s, 188},
                    {u"DATUM V."_s, goat(F::DATUMVAZENJAD), u"@d5b"_s, 214},
                    {u"BROJ DOZVOLE"_s, goat(F::BROJDOZVOLE), u"@s20"_s, 231}},
        .countText = u"Ukupno grla:"_s,
        .dateLabel = u"Date:"_s,
        .timeLabel = u"Time:"_s};
    for (report::Column &c : layout.columns)
        c.font.points = 7;
    return layout;
}

// The running number as the element's attribute; an owner without a goat
// written gets an empty file.
common::FlockXmlLayout goatXmlLayout()
{
    return {.encoding = u"windows-1250"_s,
            .root = u"spisak_ovaca"_s,
            .element = u"grlo"_s,
            .number = u"rb"_s,
            .numberPicture = u"@n6"_s,
            .numberAsAttribute = true,
            .children = {{u"id"_s, F::ACS},
                         {u"tetovir"_s, F::TETOVIR},
                         {u"rasa"_s, F::RASA},
                         {u"hb"_s, F::HB},
                         {u"datum_rodjenja"_s, F::DATUM, u"@d6.b"_s}},
            .emptyWhenNone = true};
}

QString goatXmlPath(const QString &owner)
{
    return QDir(core::DataRoot::xml()).filePath(common::flockXmlFileName(u"spisak_ovce_"_s, owner, u".XML"_s));
}

void registerRegistryPrints(ui::ProcedureRegistry &registry)
{
    common::registerFlockPrints(registry, {.tables = goatPrintTables(),
                                           .registerPrint = registerPrintLayout(),
                                           .ownerPrint = ownerGoatsPrintLayout(),
                                           .xml = goatXmlLayout(),
                                           .xmlRun = {.procedure = u"ExportOvceXML"_s,
                                                      .title = u"IZVOZ PODATAKA U XML..."_s,
                                                      .doneText = u"Kreirana je datoteka: "_s,
                                                      .failedText = u"Datoteka %1 nije kreirana:"_s},
                                           .xmlPath = goatXmlPath});
}

} // namespace koze
