/*
 * Registers the milk recording's windows over this program's tables and prints the milking control
 * sheet. The print takes the owner and place from the records in its caller's session, so these
 * have to be filled before it is called. controlSheet() reads that owner's animals and returns the
 * sheet together with the outcome of the reading, and it is left to the caller to look at that
 * outcome before using the sheet.
 */
#include "milkrecordingprocedures.h"

#include "milkrecording_p.h"
#include "milkruns.h"

#include "families/flock/milkrecording/seasoncontrolsheet.h"
#include "families/flock/milkrecording/flockmilkwindows.h"
#include "ovce_dict/tables/FMAST.h"
#include "ovce_dict/tables/FMLEKO.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// "KONTROLA MUŽE OVACA" of the owner and place the owners' list left in the buffers.
ui::ResponseCode printControlSheet(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Result read;
    const std::unique_ptr<flock::SeasonControlSheet> sheet = controlSheet(*call.session, &read);
    // controlSheet() returns a sheet even when the reading failed, so the outcome and not the
    // pointer decides whether there is anything to print.
    if (!read) {
        ui::MessageBox::show(flock::seasonControlSheetUnread(read), u"KONTROLA MUŽE"_s, ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The sheet belongs to this function and is destroyed on return, so the report has to be run
    // while it is still held here.
    return reportui::runReport(sheet->controller(), sheet->request(), call.caller);
}

} // namespace

std::unique_ptr<flock::SeasonControlSheet> controlSheet(data::Session &s, data::Result *read)
{
    const VLASNICI &v = s.record<VLASNICI>();
    const MESTA &m = s.record<MESTA>();
    // The owner's code is trimmed here because the animals are read by this same value below.
    flock::SeasonControlOwner owner{ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed(),
                                     v.SH_VLASNIKA.trimmed(), v.SH_MESTA.trimmed(), v.IME.trimmed(), m.NAZIV.trimmed(),
                                     v.ADRESA.trimmed(), v.TELEFON1.trimmed(), v.TELEFON2.trimmed(), v.SHKVIRN};
    QList<flock::SeasonControlAnimal> animals;
    const data::Result r = flock::readSeasonControlAnimals(
        s, {u"Ovce"_s, u"Rase"_s, u"KPROIZ"_s, u"KMLEKO"_s, u"PJAG"_s, 3}, owner.code, &animals);
    // A caller that passes no `read` cannot tell a failed reading from an owner without animals.
    if (read)
        *read = r;
    return std::make_unique<flock::SeasonControlSheet>(
        owner, animals, ui::AppState::instance().today(),
        flock::SeasonControlTexts{u"IspisRLKoze"_s, u"KONTROLA MUŽE OVACA"_s, u"Ovce"_s, u"SpisakUGrla"_s});
}

void registerMilkRecordingProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockMilkWindows<Internal::MilkTables, Internal::LactationTables, FMLEKO, FMAST>(
        registry, milkRuns(),
        {.animalPrompt = u"OVCA"_s,
         .texts = {.species = u"OVCE"_s, .pdfApplication = u"Ovce"_s, .lactationsSubject = u"IspisMlekAOVCE"_s},
         .testDaysTitle = u"KONTROLE MLEKA (OVCE)"_s,
         .lactationsTitle = u"PROIZVODNJA MLEKA (OVCE)"_s,
         // An end before the start is told, and the window stays open; the
         // list's closing day is centred and it has no "&Help".
         .closed = {.parentsById = false,
                    .refusedPeriod = u"\"Do datuma\" je pre \"Od datuma\"!"_s,
                    .printsListQuery = true,
                    .closingDateCentred = true,
                    .helpHidden = true},
         .samplesInChosenOrder = false,
         .samplesWithRunningSum = false,
         .samplesCountedUnderProgress = true,
         .samplesCloseShown = false,
         // The delivered samples' prints box their titles and rule their columns.
         .samplesRuled = true});
    // The texts in controlSheet() carry the same procedure name.
    registry.add({u"IspisRLKoze"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printControlSheet});
}

} // namespace ovce
