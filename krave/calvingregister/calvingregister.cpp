/*
 * Adapts the shared cattle calving register to the Krave tables. One program description, built in
 * kraveRegister(), feeds the list, the print values and the printed register, so a setting changed
 * there reaches them together. The list is declared with writeRegisterRow as its write callback,
 * which turns a row edit into a request to the calving-save service and hands the translated
 * outcome back. The session carries the current Promene and Knjige records between these steps.
 */
#include "calvingregister.h"

#include "krave/ereports/ereports.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/EIRKRAVE_KOD.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/Promene.h"

#include "families/cattle/calvings/calvingfills.h"
#include "families/cattle/calvingregister/registerfills.h"
#include "common/calvingregister/filenamedialog.h"
#include "families/cattle/calvingregister/registerlist.h"
#include "common/calvingregister/registerexport.h"
#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "krave/calvings/calvings.h"
#include "common/frame/copiesdialog.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace krave {

// The lambda runs once, on the first call, and later calls return a reference to the same constant
// object. Values that depend on a session therefore don't belong here; they are passed to the
// functions that use the program.
const cattle::RegisterProgram &kraveRegister()
{
    static const cattle::RegisterProgram program = [] {
        cattle::RegisterProgram p = cattle::calvingRegisterProgram();
        p.registrationNumber = QString::fromLatin1(settings::kRegistrationNumber);
        p.address = QStringLiteral("Adresa");
        p.place = QStringLiteral("Mesto");
        p.staffBasic = QStringLiteral("Kadar2");
        p.staffZootechnician = QStringLiteral("Kadar3");
        p.eRegisterRow = &eRegisterRow;
        p.byDateScanCopy = true;
        return p;
    }();
    return program;
}

// ---- KnjigaRegistra ----

KnjigaRegistra::KnjigaRegistra(const ui::ProcedureCall &call)
    : cattle::RegisterWindow(call, [](data::Session &s) { return s.record<Knjige>().NAZIV1; })
{
}

void KnjigaRegistra::declare(ui::ListDeclaration &declaration)
{
    declaration = registerListDeclaration(session());
}

data::Result writeRegisterRow(data::Session &s, ui::RowWrite write, qint32 storedDay, int ownerAssistant)
{
    common::CalvingSave service(s, calvingTables());
    // Priming comes before DATUM_T is read below, so a value it puts into the Promene record is
    // the one that gets saved.
    cattle::primeRegisterRow<Promene, Knjige>(s, service, write);
    common::CalvingWrite w;
    w.kind = cattle::calvingWriteKind(write);
    w.storedDay = storedDay;
    // A delete has no new date, so both days are the stored one. For an edit that moves a row from
    // day 100 to day 120, storedDay is 100 and day is 120; deleting that row at day 100 gives 100
    // for both.
    w.day = write == ui::RowWrite::Delete ? storedDay : s.record<Promene>().DATUM_T;
    w.ownerAssistant = ownerAssistant;
    w.followUps = false;   // the calving row as typed, as the table manager writes it
    // The row write is handed over as a callable, not run here, which leaves it to the service
    // whether and when it happens.
    w.writeRow = cattle::calvingRowWriter(s.relations(Promene::def()), write);
    return cattle::registerRowOutcome(service.save(w, registerLockDay(), calvingUser()), write);
}

ui::ListDeclaration registerListDeclaration(data::Session *s)
{
    cattle::RegisterListOptions options = cattle::registerListOptions({.course = true});
    options.queryFamily = QStringLiteral("KnjigaRegistra");
    // Every write goes through the calving-save service, which refuses a
    // locked date and another assistant's cow.
    return cattle::registerList(s, kraveRegister(), options, &writeRegisterRow);
}

// ---- prints, the e-register and the export, over the register's run ----


cattle::RegisterPrintValues registerPrintValues(data::Session &session)
{
    return cattle::registerPrintValues(kraveRegister(), cattle::registerBookOf<Knjige>(session));
}

ui::ResponseCode printRegister(data::Session &session, const QString &query, QWidget *parent)
{
    if (session.access<Knjige>().open())
        session.access<Knjige>().close();
    return cattle::printRegister(kraveRegister(), session, cattle::registerBookOf<Knjige>(session), query, parent);
}

common::ereports::CentralReport eRegisterRow()
{
    // Changing table affects only this local copy of the shared report row; its other settings
    // stay as registerReport() gave them.
    common::ereports::CentralReport row = ereports::registerReport();
    row.table = &EIRKRAVE_KOD::def();
    return row;
}

} // namespace krave
