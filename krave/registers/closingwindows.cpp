// The register's books and closing: the assignment of books and the books'
// list that opens a book's register; the closing, the deletion of a period's
// numbers and the tattoo windows are the register windows of
// common/calvingregister over Krave's profile and book table.

#include "registerprocedures.h"

#include "calvingregisterprofile.h"
#include "kraveregisterdialog.h"

#include "krave/calvings/books.h"
#include "families/cattle/calvingregister/registerfills.h"
#include "common/birthregister/birthregister.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

namespace br = common::birthregister;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

ui::ResponseCode assignBooks(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("OdrediKnjigeRegistra"),
                                         .title = QStringLiteral("ODREDI KNJIGU KOJOJ PRIPADA TELJENJE..."),
                                         .cancellable = false, .doneText = QString()};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(6);
        const br::AssignmentOutcome out = br::assignBooks(*call.session, calvingRegisterProfile(),
                                                          [&](int done, int) { run.setProgress(done); });
        run.setProgress(6);
        // The statements run one after the other, so a failed one leaves only
        // its own rows as they were: the user is told so and what to do, then
        // the step's mark and the engine's words.
        for (const QString &failure : out.failures)
            ui::MessageBox::show(QStringLiteral("Određivanje knjiga registra nije potpuno: jedan korak nije izvršen "
                                                "(ostali jesu), a ono što je trebalo da upiše ostalo je kakvo je bilo. "
                                                "Ponovo pokrenite određivanje knjiga kada se greška otkloni.\n")
                                 + failure);
        return {};
    }, call.caller);
}

} // namespace

namespace registers {

void registerClosingProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("OdrediKnjigeRegistra"), K::Process, S::OwnSession, &assignBooks, ui::DataUse::Writes);
    r.add(QStringLiteral("IzaberiKnjigu"), K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        ui::ListDeclaration d = bookChoiceList(QStringLiteral("IZABERI KNJIGU REGISTRA TELJENJA"),
                                               {.name = QStringLiteral("register"),
                                                .text = QStringLiteral("VIDI KNJIGU REGISTRA TELJENJA"),
                                                .procedure = QStringLiteral("KnjigaRegistra"),
                                                .withCurrentRow = true},
                                               // A book not yet closed shows neither a date nor a year.
                                               {.closedPicture = QStringLiteral("@d5b"),
                                                .yearPicture = QStringLiteral("@n04b")});
        // The list opens on the tab last chosen in it.
        d.storeSortOrder = true;
        return ui::ListWindow::run(call, d);
    });
    common::registerClosingWindows(r, {.profile = [] { return calvingRegisterProfile(); },
                                       .books = registers::registerBooks(),
                                       .closingTitle = cattle::registerClosingTitle()});
}

} // namespace registers

} // namespace krave
