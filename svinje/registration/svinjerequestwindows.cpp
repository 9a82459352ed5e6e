// The registration requests' windows, twins over the female and the male
// tables: the request list with its form (numbered on save, filled once when
// "PREUZMI GRLA" is ticked), the owners on a request with their form, the
// builder as a procedure of its own. The bulk delete of a request's lines
// comes up under Ctrl+D while the request is not finished.

#include "registrationprocedures.h"

#include "listquery.h"
#include "requests.h"
#include "requestsides.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/requests/requestwindowcommon.h"
#include "common/requests/requestwindows.h"

#include "platform/ui/procedureregistry.h"

#include <QtGui/QScreen>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;
using common::requests::windowparts::reportFailure;

namespace svinje {

namespace {

namespace wp = common::requests::windowparts;
using J = data::View::Join;
using namespace requestsides;

// The builder over the head in the buffer, under its progress window.
template<class T>
ui::ResponseCode fillProcedure(data::Session &s, const ui::ProcedureCall &call)
{
    // A copy, so the values handed to the builder stay put whatever happens to the session's
    // buffer while it works.
    const typename T::Head head = s.template record<typename T::Head>();
    // The dates go along even when the box is not ticked; the flag beside them is true for the
    // value 1 alone.
    const RequestFill fill{qint32(head.BROJ), int(head.SH_SLUZBE), head.SAMOPRVOPRASKINJE == 1, qint32(head.ODDATUMA),
                           qint32(head.DODATUMA)};
    ui::ProcessDeclaration process{.procedure = named<T>("PreuzmiGrlaZahtevHB"),
                                   .look = ui::ProcessWindow::Look::ExecutingQuery,
                                   .text = u"PREUZIMANJE U TOKU..."_s, .cancellable = false, .doneText = QString()};
    common::requests::StepResult out;
    // The process itself ends well in either case. The builder's outcome travels in `out` and is
    // told below with a text that says what to do next, rather than by the progress window.
    ui::runProcess(process, [&](ui::ProcessRun &) {
        out = fillRequest(s, T::sex, fill);
        return data::Result();
    }, call.caller);
    reportFailure(out,
                  u"Grla nisu preuzeta, zahtev je ostao kakav je bio. Proverite vezu sa bazom, pa obrišite zahtev i "
                  "dodajte ga ponovo sa oznakom PREUZMI GRLA."_s,
                  call.caller);
    // A failed fill answers Cancelled, so a caller can tell it from a finished one.
    return out.ok() ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

// ---- the request list ----

template<class T>
void requestList(ui::ListWindow &, ui::ListDeclaration &declaration)
{
    using F = typename T::Head::F;
    using H = typename T::Head;
    // Everything is gathered in the typed `d` and handed over by the assignment at the end; what
    // is added to `d` after that would not reach the window.
    ui::ListOf<H> d;
    d.title = text(T::listTitle);
    d.form = named<T>("UpdateZAHTEVHB");
    // Left outer, so a request whose office code has no match stays in the list. The index marks
    // the joined table for the NAZIV ROO column.
    const int office = d.join(Sluzbe::def(), J::LeftOuter, {{F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}});
    d.order(u"&1) BROJ"_s, H::def().primaryKey()).locatorField = F::BROJ.index;
    d.column(u"BROJ"_s, F::BROJ, u"@n05"_s).alignment = Qt::AlignCenter;
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(u"ROO"_s, F::SH_SLUZBE, u"@n02"_s);
    // Called on the base class because the field belongs to the joined table and not to the head:
    // it goes by its index, with the join's index after it.
    d.ListDeclaration::column(u"NAZIV ROO"_s, Sluzbe::F::NAZIV1.index, u"@s30"_s, office);
    d.column(u"OPIS"_s, F::OPIS, u"@s30"_s);
    d.column(u"VLASNIKA"_s, F::UKVLASNIKA, u"@n6"_s).group = u"U K U P N O"_s;
    d.column(u"GRLA"_s, F::UKGRLA, u"@n6"_s).group = u"U K U P N O"_s;
    notEditedInPlace(d);
    d.rowColours = wp::doneColours(F::PREUZET.index, true);
    // The owners' window reads the request from the buffer, so the action goes with the current
    // row.
    d.action({.name = u"owners"_s, .text = u"OBRADA"_s, .procedure = named<T>("BrowseZahtevHBV"),
              .withCurrentRow = true});
    // The action exists for the female side alone; for the male one this branch is not compiled
    // in.
    if constexpr (T::sex == RequestSex::Female)
        d.action({.name = u"numbers"_s, .text = u"PREUZMI HB BROJEVE"_s, .procedure = u"PreuzmiHBBrojeveIzGOO"_s,
                  .withCurrentRow = true});
    declaration = d;
}

// ---- the request form ----

template<class T>
class RequestForm : public ui::FormOf<typename T::Head>
{
public:
    using Base = ui::FormOf<typename T::Head>;
    using Base::Base;
    using F = typename T::Head::F;

protected:
    // Declares the fields of both uses of the form, a new request and a change; onRefresh then
    // hides or locks what does not fit the use. PREUZMIROO does nothing when ticked, it is read in
    // save.
    void declare() override
    {
        this->setTable(named<T>("Form ZAHTEVHB"));
        this->addTab(u"&1) General"_s);
        this->date(u"DATUM:"_s, F::DATUM);
        this->entry(u"BROJ:"_s, F::BROJ, u"@n05"_s);
        this->entry(u"OPIS:"_s, F::OPIS, u"@s30"_s);
        this->entry(u"ROO:"_s, F::SH_SLUZBE, u"@n02"_s)
            .lookup({&Sluzbe::def(), Sluzbe::F::SH_SLUZBE.index}, Sluzbe::def().primaryKey(), u"BrowseSluzbe"_s)
            .show({&Sluzbe::def(), Sluzbe::F::NAZIV1.index});
        this->checkBox(F::PREUZMIROO, u"PREUZMI GRLA"_s);
        // Ticking or clearing the box shows or hides the dates at once. Returning true accepts the
        // value.
        this->checkBox(F::SAMOPRVOPRASKINJE, text(T::periodBox)).onAccepted([this](ui::FormField &) {
            showPeriod();
            return true;
        });
        this->date(u"OD"_s, F::ODDATUMA);
        this->date(u"DO"_s, F::DODATUMA);
        this->checkBox(F::PREUZET, u"GOTOV"_s);
    }

    // A new request starts with today's date and the application's period. The period is filled in
    // even though its fields stay hidden until the box is ticked, so they show sensible dates when
    // they appear.
    void primeRecord() override
    {
        ui::AppState &state = ui::AppState::instance();
        this->record().DATUM = state.today();
        this->record().ODDATUMA = state.period().from;
        this->record().DODATUMA = state.period().to;
    }

    // What numbered and filled the request is locked once it exists: the lines were built from
    // these values and are not built again by a change. The date, the description and the finished
    // mark stay open, and the mark shows for a change alone.
    void onRefresh() override
    {
        const ui::RequestCode request = this->formRequest();
        this->field(F::PREUZET)->setVisible(request == ui::RequestCode::Change);
        if (request == ui::RequestCode::Change)
            for (auto f : {F::BROJ, F::SH_SLUZBE, F::PREUZMIROO, F::SAMOPRVOPRASKINJE, F::ODDATUMA, F::DODATUMA})
                this->field(f)->setEnabled(false);
        showPeriod();
    }

    // Called from the refresh and from the check box, so the dates follow the record in both
    // cases.
    void showPeriod()
    {
        const bool period = this->record().SAMOPRVOPRASKINJE == 1;
        this->field(F::ODDATUMA)->setVisible(period);
        this->field(F::DODATUMA)->setVisible(period);
        growToShowAll();
    }

    // The window opened without the period's two rows: once they show, it
    // grows to hold them (as far as the screen allows) rather than scrolling
    // them half out of sight under the check box.
    void growToShowAll()
    {
        // Before the window is on screen there is nothing to grow, and the refresh may come that
        // early.
        QWidget *window = this->widget() ? this->widget()->window() : nullptr;
        if (!window || !window->isVisible())
            return;
        // A page asks for its rows' height only once told that they changed.
        for (QScrollArea *page : window->findChildren<QScrollArea *>()) {
            if (QWidget *rows = page->widget(); rows && rows->layout())
                rows->layout()->activate();
            // The size is asked of the window, so the parents between the page and the window have
            // to drop their remembered sizes too.
            for (QWidget *w = page; w && w != window; w = w->parentWidget())
                w->updateGeometry();
        }
        // Applied before sizeHint is read, or the height would still be that of the old rows.
        if (QLayout *layout = window->layout())
            layout->activate();
        int height = window->sizeHint().height();
        // The frame's own height is taken off the screen's: with 1040 available, a frame of 639
        // and a content of 600, the content may grow to 1040 - 39 = 1001.
        if (const QScreen *screen = window->screen())
            height = qMin(height, screen->availableGeometry().height()
                                      - (window->frameGeometry().height() - window->height()));
        // The window grows and does not shrink, so a height the user has chosen is kept, and
        // clearing the box leaves the window as it is.
        if (height > window->height())
            window->resize(window->width(), height);
    }

    // A typed number that another request has stops the save here.
    bool validate() override
    {
        // The sex goes into the check, as the number is looked for among the requests of this
        // side.
        return typedNumberFree(
            *this, this->record().BROJ, [this](qint32 n) { return requestNumberTaken(*this->session(), T::sex, n); },
            u"Zahtev sa tim rednim brojem već postoji!"_s);
    }

    // A new request is numbered (insertNumbered), then filled when asked.
    bool save() override
    {
        // A change keeps its number and is not filled again, so the plain save is enough.
        if (this->formRequest() != ui::RequestCode::Insert)
            return Base::save();
        typename T::Head &head = this->record();
        // When no row could be inserted the save fails here, and the fill, which needs a stored
        // head, is not started.
        if (!insertNumbered(*this, head.BROJ, [this](data::Result *error) {
            return nextRequestNumber(*this->session(), T::sex, error);
        }))
            return false;
        // The fill comes after the insert because it works from the head in the buffer with its
        // final number. Its answer is dropped on purpose: the request is already stored, so a
        // failed fill does not fail the save, and fillProcedure tells the user itself.
        if (head.PREUZMIROO == 1)
            (void)this->callProcedure(named<T>("PreuzmiGrlaZahtevHB"));
        return true;
    }
};

// ---- the owners on a request ----

template<class T>
class OwnerList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    // The request's number is read while the list is declared, so the head has to be in the buffer
    // before this window opens.
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = typename T::Owners::F;
        using O = typename T::Owners;
        ui::ListOf<O> d;
        d.title = text(T::ownersTitle);
        d.form = named<T>("UpdateZAHTEVHBV");
        const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
        // The place is reached through the owner, so this join names the one above as its parent.
        const int place =
            d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
        d.order(u"&1) ŠIFRA"_s, O::def().primaryKey()).locatorField = F::SH_VLASNIKA.index;
        d.column(text(T::ownerCode), F::SH_VLASNIKA, u"@s4"_s);
        d.column(text(T::breederCode), F::SH_ODG, u"@s4"_s);
        d.ListDeclaration::column(u"VLASNIK"_s, VLASNICI::F::IME.index, u"@s40"_s, owner);
        d.ListDeclaration::column(u"MESTO"_s, MESTA::F::NAZIV.index, u"@s25"_s, place);
        d.column(u"UKUPNO GRLA"_s, F::UKGRLA, u"@n6"_s);
        notEditedInPlace(d);
        // Keeps the list to the owners of the buffered request.
        wp::ownerRowsOf(d, O::def(), session()->template record<typename T::Head>().BROJ);
        d.queryFromColumns(named<T>("BrowseZahtevHBV"));
        d.rowColours = wp::doneColours(F::GOTOV.index, true);
        d.action({.name = u"lines"_s, .text = u"STAVKE ZAHTEVA"_s, .procedure = named<T>("BrowseZahtevHBS"),
                  .withCurrentRow = true});
        // The same list under a name of its own, ending in "sve", for the whole request. It needs
        // no current row and so works on an empty list too.
        d.action({.name = u"allLines"_s, .text = u"&VIDI ZAHTEV GME"_s, .procedure = named<T>("BrowseZahtevHBS") + u"sve"_s,
                  .needsRows = false, .inMenu = false});
        // The list's query goes along to the print, where printOf sets it as the pending filter.
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = withListQuery(QString::fromLatin1(T::ownersPrint))});
        // The request's lines print whole: the owners' query is not theirs.
        d.action({.name = u"request"_s, .text = u"&ZAHTEV GME"_s, .procedure = QString::fromLatin1(T::requestPrint)});
        d.action({.name = u"xml"_s, .text = u"XML"_s, .procedure = named<T>("ZahtevHB") + u"Roo2XML"_s, .needsRows = false,
                  .inMenu = false});
        // Declared here, but armed in afterOpen. The number is read when the action runs, not when
        // it is declared.
        d.action(m_clearAll.action([](data::Session &s) {
            return clearRequest(s, T::sex, s.record<typename T::Head>().BROJ);
        }));
        declaration = d;
    }

    // A level other than 0 from the base class is passed on at once, before the caption and the
    // counter are added.
    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const typename T::Head &h = session()->template record<typename T::Head>();
        topArea()->insertWidget(0, wp::requestCaption(h.BROJ, h.DATUM, h.OPIS));
        countLabel(*this, u"total"_s,
                   [this] { return u"UKUPNO GRLA: %1"_s.arg(this->list()->total(u"ZBIRGRLA"_s).toLongLong()); });
        return 0;
    }

    // The condition is a callback on the head in the buffer, so the delete is bound to the
    // request's state and not to a value fixed when the window opened.
    void afterOpen() override
    {
        ListWindow::afterOpen();
        m_clearAll.arm(*this, [this] { return session()->template record<typename T::Head>().PREUZET == 0; });
    }

    // The recount comes before the base class shuts down, as it still needs the session and the
    // window; without a session it is left out.
    void shutdown() override
    {
        // The head's counters follow what the request holds now.
        if (session())
            recountOnClose(*session(), T::sex, session()->template record<typename T::Head>().BROJ, QString(), window(),
                           u"# "_s);
        ListWindow::shutdown();
    }

private:
    // A member because declare and afterOpen work on the same object, the first taking its action
    // and the second arming it.
    ClearAll m_clearAll;
};

template<class T>
class OwnerForm : public ui::FormOf<typename T::Owners>
{
public:
    using Base = ui::FormOf<typename T::Owners>;
    using Base::Base;
    using F = typename T::Owners::F;

protected:
    void declare() override
    {
        this->setTable(named<T>("Form ZAHTEVHBV"));
        this->addTab(u"&1) General"_s);
        // The owner is picked or typed by code, with the name shown beside it. Once accepted, the
        // code also brings SH_ODG from the VLASNICI buffer; a blank code is accepted but skips
        // that copy.
        this->entry(u"ŠIFRA VLASNIKA:"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup({&VLASNICI::def(), VLASNICI::F::SH_VLASNIKA.index}, VLASNICI::def().primaryKey(), u"BrowseVlasnici"_s)
            .show({&VLASNICI::def(), VLASNICI::F::IME.index})
            .onAccepted([this](ui::FormField &) {
                // The owner's code in the producers' register goes with the owner.
                if (!this->record().SH_VLASNIKA.trimmed().isEmpty())
                    this->record().SH_ODG = this->template record<VLASNICI>().SIFRA;
                return true;
            });
        this->checkBox(F::GOTOV, u"GOTOV"_s);
    }

    // Ties a new line to the request in the buffer. The owners' list shows rows by this number, so
    // a line without it would not appear there.
    void primeRecord() override { this->record().BROJ = this->template record<typename T::Head>().BROJ; }
};

// The request list opens a session of its own. The builder and the owners' list run in their
// caller's session, because both find their request in its head buffer and would not see it from
// another one.
template<class T>
void registerSide(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    registry.add(named<T>("ZahteviHB"), K::ListWindow, ui::SessionUse::OwnSession, declaredList(&requestList<T>));
    registry.add(ui::FormWindow::procedure<RequestForm<T>>(named<T>("UpdateZAHTEVHB")));
    registry.add(named<T>("PreuzmiGrlaZahtevHB"), K::Process, ui::SessionUse::CallersSession, onSession(&fillProcedure<T>));
    registry.add(named<T>("BrowseZahtevHBV"), K::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<OwnerList<T>>);
    registry.add(ui::FormWindow::procedure<OwnerForm<T>>(named<T>("UpdateZAHTEVHBV")));
}

} // namespace

void registerRequestProcedures(ui::ProcedureRegistry &registry)
{
    registerSide<Female>(registry);
    registerSide<Male>(registry);
}

} // namespace svinje
