#include "milkrecordingprocedures.h"

#include "milkrecording_p.h"
#include "milkruns.h"

#include "common/laboratory/seasonwindows.h"
#include "common/lactationlists/factortables.h"
#include "families/flock/lactationlists/smallruminantfactors.h"
#include "common/lactationlists/seasonclosedlist.h"
#include "common/lactationlists/seasonwindows.h"
#include "common/milkrecording/seasoncontrolsheet.h"
#include "common/milkrecording/seasonsamples.h"
#include "ovce_dict/tables/FMAST.h"
#include "ovce_dict/tables/FMLEKO.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

void registerFactorTables(ui::ProcedureRegistry &registry)
{
    common::lactation::registerFactorTables<FMLEKO, FMAST>(registry, common::lactation::smallRuminantFactorTexts());
}

void registerLactationWindows(ui::ProcedureRegistry &registry)
{
    common::lactation::SeasonLactationWindows w;
    w.texts.species = u"OVCE"_s;
    w.texts.pdfApplication = u"Ovce"_s;
    w.texts.lactationsSubject = u"IspisMlekAOVCE"_s;
    w.testDaysTitle = u"KONTROLE MLEKA (OVCE)"_s;
    w.lactationsTitle = u"PROIZVODNJA MLEKA (OVCE)"_s;
    w.workingYear = [] { return workingYear(); };
    w.compute = [](data::Session &s, const QString &id, int year, int number, const common::lactation::SeasonTell &tell) {
        return computeLactation(s, id, year, number, nullptr, tell);
    };
    common::lactation::registerSeasonLactationWindows<Internal::LactationTables>(registry, w);
    common::lactation::registerSeasonClosedLactations<Internal::LactationTables>(registry);
}

// "KONTROLA MUŽE OVACA" of the owner and place the owners' list left in the buffers.
ui::ResponseCode printControlSheet(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::unique_ptr<common::SeasonControlSheet> sheet = controlSheet(*call.session);
    return reportui::runReport(sheet->controller(), sheet->request(), call.caller);
}

} // namespace

std::unique_ptr<common::SeasonControlSheet> controlSheet(data::Session &s)
{
    const VLASNICI &v = s.record<VLASNICI>();
    const MESTA &m = s.record<MESTA>();
    common::SeasonControlOwner owner{ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed(),
                                     v.SH_VLASNIKA.trimmed(), v.SH_MESTA.trimmed(), v.IME.trimmed(), m.NAZIV.trimmed(),
                                     v.ADRESA.trimmed(), v.TELEFON1.trimmed(), v.TELEFON2.trimmed(), v.SHKVIRN};
    QList<common::SeasonControlAnimal> animals;
    (void)common::readSeasonControlAnimals(s, {u"Ovce"_s, u"Rase"_s, u"KPROIZ"_s, u"KMLEKO"_s, u"PJAG"_s, 3},
                                           owner.code, &animals);
    return std::make_unique<common::SeasonControlSheet>(
        owner, animals, ui::AppState::instance().today(),
        common::SeasonControlTexts{u"IspisRLKoze"_s, u"KONTROLA MUŽE OVACA"_s, u"Ovce"_s, u"SpisakUGrla"_s});
}

void registerMilkRecordingProcedures(ui::ProcedureRegistry &registry)
{
    registerFactorTables(registry);
    registerLactationWindows(registry);
    common::laboratory::SeasonWindows w;
    w.profile = milkRecordingProfile();
    w.sendProfile = sendFileProfile();
    w.sendRules = sendFileRules();
    w.layout = resultLayout();
    w.failureTable = failureTableName();
    w.animalPrompt = u"OVCA"_s;
    w.animalPicker = u"IzaberiOvcuVID"_s;
    w.periodDialog = u"OdDoDatuma"_s;
    w.state = &milkWindowState();
    common::laboratory::registerSeasonWindows<Internal::MilkTables>(registry, w);
    common::registerSeasonSamples<Internal::MilkTables>(registry, {u"OdDoDatuma"_s, u"#zzz_uzorakspis"_s});
    registry.add({u"IspisRLKoze"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printControlSheet});
}

} // namespace ovce
