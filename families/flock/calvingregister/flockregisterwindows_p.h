#pragma once
// The birth register's windows and prints over a program's record types, of flockregister.h.
// Included by flockregister.h where it stands.

namespace flock {

// VidiRegistarJagnjenja's declaration: the breed's register for the period.
template<class R>
ui::ListDeclaration flockRegisterList(data::Session &session)
{
    using namespace Qt::StringLiterals;
    using Births = typename R::Births;
    using P = typename Births::Field;
    const FlockRegisterWords &w = R::registerWords();
    ui::ListDeclaration d;
    d.title = w.listTitle;
    d.table<Births>();
    const ui::Period p = ui::AppState::instance().period();
    const QString breed = core::clipped(session.record<typename R::Breeds>().RASA);
    forEachFlockRegisterJoin<R>([&d](const data::TableDef &table, data::View::Join kind,
                                     const QList<QPair<int, int>> &on, int from) { d.join(table, kind, on, from); });
    d.value(u"RASA_REG"_s, [breed] { return breed; });
    d.value(u"OD_REG"_s, [p] { return p.from; });
    d.value(u"DO_REG"_s, [p] { return p.to; });
    d.filter = u"PJA:RASA = RASA_REG AND PJA:DATUM >= OD_REG AND PJA:DATUM <= DO_REG AND UPPER(SUB(PJA:MANA, 1, 1)) <> 'X'"_s;
    d.order(u"&1) BROJ"_s, Births::Key::PO_REGISTRU).locatorField = P::DATUM;
    d.column(u"ŠIFRA"_s, P::REGVLASNIK, u"@s4"_s);
    d.column(u"VLASNIK"_s, R::BreederOwners::Field::IME, u"@s25"_s, FlockRegBreeder).editable = false;
    d.column(u"TETOVIR"_s, P::TETOVIR, u"@s12"_s);
    d.column(u"ID"_s, P::ACS, u"@s20"_s);
    d.column(u"BROJ"_s, P::BROJ_REGISTRA, u"@n6b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"GODINA"_s, P::GODREG, u"@n04"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"DATUM"_s, P::DATUM, u"@d5"_s);
    d.column(u"POL"_s, P::POL, u"@s1"_s);
    d.column(u"TETOVIR O"_s, P::TETOVIR_O, u"@s12"_s);
    d.column(u"TETOVIR M"_s, P::TETOVIR_M, u"@s12"_s);
    d.column(u"TIP"_s, P::TIP, u"@s1"_s);
    d.column(u"TEZINA"_s, P::TEZINA, u"@n5.2"_s);
    d.column(w.noteHeading, w.noteField, w.notePicture);
    d.column(u"NAPOMENA"_s, P::MANA, u"@s15"_s);
    d.editInPlace = true;
    d.storeSortOrder = true;
    d.queryFamily = w.queryFamily;
    Internal::addFlockRegisterQuery(d);
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        return Internal::flockRegisterColours(list.view(), row, P::MKLJUC, P::OKLJUC, P::DATUMZ);
    };
    data::Session *db = &session;
    d.writeRow = [db](ui::RecordListView &, ui::RowWrite write, const data::ViewRow *) {
        return Internal::writeFlockRegisterRow<R>(write, *db);
    };
    Internal::addFlockRegisterActions(d, w);
    return d;
}

// The extract of the request's owner, young and period.
template<class R>
std::unique_ptr<report::ViewReport> flockExtractPrint(data::Session &session, const FlockExtractRequest &request)
{
    using Births = typename R::Births;
    using P = typename Births::Field;
    auto print = std::make_unique<report::ViewReport>(
        session, Births::def(), Internal::flockExtractLayout(request.shortForm, R::registerWords()));
    joinFlockRegisterView<R>(print->view());
    print->view().orderByKey(Births::Key::PO_REGISTRU);
    data::Condition filter = data::Condition::between(FlockRegYoung, P::DATUM, request.from, request.to)
                             && data::Condition::sql(QStringLiteral("UPPER(COALESCE({t0}.MANA, '')) NOT LIKE 'X%'"))
                             && data::Condition::compare(FlockRegYoung, P::SH_VLASNIKA, data::Condition::Op::Equal,
                                                         request.owner);
    if (request.onlyTagged)
        filter = filter && data::Condition::sql(QStringLiteral("COALESCE({t0}.ACS, '') <> ''"));
    print->setBaseFilter(filter);
    Internal::prepareFlockExtract(*print, session, flockRegisterTables<R>(), request, R::registerWords());
    return print;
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
    d.order(u"&1) Rasa"_s, Breeds::Key::PO_RASI);
    d.column(u"RASA"_s, Breeds::F::RASA, u"@s25"_s);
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
    registry.add(u"VidiRegistarJagnjenja"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? Internal::runFlockRegisterList(call, flockRegisterList<R>(*call.session))
                            : ui::ResponseCode::Cancelled;
    });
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
                [&s](const FlockRegisterSelection &sel) { return flockRowsWithoutKeys<R>(s, sel); });
        };
    };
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
    for (const bool shortForm : {false, true})
        registry.add(shortForm ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s, K::Report, S::CallersSession,
                     [shortForm](const ui::ProcedureCall &call) {
                         if (!call.session)
                             return ui::ResponseCode::Cancelled;
                         data::Session &s = *call.session;
                         return Internal::runFlockExtract(
                             call, flockRegisterTables<R>(), shortForm, core::clipped(s.record<typename R::Owners>().SH_VLASNIKA),
                             [&s](const FlockExtractRequest &request) { return flockExtractPrint<R>(s, request); });
                     },
                     ui::DataUse::Writes);
}

} // namespace flock
