// The list "UNETE KONTROLE U IZABRANOM PERIODU" of the paired samples of a
// period (PosaljiUpareno) and the file it prepares for the laboratory
// (txt_za_slanje).

#include "milkrecording_p.h"
#include "milkruns.h"

#include "ovce_dict/tables/UPARENO.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace ovce::Internal {

namespace {

namespace lab = common::laboratory;

// The file of the period's pairings that the list's query lets through. A
// cancelled pass keeps the lines written so far and says the file is not
// whole; a file that cannot be written is told.
ui::ResponseCode writeSendFileRun(data::Session &session, const data::Condition &query, QWidget *parent)
{
    // The dates come from the application-wide period and not from the query, so the list's button
    // and the txt_za_slanje process cover the same days whichever of them calls this.
    const ui::Period period = ui::AppState::instance().period();
    const QString path = sendFilePath(period.from, period.to);
    // Recorded before anything is written, so the path stays in the shared state after a failed or
    // cancelled pass too.
    MilkState::instance().resultFile = path;
    const ui::ProcessDeclaration look{.procedure = u"txt_za_slanje"_s, .title = u"Process UPARENO"_s,
                                      .doneText = QString(), .cancelledText = QString()};
    // The outcome travels in these two captured variables, because the lambda hands runProcess an
    // empty Result whatever happened to the file.
    data::Result written;
    bool stopped = false;
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        qint64 lines = 0;
        written = lab::writeSendFile(session, path, period.from, period.to, query,
                                     [&](qint64) {
                                         // Turning keepGoing round gives both answers at once: the
                                         // flag remembers the cancellation for the closing
                                         // message, and the returned false asks the writer to
                                         // stop.
                                         stopped = !run.keepGoing();
                                         return !stopped;
                                     },
                                     &lines, sendFileProfile(), sendFileRules());
        return data::Result();
    }, parent);
    // A failed write is tested before the cancellation, so a pass that was both cancelled and
    // unwritable is told as not created, never as incomplete.
    if (!written) {
        ui::MessageBox::show(u"Datoteka nije kreirana: "_s + written.text(), QString(), ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, true, parent);
        return ui::ResponseCode::Cancelled;
    }
    // A cancelled run says that its file is incomplete.
    ui::MessageBox::show((stopped ? u"Prekinuto, datoteka nije potpuna: "_s : u"Kreirana je datoteka "_s) + path.trimmed(),
                         QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false, parent);
    return stopped ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed;
}

// Shows the pairings of the period and hands the query typed over them to writeSendFileRun, so the
// file can be narrowed in the way the list is.
class SendList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using U = UPARENO::F;
        d.title = u"UNETE KONTROLE U IZABRANOM PERIODU"_s;
        d.preparation.ask = u"OdDoDatuma"_s;
        const auto upa = d.table<UPARENO>();
        // The outer join keeps a pairing whose owner code has no VLASNICI row; an inner join would
        // drop it from the list unnoticed.
        const auto owner = d.join<VLASNICI>(upa, data::View::Join::LeftOuter, {{U::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        d.order(u"&1) ŠIFRA"_s, UPARENO::Key::PO_VLASNIKU, ui::LocatorKind::Incremental);
        d.column(upa, u"SIFRA"_s, U::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(upa, u"DATUM"_s, U::DATUM, u"@D5"_s);
        d.column(upa, u"ID4"_s, U::CS4, u"@N04B"_s);
        d.column(upa, u"ID"_s, U::IDG, u"@s12"_s);
        d.column(upa, u"BCODE"_s, U::BCODE, u"@s13"_s);
        d.column(upa, u"MLEKO"_s, U::MLEKO, u"@n6.2"_s);
        d.column(upa, u"MM"_s, U::MM, u"@n5.2"_s);
        d.column(upa, u"PROTEINI"_s, U::PROTEINI, u"@n5.2"_s);
        d.column(upa, u"S"_s, U::STATUS_L, u"@s1"_s);
        d.queryFamily = u"SveKontroleVL"_s;
        // Text fields are compared through UPPER, dates and amounts as they stand. The prefixes
        // UPA and VLA must match the joined tables; the ID column is listed but offers no query
        // field.
        d.queryFields = {{u"VLASNIK"_s, u"UPPER(VLA:IME)"_s, u"@s25"_s},
                         {u"SIFRA VLASNIKA"_s, u"UPPER(UPA:SH_VLASNIKA)"_s, u"@s4"_s},
                         {u"DATUM"_s, u"UPA:DATUM"_s, u"@D5"_s},
                         {u"ID4"_s, u"UPPER(UPA:CS4)"_s, u"@N04B"_s},
                         {u"BCODE"_s, u"UPPER(UPA:BCODE)"_s, u"@s13"_s},
                         {u"MLEKO"_s, u"UPA:MLEKO"_s, u"@n6.2"_s},
                         {u"MM"_s, u"UPA:MM"_s, u"@n5.2"_s},
                         {u"PROTEINI"_s, u"UPA:PROTEINI"_s, u"@n5.2"_s},
                         {u"STATUS"_s, u"UPPER(UPA:STATUS_L)"_s, u"@s1"_s}};
        d.queryButton = u"&UPIT"_s;
        // Both bounds are functions, so the period is read when the value is asked for and not
        // when the list is declared.
        d.value(u"ODDATUMA"_s, [] { return ui::AppState::instance().period().from; });
        d.value(u"DODATUMA"_s, [] { return ui::AppState::instance().period().to; });
        // Both ends belong to the period: from 1 to 31 May, a pairing of either day is listed.
        // Rows with an empty IDG or BCODE stay out.
        d.filter = u"UPA:DATUM >= ODDATUMA AND UPA:DATUM <= DODATUMA AND UPA:IDG <> '' AND UPA:BCODE <> ''"_s;
        d.action({.name = u"send"_s, .text = u"PRIPREMI ZA SLANJE"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      data::Session &s = *list.session();
                      // Only the user's query is passed on, built for the session's SQL dialect;
                      // the period reaches the writer as separate dates. An empty query becomes a
                      // default Condition, the same one the process below passes.
                      writeSendFileRun(s, query.isEmpty() ? data::Condition() : query.condition(s.dialect()),
                                       list.window());
                  }});
    }

    int startup() override
    {
        // The base must start first, since the buttons and the top area are used below; its
        // non-zero code goes back unchanged and nothing more is set up.
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        // Closed through its title bar.
        for (const QString &name : {u"select"_s, u"close"_s, u"help"_s})
            if (QPushButton *b = button(name))
                b->hide();
        const ui::Period p = ui::AppState::instance().period();
        const core::Picture &date = core::Picture::cached(u"@D6."_s);
        // The text is formatted once, here, and does not follow a later change of the period.
        auto *range = new QLabel(u"od %1   do %2"_s.arg(date.format(p.from), date.format(p.to)));
        range->setObjectName(u"period"_s);
        topArea()->addWidget(range);
        return 0;
    }
};

} // namespace

void registerSendList(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The list works on a session of its own, while the process borrows its caller's and so
    // depends on being given one.
    registry.add({u"PosaljiUpareno"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<SendList>});
    registry.add({u"txt_za_slanje"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
                      // Without a session the call ends as cancelled before the path is recorded
                      // or a message shown.
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      return writeSendFileRun(*call.session, data::Condition(), call.caller);
                  }});
}

} // namespace ovce::Internal
