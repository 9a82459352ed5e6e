// SvePromene (every event row, edited in place), KorekcijaMesta (places from
// the owners) and ProveraIncesta (the kinship marks).

#include "reviewwindows.h"

#include "kinshipmark.h"

#include "krave/codelists/placecorrection.h"
#include "krave_dict/tables/Promene.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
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
    d.column(Promene::Field::IDG).picture = QStringLiteral("@s13");
    d.column(QStringLiteral("TETOVIR GRLA"), Promene::Field::TETOVIR_GR, QStringLiteral("@s13"));
    d.column(Promene::Field::PARITET).picture = QStringLiteral("@n2");
    d.column(QStringLiteral("DATUM O"), Promene::Field::DATUM_O, QStringLiteral("@D5"));
    d.column(QStringLiteral("DATUM T"), Promene::Field::DATUM_T, QStringLiteral("@d5"));
    d.column(QStringLiteral("DATUM L"), Promene::Field::DATUM_L, QStringLiteral("@D5"));
    d.queryFromColumns(QStringLiteral("SvePromene"));
    return ui::ListWindow::run(call, d);
}

// The correction the places list runs too, in a small progress window; a
// failure is told as the driver's code, the step's mark and its text, and
// leaves every row as it was.
ui::ResponseCode placeCorrection(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    ui::ProcessWindow window(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
    window.setProcedureName(QStringLiteral("KorekcijaMesta"));
    window.setWindowTitle(QStringLiteral("KOREKCIJA MESTA..."));
    window.setCancellable(false);
    window.setRange(5);
    window.setProgress(2);
    data::Result result;
    window.run([&](ui::ProcessWindow &w) {
        result = krave::correctPlaces(*call.session);
        w.setProgress(5);
        return false;
    });
    if (!result)
        ui::MessageBox::show(QString::number(result.code()) + result.text());
    else
        ui::MessageBox::show(QStringLiteral("Mesta grla su usklađena sa mestima vlasnika."));
    return ui::ResponseCode::Completed;
}

ui::ResponseCode kinshipCheck(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    ui::ProcessWindow window(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
    window.setProcedureName(QStringLiteral("ProveraIncesta"));
    window.setWindowTitle(QStringLiteral("PROVERA U TOKU..."));
    window.setCancellable(false);
    KinshipMarkResult result;
    window.run([&](ui::ProcessWindow &) {
        result = recomputeKinshipMarks(*call.session);
        return false;
    });
    if (!result.result) {
        ui::MessageBox::show(QStringLiteral("Provera nije uspela, oznake su ostale kakve su bile: ") + result.result.text(),
                             QStringLiteral("Proveri incest"), ui::MessageIcon::Error);
        return ui::ResponseCode::Cancelled;
    }
    ui::MessageBox::show(QStringLiteral("Provera je završena. Označeno je %1 grla.").arg(result.marked),
                         QStringLiteral("Proveri incest"), ui::MessageIcon::Information);
    return ui::ResponseCode::Completed;
}

} // namespace krave::reviews
