#include "calvingregisterprocedures.h"

#include "calvingregister.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// The prints and the export started by name (by another list): no list's query.
template<ui::ResponseCode (*Run)(data::Session &, const QString &, QWidget *)>
ui::ResponseCode startedByName(const ui::ProcedureCall &call)
{
    return call.session ? Run(*call.session, QString(), call.caller) : ui::ResponseCode::Cancelled;
}

} // namespace

void registerCalvingRegisterProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("KnjigaRegistra"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<KnjigaRegistra>);
    r.add(QStringLiteral("IzborIspisaRegistra"), K::Report, S::CallersSession, &startedByName<&printRegister>);
    r.add(QStringLiteral("RegistarPoDatumu"), K::Report, S::CallersSession, &startedByName<&printRegisterByDate>);
    r.add(QStringLiteral("IspisRegistraPriplodjavanja"), K::Report, S::CallersSession,
          &startedByName<&printRegisterOfMatings>);
    r.add(QStringLiteral("IspisRegistraBG"), K::Report, S::CallersSession, &startedByName<&printRegisterBG>);
    r.add(QStringLiteral("ExportKnjigeRegistar"), K::Process, S::CallersSession, &startedByName<&exportRegister>);
}

} // namespace krave
