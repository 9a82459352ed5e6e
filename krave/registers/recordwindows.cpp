// The register data carried into the animal records, the dams' identifiers
// and the merge of the red Holstein-Friesian code; the heifers' window is the
// register windows' of common/calvingregister over Krave's cows.

#include "registerprocedures.h"

#include "breedmerge.h"
#include "calvingregisterprofile.h"
#include "kraveregisterdialog.h"

#include "families/cattle/dictionary/cowprofile.h"
#include "common/birthregister/heifers.h"
#include "common/birthregister/tattoos.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

namespace br = common::birthregister;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

// ---- the animal records ----

// The two statements run one after the other: a refused one leaves the
// animals' records of its kind as they were.
ui::ResponseCode copyIntoAnimals(const ui::ProcedureCall &call)
{
    // Tested before anything is asked, because the run below dereferences the session.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Only answer 1, "Da", goes on; anything else cancels before a statement has run.
    if (ui::MessageBox::show(QStringLiteral("Upis brojeva registra i tetovira iz registra teladi u maticnu evidenciju?"),
                             QStringLiteral("UPIS REGISTARA I TETOVIRA"), ui::MessageIcon::Question,
                             QStringLiteral("Da|Ne"), 2) != 1)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("UpisRegBrojevaITetovira"),
                                         .title = QStringLiteral("UPIS REG. BROJEVA I TETOVIRA IZ REGISTRA TELENJA..."),
                                         .cancellable = false, .doneText = QString()};
    // The return type is spelled out because the return of empty braces gives the compiler nothing
    // to deduce it from.
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(4);
        run.step();
        // The step before the copy already counts as one, so a callback with done 1 shows 2 of 4
        // and done 2 shows 3; the last part is filled after the copy.
        const QList<data::Result> failures = br::copyRegisterIntoAnimalsResults(
            *call.session, calvingRegisterProfile(), [&](int done, int) { run.setProgress(done + 1); });
        run.setProgress(4);
        // Failures are shown here one by one, since the statements can fail separately. The run
        // then returns an empty result, so a refused statement is told once and not handed on as
        // the result of the run.
        for (const data::Result &failure : failures)
            ui::MessageBox::show(common::registerFailureTold(common::kRegisterNotCopied, failure));
        return {};
    }, call.caller);
}

// The dams' identifiers are written in one statement: a failed one changed no animal.
const common::RegisterRunFailure kDamsNotSettled{"ID majki nije upisan", "nijedno grlo nije promenjeno",
                                                 "ponovo pokrenite upis IDa majki"};

// Unlike the copy above, a failure here is returned as the run's own result, and failedMessage
// puts it into words.
ui::ResponseCode settleDams(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Upis IDa majke kod grla za grla čije su majke u bazi?"),
                             QStringLiteral("UPIS IDa MAJKE"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2) != 1)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{
        .procedure = QStringLiteral("UpisIDaMajki"), .title = QStringLiteral("UPIS IDa MAJKI"), .cancellable = false,
        .doneText = QString(), .failedMessage = [](const data::Result &r) {
            return common::registerFailureTold(kDamsNotSettled, r);
        }};
    return ui::runProcess(process, [&](ui::ProcessRun &run) {
        // The single statement has no progress callback, so the bar stands at its first step of 2
        // while it works.
        run.setRange(2);
        run.step();
        return br::settleDamIdentifiers(*call.session, calvingRegisterProfile());
    }, call.caller);
}

// ---- heifers ----

// ---- red Holstein-Friesians ----

ui::ResponseCode mergeBreeds(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Spoj HF i RHF u maticnoj evidenciji?"), QStringLiteral("SPAJANJE HF i RHF"),
                             ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2) != 1)
        return ui::ResponseCode::Cancelled;
    // The merge has no failure text of its own: the shared registerFailureText words the result
    // that mergeRedHolsteins returns.
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("SpajanjeHFiRHF"),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                         .doneText = QString(), .failedMessage = &common::registerFailureText};
    return ui::runProcess(process, [&](ui::ProcessRun &run) {
        run.setRange(4);
        // Progress is moved up by one against the range of 4: done 0 shows 1, and done 3 fills the
        // bar.
        return mergeRedHolsteins(*call.session, [&](int done) { run.setProgress(done + 1); });
    }, call.caller);
}

} // namespace

namespace registers {

// The entries added directly here are declared as writing and get a session of their own.
// Procedures are registered by name, so a renamed one is no longer found under the old name.
void registerRecordProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("UpisRegBrojevaITetovira"), K::Process, S::OwnSession, &copyIntoAnimals, ui::DataUse::Writes);
    r.add(QStringLiteral("UpisIDaMajki"), K::Process, S::OwnSession, &settleDams, ui::DataUse::Writes);
    // The menu's older name for the same procedure.
    r.add(QStringLiteral("UpisIDMajki"), K::Process, S::OwnSession, &settleDams, ui::DataUse::Writes);
    r.add(QStringLiteral("SpajanjeHFiRHF"), K::Process, S::OwnSession, &mergeBreeds, ui::DataUse::Writes);
    // The profile and the animals are passed as functions, to be built when called, while the
    // books and the heifer rules are values fixed at registration.
    common::registerHeiferWindows(r, {.profile = [] { return calvingRegisterProfile(); },
                                      .books = registers::registerBooks(),
                                      .animals = &cowProfile,
                                      .heifers = heiferRules()});
}

} // namespace registers

} // namespace krave
