/*
 * Puts a list of herd-book animals on screen and prints one extract for the whole organisation
 * from it. The list's button reaches the report by its registered name, and the report pairs a
 * layout with a callback that reads the lines, then leaves the running to runExtractProcedure. The
 * lines are built in steps that depend on each other: the animals are read, bull matings are added
 * to them, and the sire's text is settled last.
 */
#include "organisation.h"
#include "govedaextractprofile.h"

#include "animaljoins.h"
#include "extractrun.h"

#include "common/extracts/orders.h"
#include "common/extracts/orderwindows.h"
#include "families/cattle/owners/owneroptions.h"
#include "goveda/registry/animallist.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;

// Narrows the list on screen and nothing else: the printed lines are chosen by organisationLines,
// which is not given this text, so a change here does not change the extract.
const QString kHerdBook = u"GRL:HB <> '' AND GRL:HB <> '.' AND GRL:JUNICA = 0 AND GRL:STATUS <> 'I' AND GRL:FLAG2 = 0"_s;

class BrowseIzvod : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"IZVOD IZ MATIČNE EVIDENCIJE"_s;
        joinAnimalView(d);
        d.filter = kHerdBook;
        ex::addExtractAnimalColumns<GRLA, VLASNICI, Sluzbe>(d, extractProfile(), AnimalView::Owner, AnimalView::Office,
                                                            u"@s14"_s);
        d.order(u"&1) ID"_s, GRLA::Key::Po_IDG);
        d.order(u"&2) TETOVIR"_s, GRLA::Key::PO_TG);
        d.order(u"&3) VLASNIK"_s, GRLA::Key::Po_Vlasniku);
        d.order(u"4) Maticni broj"_s, GRLA::Key::Po_MatBr, ui::LocatorKind::Step);
        d.query(u"BrowseGrla"_s, extractQueryFields(false));
        d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        // The procedure text must equal the name given to the registry in
        // registerOrganisationExtract; nothing checks it when compiling.
        d.action({.name = u"extract"_s, .text = u"IZVOD (za OOO)"_s, .procedure = u"IzvodZaOOO"_s});
        d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s, .procedure = u"IspisMLooo_pdf"_s});
        d.action({.name = u"extract300"_s, .text = u"IZVOD 300 (za OOO)"_s, .procedure = u"Izvod300"_s});
    }
};

ui::ResponseCode extractForOrganisation(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    const cattle::OwnerOptions options = cattle::ownerOptions();
    ExtractRun run;
    run.layout = organisationExtractLayout(options.withDate ? ui::AppState::instance().period().reportDate : 0);
    // The session is captured by reference and the options by value, so the callback is valid just
    // as long as the call keeps its session.
    run.lines = [&s, options](data::Result *error) { return organisationExtractLines(s, options.withNumber, error); };
    return runExtractProcedure(call, run);
}

} // namespace

// Lines may come back even when a step failed, so a caller that prints them has to look at `error`
// first.
QList<ex::ExtractLine> organisationExtractLines(data::Session &s, bool byNumber, data::Result *error)
{
    // A local result lets the second step depend on the first even when the caller passes no
    // `error`.
    data::Result r;
    QList<ex::ExtractLine> lines = ex::organisationLines(s, extractProfile(), byNumber, &r);
    // Matings are looked up after a successful read, and their result replaces the first one, so
    // `error` tells of whichever step failed. The condition "1 = 1" is true for any row and
    // narrows nothing.
    if (r)
        r = ex::withBullMatings(s, extractProfile(), lines, u"1 = 1"_s);
    for (ex::ExtractLine &l : lines)
        sireAsNamed(l);
    if (error)
        *error = r;
    return lines;
}

ExtractPrintLayout organisationExtractLayout(qint32 signatureDay)
{
    ExtractPrintLayout l;
    l.name = u"IzvodZaOOO"_s;
    l.perOwner = false;
    l.threeSignatures = true;
    l.signatureDay = signatureDay;
    l.sireWidth = 35;
    l.damHeading = u"Мајка: тетовир број и ГМЕ број и део"_s;
    l.firstAnimalHeading = u"Број краве у ГМЕ"_s;
    l.firstDamHeading = u"Мајка: тетовир број и ХБ"_s;
    return l;
}

void registerOrganisationExtract(ui::ProcedureRegistry &registry)
{
    // The list opens a session of its own, while the report reads through the session of whoever
    // calls it.
    registry.add(u"BrowseIzvod"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &ui::ListWindow::run<BrowseIzvod>);
    registry.add(u"IzvodZaOOO"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &extractForOrganisation);
}

} // namespace goveda::extracts
