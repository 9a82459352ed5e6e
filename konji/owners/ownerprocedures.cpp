/*
 * Makes the owners' windows and prints startable by name. The two list windows registered here run
 * in a session of their own, while the prints use the caller's, because they read the highlighted
 * owner from its VLASNICI record and take the list's query from the call. Each print is built by a
 * function of ownerprints.h and run at once, so the report lives until the run has returned.
 */
#include "ownerprocedures.h"

#include "applicationchoice.h"
#include "rudivofficialforms.h"
#include "rudivownercontract.h"
#include "rudivownerform.h"
#include "ownerlist.h"
#include "ownerprints.h"

#include "common/owners/inactivebreeders.h"
#include "common/owners/inactivebreederswindow.h"
#include "common/owners/ownercontracts.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

ui::ResponseCode runOwnerPrint(report::ViewReport &print, const ui::ProcedureCall &call)
{
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace

void registerOwnerProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;

    r.add(u"BrowseVlasnici"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BrowseVlasnici>);
    r.add(ui::FormWindow::procedure<UpdateVLASNICI>(u"UpdateVLASNICI"_s));
    // Both names are registered although no procedure stands behind them, so starting one gives
    // the registry's "not defined" answer. The name is copied into the handler, which outlives
    // this loop.
    for (const char *reserved : {"ExportVlasnici", "ePrijavaPKPO"})
        r.add(QString::fromLatin1(reserved), K::Process, S::CallersSession,
              [name = QString::fromLatin1(reserved)](const ui::ProcedureCall &) {
                  return ui::ProcedureRegistry::notDefined(name);
              });
    r.add(u"IspisUgovora"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return common::printQueuedLettersIn(call, contractMargins()); });
    registerApplicationChoice(r);
    registerOfficialForms(r);

    const struct
    {
        const char *name;
        OwnerRegister kind;
    } registers[] = {{"IspisVlasnikaIme", OwnerRegister::ByName},
                     {"IspisVlasnikaSifra", OwnerRegister::ByCode},
                     {"IspisVlasnikaMesto", OwnerRegister::OfPlace}};
    // `kind` is captured by value: the handler is called long after the loop, when the local table
    // `registers` no longer exists.
    for (const auto &reg : registers)
        r.add(QString::fromLatin1(reg.name), K::Report, S::CallersSession, [kind = reg.kind](const ui::ProcedureCall &call) {
            // The highlighted owner's place is handed over for each kind, but only OfPlace uses
            // it. So the place register covers the place of the owner the caller's record stands
            // on.
            data::Session &s = *call.session;
            const auto print =
                ownerRegisterPrint(s, kind, call.handed.query, s.record<VLASNICI>().SH_MESTA);
            return runOwnerPrint(*print, call);
        });
    r.add(u"IspisPodatakaV"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        const auto print = ownerDataSheet(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA);
        return runOwnerPrint(*print, call);
    });

    // The breeders whose contract ended within the period asked first, with their count.
    r.add(u"BrowseNeaktivnihO"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        ui::ListDeclaration d = common::inactiveBreedersDeclaration<VLASNICI, MESTA>(VLASNICI::Key::Po_Imenu, u"OdDoDatuma"_s);
        d.headerSorting = true;   // a click on a column's heading sorts by it
        // The day the contract ended stands centred.
        for (ui::ListColumn &c : d.columns)
            if (c.table == 0 && c.field == VLASNICI::Field::DATUMRASKIDA)
                c.alignment = Qt::AlignHCenter;
        return (new common::InactiveBreedersWindow(call, std::move(d)))->execute();
    });
    r.add(u"IspisNeaktivnihO"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        const auto print = inactiveBreedersPrint(*call.session, call.handed.query);
        // Goes through runWithPdfInfo instead of runOwnerPrint so that a PDF made from it carries
        // document information; the last argument leaves the choice of output open.
        return runWithPdfInfo(*print, call, u"IspisNeaktivnihO"_s, u"Krave"_s, true);
    });
}

} // namespace rudiv
