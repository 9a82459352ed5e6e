/*
 * Ties the register's windows, prints and text export to one program's record types. The templates
 * turn R into ordinary values (the record set, the table definitions, the words) or into small
 * callbacks, and hand them to functions of Internal that know nothing of R.
 * registerFlockRegisterWindows enters the procedures in the registry under the names by which
 * windows call one another. The list of books opens in a session of its own; the procedures
 * registered after it run in their caller's session and answer Cancelled where they need one and
 * get none.
 */
#pragma once
// The birth register's windows and prints over a program's record types, of flockregister.h.
// Included by flockregister.h where it stands.

namespace flock {

namespace Internal {
// Neither function takes R: what differs between programs reaches them through the record set and,
// for the list, the breeds' definition.
ui::ListDeclaration flockRegisterListOver(data::Session &session, const FlockRegisterRecords &r,
                                          const data::TableDef &breeds);
std::unique_ptr<report::ViewReport> flockExtractPrintOver(data::Session &session, const FlockRegisterRecords &r,
                                                          const FlockExtractRequest &request);
} // namespace Internal

// VidiRegistarJagnjenja's declaration: the breed's register for the period.
template<class R>
ui::ListDeclaration flockRegisterList(data::Session &session)
{
    return Internal::flockRegisterListOver(session, flockRegisterRecords<R>(), R::Breeds::def());
}

// The extract of the request's owner, young and period.
template<class R>
std::unique_ptr<report::ViewReport> flockExtractPrint(data::Session &session, const FlockExtractRequest &request)
{
    return Internal::flockExtractPrintOver(session, flockRegisterRecords<R>(), request);
}

// IzborKnjige's declaration: the register's books, the breeds.
template<class R>
ui::ListDeclaration flockRegisterBooks()
{
    using namespace Qt::StringLiterals;
    using Breeds = typename R::Breeds;
    const FlockRegisterWords &w = R::registerWords();
    ui::ListOf<Breeds> d;
    d.title = w.booksTitle;
    d.order(u"&1) Rasa"_s, Breeds::Key::PO_RASI, w.booksLocator);
    d.column(u"RASA"_s, Breeds::F::RASA, u"@s25"_s);
    // The question before the action and the action's procedure are named by text, so a
    // registration renamed on one side alone still compiles and is missed at run time.
    d.preparation.ask = u"OdDoDatumaReg"_s;
    d.action({.name = u"viewRegister"_s, .text = w.viewButton, .procedure = u"VidiRegistarJagnjenja"_s,
              .withCurrentRow = true});
    return d;
}

// IzborKnjige, OdDoDatumaReg, ProveraDuplihIDRegistar, VidiDuple,
// ProveraDuplihID, VidiRegistarJagnjenja, the print choice (the words'
// printChoice), IspisRegistraJagnjenja, IspisRegistraJagnjenjaBG,
// IspisRegistraJagnjenjaNov, IzaberiDatoteku, RegJag2TXT, IzborSpiskaZaTetoviranje,
// IzvodRegistraNov and IzvodRegistraNov_Skracen.
template<class R>
void registerFlockRegisterWindows(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    const FlockRegisterWords &w = R::registerWords();
    Internal::registerFlockRegisterEntry(registry, flockRegisterTables<R>(), w);
    registry.add(u"IzborKnjige"_s, K::ListWindow, S::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, flockRegisterBooks<R>()); });
    // The declaration itself is built from a session, so a call without one is answered before
    // flockRegisterList is reached.
    registry.add(u"VidiRegistarJagnjenja"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? Internal::runFlockRegisterList(call, flockRegisterList<R>(*call.session))
                            : ui::ResponseCode::Cancelled;
    });
    // Makes a handler for one layout. The layout is captured by value because the handler outlives
    // this function; the callbacks inside hold the session by reference and are good only while
    // the call runs.
    const auto print = [](FlockRegisterLayout layout) {
        return [layout](const ui::ProcedureCall &call) {
            if (!call.session)
                return ui::ResponseCode::Cancelled;
            data::Session &s = *call.session;
            return Internal::runFlockRegisterPrint(
                call, layout, [&s](const QString &q) { return Internal::currentFlockSelection<R>(s, q); },
                [&s, layout](const FlockRegisterSelection &sel, int copies) {
                    return flockRegisterPrint<R>(s, layout, sel, copies);
                },
                [&s](const FlockRegisterSelection &sel, int *rows) { return flockRowsWithoutKeys<R>(s, sel, rows); });
        };
    };
    // The layout is chosen when the print is called, not when it is registered, so a period
    // changed in between is followed. The handler copies the local maker for the same reason as
    // above.
    registry.add(w.printChoice, K::Report, S::CallersSession, [print](const ui::ProcedureCall &call) {
        return print(flockRegisterLayout(flockRegisterOffice(), ui::AppState::instance().period().from))(call);
    });
    registry.add(u"IspisRegistraJagnjenja"_s, K::Report, S::CallersSession, print(FlockRegisterLayout::Latin));
    registry.add(u"IspisRegistraJagnjenjaBG"_s, K::Report, S::CallersSession, print(FlockRegisterLayout::Cyrillic));
    registry.add(u"IspisRegistraJagnjenjaNov"_s, K::Report, S::CallersSession, print(FlockRegisterLayout::Newer));
    registry.add(u"IzaberiDatoteku"_s, K::Form, S::CallersSession, &Internal::chooseFlockExportName);
    registry.add(u"RegJag2TXT"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        data::Session &s = *call.session;
        return Internal::runFlockRegisterExport(
            call, [&s](const QString &q) { return Internal::currentFlockSelection<R>(s, q); },
            [&s](const FlockRegisterSelection &sel, const QString &path, const std::function<bool(int)> &progress,
                 bool *cancelled) { return writeFlockRegisterText<R>(s, sel, path, progress, cancelled); });
    }, ui::DataUse::Reads);
    Internal::registerFlockExtractChoice(registry);
    // The first pass registers IzvodRegistraNov with shortForm false, the second
    // IzvodRegistraNov_Skracen with true; each handler keeps its own copy of the flag.
    for (const bool shortForm : {false, true})
        registry.add(shortForm ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s, K::Report, S::CallersSession,
                     [shortForm](const ui::ProcedureCall &call) {
                         if (!call.session)
                             return ui::ResponseCode::Cancelled;
                         data::Session &s = *call.session;
                         // The owner comes from the session's Owners record as it stands at the
                         // call, so the caller's current owner decides whose extract is offered.
                         return Internal::runFlockExtract(
                             call, flockRegisterTables<R>(), shortForm, core::clipped(s.record<typename R::Owners>().SH_VLASNIKA),
                             [&s](const FlockExtractRequest &request) { return flockExtractPrint<R>(s, request); });
                     },
                     ui::DataUse::Writes);
}

} // namespace flock
