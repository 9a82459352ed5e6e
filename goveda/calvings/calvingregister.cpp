#include "calvingregister.h"

#include "govedacalvings.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/EIRKRAVE_KOD.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerlist.h"
#include "common/owners/ownerquery.h"
#include "common/calvings/calvingrules.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace goveda {

namespace {

using P = Promene::F;

QString registerClipped(const QString &value)
{
    return common::registerText(value);
}

// The prints and the export started by name (by another list): no list's query.
template<ui::ResponseCode (*Run)(const common::RegisterProgram &, data::Session &, const common::RegisterBook &,
                                 const QString &, QWidget *)>
ui::ResponseCode registerByName(const ui::ProcedureCall &call)
{
    return call.session ? Run(govedaRegister(), *call.session, registerBook(*call.session), QString(), call.caller)
                        : ui::ResponseCode::Cancelled;
}

} // namespace

// A row of the register's grid written through the calving-save service: a
// date on or before the register's lock is refused with its text.
data::Result writeRegisterRow(data::Session &s, ui::RowWrite write, qint32 storedDay)
{
    Promene &p = s.record<Promene>();
    common::CalvingSave service = calvingService(s);
    if (write == ui::RowWrite::Insert) {
        // A row added here belongs to the register's book.
        p.KNJIGA = s.record<Knjige>().KNJIGA;
        p.RECID = service.newRowId(ui::AppState::instance().today());
    }
    const common::CalvingWriteKind kind = write == ui::RowWrite::Insert   ? common::CalvingWriteKind::Insert
                                          : write == ui::RowWrite::Change ? common::CalvingWriteKind::Change
                                                                          : common::CalvingWriteKind::Delete;
    data::TableRelations &relations = s.relations(Promene::def());
    const common::CalvingSaveResult r = saveCalving(s, service, kind, storedDay, [&relations, write] {
        return write == ui::RowWrite::Insert   ? relations.insert()
               : write == ui::RowWrite::Change ? relations.update()
                                               : relations.remove();
    }, false);
    if (r.saved())
        return {};
    data::Error refused(r.result ? data::BackEndError : r.result.error().code(), r.message);
    refused.setMessage({QString(), r.message});
    return refused;
}

const common::RegisterProgram &govedaRegister()
{
    static const common::RegisterProgram program = [] {
        common::RegisterProgram p;
        p.organisationName = QString::fromLatin1(settings::kOrganisationName);
        p.registrationNumber = QString::fromLatin1(settings::kRegistrationNumber);
        p.address = QStringLiteral("ADRESA");
        p.place = QStringLiteral("MESTO");
        p.staffBasic = QStringLiteral("KADAR2");
        p.staffZootechnician = QStringLiteral("KADAR3");
        p.eRegisterRow = [] { return common::calvingRegisterRow(EIRKRAVE_KOD::def()); };
        p.bookAsksCopies = false;
        p.exportByBook = true;
        return p;
    }();
    return program;
}

common::RegisterBook registerBook(data::Session &session)
{
    const Knjige &book = session.record<Knjige>();
    return {registerClipped(book.KNJIGA), registerClipped(book.NAZIV1)};
}

// The record types the register's list is declared over.
struct GovedaRegisterRecords
{
    using Promene = goveda::Promene;
    using GRLA = goveda::GRLA;
    using VLASNICI = goveda::VLASNICI;
    using Asist = goveda::Asist;
    using MESTA = goveda::MESTA;
    using Sluzbe = goveda::Sluzbe;
    using Trezor = goveda::Trezor;
    using Knjige = goveda::Knjige;
};

ui::ListDeclaration registerListDeclaration(data::Session *s)
{
    common::RegisterListOptions options;
    options.idPicture = QStringLiteral("@s14");
    options.ownerInCalfGroup = false;
    options.queryFamily = QStringLiteral("SpisakPrvotelki");
    options.districtQuery = true;
    // Every write goes through the calving-save service, which refuses a date in the locked register.
    return common::registerList<GovedaRegisterRecords>(s, govedaRegister(), options,
                                         [](data::Session &session, ui::RowWrite write, qint32 storedDay, int) {
                                             return writeRegisterRow(session, write, storedDay);
                                         });
}

KnjigaRegistra::KnjigaRegistra(const ui::ProcedureCall &call)
    : common::RegisterWindow(call, [](data::Session &s) { return s.record<Knjige>().NAZIV1; })
{
}

void KnjigaRegistra::declare(ui::ListDeclaration &declaration)
{
    declaration = registerListDeclaration(session());
    if (request() == ui::RequestCode::View) {
        declaration.editInPlace = false;
        declaration.writeRow = {};
    }
}

void registerCalvingRegisterProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("KnjigaRegistra"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<KnjigaRegistra>);
    r.add(QStringLiteral("RegistarPoDatumu"), K::Report, S::CallersSession, &registerByName<&common::printRegisterByDate>);
    r.add(QStringLiteral("IspisRegistraPriplodjavanja"), K::Report, S::CallersSession,
          &registerByName<&common::printRegisterOfMatings>);
    r.add(QStringLiteral("IspisRegistraBG"), K::Report, S::CallersSession, &registerByName<&common::printRegisterBG>);
    // The export started by a list of calvings takes that list's query.
    r.add(QStringLiteral("ExportKnjigeRegistar"), K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        return common::exportRegister(govedaRegister(), *call.session, registerBook(*call.session),
                                      common::takeListQuery(*call.session), call.caller);
    });
    // The export's file name: proposed from the firm and the book, kept for the export that asked.
    r.add(QStringLiteral("IzaberiDatoteku"), K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const common::RegisterBook book = registerBook(*call.session);
        const std::optional<QString> name = common::chooseExportFile(
            common::RegisterExport::proposedName(ui::AppState::instance().setting(
                                                     QString::fromLatin1(settings::kOrganisationName)),
                                                 book.name),
            call.caller);
        if (!name)
            return ui::ResponseCode::Cancelled;
        ui::AppState::instance().setSetting(QStringLiteral("EXP_DAT"), *name);
        return ui::ResponseCode::Completed;
    });
}

} // namespace goveda
