// "PROIZVODNI LIST GRLA" (Ispis1Kartona): the record card of one animal, its
// owner and its own data, one line per calving with the insemination that led
// to it, the pregnancy check and the calf, then an empty ruled grid for
// entries by hand. The calvings list starts it for its current animal.

#include "recordcard.h"
#include "lactationprofile.h"
#include "lactationprocedures_p.h"

#include "families/cattle/milkrecording/milkfills.h"
#include "families/cattle/lactationlists/productionsheet.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

using namespace report;

QString pregnancyFinding(const QString &finding)
{
    return cattle::sheetFinding(finding, false);
}

QString organisationLine(const QStringList &settings)
{
    return cattle::sheetOrganisationLine(settings);
}

// Krave's sheet: the number without its label, a short breed, a narrower bull
// column, only "-" printed as "neg" and twenty ruled lines.
std::unique_ptr<ViewReport> recordCard(data::Session &s, const GRLA &animal)
{
    cattle::ProductionSheetProfile profile = cattle::productionSheetProfile();
    profile.organisationSettings = {u"NAZIVFIRME"_s, u"Mesto"_s, u"Adresa"_s, u"Telefoni"_s};
    profile.negativeUnlessPositive = false;
    profile.ruledLines = 20;
    profile.idLabelled = false;
    profile.breedPicture = u"@s4"_s;
    profile.classX = 150;
    profile.bullPicture = u"@s10"_s;
    return cattle::productionSheet(s, profile,
                                   {.id = animal.IDG, .name = animal.IME_GRLA, .tattoo = animal.TETOVIR_GR,
                                    .breed = animal.RASA, .animalClass = animal.KLASA, .born = animal.DATUM,
                                    .sire = animal.OTAC, .damTattoo = animal.TM, .owner = animal.SH_VLASNIKA});
}

namespace Internal {

void registerRecordCard(ui::ProcedureRegistry &registry)
{
    registry.add({u"Ispis1Kartona"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) {
                      auto print = recordCard(*call.session, call.session->record<GRLA>());
                      return reportui::runReport(print->controller(), print->request(), call.caller);
                  }});
}

} // namespace Internal

} // namespace krave
