/*
 * Builds a temporary work table of first-calvers for a period, shows it joined to the animal
 * registry in a list window, and prints an extract of the same animals. Opening the list asks for
 * the period and refills the table; the print handlers then read that table again through the
 * caller's session. The table's name is stored in the session, so the list, the fill and the print
 * must share one session. The query set in the list travels with the print call and becomes a set
 * of identifiers that narrows the lines.
 */
#include "govedafirstcalvers.h"
#include "govedaextractprofile.h"

#include "animaljoins.h"
#include "extractrun.h"
#include "failuretexts.h"

#include "common/extracts/queriedrows.h"
#include "families/cattle/extracts/extractlists.h"
#include "common/owners/queryaction.h"
#include "goveda/registry/animallist.h"
#include "goveda_dict/tables/AINC.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;
using F = GRLA::Field;

// The leading # makes it a temporary table on SQL Server, visible to the connection that created
// it, so a print run on another session would not find these rows.
const QString kFirstCalverTable = u"#tmp_izvod1"_s;
// Shared by the reading of the lines and of the bull matings, so both cover the same animals. Its
// R_SHORT = 1 matches the list's own filter; change the two together, or the paper and the screen
// will differ.
const QString kListed = u"g.IDG IN (SELECT a.REC_ID FROM {AINC} a WHERE a.R_SHORT = 1)"_s;

class IzvodZaPrvotelke : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"IZVOD IZ GME ZA KVALITETNE PRIPLODNE PRVOTELKE"_s;
        joinAnimalView(d);
        // The inner join drops registry animals that have no row in the work table, which is what
        // limits the list to the filled period.
        d.join(AINC::def(), data::View::Join::Inner, {{F::IDG, AINC::Field::REC_ID}}, AnimalView::Animal);
        d.form = u"UpdateGRLA"_s;
        d.headerSorting = true;
        cattle::addFirstCalverColumns<GRLA, GRLA, VLASNICI, Sluzbe>(d, AnimalView::Owner, AnimalView::Office,
                                                                            AnimalView::Dam, u"@s14"_s, u"@s14"_s);
        d.order(u"&1) ID"_s, GRLA::Key::Po_IDG);
        d.order(u"&2) TETOVIR"_s, GRLA::Key::PO_TG);
        d.order(u"&3) Šifra vlasnika"_s, GRLA::Key::Po_Vlasniku);
        d.order(u"4) Matični broj"_s, GRLA::Key::Po_MatBr);
        // Within the chosen book, what is typed finds the register year.
        d.order(u"&5) Knjiga"_s, GRLA::Key::Po_BrRegistra).locatorField = F::GODREG;
        // The book tab shows the chosen book's animals (before a choice, those without a book).
        d.value(u"KNJIGATAB"_s, [this] { return list() && list()->order() == 4 ? 1 : 0; });
        // With orders counted from 0, the fifth tab gives KNJIGATAB 1 and the filter compares the
        // book. On tabs 0 to 3 the value is 0, so the book part of the filter is true for every
        // animal and m_book has no effect.
        d.value(u"IZABRANAKNJIGA"_s, [this] { return m_book; });
        d.filter = u"A:R_SHORT = 1 AND (KNJIGATAB = 0 OR GRL:KNJIGA = IZABRANAKNJIGA)"_s;
        d.query(u"BrowseGrla"_s, extractQueryFields(true));
        d.total(u"UKUPNO"_s, ui::ListTotal::Count).caption = u"Ukupno:"_s;
        d.showTotals(u"@n7"_s, QString(), false);
        d.action(common::startWithListQuery(u"&IZVOD"_s, u"IspisIzvodaPrvotelki"_s)).name = u"extract"_s;
        d.action(common::startWithListQuery(u"IZVOD za &OOO"_s, u"IspisIzvodaPrvoOOO"_s)).name = u"extractOOO"_s;
        d.action({.name = u"sheet"_s, .text = u"MATIČNI LIST"_s, .procedure = u"MlistPoPolu"_s, .withCurrentRow = true});
        d.action({.name = u"book"_s, .text = u"IZABERI KNJIGU"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      // The chosen book comes back in the session's Knjige buffer, not in the
                      // response. A cancelled choice leaves m_book as it was. The value is trimmed
                      // before the filter compares it.
                      if (callProcedure(u"BrowseKnjige"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
                          m_book = session()->record<Knjige>().KNJIGA.trimmed();
                  },
                  .needsRows = false, .inMenu = false});
        // Named while the list is being declared, before the period is asked, so that the join on
        // AINC already points at the work table.
        session()->setName(data::NameVar{AINC::def().nameVariable}, kFirstCalverTable);
        d.prepare(u"UnosPerioda"_s, [this] {
            const ui::Period p = ui::AppState::instance().period();
            // The fill runs under the small "Executing query..." window.
            data::Result r;
            // The process itself reports success whatever the fill returned; the result is kept in
            // r and shown once by the message box below, with this list's own wording. The list
            // opens in either case, because the step returns true.
            ui::runProcess(ui::quietProcess(u"IzvodZaPrvotelke"_s, QString(), u"Obrada u toku..."_s), [&](ui::ProcessRun &) {
                r = fillFirstCalverTable(*session(), p.from, p.to);
                return data::Result();
            });
            if (!r)
                ui::MessageBox::show(firstCalversUnfilled(r), QString(),
                                     ui::MessageIcon::Error, u"&OK"_s, 1, false, nullptr);
            return true;
        }, {&AINC::def()});
    }

private:
    QString m_book;
};

// The listed first-calvers under the list's query, sent with the supplement code 9.
ui::ResponseCode printFirstCalvers(const ui::ProcedureCall &call, const QString &procedure)
{
    // The caller's session, not a new one: it holds the name and the rows of the work table filled
    // by the list.
    data::Session &s = *call.session;
    const QString query = call.handed.query;
    ExtractRun run;
    run.layout = firstCalversLayout(procedure);
    run.supplement = 9;
    run.parity = true;
    // The query is captured by value and the session by reference. The query is resolved first,
    // and if that fails no lines are read, so a failed query never prints as an unfiltered
    // extract.
    run.lines = [&s, query](data::Result *error) {
        const std::optional<QSet<QString>> only = queriedAnimals(s, query, error);
        return *error ? firstCalverLines(s, only, error) : QList<ex::ExtractLine>();
    };
    return runExtractProcedure(call, run);
}

} // namespace

data::Result fillFirstCalverTable(data::Session &s, qint32 from, qint32 to)
{
    // Set here as well as in the list's declaration, so that the fill can also be called without
    // the window having been opened.
    s.setName(data::NameVar{AINC::def().nameVariable}, kFirstCalverTable);
    return ex::fillFirstCalvers(s, extractProfile(), from, to);
}

QList<ex::ExtractLine> firstCalverLines(data::Session &s, const std::optional<QSet<QString>> &only, data::Result *error)
{
    data::Result r;
    // Lines come back sorted by owner, short number and identifier; the loop below keeps that
    // order, which a per-owner extract relies on. The matings are added only after a successful
    // read.
    QList<ex::ExtractLine> lines = ex::readExtractLines(s, extractProfile(), kListed, {}, 0, &r, u"g.SH_VLASNIKA, g.CS4, g.IDG"_s);
    if (r)
        r = ex::withBullMatings(s, extractProfile(), lines, kListed);
    QList<ex::ExtractLine> out;
    for (ex::ExtractLine &l : lines) {
        // An unset `only` keeps every line, whereas a set that is present but empty drops them
        // all: a query that matches nothing gives no lines, not the full list.
        if (only && !only->contains(l.id))
            continue;
        sireAsNamed(l);
        out << l;
    }
    if (error)
        *error = r;
    return out;
}

std::optional<QSet<QString>> queriedAnimals(data::Session &s, const QString &query, data::Result *error)
{
    // No value means "do not narrow" and must stay distinct from an empty set. A query of blanks
    // counts as no query.
    if (query.trimmed().isEmpty())
        return std::nullopt;
    data::View view(s, GRLA::def());
    // The query may name fields of the owner, office or other joined tables, so the view needs the
    // registry's joins before the query is applied.
    joinAnimalViewTables(view);
    QSet<QString> ids;
    QString failed;
    if (!ex::queriedKeys(view, query, u"GRL:IDG"_s, &ids, &failed) && error)
        *error = data::Error(data::BackEndError, failed);
    return ids;
}

ExtractPrintLayout firstCalversLayout(const QString &procedure)
{
    ExtractPrintLayout l;
    l.name = procedure;
    l.threeSignatures = true;
    l.sireWidth = 35;
    l.nameHeading = u"Име грла/Тетовир број"_s;
    l.animalHeading = u"Број и део у главној матичној евиденцији"_s;
    l.registerHeading = u"Бр. регист. телади"_s;
    l.showHeading = u"Ред.бр. на смотри"_s;
    l.sireHeading = u"Отац:ХБ, име"_s;
    l.damIdHeading = u"ИД број мајке"_s;
    // The two procedures differ in this heading and in the layout's name; the other settings are
    // common to both.
    l.damHeading = procedure == u"IspisIzvodaPrvoOOO"_s ? u"Мајка: тетовир број и ГМЕ број и део"_s : u"Мајка: тетовир број и ХБ"_s;
    return l;
}

void registerFirstCalverExtracts(ui::ProcedureRegistry &registry)
{
    // The list gets a session of its own, while the two prints below run in their caller's.
    // Started from the list, they therefore see its work table.
    registry.add(u"IzvodZaPrvotelke"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<IzvodZaPrvotelke>);
    for (const QString &name : {u"IspisIzvodaPrvotelki"_s, u"IspisIzvodaPrvoOOO"_s})
        registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [name](const ui::ProcedureCall &call) { return printFirstCalvers(call, name); });
}

} // namespace goveda::extracts
