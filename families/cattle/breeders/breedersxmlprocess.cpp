/*
 * Runs the XML export as a process that cannot be cancelled and words its outcome for the user.
 * The period and the organisation's name come from the application state, the session from the
 * caller, and saveBreedersXml does the work. Its result decides between the text naming the file
 * created and one explaining the failure.
 */
#include "families/cattle/breeders/breedersxmlprocess.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace cattle::breeders {

ui::ResponseCode runBreedersXmlExport(const ui::ProcedureCall &call, const BreedersXmlProfile &profile,
                                      const QString &path)
{
    ui::AppState &state = ui::AppState::instance();
    // The period's end is also the day the animals are aged at, so changing the period changes the
    // counts as well as the dates in the file's comment.
    const ui::Period period = state.period();
    const QString shown = QDir::toNativeSeparators(path);
    // The failure text holds `shown` by reference, so this declaration must not be used after the
    // function returns.
    const ui::ProcessDeclaration run{.procedure = u"ExportOdgajivaciXML"_s, .title = u"IZVOZ u XML"_s,
                                     .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                     .doneText = u"Kreirana je datoteka %1"_s.arg(shown),
                                     .failedMessage = [&shown](const data::Result &r) {
                                         // The file is written whole at the end: a failure leaves the earlier one.
                                         const bool written = r.code() == data::FileCreationError && !r.error().hasMessage();
                                         const QString told = written
                                             ? QString::fromUtf8("Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, "
                                                                 "ostala je nepromenjena. Proverite da li je datoteka otvorena u "
                                                                 "drugom programu, da li se u folder sme pisati i da li na disku ima "
                                                                 "mesta, pa pokrenite izvoz u XML ponovo.")
                                             : QString::fromUtf8("Grla odgajivača nisu prebrojana, pa datoteka %1 nije kreirana; "
                                                                 "ranija datoteka tog imena, ako postoji, ostala je nepromenjena. "
                                                                 "Pokrenite izvoz u XML ponovo; ako se greška ponovi, javite je "
                                                                 "podršci.");
                                         // The path is filled in before the engine's words are
                                         // added, so a percent marker in those words stays as it
                                         // is.
                                         return told.arg(shown) + u'\n' + r.error().engineWords();
                                     },
                                     .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(run, [&](ui::ProcessRun &) -> data::Result {
        const BreedersXmlRun what{state.setting(u"NAZIVFIRME"_s), period.from, period.to};
        // The caller's session is used because the list's work table is read through it; it must
        // not be null here.
        return saveBreedersXml(*call.session, profile, what, path);
    }, call.caller);
}

} // namespace cattle::breeders
