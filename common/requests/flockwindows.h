/*
 * Carries a herd-book request from its entry to the take-over of its numbers, as list and form
 * windows written once for any program's records. The windows pass their rows on through the
 * session's record buffers: the owners' list reads the request from there, the lines' list and the
 * line form read the owner row, and the animal picker reads the owner, so a child window depends
 * on what its caller left in the buffer. The statements on requests come from a RequestProfile,
 * built afresh for an operation and handed to functions such as fillRequestLines, sendByNumber and
 * fetchNumbers. Counts travel back on closing: the lines' list writes the owner's count, then the
 * owners' list has the head's totals set. The windows open one another by procedure name, so the
 * names registered at the end have to match those in the actions and calls.
 */
#pragma once
// The windows of a flock's herd-book request, over a program's tables: the
// request list BrowseZahtevHB with the send under the request's number, the
// refresh from the main organisation's registry and the fetch of the issued
// numbers; the request form UpdateZAHTEVHB with the fill of the whole
// organisation or one regional office; the owners on a request
// (BrowseZahtevHBV, UpdateZAHTEVHBV, which fills one owner's animals); the
// central rows PoslatZahtevHB; one owner's lines BrowseHBS with the line form
// UpdateZAHTEVHBS and the owner's animal picker IzaberiOvcuVT; the period
// PeriodZaHB, the prints (flockprint.h, flockletter.h) and UpisDela.
//
// The program names its records and words in a traits class T:
//   using ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ, Animal, Births, VLASNICI, MESTA, Sluzbe = <its records>;
//   static FlockTables tables();
//   static QString numbersTitle();    // the caption of the fetch's question
//   static QString periodSwitch();    // the period's first-birth switch
//   and what flockprint.h and flockletter.h ask;
//   static FlockLineRules lineRules();         // optional: where the programs' lines differ
//   static void ownersList(ui::ListDeclaration &, int ownerJoin);   // optional: the owners' list's own
//                                              // title, headings, joins and query
//   static constexpr bool ownersCaption;       // optional: the request above the owners' list
//   static constexpr bool refreshAtOnce;       // optional: the refresh's statements in one transaction
//   static constexpr bool refusedByMark;       // optional: the sent rows' refused ones are those the
//                                              // registry marked (a number "0" else, in red)
//   static constexpr bool countedReports;     // optional: the lines the send left out named after it
//                                              // (before it, in the question, else), the animals the
//                                              // registry lacks in one list, the parts filled counted
//                                              // (and not told after a failure), each with its count

#include "centralexchange.h"
#include "flockletter.h"
#include "flockparts.h"
#include "flockperiod.h"
#include "flockprint.h"
#include "flockprofile.h"
#include "requestwindows.h"

#include "common/owners/ownerquery.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace common::requests {

namespace flock {

using namespace Qt::StringLiterals;

// A scope rather than an object: it holds aliases, static helpers and the nested window classes,
// which all see the same record types of T. Optional members of T are probed with `requires`, so a
// traits class that leaves one out still compiles and takes the default coded here.
template<class T>
struct FlockWindows
{
    using ZAHTEVHB = typename T::ZAHTEVHB;
    using ZAHTEVHBV = typename T::ZAHTEVHBV;
    using ZAHTEVHBS = typename T::ZAHTEVHBS;
    using HBBROJ = typename T::HBBROJ;
    using Animal = typename T::Animal;
    using VLASNICI = typename T::VLASNICI;
    using J = data::View::Join;

    // The animals the registry lacks, with their count, in one text.
    static QString missingText(const QStringList &animals)
    {
        // Two animals give two lines, then a blank line and "Ukupno: 2". An empty list would give
        // the count line alone, with 0; fetch() calls this when there is at least one animal.
        QStringList lines;
        for (const QString &animal : animals)
            lines << u"Grlo: "_s + animal + u" nije pronadjeno u bazi GOO."_s;
        // The arg() belongs to the last literal alone, so a percent sign in an animal's number is
        // left as it is.
        return lines.join(u'\n') + u"\n\nUkupno: %1"_s.arg(animals.size());
    }

    static constexpr bool refreshAtOnce()
    {
        // T's member is named inside the `if constexpr` branch, which is discarded when T lacks
        // it; a plain `if` would not compile for such a T. Without the member the registry refresh
        // goes step by step.
        if constexpr (requires { T::refreshAtOnce; })
            return T::refreshAtOnce;
        return false;
    }

    static constexpr bool refusedByMark()
    {
        // Without the member a refused animal is recognised by the number "0" instead of by
        // ODBIJEN.
        if constexpr (requires { T::refusedByMark; })
            return T::refusedByMark;
        return false;
    }

    static constexpr bool countedReports()
    {
        // Decides in several places when and how results are told: in send(), in fetch() and in
        // fillPartsProcedure(). A change of the default changes all three for each program whose T
        // does not name the member.
        if constexpr (requires { T::countedReports; })
            return T::countedReports;
        return false;
    }

    static RequestProfile profileOf(data::Session &s, FlockRequestKind kind)
    {
        // The profile is made for the dialect of this session, so it belongs with statements on
        // the same session. Without lineRules() in T the shorter call leaves the rules to
        // flockRequestProfile's own default.
        if constexpr (requires { T::lineRules(); })
            return flockRequestProfile(s.dialect(), T::tables(), kind, T::lineRules());
        else
            return flockRequestProfile(s.dialect(), T::tables(), kind);
    }
    static RequestProfile profileOf(data::Session &s, const QString &vrsta)
    {
        // Takes the kind as the head stores it in VRSTA, where the request form writes "Redovan"
        // or "Poseban"; flockKindOf turns the text into the kind.
        return profileOf(s, flockKindOf(vrsta));
    }

    // "Transaction Error - " with the failed step's text, after the rollback.
    static void reportTransaction(const StepResult &r, QWidget *parent)
    {
        // A good result passes in silence, so a caller can hand over the result of a fill without
        // testing it first.
        if (r.ok())
            return;
        QApplication::beep();
        ui::MessageBox::show(u"Transaction Error - "_s + r.message(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1,
                             false, parent);
    }

    // Whether the animals that already stand on another request leave this one.
    static bool removeFromOthers(QWidget *parent)
    {
        // The answer is the number of the button counted from 1, so "Da" is 1; any other answer
        // leaves the animals on this request.
        return ui::MessageBox::show(u"Ukloni sa spiska grla koja se već na nekom zahtevu?"_s, u"UKLONI SA SPISKA"_s,
                                    ui::MessageIcon::Exclamation, u"Da|Ne"_s, 1, false, parent)
               == 1;
    }

    // The fill of a request (one owner's animals, or those of an office or of the
    // whole organisation); a regular request asks its period first, and a
    // cancelled period fills nothing.
    static void fill(ui::WindowController &w, data::Session &s, const ZAHTEVHB &head, int office, const QString &owner)
    {
        // Everything the user has to answer comes first, the period and then the question about
        // other requests; the work starts after that. The request and, for one owner, the owner's
        // row are already saved when this runs, so giving up the period leaves them in place
        // without lines.
        const FlockRequestKind kind = flockKindOf(head.VRSTA);
        if (kind == FlockRequestKind::Regular
            && w.callProcedure(u"PeriodZaHB"_s) != ui::ResponseCode::Completed)
            return;
        // Read after the period window has closed, so that the dates and the switch just entered
        // are the ones used. A request of the other kind does not open that window and takes the
        // period as fillPeriod() holds it.
        const FillPeriod period = fillPeriod();
        const bool remove = removeFromOthers(w.window());
        // The scope lies in `service` and `owner`. The whole organisation comes in as office -1,
        // office "07" as 7, and a single owner as -1 together with the owner's code. The
        // first-birth switch counts for a regular request alone: with another kind
        // `firstCalversOnly` is false even when the switch is still set in the period.
        Selection selection{.service = office, .breed = QString(), .withoutLinear = true,
                                .firstCalversOnly = kind == FlockRequestKind::Regular && period.firstBirth,
                                .from = period.from, .to = period.to, .owner = owner};
        // The lambda's StepResult comes back through underProgress, so the failure is reported
        // once the progress display is done. The captures are references to this function's
        // locals, which outlive the call because its result is awaited here.
        const StepResult r = windowparts::underProgress(u"Preuzimanje stavki zahteva..."_s, w.window(), [&] {
            return fillRequestLines(s, profileOf(s, head.VRSTA), QString(), head.BROJ, selection, remove);
        });
        reportTransaction(r, w.window());
    }

    // ---- the request list ----

    class BrowseZahtevHB : public ui::ListWindow
    {
    public:
        using ListWindow::ListWindow;

    protected:
        // The declaration is put together in the typed `d` and copied into `declaration` by the
        // last statement; whatever is set on `d` after that assignment would not reach the window.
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
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            // The taken-over mark is tested first and wins: a request with PREUZET 1 and OBRADJEN
            // 1 is grey, one with OBRADJEN alone is green, and one with neither keeps the default
            // colours. The same colour serves as the background of the selected row, so the state
            // stays visible there.
            d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
                ui::RowColours c;
                if (list.view().value(row, 0, F::PREUZET.index).toInt() == 1)
                    c.text = c.selectedBackground = windowparts::grey();
                else if (list.view().value(row, 0, F::OBRADJEN.index).toInt() == 1)
                    c.text = c.selectedBackground = windowparts::green();
                return c;
            };
            // Reads the current row each time it is called, so the conditions below follow the
            // selection. The actions hold copies of this lambda, and through it the window's
            // `this`.
            auto head = [this](data::FieldRef<ZAHTEVHB> f) { return windowparts::currentValue(*this, 0, f.index); };
            // Fetch and send exclude each other. PREUZET 0 with OBRADJEN 1 shows PREUZMI, 0 with 0
            // shows POŠALJI, and PREUZET 1 shows neither, since nothing is left to send or to
            // fetch.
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
                          // The list's current filter has to be handed over before the call,
                          // because the procedure is called by name alone and gets no query as an
                          // argument.
                          common::handListQuery(*w.session(), query.text());
                          w.callProcedure(u"IzborOvce4HB"_s);
                      },
                      .withCurrentRow = true});
            declaration = d;
        }

        // The send of the request in the buffer; a failure closes the list.
        static void send(ui::ListWindow &w)
        {
            // The head is copied out of the buffer, so the number and the kind stay those of the
            // chosen request through the questions and the send, even if the buffer moves to
            // another row meanwhile.
            data::Session &s = *w.session();
            const ZAHTEVHB head = s.record<ZAHTEVHB>();
            // The button is hidden for such a request by the value in the list's row; here the
            // record itself is tested. It matters because a send clears the taken-over mark of the
            // head.
            if (head.PREUZET == 1)
                return;
            const RequestProfile profile = profileOf(s, head.VRSTA);
            // Worked out before the send, since some programs name these animals in the question
            // itself. The same list is used for the message afterwards.
            const QStringList left = linesLeftOut(s, profile, head.BROJ);
            // The count covers all the animals, the names stop at ten: with 12 left out the text
            // says (12), gives the first ten and ends in ", ...". With exactly ten there are no
            // dots.
            const QString leftText =
                left.isEmpty() ? QString()
                               : u"Grla bez vlasnika, rase, mesta ili službe u šifarnicima neće biti poslata (%1): %2"_s
                                     .arg(left.size())
                                     .arg(QStringList(left.mid(0, 10)).join(u", "_s)
                                          + (left.size() > 10 ? u", ..."_s : QString()));
            QString question = u"Slanje zahteva za upis u GME?"_s;
            // Programs without counted reports tell of the animals here, while the user can still
            // refuse; the others tell after a send that went through.
            if (!left.isEmpty() && !countedReports())
                question = leftText + u"\n\n"_s + question;
            // "Da" is button 1; anything else leaves the central tables and the request untouched.
            if (ui::MessageBox::show(question, u"SLANJE ZAHTEVA U GOO"_s, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2,
                                     false, w.window())
                != 1)
                return;
            ui::AppState &state = ui::AppState::instance();
            // The context carries the organisation and today's date. The clock is 0 and the hook
            // empty: this send goes by the request's number, so no request code with a clock value
            // is formed.
            const SendOutcome out = windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
                return sendByNumber(s, profile, head.BROJ,
                                        {windowparts::organisationId(), state.today(), 0, {}});
            });
            // Of the three outcomes, Failed shows the message and closes the list as cancelled;
            // Sent names the animals left out if the program reports them afterwards; Processed
            // matches neither branch and so ends without a word, the request having been processed
            // already.
            if (out.status == SendOutcome::Failed) {
                QApplication::beep();
                ui::MessageBox::show(out.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
                w.finish(ui::ResponseCode::Cancelled);
            } else if (out.status == SendOutcome::Sent && !left.isEmpty() && countedReports()) {
                ui::MessageBox::show(leftText, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
            }
        }

        // The processing state of the central status row copied into the request.
        static void refresh(ui::ListWindow &w)
        {
            data::Session &s = *w.session();
            const ZAHTEVHB head = s.record<ZAHTEVHB>();
            // Once the numbers are taken over, the state in the central row has nothing more to
            // add, so the user is told and no statement runs.
            if (head.PREUZET == 1) {
                ui::MessageBox::show(u"Zahtev je preuzet, nepotrebna je sinhronizacija!"_s, QString(),
                                     ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
                return;
            }
            // Both variants answer with a list of failed steps, so one loop below reports either;
            // an empty list means that everything went well.
            const QList<StepResult> failed = windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
                // The variant at once puts the refresh's statements in one transaction. The other
                // runs them separately, so a step that fails need not take the others back, and
                // several failures can come out of one refresh.
                if (refreshAtOnce())
                    return refreshFromRegistryAtOnce(s, profileOf(s, head.VRSTA), flockRegistryProfile(T::tables()),
                                                     windowparts::organisationId(), head.BROJ);
                return refreshFromRegistry(s, profileOf(s, head.VRSTA), flockRegistryProfile(T::tables()),
                                           windowparts::organisationId(), head.BROJ);
            });
            for (const StepResult &r : failed)
                ui::MessageBox::show(r.message(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
        }

        // The issued numbers into the central rows and the flock register.
        static void fetch(ui::ListWindow &w)
        {
            // Two questions with different weight: the first decides whether anything is fetched,
            // the second just whether the entered animals are also marked for the extract
            // supplement.
            data::Session &s = *w.session();
            const ZAHTEVHB head = s.record<ZAHTEVHB>();
            if (ui::MessageBox::show(u"Preuzimanje upisanih HB brojeve?"_s, T::numbersTitle(),
                                     ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                != 1)
                return;
            // Any answer but "Da" goes on with the fetch, without the supplement mark. There is no
            // way to call the fetch off at this point.
            const bool supplement = ui::MessageBox::show(u"Upisana grla stavi i na dopunu izvoda"_s, u"DOPUNA IZVODA"_s,
                                                         ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                                    == 1;
            const FetchOutcome out = windowparts::underProgress(u"BrowseZahtevHB"_s, w.window(), [&] {
                return fetchNumbers(s, profileOf(s, head.VRSTA), flockRegistryProfile(T::tables()), windowparts::organisationId(),
                                        head.BROJ, ui::AppState::instance().today(), supplement);
            });
            // With counted reports the missing animals share one box, otherwise each gets its own.
            // With none missing, both settings end in the loop, which then shows nothing.
            if (countedReports() && !out.notFound.isEmpty())
                ui::MessageBox::show(missingText(out.notFound), QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                     false, w.window());
            else
                for (const QString &animal : out.notFound)
                    ui::MessageBox::show(u"Grlo: "_s + animal + u" nije pronadjeno u bazi GOO."_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, w.window());
            // Told after the missing animals and independently of them: an outcome can carry both
            // the animals not found and an error.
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
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            // The number is captured when the list is declared, so the list stays with this
            // request even if another one gets into the ZAHTEVHB buffer later.
            d.value(u"broj"_s, [n = session()->record<ZAHTEVHB>().BROJ] { return n; });
            // Trimmed, because the organisation's number can carry trailing blanks, and the filter
            // compares it with IDOOO.
            d.value(u"org"_s, [org = windowparts::organisationId().trimmed()] { return org; });
            // `org` and `broj` are the names given to the two values above; renaming one means
            // renaming it here as well.
            d.filter = u"HB:IDOOO = org AND HB:BROJ = broj"_s;
            d.countRows = true;
            d.queryFromColumns(u"PoslatZahtevHB"_s);
            if (refusedByMark()) {
                // Entered: not refused and a number ("0" too); refused: the registry's mark.
                d.total(u"UPISANIH"_s, ui::ListTotal::Count).where = u"HB:ODBIJEN = 0 AND HB:HB <> ''"_s;
                d.total(u"ODBIJENIH"_s, ui::ListTotal::Count).where = u"HB:ODBIJEN = 1"_s;
            } else {
                // Take three rows with ODBIJEN 0 and the numbers '', '0' and 'A17'. This branch
                // counts one entered (A17) and one refused ('0'), and the row still without a
                // number shows up in the overall count alone. The branch above would count two
                // entered and none refused.
                d.total(u"UPISANIH"_s, ui::ListTotal::Count).where = u"HB:ODBIJEN = 0 AND HB:HB <> '0' AND HB:HB <> ''"_s;
                d.total(u"ODBIJENIH"_s, ui::ListTotal::Count).where = u"HB:HB = '0'"_s;
                d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
                    ui::RowColours c;
                    // The number is compared without its blanks, so a "0" padded to the field's
                    // width turns red as well.
                    if (list.view().value(row, 0, F::HB.index).toString().trimmed() == u"0"_s)
                        c.text = c.selectedBackground = windowparts::red();
                    return c;
                };
            }
            declaration = d;
        }

        int startup() override
        {
            // A level other than 0 means that the base window did not start, and it is passed on
            // before the widgets below are built on the list.
            if (const int level = ListWindow::startup(); level != 0)
                return level;
            // The number is set in five digits, 42 as 00042. The free text goes in last: a "%1"
            // typed in OPIS would otherwise be replaced by a later arg().
            const ZAHTEVHB &head = session()->record<ZAHTEVHB>();
            topArea()->insertWidget(0, new QLabel(u"ZAHTEV BROJ: %1   %2"_s.arg(head.BROJ, 5, 10, QLatin1Char('0'))
                                                      .arg(windowparts::clipped(head.OPIS))));
            // The text is asked of the list through the lambda instead of being fixed here. The
            // names UPISANIH and ODBIJENIH have to be those of the totals set up in declare().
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
            // The base depends on T, so its members are reached through `this->`; without it the
            // compiler would not look for these names in the base class.
            this->setTable(u"Form ZAHTEVHB"_s);
            this->addTab(u"&1) General"_s);
            this->entry(u"Broj:"_s, F::BROJ, u"@n05"_s);
            this->optionGroup(F::VRSTA, {{u"Redovan"_s, u"Redovan"_s}, {u"Poseban"_s, u"Poseban"_s}}, u"Vrsta:"_s);
            this->date(u"Datum:"_s, F::DATUM, u"@d5"_s);
            this->entry(u"Opis:"_s, F::OPIS, u"@s30"_s);
            // These two boxes and the office code are plain controls, not fields of the record:
            // the scope of the fill is used once in save() and is not kept with the request.
            m_whole = new QCheckBox(u"CELA OOO"_s);
            m_whole->setObjectName(u"CELAOOO"_s);
            m_office = new QCheckBox(u"CELA ROO"_s);
            m_office->setObjectName(u"CELAROO"_s);
            m_officeCode = new QLineEdit;
            m_officeCode->setObjectName(u"KOJAROO"_s);
            // The mask admits two digits; save() turns the text into a number, "07" into 7.
            m_officeCode->setInputMask(u"00"_s);
            m_officeCode->setText(u"00"_s);
            m_wholeField = &this->addControl(m_whole);
            m_officeField = &this->addControl(m_office);
            m_codeField = &this->addControl(m_officeCode, u"ROO:"_s);
            this->checkBox(F::PREUZET, u"PREUZET"_s);
            // Either box changes which of the other controls may be seen, so each toggle goes
            // through onRefresh().
            QObject::connect(m_whole, &QCheckBox::toggled, this, [this] { this->onRefresh(); });
            QObject::connect(m_office, &QCheckBox::toggled, this, [this] { this->onRefresh(); });
        }

        void primeRecord() override
        {
            this->record().DATUM = ui::AppState::instance().today();
            this->record().VRSTA = u"Redovan"_s;
            // 0 stands for "give me the next number": validate() replaces it, while a number typed
            // over it is checked instead.
            this->record().BROJ = 0;
        }

        void onRefresh() override
        {
            // A checked box hides the other one, so the two scopes cannot both be chosen, and the
            // office code appears with CELA ROO alone. On a change of an existing request all
            // three stay hidden, as the fill belongs to a new request.
            const bool inserting = this->formRequest() == ui::RequestCode::Insert;
            m_wholeField->setVisible(inserting && !m_office->isChecked());
            m_officeField->setVisible(inserting && !m_whole->isChecked());
            m_codeField->setVisible(inserting && m_office->isChecked());
            // The taken-over mark can be set by hand, but just for a request the main organisation
            // has processed.
            this->field(F::PREUZET)->setVisible(this->record().OBRADJEN == 1);
        }

        // The next number for 0; a number that is taken stops the save here.
        bool validate() override
        {
            // An existing request has its number already; looking it up would find the request
            // itself and refuse the save.
            if (this->formRequest() != ui::RequestCode::Insert)
                return true;
            data::Session &s = *this->session();
            // Remembered for save(), which may replace a number given here but not one the user
            // typed.
            m_numbered = this->record().BROJ == 0;
            if (m_numbered) {
                data::Result error;
                // The number goes into the record at once and onto the screen with refresh(). If
                // the query for it failed, false keeps the save from going on.
                this->record().BROJ = nextRequestNumber(s, profileOf(s, this->record().VRSTA), &error);
                this->refresh();
                return error.ok();
            }
            // The lookup by primary key uses the form's own record as its buffer, so a row that is
            // found overwrites what the user entered. The copy is put back in either case, before
            // the result is looked at.
            ZAHTEVHB probe = this->record();
            const bool taken = bool(this->access().fetch(ZAHTEVHB::def().primaryKey()));
            this->record() = probe;
            if (taken) {
                ui::MessageBox::show(u"Zahtev sa tim rednim brojem već postoji!"_s, QString(), ui::MessageIcon::Exclamation,
                                     u"&OK"_s, 1, true, this->window());
                this->cancelButton()->setFocus();
                return false;
            }
            return true;
        }

        // The request, then (with a scope) its fill in one transaction. A number
        // the form gave that another workstation took meanwhile is given again.
        bool save() override
        {
            // The request has to exist before its lines are filled. The loop ends with `break`
            // once the row is written and leaves save() with false on an error it cannot cure.
            const bool inserting = this->formRequest() == ui::RequestCode::Insert;
            const bool whole = m_whole->isChecked(), office = m_office->isChecked();
            for (int attempt = 1;; ++attempt) {
                const data::Result r = inserting ? this->relations().insert() : this->relations().update();
                if (r)
                    break;
                // Validation and insert are separate steps, so the number can be taken in between.
                // Say the form gave 12 and another workstation stored 12 first: the insert fails
                // with DuplicateKey, the next number is fetched and the insert runs again. That
                // happens four times at most; the fifth failure is shown. A typed number and other
                // errors are shown at the first failure.
                if (inserting && m_numbered && r.error().code() == data::DuplicateKey && attempt < 5) {
                    data::Session &s = *this->session();
                    this->record().BROJ = nextRequestNumber(s, profileOf(s, this->record().VRSTA));
                    continue;
                }
                this->showError(r.error().message().title, r.error().message().text);
                return false;
            }
            // -1 stands for the whole organisation, otherwise the office code counts. The request
            // is already written here: fill() reports its own failure, and save() answers true
            // even when the fill was cancelled or failed.
            if (inserting && (whole || office))
                fill(*this, *this->session(), this->record(), whole ? -1 : m_officeCode->text().toInt(), QString());
            return true;
        }

    private:
        bool m_numbered = false;   // the number was given by the form, not typed
        // Created in declare(); onRefresh() and save() use these pointers without testing them, so
        // none of the controls may be left out there.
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
            // A left outer join keeps an owner row whose code is not in VLASNICI: it shows without
            // a name and still counts in the totals. An inner join would drop it from the list and
            // from both figures below it.
            const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
            d.order(u"&1) ŠIFRA"_s, ZAHTEVHBV::def().primaryKey()).locatorField = F::SH_VLASNIKA.index;
            d.column(u"ŠIFRA VLASNIKA"_s, F::SH_VLASNIKA, u"@s4"_s);
            // The name is a field of the joined table, not of ZAHTEVHBV, so the base class's
            // column() is called with the field's index and the join's number.
            d.ListDeclaration::column(u"NAZIV VLASNIKA"_s, VLASNICI::F::IME.index, u"@s49"_s, owner);
            d.column(u"UKUPNO GRLA"_s, F::UKGRLA, u"@n6"_s);
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            // Fixed at declaration, so the list keeps to this request whatever happens to the
            // buffer while windows opened from it are at work.
            const qint32 number = session()->record<ZAHTEVHB>().BROJ;
            d.value(u"broj"_s, [number] { return number; });
            d.filter = u"ZHBV:BROJ = broj"_s;
            d.countRows = true;
            d.total(u"ZBIRGRLA"_s, ui::ListTotal::Sum, u"ZHBV:UKGRLA"_s);
            d.queryFromColumns(u"BrowseZahtevHBV"_s);
            d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
                ui::RowColours c;
                // GOTOV greys the text alone, so a selected row of a finished owner keeps the
                // usual background.
                if (list.view().value(row, 0, F::GOTOV.index).toInt() == 1)
                    c.text = windowparts::grey();
                return c;
            };
            d.action({.name = u"lines"_s, .text = u"&STAVKE ZAHTEVA"_s, .procedure = u"BrowseHBS"_s, .withCurrentRow = true});
            d.action({.name = u"ownerSummary"_s, .text = u"S&PECIFIKACIJA"_s,
                      .run = [](ui::ListWindow &w, const data::FilterExpression &query) {
                          common::handListQuery(*w.session(), query.text());
                          w.callProcedure(u"IspisSpecifikacijeHB"_s);
                      },
                      .withCurrentRow = true});
            // Comes last, on the finished declaration, so a program can replace the title,
            // headings or query set above. `owner` lets it add columns from the joined owners. It
            // has to stay before the assignment, or its changes would be lost.
            if constexpr (requires { T::ownersList(d, owner); })
                T::ownersList(d, owner);
            declaration = d;
        }

        int startup() override
        {
            if (const int level = ListWindow::startup(); level != 0)
                return level;
            // Set after the base window has started; shutdown() then knows that there was an open
            // list and a request to total.
            m_opened = true;
            // The outer test asks whether T has the member at all, the inner one for its value; a
            // program may name it and set it to false.
            if constexpr (requires { T::ownersCaption; }) {
                if (T::ownersCaption) {
                    const ZAHTEVHB &h = session()->record<ZAHTEVHB>();
                    topArea()->insertWidget(0, windowparts::requestCaption(h.BROJ, h.DATUM, h.OPIS));
                }
            }
            totalsText(bottomArea(), list(), [l = list()] {
                return u"VLASNIKA: %1   GRLA: %2"_s.arg(l->totalRows()).arg(l->total(u"ZBIRGRLA"_s).toLongLong());
            });
            return 0;
        }

        void shutdown() override
        {
            // Owners and lines can have been added or removed while the list was open, so the
            // head's totals are set on the way out. A failure is told but does not keep the window
            // open, and the base shutdown runs in either case.
            if (m_opened) {
                data::Session &s = *session();
                const ZAHTEVHB &head = s.record<ZAHTEVHB>();
                if (const StepResult r = setHeadTotals(s, profileOf(s, head.VRSTA), head.BROJ); !r.ok())
                    ui::MessageBox::show(QString::number(r.result.code()) + u" # "_s + r.result.text(), QString(),
                                         ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
            }
            ListWindow::shutdown();
        }

    private:
        bool m_opened = false;
    };

    // An owner's row on a request. A new row can bring the owner's animals with it: the box
    // PREUZMI GRLA starts the same fill that the request form uses for a whole office.
    class UpdateZAHTEVHBV : public ui::FormOf<ZAHTEVHBV>
    {
    public:
        using Base = ui::FormOf<ZAHTEVHBV>;
        using Base::Base;
        using F = ZAHTEVHBV::F;

    protected:
        void declare() override
        {
            this->setTable(u"Form ZAHTEVHBV"_s);
            this->addTab(u"&1) General"_s);
            this->entry(u"ŠIFRA VLASNIKA:"_s, F::SH_VLASNIKA, u"@s4"_s)
                .lookup({&VLASNICI::def(), VLASNICI::F::SH_VLASNIKA.index}, VLASNICI::def().primaryKey(),
                        u"BrowseVLASNICI"_s)
                .show({&VLASNICI::def(), VLASNICI::F::IME.index});
            m_take = new QCheckBox(u"PREUZMI GRLA"_s);
            m_take->setObjectName(u"PREUZMIHB"_s);
            m_takeField = &this->addControl(m_take);
            this->checkBox(F::GOTOV, u"GOTOV"_s);
        }
        // The request's number is not an entry of this form; it comes from the request in the
        // buffer and ties the new row to it.
        void primeRecord() override { this->record().BROJ = this->template record<ZAHTEVHB>().BROJ; }
        // Taking the animals is offered for a new owner row; on a change the box is hidden, and
        // save() does not look at it.
        void onRefresh() override { m_takeField->setVisible(this->formRequest() == ui::RequestCode::Insert); }

        // The owner line, then (asked for) the owner's animals in one transaction.
        bool save() override
        {
            // The choice is read before the row is saved, while the form still stands as the user
            // left it.
            const bool take = this->formRequest() == ui::RequestCode::Insert && m_take->isChecked();
            if (!Base::save())
                return false;
            // Office -1 together with the owner's code narrows the fill to this owner. It goes by
            // the head's kind, so a regular request asks for the period here too. The owner row
            // stays saved if the fill is cancelled or fails.
            if (take)
                fill(*this, *this->session(), this->template record<ZAHTEVHB>(), -1, this->record().SH_VLASNIKA);
            return true;
        }

    private:
        QCheckBox *m_take = nullptr;
        ui::FormField *m_takeField = nullptr;
    };

    // The herd-book part of every animal that has a number and no part.
    static ui::ResponseCode fillPartsProcedure(const ui::ProcedureCall &call)
    {
        // A refusal ends as Completed too, so the caller cannot tell it from a run.
        if (ui::MessageBox::show(u"Upisi deo uz broj u GME?"_s, u"UPIS DELA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 1,
                                 false, call.caller)
            != 1)
            return ui::ResponseCode::Completed;
        // The two names are the columns of the animals' table, the number first and the part
        // second; a program's table has to use them.
        const StepResult r = common::requests::fillParts(*call.session, T::tables().animals, u"HB"_s, u"DEO"_s);
        if (!r.ok())
            ui::MessageBox::show(QString::number(r.result.code()) + u" #A "_s + r.result.text(), QString(),
                                 ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
        // Counted, the parts written are told only when they were; else the text follows whatever happened.
        if (r.ok() || !countedReports()) {
            QString done = u"Upisani su delovi uz broj GME gde nisu bili uneti."_s;
            if (countedReports())
                done += u"\n\nUkupno: %1"_s.arg(r.rows);
            ui::MessageBox::show(done, QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
        }
        return ui::ResponseCode::Completed;
    }


    // The lines of one owner on one request, both taken from the owner row in the buffer. On
    // closing it writes the owner's count, which the owners' list adds up and shows.
    class BrowseHBS : public ui::ListWindow
    {
    public:
        using ListWindow::ListWindow;

    protected:
        void declare(ui::ListDeclaration &declaration) override
        {
            using F = ZAHTEVHBS::F;
            ui::ListOf<ZAHTEVHBS> d;
            d.title = u"ZAHTEV ZA UPIS U GME"_s;
            d.form = u"UpdateZAHTEVHBS"_s;
            d.order(u"&1) ID"_s, ZAHTEVHBS::Key::PO_VLASNIKU).locatorField = F::ID.index;
            d.column(u"ID"_s, F::ID, u"@s20"_s);
            d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
            d.column(u"DATUM"_s, F::DATUMR, u"@d5"_s);
            d.column(u"POL"_s, F::POL, u"@s1"_s);
            d.column(u"RASA"_s, F::RASA, u"@s25"_s);
            d.column(u"REGISTAR"_s, F::REGISTAR, u"@s20"_s);
            d.column(u"O TETOVIR"_s, F::O_TETOVIR, u"@s12"_s);
            d.column(u"M TETOVIR"_s, F::M_TETOVIR, u"@s12"_s);
            d.column(u"RB SMOTRA"_s, F::RB_SMOTRA, u"@n-14"_s);
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            // A copy of the owner row: both filter values come from it and stay fixed while the
            // list is open.
            const ZAHTEVHBV owner = session()->record<ZAHTEVHBV>();
            d.value(u"broj"_s, [n = owner.BROJ] { return n; });
            d.value(u"vlasnik"_s, [o = owner.SH_VLASNIKA] { return o; });
            d.filter = u"ZHBS:BROJ = broj AND ZHBS:SH_VLASNIKA = vlasnik"_s;
            d.countRows = true;
            d.queryFromColumns(u"BrowseHBS"_s);
            // The print and the sheets take the list's query.
            const auto withQuery = [](const QString &procedure) {
                // The name is captured by value, since the returned lambda is kept by the action
                // long after withQuery has returned. The query is handed over first, as the
                // procedure gets nothing but its name.
                return [procedure](ui::ListWindow &w, const data::FilterExpression &query) {
                    common::handListQuery(*w.session(), query.text());
                    w.callProcedure(procedure);
                };
            };
            d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = withQuery(u"IspisZahtevaHBV"_s)});
            // Kept out of the menu and hidden until Ctrl+D sets m_clearShown. `needsRows` is
            // false, so the button does not depend on the list having rows.
            d.action({.name = u"clearAll"_s, .text = u"OBRISI SVE"_s,
                      .run = [this](ui::ListWindow &w, const data::FilterExpression &) { clearAll(w); },
                      .needsRows = false, .inMenu = false, .visible = [this] { return m_clearShown; }});
            d.action({.name = u"sheets"_s, .text = u"MATIČNI LISTOVI"_s, .run = withQuery(u"IzborOvce4HB_V"_s)});
            declaration = d;
        }

        int startup() override
        {
            if (const int level = ListWindow::startup(); level != 0)
                return level;
            m_opened = true;
            // The owner's name is captured once, here. The line form later writes a key into the
            // VLASNICI buffer for its picker, so reading the name from the buffer each time could
            // show something else.
            totalsText(bottomArea(), list(), [l = list(), name = windowparts::clipped(session()->record<VLASNICI>().IME)] {
                return u"UKUPNO GRLA: %1   %2"_s.arg(l->totalRows()).arg(name);
            });
            return 0;
        }

        void afterOpen() override
        {
            ListWindow::afterOpen();
            // The window is the parent and deletes the shortcut. Ctrl+D works wherever the focus
            // is in this window and not in others.
            auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
            key->setObjectName(u"clearKey"_s);
            key->setContext(Qt::WindowShortcut);
            connect(key, &QShortcut::activated, this, [this] {
                // The lines of a request that is taken over stay as they are, so the key does
                // nothing there. updateButtons() is needed because the action's condition is not
                // asked again just because the flag changed.
                if (session()->record<ZAHTEVHB>().PREUZET != 1) {
                    m_clearShown = true;
                    updateButtons();
                }
            });
        }

        // The owner row takes the number of lines the list shows; a failure is not reported.
        void shutdown() override
        {
            if (m_opened) {
                data::Session &s = *session();
                const ZAHTEVHBV owner = s.record<ZAHTEVHBV>();
                // The count is taken from the table in the same statement that stores it. An owner
                // without lines gets 0 and not a null, as COUNT(*) always yields a number. Each
                // name is bound once and used in both WHERE clauses.
                data::Statement u(s, u"UPDATE {ZAHTEVHBV} SET UKGRLA = (SELECT COUNT(*) FROM {ZAHTEVHBS} l WHERE l.BROJ = :b "
                                     "AND l.SH_VLASNIKA = :v) WHERE BROJ = :b AND SH_VLASNIKA = :v"_s);
                u.bind({{u"b"_s, owner.BROJ}, {u"v"_s, owner.SH_VLASNIKA}});
                (void)u.execInTransaction();
            }
            ListWindow::shutdown();
        }

    private:
        // Every line of the owner, without a question; a failure says nothing.
        void clearAll(ui::ListWindow &w)
        {
            data::Session &s = *w.session();
            const ZAHTEVHBV owner = s.record<ZAHTEVHBV>();
            (void)clearOwnerLines(s, profileOf(s, FlockRequestKind::Regular), owner.BROJ, owner.SH_VLASNIKA);
            // The button goes back into hiding, so another clear needs Ctrl+D again.
            m_clearShown = false;
        }

        // False until the base window has started, so a list that failed to open does not touch
        // the owner's count.
        bool m_opened = false;
        bool m_clearShown = false;
    };

    // One animal's line. For a new line the animal is found by its tattoo or picked, and its
    // values fill the fields; for an existing line the fields are edited as they stand, and the
    // animal is not consulted for values. The line's number and owner come from the owner row in
    // the buffer, not from the screen.
    class UpdateZAHTEVHBS : public ui::FormOf<ZAHTEVHBS>
    {
    public:
        using Base = ui::FormOf<ZAHTEVHBS>;
        using Base::Base;
        using F = ZAHTEVHBS::F;

    protected:
        void declare() override
        {
            this->setTable(u"Form ZAHTEVHBS"_s);
            this->addTab(u"&1) General"_s);
            this->entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s).onAccepted([this](ui::FormField &) { return this->tattooAccepted(); });
            auto *pick = new QPushButton(u"..."_s);
            pick->setObjectName(u"TETOVIRLookup"_s);
            // In a dialog Qt would otherwise let the Enter key press this button and open the
            // picker.
            pick->setAutoDefault(false);
            QObject::connect(pick, &QPushButton::clicked, this, [this] {
                // The typed tattoo has to be in the record before choose() reads it, and refresh()
                // afterwards brings the record back to the screen. After a cancelled pick nothing
                // is filled.
                this->takeScreen();
                if (this->choose())
                    this->fillFromAnimal();
                this->refresh();
            });
            this->addControl(pick);
            this->entry(u"ID"_s, F::ID, u"@s20"_s);
            this->entry(u"KLJUC:"_s, F::KLJUC, u"@n-14"_s);
            this->date(u"DATUM"_s, F::DATUMR, u"@d5"_s);
            this->optionGroup(F::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}, u"POL:"_s);
            this->entry(u"RASA:"_s, F::RASA, u"@s25"_s);
            this->entry(u"REGISTAR:"_s, F::REGISTAR, u"@s20"_s);
            this->entry(u"O TETOVIR:"_s, F::O_TETOVIR, u"@s12"_s);
            this->entry(u"M TETOVIR:"_s, F::M_TETOVIR, u"@s12"_s);
            this->entry(u"RB SMOTRA:"_s, F::RB_SMOTRA, u"@n-14"_s);
        }

        // The fill again after the screen was taken, so that a new line is saved as the animal gives it.
        void beforeSave() override
        {
            // A new line saved without a tattoo has no animal, and what was typed is kept.
            if (!m_animal.isEmpty())
                this->fillFromAnimal();
        }

        void primeRecord() override
        {
            // Neither value can be entered on the form; they place the new line in the list it was
            // opened from.
            const ZAHTEVHBV &owner = this->template record<ZAHTEVHBV>();
            this->record().BROJ = owner.BROJ;
            this->record().SH_VLASNIKA = owner.SH_VLASNIKA;
        }

    private:
        // The owner's animal of the typed tattoo, or the one picked; a cancelled pick stays in the field.
        bool tattooAccepted()
        {
            // An empty tattoo is accepted without a search, so the user can leave the field and
            // type the line by hand.
            const QString tattoo = this->record().TETOVIR.trimmed();
            if (tattoo.isEmpty())
                return true;
            data::Session &s = *this->session();
            Animal &animal = this->template record<Animal>();
            // The fetch takes its key from the animal's buffer, so owner and tattoo are set there
            // first. With the owner in the key, the same tattoo at another owner's animal is not a
            // match.
            animal.SH_VLASNIKA = this->record().SH_VLASNIKA;
            animal.TETOVIR = tattoo;
            // An animal that is not found leads to the picker instead of an error. On success
            // either way, the animal's buffer holds the animal for fillFromAnimal().
            if (!s.access<Animal>().open() || !s.access<Animal>().fetch(Animal::Key::PO_VL_TET)) {
                if (!this->choose())
                    return false;
            }
            this->fillFromAnimal();
            this->refresh();
            return true;
        }

        bool choose()
        {
            // The picker filters by the owner in the VLASNICI buffer, so the line's owner has to
            // be put there before the call.
            VLASNICI &owner = this->template record<VLASNICI>();
            owner.SH_VLASNIKA = this->record().SH_VLASNIKA;
            this->template record<Animal>().TETOVIR = this->record().TETOVIR;
            if (this->callProcedure(u"IzaberiOvcuVT"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
                return false;
            // The tattoo comes from the animal picked and replaces the typed one, which may have
            // been misspelt or incomplete. After a cancelled pick the line's tattoo is left alone.
            this->record().TETOVIR = this->template record<Animal>().TETOVIR;
            return true;
        }

        // A new line takes the animal's values as the fill gives them; a changed line is not refilled.
        void fillFromAnimal()
        {
            if (this->formRequest() != ui::RequestCode::Insert)
                return;
            data::Session &s = *this->session();
            // The animal in the buffer is taken if none is known yet or if its tattoo is the
            // line's: "123 " and "123" match, as both are trimmed. When the two differ, the buffer
            // does not hold the line's animal, and the one found earlier stays.
            if (m_animal.isEmpty() || this->record().TETOVIR.trimmed() == this->template record<Animal>().TETOVIR.trimmed())
                m_animal = this->template record<Animal>().ACS;
            const QVariantMap line = animalLineValues(s, profileOf(s, FlockRequestKind::Regular), QString(),
                                                          this->record().BROJ, m_animal);
            for (auto it = line.begin(); it != line.end(); ++it) {
                // The map's keys are column names. One that is no field of the line gives a
                // negative index and is passed over, and BROJ keeps the value set in
                // primeRecord(). The Latin-1 copy lives until the call has returned, so the
                // pointer into it is good for that long.
                const int field = ZAHTEVHBS::def().fieldIndex(it.key().toLatin1().constData());
                if (field >= 0 && it.key() != u"BROJ"_s)
                    (void)data::setFieldValue(ZAHTEVHBS::def(), &this->record(), field, it.value());
            }
        }

        // Holds the ACS of the animal. Empty means that nothing was found or picked, and
        // beforeSave() then leaves the line alone.
        QString m_animal;   // the animal of a new line, once found or picked
    };

    // The owner's animals, culled ones in grey, yearlings in green.
    class IzaberiOvcuVT : public ui::ListWindow
    {
    public:
        using ListWindow::ListWindow;

    protected:
        void declare(ui::ListDeclaration &declaration) override
        {
            using F = Animal::F;
            ui::ListOf<Animal> d;
            d.title = u"IZABERI GRLO"_s;
            d.order(u"&1) TETOVIR"_s, Animal::Key::PO_VL_TET).locatorField = F::TETOVIR.index;
            d.order(u"2) ID"_s, Animal::Key::PO_VL_ACS).locatorField = F::ACS.index;
            d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
            d.column(u"ID"_s, F::ACS, u"@s20"_s);
            d.column(u"HB"_s, F::HB, u"@s13"_s);
            d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
            d.column(u"POL"_s, F::POL, u"@s1"_s);
            d.column(u"RASA"_s, F::RASA, u"@s25"_s);
            for (ui::ListColumn &c : d.columns)
                c.editable = false;
            // choose() puts this owner into the buffer just before it opens the picker.
            d.value(u"vlasnik"_s, [o = session()->record<VLASNICI>().SH_VLASNIKA] { return o; });
            d.filter = u"OVC:SH_VLASNIKA = vlasnik"_s;
            d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
                ui::RowColours c;
                // Tested in this order, so a yearling that also has a cull date is green, not
                // grey. A DATUMIZL of 0 means that no date is set.
                if (list.view().value(row, 0, F::SILJEZE.index).toInt() != 0)
                    c.text = windowparts::green();
                else if (list.view().value(row, 0, F::DATUMIZL.index).toInt() != 0)
                    c.text = windowparts::grey();
                return c;
            };
            declaration = d;
        }
    };

    static void registerAll(ui::ProcedureRegistry &registry)
    {
        using ui::ProcedureKind;
        using ui::SessionUse;
        // The request list works on its own session, while the lists opened from it share the
        // caller's, as they read the request, owner and animal from its record buffers. On a
        // session of their own those buffers would not hold the caller's rows.
        registry.add(u"BrowseZahtevHB"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                     &ui::ListWindow::run<BrowseZahtevHB>);
        registry.add(ui::FormWindow::procedure<UpdateZAHTEVHB>(u"UpdateZAHTEVHB"_s));
        registry.add(u"BrowseZahtevHBV"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<BrowseZahtevHBV>);
        registry.add(ui::FormWindow::procedure<UpdateZAHTEVHBV>(u"UpdateZAHTEVHBV"_s));
        registry.add(u"PoslatZahtevHB"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<PoslatZahtevHB>);
        registry.add(u"BrowseHBS"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<BrowseHBS>);
        registry.add(ui::FormWindow::procedure<UpdateZAHTEVHBS>(u"UpdateZAHTEVHBS"_s));
        registry.add(u"IzaberiOvcuVT"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<IzaberiOvcuVT>);
        // Reads no record of a caller, just the animals' table, so it can run on its own session.
        registry.add(u"UpisDela"_s, ProcedureKind::Process, SessionUse::OwnSession, &fillPartsProcedure);
        registerFlockPeriod(registry, T::periodSwitch());
        FlockPrints<T>::registerPrints(registry);
        FlockLetters<T>::registerLetters(registry);
    }
};

} // namespace flock

using flock::FlockWindows;

// Registers the flock request's procedures of the program's traits class T.
template<class T>
void registerFlockRequests(ui::ProcedureRegistry &registry)
{
    // This call instantiates the windows for T, so a required member that T lacks shows up as a
    // compile error here.
    FlockWindows<T>::registerAll(registry);
}

} // namespace common::requests
