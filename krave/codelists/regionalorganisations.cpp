// The regional breeding organisations: the list BrowseSluzbe with the seven
// buttons of the work done per organisation, its form UpdateSluzbe, and the
// central list BrowseROO from which an organisation is linked.

#include "codelistprocedures.h"

#include "common/codelists/organisationlists.h"

#include "krave_dict/tables/ROO.h"
#include "krave_dict/tables/Sluzbe.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

void registerRegionalOrganisations(ui::ProcedureRegistry &registry)
{
    const common::CodeListButtonUse inMenu{.needsRows = true, .menu = -1};
    common::OrganisationLists lists;
    lists.buttons = {
        {u"hbRequest"_s, u"ZAHTEV ZA H&B iz matične evidencije"_s, u"BrowseHBizGrla"_s,
         {.needsRows = true, .rereadsList = true}},
        {u"linearHF"_s, u"Lin. ocene (HF)"_s, u"IspisLO_HF"_s, inMenu},
        {u"linearSIM"_s, u"Lin. ocene (SIM)"_s, u"IspisLO_SIM"_s, inMenu},
        {u"linearBS"_s, u"Lin. ocene (BS)"_s, u"IspisLO_BS"_s, inMenu},
        {u"controlPlan"_s, u"Plan kontrole mlečnosti"_s, u"PlanKontrole"_s, inMenu},
        {u"linearSerials"_s, u"Kreiraj red.br. na linearnoj smotri"_s, u"SetUpisBrojevaLO"_s, inMenu},
        {u"eReport"_s, u"e L.O."_s, u"EILinearneOcene"_s,
         {.needsRows = true, .menu = -1, .tooltip = u"Slanje elektronskog izvestaja u GOO"_s}},
    };
    lists.prepare = nameWorkTables;
    common::registerOrganisationLists<Sluzbe, ROO>(registry, lists);
}

} // namespace krave::Internal
