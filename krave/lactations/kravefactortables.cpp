// The correction-factor tables of the single-milking recording: milk factors
// and covariances (FMLEKO) and fat factors (FMAST), each a list with its form,
// declared over the shared lists of common/lactationlists.

#include "lactationprocedures_p.h"

#include "common/lactationlists/factortables.h"
#include "krave_dict/tables/FMAST.h"
#include "krave_dict/tables/FMLEKO.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

void registerFactorTables(ui::ProcedureRegistry &registry)
{
    common::lactation::FactorTableTexts t;
    t.milkList = u"BrowseFMleko"_s;
    t.milkTitle = u"FAKTORI I KOVARIJANSE ZA PRINOS MLEKA"_s;
    t.milkForm = u"UpdateFMLEKO"_s;
    t.fatList = u"BrowseFMasti"_s;
    t.fatTitle = u"FAKTORI ZA PROCENAT MLEČNE MASTI"_s;
    t.fatForm = u"UpdateFMAST"_s;
    t.order = u"&1) Interval"_s;
    t.formTab = u"&1) General"_s;
    t.hoursPicture = u"@n6.2"_s;
    t.factorPicture = u"@n-10.5"_s;
    t.fatPicture = u"@n8.3"_s;
    t.fromPrompt = u"Interval od:"_s;
    t.toPrompt = u"Interval do:"_s;
    t.morningFactorPrompt = u"JUTARNJA MUŽA - FAKTOR:"_s;
    t.morningCovariancePrompt = u"JUTARNJA MUŽA - KOVARIJANSA:"_s;
    t.eveningFactorPrompt = u"VEČERNJA MUŽA - FAKTOR:"_s;
    t.eveningCovariancePrompt = u"VEČERNJA MUŽA - KOVARIJANSA:"_s;
    t.fatPrompt = u"FAKTOR:"_s;
    t.milkHoursGroup = u"DUZINA INTERVALA"_s;
    t.fatHoursGroup = u"DUŽINA INTERVALA"_s;
    common::lactation::registerFactorTables<FMLEKO, FMAST>(registry, t);
}

} // namespace krave::Internal
