/*
 * Lets the user create, fill, send and follow herd-book requests. The request list is the entry
 * point; from it the user opens the owner rows or the sent rows, and the two forms can fill what
 * they have just saved. These windows share the current request through the session's ZAHTEVHB
 * buffer, so the owner list, the owner form and the sent rows need a request in it when they open.
 * Database work goes to common::requests with a profile chosen by the request's VRSTA, while the
 * code here asks, calls and reports.
 */
#include "procedures.h"

#include "fillperiod.h"
#include "linewindows.h"
#include "listparts.h"
#include "requestprint.h"
#include "sheepletter.h"
#include "sheetruns.h"
#include "requestprofile.h"

#include "ovce_dict/tables/HBBROJ.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/ZAHTEVHB.h"
#include "ovce_dict/tables/ZAHTEVHBV.h"

#include "common/owners/ownerquery.h"
#include "common/requests/centralexchange.h"
#include "common/requests/requestwindows.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace ovce {

namespace herdbook {
// Declared by hand, so the signature must stay equal to the definition's or the program no longer
// links.
void registerPeriodZaHB(ui::ProcedureRegistry &registry);
} // namespace herdbook

namespace {

using namespace herdbook;
namespace rq = common::requests;
using J = data::View::Join;

// Derives the profile from the VRSTA text at each call instead of keeping it, so a request is
// filled, sent and fetched by the kind its head holds at that moment.
rq::RequestProfile profileOf(data::Session &s, const QString &vrsta)
{
    return requestProfile(s.dialect(), kindOf(vrsta));
}

// "Transaction Error - " with the failed step's text, after the rollback.
void reportTransaction(const rq::StepResult &r, QWidget *parent)
{
    // Success passes silently, so a caller can hand over its result without testing it first.
    if (r.ok())
        return;
    QApplication::beep();
    ui::MessageBox::show(u"Transaction Error - "_s + r.message(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1,
                         false, parent);
}

// Whether the animals that already stand on another request leave this one.
bool removeFromOthers(QWidget *parent)
{
    // The answer is compared with 1, the place of "Da" in the button text; any other answer gives
    // false and the fill is told not to remove anything.
    return ui::MessageBox::show(u"Ukloni sa spiska grla koja se već na nekom zahtevu?"_s, u"UKLONI SA SPISKA"_s,
                                ui::MessageIcon::Exclamation, u"Da|Ne"_s, 1, false, parent)
           == 1;
}

// The fill of a request (one owner's sheep, or those of an office or of the
// whole organisation); a regular request asks its period first, and a
// cancelled period fills nothing.
void fill(ui::WindowController &w, data::Session &s, const ZAHTEVHB &head, int office, const QString &owner)
{
    const RequestKind kind = kindOf(head.VRSTA);
    // The && stops at the kind for a special request, which therefore never opens the period
    // window. For a regular one, anything but Completed ends the fill before a line is written.
    if (kind == RequestKind::Regular
        && w.callProcedure(u"PeriodZaHB"_s) != ui::ResponseCode::Completed)
        return;
    // Must stay below the PeriodZaHB call, so that the period just confirmed is the one read.
    const FillPeriod period = fillPeriod();
    const bool remove = removeFromOthers(w.window());
    // An office of -1 stands for no single office: the callers pass it for the whole organisation
    // and for one owner. An empty owner likewise names no owner. The first-lambing switch counts
    // only for a regular request, so a special one ignores it even when it is set.
    rq::Selection selection{.service = office, .breed = QString(), .withoutLinear = true,
                            .firstCalversOnly = kind == RequestKind::Regular && period.firstLambing,
                            .from = period.from, .to = period.to, .owner = owner};
    // Both questions are answered before this point, so no dialog of this function has to open
    // while the progress window is up. The result of the lambda comes back through underProgress
    // and is reported once that has ended.
    const rq::StepResult r = rq::windowparts::underProgress(u"Preuzimanje stavki zahteva..."_s, w.window(), [&] {
        return rq::fillRequestLines(s, profileOf(s, head.VRSTA), QString(), head.BROJ, selection, remove);
    });
    reportTransaction(r, w.window());
}

// ---- the request list ----

class BrowseZahtevHB : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = ZAHTEVHB::F;
        ui::ListOf<ZAHTEVHB> d;
        d.title = u"ZAHTEVI ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHB"_s;
        d.order(u"&1) BROJ"_s, ZAHTEVHB::def().primaryKey()).locatorField = F::BROJ.index;
        d.column(u"BROJ"_s, F::BROJ, u"@n05"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"OPIS"_s, F::OPIS, u"@s30"_s);
        d.column(u"VRSTA"_s, F::VRSTA, u"@s7"_s);
        d.column(u"BROJ VLASNIKA"_s, F::UKVLASNIKA, u"@n6"_s);
        d.column(u"BROJ GRLA"_s, F::UKGRLA, u"@n6"_s);
        d.column(u"SLANJE"_s, F::DATUMS, u"@d5b"_s).group = u"D A T U M"_s;
        d.column(u"PREUZIMANJE"_s, F::DATUMP, u"@d5b"_s).group = u"D A T U M"_s;
        // Changes go through the UpdateZAHTEVHB form with its number checks, so no column may be
        // edited in place.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // PREUZET is tested first, so a request with both marks is grey and not green. Only
            // OBRADJEN gives green, and with neither mark the row keeps the usual colours.
            if (list.view().value(row, 0, F::PREUZET.index).toInt() == 1)
                c.text = c.selectedBackground = rq::windowparts::grey();
            else if (list.view().value(row, 0, F::OBRADJEN.index).toInt() == 1)
                c.text = c.selectedBackground = rq::windowparts::green();
            return c;
        };
        // The visibility tests below copy this helper, which keeps a pointer to the window and
        // reads the current row at each call, so the buttons follow the selection.
        auto head = [this](data::FieldRef<ZAHTEVHB> f) { return rq::windowparts::currentValue(*this, 0, f.index); };
        // This button and POŠALJI never show together: both need PREUZET other than 1, and then
        // OBRADJEN decides, 1 for fetching and anything else for sending. Once PREUZET is 1,
        // neither is shown.
        d.action({.name = u"fetch"_s, .text = u"PREUZMI"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { fetch(w); },
                  .withCurrentRow = true,
                  .visible = [head] { return head(F::PREUZET).toInt() != 1 && head(F::OBRADJEN).toInt() == 1; }});
        d.action({.name = u"send"_s, .text = u"POŠALJI"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { send(w); },
                  .withCurrentRow = true,
                  .visible = [head] { return head(F::PREUZET).toInt() != 1 && head(F::OBRADJEN).toInt() != 1; }});
        d.action({.name = u"owners"_s, .text = u"OBRADA"_s, .procedure = u"BrowseZahtevHBV"_s, .withCurrentRow = true});
        d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisZahtevaHB"_s, .withCurrentRow = true});
        d.action({.name = u"status"_s, .text = u"↻"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { refresh(w); },
                  .withCurrentRow = true, .tooltip = u"Osveži stanje obrade zahteva"_s});
        d.action({.name = u"sent"_s, .text = u"VIDI &POSLATO"_s, .procedure = u"PoslatZahtevHB"_s,
                  .withCurrentRow = true});
        d.action({.name = u"sheets"_s, .text = u"&MATIČNI LISTOVI"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &query) {
                      // The query has to be handed to the session before the call; in the other
                      // order IzborOvce4HB would run without the query of this list.
                      common::handListQuery(*w.session(), query.text());
                      w.callProcedure(u"IzborOvce4HB"_s);
                  },
                  .withCurrentRow = true});
        declaration = d;
    }

    // The send of the request in the buffer; a failure closes the list.
    static void send(ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        // A copy, so that the number and kind stay fixed while the checks and the send work on the
        // same session and may move its buffer.
        const ZAHTEVHB head = s.record<ZAHTEVHB>();
        // The button is hidden for such a request, but the test is repeated on the record itself,
        // so a fetched request is not sent again.
        if (head.PREUZET == 1)
            return;
        const rq::RequestProfile profile = profileOf(s, head.VRSTA);
        // Looked up before the question, so the user decides knowing which animals will stay
        // behind. Such lines do not stop the send.
        const QStringList left = rq::linesLeftOut(s, profile, head.BROJ);
        QString question = u"Slanje zahteva za upis u GME?"_s;
        // The count is the full one, but at most ten animals are named. With 12 left out the text
        // shows 12, ten names and ", ..."; with exactly 10 it shows all ten and no dots.
        if (!left.isEmpty())
            question = u"Grla bez vlasnika, rase, mesta ili službe u šifarnicima neće biti poslata (%1): %2\n\n"_s
                           .arg(left.size())
                           .arg(QStringList(left.mid(0, 10)).join(u", "_s) + (left.size() > 10 ? u", ..."_s : QString()))
                       + question;
        if (ui::MessageBox::show(question, u"SLANJE ZAHTEVA U GOO"_s, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2,
                                 false, w.window())
            != 1)
            return;
        ui::AppState &state = ui::AppState::instance();
        const rq::SendOutcome out = rq::windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
            return rq::sendByNumber(s, profile, head.BROJ,
                                    {rq::windowparts::organisationId(), state.today(), 0, {}});
        });
        // Only the Failed status is reported here; with any other the list simply stays open.
        if (out.status == rq::SendOutcome::Failed) {
            QApplication::beep();
            ui::MessageBox::show(out.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
            w.finish(ui::ResponseCode::Cancelled);
        }
    }

    // The processing state of the central status row copied into the request.
    static void refresh(ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const ZAHTEVHB head = s.record<ZAHTEVHB>();
        // A request already fetched gets a notice and returns before the registry is asked.
        if (head.PREUZET == 1) {
            ui::MessageBox::show(u"Zahtev je preuzet, nepotrebna je sinhronizacija!"_s, QString(),
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
            return;
        }
        const QList<rq::StepResult> failed = rq::windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
            return rq::refreshFromRegistry(s, profileOf(s, head.VRSTA), registryProfile(),
                                           rq::windowparts::organisationId(), head.BROJ);
        });
        // The refresh gives back a list of failed steps, so each one is shown with its own text;
        // an empty list means there is nothing to report.
        for (const rq::StepResult &r : failed)
            ui::MessageBox::show(r.message(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
    }

    // The issued numbers into the central rows and the sheep register.
    static void fetch(ui::ListWindow &w)
    {
        data::Session &s = *w.session();
        const ZAHTEVHB head = s.record<ZAHTEVHB>();
        if (ui::MessageBox::show(u"Preuzimanje upisanih HB brojeve?"_s, u"OVCE HB BROJEVI"_s,
                                 ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
            != 1)
            return;
        // Unlike the first question, this one cannot stop the fetch: "Ne" only passes false for
        // the supplement to the extract, and the numbers are still taken.
        const bool supplement = ui::MessageBox::show(u"Upisana grla stavi i na dopunu izvoda"_s, u"DOPUNA IZVODA"_s,
                                                     ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                                == 1;
        const rq::FetchOutcome out = rq::windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
            return rq::fetchNumbers(s, profileOf(s, head.VRSTA), registryProfile(), rq::windowparts::organisationId(),
                                    head.BROJ, ui::AppState::instance().today(), supplement);
        });
        // Animals that were not found are kept apart from the result of the fetch. Both are
        // checked, so one run can name several animals and then also show an error.
        for (const QString &animal : out.notFound)
            ui::MessageBox::show(u"Grlo: "_s + animal + u" nije pronadjeno u bazi GOO."_s, QString(),
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
        if (!out.result.ok())
            ui::MessageBox::show(out.result.message(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false,
                                 w.window());
    }
};

// ---- the central rows of a sent request ----

class PoslatZahtevHB : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = HBBROJ::F;
        ui::ListOf<HBBROJ> d;
        d.title = u"POSLAT ZAHTEV ZA UPIS U GME"_s;
        d.order(u"&1) ID"_s, HBBROJ::def().primaryKey()).locatorField = F::ID.index;
        d.column(u"ID"_s, F::ID, u"@s20"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        d.column(u"KLJUC"_s, F::KLJUC, u"@n9"_s);
        d.column(u"DATUM"_s, F::DATUMR, u"@d5"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"VLASNIK"_s, F::VLASNIK, u"@s25"_s);
        d.column(u"ROO"_s, F::SH_SLUZBE, u"@n02"_s);
        d.column(u"DEO"_s, F::DEO, u"@s1"_s);
        d.column(u"HB"_s, F::HB, u"@s13"_s);
        d.column(u"NAPOMENA"_s, F::NAPOMENA, u"@s50"_s);
        // No form is named for this list and every column is closed, so the sent rows are here for
        // reading.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // Number and organisation are captured by value when the list is declared, so the filter
        // stays on the request the window was opened for even if the session's ZAHTEVHB buffer
        // moves later.
        d.value(u"broj"_s, [n = session()->record<ZAHTEVHB>().BROJ] { return n; });
        d.value(u"org"_s, [org = rq::windowparts::organisationId().trimmed()] { return org; });
        // The number alone is not enough: the organisation is compared too, so that rows sent by
        // another organisation under an equal number stay out.
        d.filter = u"HB:IDOOO = org AND HB:BROJ = broj"_s;
        d.countRows = true;
        // A row whose HB is still empty enters neither this total nor the next, so the two need
        // not add up to all rows. With 10 rows, of which 6 have a number, 1 has '0' and 3 are
        // empty, the text shows 10, 6 and 1.
        d.total(u"UPISANIH"_s, ui::ListTotal::Count).where = u"HB:ODBIJEN = 0 AND HB:HB <> '0' AND HB:HB <> ''"_s;
        d.total(u"ODBIJENIH"_s, ui::ListTotal::Count).where = u"HB:HB = '0'"_s;
        d.queryFromColumns(u"PoslatZahtevHB"_s);
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // The same mark the ODBIJENIH total counts, trimmed first so that padding blanks do
            // not hide the zero.
            if (list.view().value(row, 0, F::HB.index).toString().trimmed() == u"0"_s)
                c.text = c.selectedBackground = rq::windowparts::red();
            return c;
        };
        declaration = d;
    }

    int startup() override
    {
        // A nonzero level from the base is passed on at once, before the code below adds its
        // labels or reads the list.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const ZAHTEVHB &head = session()->record<ZAHTEVHB>();
        // The number is padded to five digits as in the request list, so 42 reads 00042.
        topArea()->insertWidget(0, new QLabel(u"ZAHTEV BROJ: %1   %2"_s.arg(head.BROJ, 5, 10, QLatin1Char('0'))
                                                  .arg(rq::windowparts::clipped(head.OPIS))));
        // The totals are fetched by the names given in declare(), as plain text; a total renamed
        // there must be renamed here as well.
        totalsText(bottomArea(), list(), [l = list()] {
            return u"Ukupno: %1\nUpisanih: %2\nOdbijenih: %3"_s.arg(l->totalRows())
                .arg(l->total(u"UPISANIH"_s).toLongLong())
                .arg(l->total(u"ODBIJENIH"_s).toLongLong());
        }, Qt::AlignRight);
        return 0;
    }
};

// ---- the request form ----

class UpdateZAHTEVHB : public ui::FormOf<ZAHTEVHB>
{
public:
    using Base = ui::FormOf<ZAHTEVHB>;
    using Base::Base;
    using F = ZAHTEVHB::F;

protected:
    void declare() override
    {
        setTable(u"Form ZAHTEVHB"_s);
        addTab(u"&1) General"_s);
        entry(u"Broj:"_s, F::BROJ, u"@n05"_s);
        optionGroup(F::VRSTA, {{u"Redovan"_s, u"Redovan"_s}, {u"Poseban"_s, u"Poseban"_s}}, u"Vrsta:"_s);
        date(u"Datum:"_s, F::DATUM, u"@d5"_s);
        entry(u"Opis:"_s, F::OPIS, u"@s30"_s);
        // The two scope ticks and the office code belong to no field of ZAHTEVHB. They live only
        // in these controls, and save() reads them to decide on the fill.
        m_whole = new QCheckBox(u"CELA OOO"_s);
        m_whole->setObjectName(u"CELAOOO"_s);
        m_office = new QCheckBox(u"CELA ROO"_s);
        m_office->setObjectName(u"CELAROO"_s);
        m_officeCode = new QLineEdit;
        m_officeCode->setObjectName(u"KOJAROO"_s);
        // Takes up to two digits. save() turns the text into a number with toInt(), so "07"
        // becomes office 7 and a cleared field becomes 0.
        m_officeCode->setInputMask(u"00"_s);
        m_officeCode->setText(u"00"_s);
        // The form fields are kept besides the bare controls because onRefresh() shows and hides
        // through them.
        m_wholeField = &addControl(m_whole);
        m_officeField = &addControl(m_office);
        m_codeField = &addControl(m_officeCode, u"ROO:"_s);
        checkBox(F::PREUZET, u"PREUZET"_s);
        // Each tick changes which of the other controls may be seen, so visibility is worked out
        // again at the moment of the toggle.
        connect(m_whole, &QCheckBox::toggled, this, [this] { onRefresh(); });
        connect(m_office, &QCheckBox::toggled, this, [this] { onRefresh(); });
    }

    void primeRecord() override
    {
        record().DATUM = ui::AppState::instance().today();
        record().VRSTA = u"Redovan"_s;
        // Zero asks validate() for the next number; a number typed by the user is checked for
        // being free instead.
        record().BROJ = 0;
    }

    void onRefresh() override
    {
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        // Scope is offered only while inserting. Each tick hides the other, so the whole
        // organisation and one office cannot be chosen together, and the code field appears only
        // with the office tick.
        m_wholeField->setVisible(inserting && !m_office->isChecked());
        m_officeField->setVisible(inserting && !m_whole->isChecked());
        m_codeField->setVisible(inserting && m_office->isChecked());
        // The fetched mark can be seen only once the request has been processed, the state in
        // which the list offers the fetch.
        field(F::PREUZET)->setVisible(record().OBRADJEN == 1);
    }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        // An existing request skips the checks below, as a search for its number would find the
        // request itself and refuse the change.
        if (formRequest() != ui::RequestCode::Insert)
            return true;
        data::Session &s = *session();
        if (record().BROJ == 0) {
            data::Result error;
            // The number is drawn with the profile of the chosen VRSTA, so the kind must be set
            // before this step. If the draw fails, the false returned below keeps the request from
            // being saved.
            record().BROJ = rq::nextRequestNumber(s, profileOf(s, record().VRSTA), &error);
            // Brings the number just assigned into the entry field, which still shows the zero.
            refresh();
            return error.ok();
        }
        // The fetch by key works on the same buffer the form is editing, so a hit would replace
        // what the user typed. The copy is put back whether or not a request was found.
        ZAHTEVHB probe = record();
        const bool taken = bool(access().fetch(ZAHTEVHB::def().primaryKey()));
        record() = probe;
        if (taken) {
            ui::MessageBox::show(u"Zahtev sa tim rednim brojem već postoji!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, true, window());
            cancelButton()->setFocus();
            return false;
        }
        return true;
    }

    // The request, then (with a scope) its fill in one transaction.
    bool save() override
    {
        // The request code and the ticks are read before Base::save(), so nothing the form does
        // while saving can change the decision about the fill.
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        const bool whole = m_whole->isChecked(), office = m_office->isChecked();
        // Without a stored head there is no request for lines to belong to, so a failed save also
        // skips the fill.
        if (!Base::save())
            return false;
        // The whole organisation goes in as -1, an office as its code, and the owner stays empty.
        // fill() reports its own errors and returns nothing, so a cancelled period or a failed
        // fill leaves the new request saved and the form still counts as saved.
        if (inserting && (whole || office))
            fill(*this, *session(), record(), whole ? -1 : m_officeCode->text().toInt(), QString());
        return true;
    }

private:
    QCheckBox *m_whole = nullptr;
    QCheckBox *m_office = nullptr;
    QLineEdit *m_officeCode = nullptr;
    ui::FormField *m_wholeField = nullptr;
    ui::FormField *m_officeField = nullptr;
    ui::FormField *m_codeField = nullptr;
};

// ---- the owners on a request ----

class BrowseZahtevHBV : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = ZAHTEVHBV::F;
        ui::ListOf<ZAHTEVHBV> d;
        d.title = u"VLASNICI NA ZAHTEVU ZA UPIS U GME"_s;
        d.form = u"UpdateZAHTEVHBV"_s;
        // Left outer, so an owner row whose code is not in VLASNICI stays in the list without a
        // name; an inner join would drop it from both the list and the totals.
        const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
        d.order(u"&1) ŠIFRA"_s, ZAHTEVHBV::def().primaryKey()).locatorField = F::SH_VLASNIKA.index;
        d.column(u"ŠIFRA VLASNIKA"_s, F::SH_VLASNIKA, u"@s4"_s);
        // The name comes from the joined table, so the base declaration's column() is called by
        // its full name with the field index and the join's number, in place of the overload for
        // ZAHTEVHBV fields.
        d.ListDeclaration::column(u"NAZIV VLASNIKA"_s, VLASNICI::F::IME.index, u"@s49"_s, owner);
        d.column(u"UKUPNO GRLA"_s, F::UKGRLA, u"@n6"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // Copied out once, so the list keeps to this request whatever later happens to the shared
        // buffer.
        const qint32 number = session()->record<ZAHTEVHB>().BROJ;
        d.value(u"broj"_s, [number] { return number; });
        d.filter = u"ZHBV:BROJ = broj"_s;
        d.countRows = true;
        d.total(u"ZBIRGRLA"_s, ui::ListTotal::Sum, u"ZHBV:UKGRLA"_s);
        d.queryFromColumns(u"BrowseZahtevHBV"_s);
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // Only the text turns grey for a finished owner; the bar of the selected row keeps its
            // usual colour, unlike in the request list.
            if (list.view().value(row, 0, F::GOTOV.index).toInt() == 1)
                c.text = rq::windowparts::grey();
            return c;
        };
        d.action({.name = u"lines"_s, .text = u"&STAVKE ZAHTEVA"_s, .procedure = u"BrowseHBS"_s, .withCurrentRow = true});
        d.action({.name = u"ownerSummary"_s, .text = u"S&PECIFIKACIJA"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &query) {
                      common::handListQuery(*w.session(), query.text());
                      w.callProcedure(u"IspisSpecifikacijeHB"_s);
                  },
                  .withCurrentRow = true});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // Set only after the base has started without a nonzero level, which tells shutdown() that
        // the list was really open.
        m_opened = true;
        totalsText(bottomArea(), list(), [l = list()] {
            return u"VLASNIKA: %1   GRLA: %2"_s.arg(l->totalRows()).arg(l->total(u"ZBIRGRLA"_s).toLongLong());
        });
        return 0;
    }

    void shutdown() override
    {
        // Owner rows and their lines can change while this list is open, so the head's totals are
        // worked out again when it closes. A window that never opened leaves them alone. An error
        // is shown but does not keep the window from closing.
        if (m_opened) {
            data::Session &s = *session();
            const ZAHTEVHB &head = s.record<ZAHTEVHB>();
            if (const rq::StepResult r = rq::setHeadTotals(s, profileOf(s, head.VRSTA), head.BROJ); !r.ok())
                ui::MessageBox::show(QString::number(r.result.code()) + u" # "_s + r.result.text(), QString(),
                                     ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
        }
        // Comes last, so that the session and window are still there for the totals and their
        // message.
        ListWindow::shutdown();
    }

private:
    bool m_opened = false;
};

class UpdateZAHTEVHBV : public ui::FormOf<ZAHTEVHBV>
{
public:
    using Base = ui::FormOf<ZAHTEVHBV>;
    using Base::Base;
    using F = ZAHTEVHBV::F;

protected:
    void declare() override
    {
        setTable(u"Form ZAHTEVHBV"_s);
        addTab(u"&1) General"_s);
        // The row stores only the owner's code. The lookup ties it to the key of VLASNICI, with
        // BrowseVLASNICI as the list to choose from, and the name is only displayed.
        entry(u"ŠIFRA VLASNIKA:"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup({&VLASNICI::def(), VLASNICI::F::SH_VLASNIKA.index}, VLASNICI::def().primaryKey(),
                    u"BrowseVLASNICI"_s)
            .show({&VLASNICI::def(), VLASNICI::F::IME.index});
        m_take = new QCheckBox(u"PREUZMI GRLA"_s);
        m_take->setObjectName(u"PREUZMIHB"_s);
        m_takeField = &addControl(m_take);
        checkBox(F::GOTOV, u"GOTOV"_s);
    }
    // record() is the new owner row and record<ZAHTEVHB>() the request it hangs on, so the number
    // is right only while that request is in the session's buffer.
    void primeRecord() override { record().BROJ = record<ZAHTEVHB>().BROJ; }
    // Existing owner rows do not offer the take; save() tests the request code again, so the tick
    // has effect on insert only.
    void onRefresh() override { m_takeField->setVisible(formRequest() == ui::RequestCode::Insert); }

    // The owner line, then (asked for) the owner's sheep in one transaction.
    bool save() override
    {
        const bool take = formRequest() == ui::RequestCode::Insert && m_take->isChecked();
        if (!Base::save())
            return false;
        // The kind and number come from the request head, the sheep from the owner just saved.
        // With -1 for the office, the owner's code alone sets the scope. As in the request form, a
        // fill that is cancelled or fails does not undo the saved row.
        if (take)
            fill(*this, *session(), record<ZAHTEVHB>(), -1, record().SH_VLASNIKA);
        return true;
    }

private:
    QCheckBox *m_take = nullptr;
    ui::FormField *m_takeField = nullptr;
};

// The herd-book part of every sheep that has a number and no part.
ui::ResponseCode fillParts(const ui::ProcedureCall &call)
{
    // A refusal also ends as Completed, so the caller cannot tell it from a finished run.
    if (ui::MessageBox::show(u"Upisi deo uz broj u GME?"_s, u"UPIS DELA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 1,
                             false, call.caller)
        != 1)
        return ui::ResponseCode::Completed;
    // Table and columns go in as text, so a renamed column in Ovce would show only when this runs,
    // not when it is compiled.
    if (const rq::StepResult r = rq::fillParts(*call.session, u"Ovce"_s, u"HB"_s, u"DEO"_s); !r.ok())
        ui::MessageBox::show(QString::number(r.result.code()) + u" #A "_s + r.result.text(), QString(),
                             ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
    ui::MessageBox::show(u"Upisani su delovi uz broj GME gde nisu bili uneti."_s, QString(),
                         ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerHerdBookProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // The names given here are the ones that form, procedure and callProcedure() use in the
    // windows above. They are matched as text, so a name changed on one side only is not caught by
    // the compiler.
    registry.add(u"BrowseZahtevHB"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<BrowseZahtevHB>);
    registry.add(ui::FormWindow::procedure<UpdateZAHTEVHB>(u"UpdateZAHTEVHB"_s));
    // The owner list and the sent rows use the caller's session because they read the current
    // request from its ZAHTEVHB buffer; in a session of their own that request would not be there.
    registry.add(u"BrowseZahtevHBV"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<BrowseZahtevHBV>);
    registry.add(ui::FormWindow::procedure<UpdateZAHTEVHBV>(u"UpdateZAHTEVHBV"_s));
    registry.add(u"PoslatZahtevHB"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<PoslatZahtevHB>);
    // fill() needs PeriodZaHB for regular requests, and the buttons above call procedures such as
    // BrowseHBS, which the line windows bring in, so these registrations belong with the lists.
    herdbook::registerPeriodZaHB(registry);
    herdbook::registerRequestPrints(registry);
    herdbook::registerLineWindows(registry);
    herdbook::registerSheetRuns(registry);
    herdbook::registerSheepLetters(registry);
    // Works on the sheep register as a whole and reads no current request, so it can run in a
    // session of its own.
    registry.add(u"UpisDela"_s, ProcedureKind::Process, SessionUse::OwnSession, &fillParts);
}

} // namespace ovce
