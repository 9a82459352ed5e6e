#pragma once
// The register engines' maps over the cattle layout Krave and Goveda share:
// the birth register's tables (the calvings Promene, one row per calving with
// the dam IDG and the calf ID_TELETA; the animal register GRLA; the owners,
// places, regional services, the books Knjige and the inseminations Osemen),
// the heifers both programs make from the register, and the calving
// register's tables with its prints' fields and its export's layout.

#include "common/birthregister/heifers.h"
#include "families/cattle/calvingregister/registerlist.h"
#include "families/cattle/calvingregister/registerrun.h"
#include "common/calvingregister/registertables.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace cattle {

// The title of the calving register's closing dialog, as both programs name it.
inline QString registerClosingTitle()
{
    return QStringLiteral("ZAKLJUČI REGISTAR TELJENJA");
}

common::birthregister::RegisterTables birthRegisterTables();

// A heifer's record from a calving of the register: owner and place from the
// calving, the regional service from the dam, the short identifier, the calf's
// tattoo, birth day, breed (else the dam's), name, sire and the dam's tattoo
// and identifier; a heifer alive, marked as one; born within 548 days, in
// steps of 183, no male nor a calf marked U, I or P.
common::birthregister::HeiferRules heiferRules();

// The calving register's tables, the columns its joins take, the prints'
// fields and the export file's layout.
common::RegisterTables calvingRegisterTables();

// The register over those tables: the organisation's name setting, the
// organisations' dairy switch OOOSIFRE.KRAVE_IZVOD (Goveda sets its own) and the pseudo-owner "999" the
// register of matings leaves out. A program adds its settings' names, its
// e-register row and where its prints differ.
cattle::RegisterProgram calvingRegisterProgram();

// The register list's columns and query over those tables: the dam (ID,
// herd-book number, birth day, sire, her dam), the calf (day, sire, register
// text, tattoo, ID, sex, weight, marks and, with `course`, the course), then
// the owner, place and the dam's breed (under the calf's heading with
// `ownerUnderCalf`); the query asks the district with `district`, which joins it.
struct RegisterListShape
{
    QString idPicture = QStringLiteral("@s13");   // the dam's, her dam's and the calf's identifiers
    bool course = false;
    bool ownerUnderCalf = true;
    bool district = false;
};
cattle::RegisterListOptions registerListOptions(const RegisterListShape &shape);

// The book in the session's `Books` buffer as the register prints it: its code
// and its name, each clipped as the register's texts are.
template<class Books>
cattle::RegisterBook registerBookOf(data::Session &session)
{
    const Books &book = session.template record<Books>();
    return {common::registerText(book.KNJIGA), common::registerText(book.NAZIV1)};
}

// One of the register engine's runs (a print or the export) of a program's register.
using RegisterRun = ui::ResponseCode (*)(const cattle::RegisterProgram &, data::Session &, const cattle::RegisterBook &,
                                         const QString &, QWidget *);

// `Run` started by name (by another list, or the menu): the `Program`'s
// register over the book in the session's `Books` buffer, with no list's
// query; nothing without a session.
template<const cattle::RegisterProgram &(*Program)(), class Books, RegisterRun Run>
ui::ResponseCode registerRunByName(const ui::ProcedureCall &call)
{
    return call.session ? Run(Program(), *call.session, registerBookOf<Books>(*call.session), QString(), call.caller)
                        : ui::ResponseCode::Cancelled;
}

// The register's list KnjigaRegistra (the program's `Window`) and its three
// prints started by name: RegistarPoDatumu, IspisRegistraPriplodjavanja and
// IspisRegistraBG, over the `Program`'s register and the `Books` buffer's book.
template<class Window, const cattle::RegisterProgram &(*Program)(), class Books>
void registerCalvingRegisterList(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("KnjigaRegistra"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<Window>);
    r.add(QStringLiteral("RegistarPoDatumu"), K::Report, S::CallersSession,
          &registerRunByName<Program, Books, &cattle::printRegisterByDate>);
    r.add(QStringLiteral("IspisRegistraPriplodjavanja"), K::Report, S::CallersSession,
          &registerRunByName<Program, Books, &cattle::printRegisterOfMatings>);
    r.add(QStringLiteral("IspisRegistraBG"), K::Report, S::CallersSession,
          &registerRunByName<Program, Books, &cattle::printRegisterBG>);
}

} // namespace cattle
