#include "krave/linear/linearprocedures.h"

#include "krave/linear/evaluationform.h"
#include "krave/linear/linearereport.h"
#include "krave/linear/linearrequest.h"
#include "krave/linear/rangewindow.h"
#include "krave/linear/requestlists.h"
#include "krave/linear/scorereport.h"
#include "krave/linear/kravetakeover.h"
#include "krave/linear/takeoverprogress.h"
#include "krave/linear/textexport.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LOCENZ.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

// StaviNaZahtevLO: the animal in the caller's GRLA buffer (the form took the screen
// into it) is put on the request list; the request's number goes back in
// GRL:IDAUTOLO, and the call answers completed only when a request was written.
// The sire's name is the caller's bull row when it is the animal's sire.
ui::ResponseCode requestProcedure(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    GRLA &animal = s.record<GRLA>();
    const BIKOVI &bull = s.record<BIKOVI>();
    const QString sire = !animal.OTAC.trimmed().isEmpty() &&
                                 bull.HB.trimmed().compare(animal.OTAC.trimmed(), Qt::CaseInsensitive) == 0
                             ? bull.IME_BIKA
                             : QString();
    const GRLA held = animal;
    const qint32 number = linear::putOnRequest(s, held, sire, ui::AppState::instance().setting(QStringLiteral("MaticniBrojOOO")),
                                               core::Clock::current().today());
    if (number == 0)
        return ui::ResponseCode::Cancelled;
    animal.IDAUTOLO = number;
    return ui::ResponseCode::Completed;
}

// PreuzmiLinearneOcene: the scores of the request the calling list loaded.
ui::ResponseCode takeOverProcedure(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Preuzmi linearne ocene za selektovano grlo?"),
                             QStringLiteral("PREUZIMANJE LINEARNIH OCENA"), ui::MessageIcon::Exclamation,
                             QStringLiteral("DA|NE"), 1) != 1)
        return ui::ResponseCode::Cancelled;
    linear::TakeOverProgress progress(call.caller);
    progress.show();
    const linear::TakeOverResult r =
        linear::takeOverRequest(*call.session, call.session->record<LOCENZ>().IDAUTO, progress.hooks());
    progress.close();
    return r.outcome == linear::TakeOverOutcome::Taken ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

void registerLinearProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(QStringLiteral("StaviNaZahtevLO"), K::Process, S::CallersSession, &requestProcedure, ui::DataUse::Writes);
    registry.add(QStringLiteral("PreuzmiLinearneOcene"), K::Process, S::CallersSession, &takeOverProcedure, ui::DataUse::Writes);
    registry.add(QStringLiteral("LO_preuzimanjeGrupe"), K::PlainWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new linear::RangeTakeOverWindow(call))->execute(); }, ui::DataUse::Writes);
    linear::registerRequestLists(registry);
    linear::registerLinearExports(registry);
    linear::registerScoreReports(registry);
    linear::registerLinearEReport(registry);
    linear::registerEvaluationForms(registry);
}

} // namespace krave
