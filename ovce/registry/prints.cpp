// Ovce's declaration of the flock register's prints and export
// (families/flock/registry/flockprintlayouts.h): the sheep's columns with the
// sex, birth and show's number before the last lambing or service, then the
// sire's and the dam's under the origin's heading to the sheet's edge; the
// export's running number a child, a declaration and an empty root for an
// owner without a sheep.

#include "prints.h"

#include "families/flock/registry/flockprintlayouts.h"
#include "common/roles/rolemap.h"
#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using F = Ovce::Field;

QString sheep(int field) { return common::filterName(Ovce::def(), field); }

} // namespace

flock::FlockPrintTables sheepPrintTables()
{
    return flock::sharedFlockPrintTables<Ovce, AOVCE, PJAGAlias, VLASNICI, MESTA, Sluzbe>(u"M"_s);
}

flock::FlockOwnerPrintLayout flockPrintLayout()
{
    namespace V = flock::FlockValues;
    return flock::sharedFlockOwnerPrint<VLASNICI, MESTA>(
        {.title = u"SPISAK OVACA"_s,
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
                     {QString(), V::DamHerdBook, u"@s12"_s, 259}}});
}

flock::FlockRegisterPrintLayout registerPrintLayout()
{
    return flock::sharedFlockRegisterPrint<Ovce, VLASNICI>(u"SPISAK OVACA"_s, u"OVCE"_s);
}

flock::FlockXmlLayout sheepXmlLayout()
{
    return flock::sharedFlockXml<Ovce>({.numberAsAttribute = false, .emptyWhenNone = false});
}

void registerRegistryPrints(ui::ProcedureRegistry &registry)
{
    flock::registerSharedFlockPrints(registry, sheepPrintTables(), registerPrintLayout(), flockPrintLayout(),
                                             sheepXmlLayout());
}

} // namespace ovce
