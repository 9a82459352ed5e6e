// Koze's declaration of the flock register's prints and export
// (families/flock/registry/flockprintlayouts.h): the goat's columns, then the
// dam's and the sire's under the origin's heading, then the sex, the last
// kidding or service and the show's number; the parents' herd-book numbers
// not entered found by identifier only; the export's running number the
// element's attribute, an empty file for an owner without a goat.

#include "prints.h"

#include "families/flock/registry/flockprintlayouts.h"
#include "common/roles/rolemap.h"
#include "koze/dictionary/kozetables.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using F = Ovce::Field;

QString goat(int field) { return common::filterName(Ovce::def(), field); }

} // namespace

flock::FlockPrintTables goatPrintTables()
{
    return flock::sharedFlockPrintTables<Ovce, AOVCE, PJAGAlias, VLASNICI, MESTA, Sluzbe>(u"M"_s);
}

flock::FlockOwnerPrintLayout ownerGoatsPrintLayout()
{
    namespace V = flock::FlockValues;
    return flock::sharedFlockOwnerPrint<VLASNICI, MESTA>(
        {.title = u"СПИСАК КОЗА"_s,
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
         .parentsByIdentifierOnly = true});
}

flock::FlockRegisterPrintLayout registerPrintLayout()
{
    return flock::sharedFlockRegisterPrint<Ovce, VLASNICI>(u"SPISAK KOZA"_s, u"KOZE"_s);
}

flock::FlockXmlLayout goatXmlLayout()
{
    return flock::sharedFlockXml<Ovce>({.numberAsAttribute = true, .emptyWhenNone = true});
}

void registerRegistryPrints(ui::ProcedureRegistry &registry)
{
    flock::registerSharedFlockPrints(registry, goatPrintTables(), registerPrintLayout(),
                                             ownerGoatsPrintLayout(), goatXmlLayout());
}

} // namespace koze
