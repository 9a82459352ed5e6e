// The lists of paired samples: "UNETE KONTROLE U IZABRANOM PERIODU" with the
// file for the laboratory (PosaljiUpareno, txt_za_slanje), and "SVE UNETE
// KONTROLE MLEČNOSTI" with the hidden re-entry of test days (SveKontroleVL,
// PonovniUpisKontrola). Both lists show the same columns and share their
// saved queries.

#include "laboratory_p.h"
#include "laboratoryruns.h"

#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

namespace lab = common::laboratory;

// The columns and query fields both sample lists show; `milking` adds "J/V".
ui::ViewTable<VLASNICI> declareSampleColumns(ui::ListDeclaration &d, bool milking)
{
    using U = UPARENO::F;
    const auto upa = d.table<UPARENO>();
    // Samples whose owner has no row in VLASNICI stay in the list, because the join is an outer
    // one.
    const auto owner = d.join<VLASNICI>(upa, data::View::Join::LeftOuter, {{U::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    d.order(u"&1) ŠIFRA"_s, UPARENO::Key::PO_VLASNIKU, ui::LocatorKind::Incremental);
    d.column(upa, u"SIFRA"_s, U::SH_VLASNIKA, u"@s4"_s);
    d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
    d.column(upa, u"DATUM"_s, U::DATUM, u"@D5"_s);
    if (milking)
        d.column(upa, u"J/V"_s, U::JV, u"@s5"_s);
    d.column(upa, u"ID4"_s, U::CS4, u"@N04B"_s);
    d.column(upa, u"ID"_s, U::IDG, u"@s13"_s);
    d.column(upa, u"BCODE"_s, U::BCODE, u"@s13"_s);
    d.column(upa, u"MLEKO"_s, U::MLEKO, u"@n6.2"_s);
    d.column(upa, u"MM"_s, U::MM, u"@n5.2"_s);
    d.column(upa, u"PROTEINI"_s, U::PROTEINI, u"@n5.2"_s);
    d.column(upa, u"S"_s, U::STATUS_L, u"@s1"_s);
    d.queryFamily = u"SveKontroleVL"_s;
    // The expressions name their tables by the prefixes UPA and VLA. AllControls hands the query
    // on to the print as text, so a field from a further table would also need a join in
    // samplesPrint.
    d.queryFields = {{u"VLASNIK"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
                     {u"SIFRA VLASNIKA"_s, u"UPPER(UPA:Sh_Vlasnika)"_s, u"@s4"_s},
                     {u"DATUM"_s, u"UPPER(UPA:DATUM)"_s, u"@D5"_s},
                     {u"ID4"_s, u"UPPER(UPA:CS4)"_s, u"@N04B"_s},
                     {u"BCODE"_s, u"UPPER(UPA:BCODE)"_s, u"@s13"_s},
                     {u"MLEKO"_s, u"UPPER(UPA:MLEKO)"_s, u"@n6.2"_s},
                     {u"MM"_s, u"UPPER(UPA:MM)"_s, u"@n5.2"_s},
                     {u"PROTEINI"_s, u"UPPER(UPA:PROTEINI)"_s, u"@n5.2"_s},
                     {u"STATUS"_s, u"UPPER(UPA:STATUS_L)"_s, u"@s1"_s}};
    // Offered only where the J/V column is shown.
    if (milking)
        d.queryFields.append({u"J/V"_s, u"UPPER(UPA:jv)"_s, u"@s5"_s});
    d.queryButton = u"&UPIT"_s;
    return owner;
}

} // namespace

// Declares the columns without J/V and sets neither title nor filter; those are left to the
// caller.
void declareSampleList(ui::ListDeclaration &d)
{
    declareSampleColumns(d, false);
}

namespace {

// txt_za_slanje: the file of the period's paired samples that the list shows.
ui::ResponseCode writeSendFileRun(data::Session &session, const data::Condition &query, QWidget *parent)
{
    const ui::Period period = ui::AppState::instance().period();
    const QString path = sendFilePath(period.from, period.to);
    // The texts are empty because the outcome is told by the message boxes below, which name the
    // file.
    const ui::ProcessDeclaration look{.procedure = u"txt_za_slanje"_s, .doneText = QString(),
                                      .cancelledText = QString()};
    // Lives outside the pass so that it can be examined afterwards. The pass returns a default
    // result whatever the write gave, which leaves a failed write to be told once, by the message
    // below.
    data::Result written;
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        qint64 lines = 0;
        written = lab::writeSendFile(session, path, period.from, period.to, query,
                                     [&](qint64) { return run.keepGoing(); }, &lines, laboratoryProfile());
        return data::Result();
    }, parent);
    if (!written) {
        ui::MessageBox::show(fileNotWritten(path, written, u"PRIPREMI ZA SLANJE"_s), QString(),
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, parent);
        return ui::ResponseCode::Cancelled;
    }
    // A cancelled pass keeps the lines written so far, and names the file all the same.
    ui::MessageBox::show(u"Kreirana je datoteka: "_s + path.trimmed(), QString(), ui::MessageIcon::Information, u"&OK"_s,
                         1, false, parent);
    return ui::ResponseCode::Completed;
}

class SendList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"UNETE KONTROLE U IZABRANOM PERIODU"_s;
        // The period has to be chosen before the list opens, since the filter, the label in
        // startup() and the file all read it from the application state.
        d.preparation.ask = u"OdrediPeriod"_s;
        declareSampleColumns(d, false);
        // Functions rather than fixed dates: the period is read when the value is asked for, not
        // when the list is declared.
        d.value(u"ODDATUMA"_s, [] { return ui::AppState::instance().period().from; });
        d.value(u"DODATUMA"_s, [] { return ui::AppState::instance().period().to; });
        // Both end dates belong to the period, so a sample dated on DODATUMA is listed. Samples
        // without an animal or without a bar code are left out.
        d.filter = u"UPA:DATUM >= ODDATUMA AND UPA:DATUM <= DODATUMA AND UPA:IDG <> '' AND UPA:BCODE <> ''"_s;
        d.action({.name = u"send"_s, .text = u"PRIPREMI ZA SLANJE"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      data::Session &s = *list.session();
                      // Only the user's query is passed on here, not the filter above;
                      // writeSendFileRun reads the period again for itself. The condition is built
                      // for the dialect of the session that will run it.
                      writeSendFileRun(s, query.isEmpty() ? data::Condition() : query.condition(s.dialect()),
                                       list.window());
                  }});
    }

    int startup() override
    {
        // The base class starts first, and any result other than 0 is passed on before the period
        // label is made.
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        const ui::Period p = ui::AppState::instance().period();
        const core::Picture &date = core::Picture::cached(u"@D6."_s);
        auto *range = new QLabel(u"od %1   do %2"_s.arg(date.format(p.from), date.format(p.to)));
        range->setObjectName(u"period"_s);
        topArea()->addWidget(range);
        return 0;
    }
};

ui::ResponseCode runReentry(data::Session &session, QWidget *parent)
{
    // Declared ahead of the declaration and the pass because both lambdas hold it by reference:
    // the engine raises it, and the failure message reads it after the pass has stopped.
    qint64 written = 0;
    // A failure is told once: what was written before it, what to do, the engine's words.
    const ui::ProcessDeclaration look{
        .procedure = u"PonovniUpisKontrola"_s, .title = u"Ponovni upis kontrola..."_s, .cancellable = false,
        .doneText = QString(), .failedMessage = [&written](const data::Result &r) {
            // The engine's words are put in last, so a percent sign with a digit inside them is
            // not taken for a place to fill.
            return u"Ponovni upis kontrola na kartone nije završen; kontrola upisanih pre greške: %1. Kada otklonite "
                   "uzrok, pokrenite ponovni upis ponovo: već upisane kontrole se preskaču.\n%2"_s
                .arg(written)
                .arg(r.error().engineWords());
        },
        .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(look, [&](ui::ProcessRun &run) {
        // Test days already written are passed over, so a run repeated after a failure adds only
        // the remaining ones. If 40 were written before the error, the message says 40 and the
        // next run leaves those alone.
        const data::Result r = lab::reenterTestDays(session, core::Clock::current(), laboratoryProfile(), &written,
                                                    [&](qint64 done, qint64 total) {
                                                        run.setRange(total);
                                                        run.setProgress(done);
                                                        run.setText(u"Upisano: %1"_s.arg(written));
                                                        return run.keepGoing();
                                                    });
        // Comes before the return so that the count is handed over for a failed pass too.
        run.count(0, written);
        // Unlike the send file, this pass returns its real result, and that is what brings up the
        // failure message declared above.
        return r;
    }, parent);
}

class AllControls : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"SVE UNETE KONTROLE MLEČNOSTI"_s;
        declareSampleColumns(d, true);
        // The list's query goes with the print, never through a process-wide value.
        d.action({.name = u"print"_s, .text = u"ISPIS"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      // A copy of the list's own call, so it keeps the session; only the caller is
                      // replaced, which makes the list's window the parent of the order dialog and
                      // the report.
                      ui::ProcedureCall print = list.call();
                      print.caller = list.window();
                      printAllSamples(print, query.text());
                  }});
        // Runs the registered procedure, which asks for its own period and starts with an empty
        // query, so the list's query does not restrict this print.
        d.action({.name = u"noResults"_s, .text = u"&UZORCI BEZ REZULTATA"_s, .procedure = u"IspisBezRezult"_s});
        // Hidden until Ctrl+Alt+P, and again after each re-entry.
        d.action({.name = u"reentry"_s, .text = u"UPIŠI PONOVO NA KARTONE"_s,
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &) {
                      runReentry(*list.session(), list.window());
                      // Hidden again whatever the run returned: after a failure the key must be
                      // pressed once more before the repeat.
                      m_reentry = false;
                      // The button's visibility is a function of m_reentry, so a change of the
                      // flag has to be followed by this call to show.
                      updateButtons();
                  },
                  .inMenu = false, .visible = [this] { return m_reentry; }});
    }

    // The key belongs to the whole window, which exists once the list is open.
    void afterOpen() override
    {
        ui::ListWindow::afterOpen();
        // The window is the shortcut's parent and deletes it when it goes.
        auto *key = new QShortcut(QKeySequence(u"Ctrl+Alt+P"_s), window());
        key->setObjectName(u"reentryKey"_s);
        key->setContext(Qt::WindowShortcut);
        // With the list as the context object, the connection ends when the list is destroyed.
        connect(key, &QShortcut::activated, this, [this] {
            // Set before the message, so the button is already there when the message is closed.
            m_reentry = true;
            updateButtons();
            ui::MessageBox::show(u"Ponovni upis kontrola mleka!"_s, QString(), ui::MessageIcon::Exclamation, u"&OK"_s,
                                 1, true, window());
        });
    }

private:
    // Kept per list object, so a newly opened list starts with the button hidden.
    bool m_reentry = false;
};

} // namespace

void registerSampleLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"PosaljiUpareno"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<SendList>});
    // Started by name there is no list and no query, so the file takes the samples of the whole
    // period. Without a session nothing is written.
    registry.add({u"txt_za_slanje"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
                      return call.session ? writeSendFileRun(*call.session, data::Condition(), call.caller)
                                          : ui::ResponseCode::Cancelled;
                  }});
    registry.add({u"SveKontroleVL"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<AllControls>});
    // Started by name, the re-entry needs no key press, as the hidden button is only the list's
    // way to it. It is the one procedure registered here as writing data.
    registry.add({u"PonovniUpisKontrola"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
                      return call.session ? runReentry(*call.session, call.caller) : ui::ResponseCode::Cancelled;
                  }, ui::DataUse::Writes});
}

} // namespace krave::Internal
