// SvePromene (every event row, edited in place), KorekcijaMesta (places from
// the owners) and ProveraIncesta (the kinship marks).

#include "reviewwindows.h"

#include "kinshipmark.h"

#include "krave/codelists/placecorrection.h"
#include "krave_dict/tables/Promene.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/processwindow.h"

namespace krave::reviews {

ui::ResponseCode allEvents(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("PROMENE");
    d.table<Promene>();
    d.editInPlace = true;
    d.headerSorting = true;
    d.order(QStringLiteral("&1) ID"), Promene::Key::Po_IDG_O);
    // This form of column names just the field and sets its picture through the returned
    // reference; the other form also gives a caption.
    d.column(Promene::Field::IDG).picture = QStringLiteral("@s13");
    d.column(QStringLiteral("TETOVIR GRLA"), Promene::Field::TETOVIR_GR, QStringLiteral("@s13"));
    d.column(Promene::Field::PARITET).picture = QStringLiteral("@n2");
    d.column(QStringLiteral("DATUM O"), Promene::Field::DATUM_O, QStringLiteral("@D5"));
    d.column(QStringLiteral("DATUM T"), Promene::Field::DATUM_T, QStringLiteral("@d5"));
    d.column(QStringLiteral("DATUM L"), Promene::Field::DATUM_L, QStringLiteral("@D5"));
    // The query's fields are taken from the columns, so this call comes after all of them are
    // declared.
    d.queryFromColumns(QStringLiteral("SvePromene"));
    return ui::ListWindow::run(call, d);
}

// The correction the places list runs too; a failure leaves every row as it
// was and is told so, with the driver's code, the step's mark and its text.
ui::ResponseCode placeCorrection(const ui::ProcedureCall &call)
{
    // The step below dereferences the session, so a call without one ends as cancelled before any
    // process starts.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // The failure message comes from a function here, unlike the kinship check, which gives a
    // fixed text. The process is not cancellable, so the user cannot stop it halfway.
    const ui::ProcessDeclaration correction{
        .procedure = QStringLiteral("KorekcijaMesta"), .title = QStringLiteral("KOREKCIJA MESTA..."),
        .cancellable = false, .doneText = QStringLiteral("Mesta grla su usklađena sa mestima vlasnika."),
        .failedMessage = &krave::placeCorrectionFailure};
    return ui::runProcess(correction, [&](ui::ProcessRun &) { return krave::correctPlaces(*call.session); },
                          call.caller);
}

ui::ResponseCode kinshipCheck(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Also not cancellable. The %1 in the closing text is a place for the count that the step
    // reports.
    const ui::ProcessDeclaration check{
        .procedure = QStringLiteral("ProveraIncesta"), .title = QStringLiteral("PROVERA U TOKU..."),
        .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
        .caption = QStringLiteral("Proveri incest"),
        .doneText = QStringLiteral("Provera je završena. Označeno je %1 grla."),
        .failedText = QStringLiteral("Provera nije uspela, oznake su ostale kakve su bile:")};
    return ui::runProcess(check, [&](ui::ProcessRun &run) {
        const KinshipMarkResult result = recomputeKinshipMarks(*call.session);
        // Hands over the number for %1 in doneText: 12 marked animals give "Označeno je 12 grla."
        // It is set before the result is returned, and the failure text has no place for it.
        run.count(0, result.marked);
        return result.result;
    }, call.caller);
}

} // namespace krave::reviews
