/*
 * Fits the shared cattle treatment list and form to this program's tables, pictures and texts, and
 * registers both by name so that they can be opened as procedures.
 */
#include "treatments.h"

#include "families/cattle/reproduction/reproductionfills.h"
#include "families/cattle/reproduction/treatmentslist.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/LECENJE.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

cattle::TreatmentFormProfile cattleTreatments()
{
    // Starts from the shared profile built on this dictionary, so whatever is not overridden below
    // keeps its shared value.
    cattle::TreatmentFormProfile p = cattle::treatmentFormProfile(dictionary());
    p.animalPicture = u"@s14"_s;
    p.numberPicture = u"@n4"_s;
    p.question = u"Record match not found, do you wish to add a new one?\n%1"_s;
    p.caption = u"Add New Record"_s;
    p.declineClears = true;
    return p;
}

// The current animal's treatments by serial number, its identifier above
// them; "&ISPIS" prints the sheet's head also for an animal without one.
ui::ResponseCode runTreatments(const ui::ProcedureCall &call)
{
    // Nothing here deletes the window, and the pointer is not kept after execute().
    return (new cattle::TreatmentsWindow<LECENJE, GRLA>(call, u"@s14"_s, {.printWithoutRows = true}))->execute();
}

} // namespace

UpdateLECENJE::UpdateLECENJE(const ui::ProcedureCall &call) : cattle::TreatmentForm(call, cattleTreatments()) {}

void registerTreatmentProcedures(ui::ProcedureRegistry &r)
{
    // The list needs the caller's session because the current animal is chosen there.
    r.add(u"BrowseLecenje"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, runTreatments);
    r.add(ui::FormWindow::procedure<UpdateLECENJE>(u"UpdateLECENJE"_s));
}

} // namespace goveda
