#include "bullprocedures.h"

#include "bullcheck.h"
#include "bullforms.h"
#include "bulllists.h"
#include "cowbulls.h"

#include "krave_dict/tables/ABIKOVI.h"
#include "krave_dict/tables/BIKOVI.h"

#include "families/cattle/bulls/bullservice.h"
#include "families/cattle/bullregister/bullwindows.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDateTime>
#include "platform/core/clock.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

// The pairing works on a session of its own whose transactions wait at most
// a second for another workstation's lock: a bull that cannot begin within
// it counts as failed.
std::unique_ptr<data::Session> pairingSession(data::Session &caller)
{
    data::ConnectionSettings settings = caller.settings();
    settings.busyTimeoutMs = 1000;
    return std::make_unique<data::Session>(caller.dictionary(), settings);
}

void pairBulls(data::Session &session, QWidget *parent)
{
    ui::AppState &state = ui::AppState::instance();
    const QString organisation = state.setting(u"MaticniBrojOOO"_s);
    const cattle::BullTables &tables = cowBulls();
    data::Result read;
    const QList<cattle::PairingRow> rows = cattle::pairingRows(session, tables, organisation, &read);
    if (!read)
        ui::MessageBox::show(QString::number(read.code()) + u"#U "_s + read.text(), u"UPARI BIKOVE"_s,
                             ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
    int replaced = 0;
    QStringList missing;
    ui::ProcessDeclaration process{.procedure = u"UparivanjeBikova"_s, .title = u"UPARIVANJE BIKOVA"_s,
                                   .cancellable = false, .caption = u"UPARI BIKOVE"_s, .doneText = QString()};
    ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(rows.size());
        qint64 left = rows.size();
        for (const cattle::PairingRow &row : rows) {
            --left;
            run.setText(QString::number(left) + u"  "_s + row.herdBook + u"  "_s + QString::number(replaced));
            run.step();
            run.keepGoing();
            if (row.herdBook.isEmpty())
                continue;
            switch (cattle::pairBull(session, tables, row.herdBook, row.key)) {
            case cattle::PairingOutcome::Replaced: ++replaced; break;
            case cattle::PairingOutcome::MissingCentral:
                missing << u"Bik "_s + QString::number(row.key) + u" nepostoji u bazi GOO!"_s;
                break;
            case cattle::PairingOutcome::Failed: break;   // rolled back, not counted, not told
            }
        }
        return {};
    }, parent);
    for (const QString &m : missing)
        ui::MessageBox::show(m, u"UPARI BIKOVE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
    const QDateTime now = state.clock().now();
    (void)cattle::recordTask(session, tables, organisation, 1, core::dayNumber(now.date()), core::clockValue(now.time()),
                             state.loginName(), state.workstationName());
    ui::MessageBox::show(u"Ukupno je upareno "_s + core::Picture::cached(u"@n5"_s).format(qint64(replaced)) + u" bikova."_s,
                         u"UPARI BIKOVE"_s, ui::MessageIcon::Information, u"&OK"_s, 1, false, parent);
}

void removeUnused(data::Session &session, QWidget *parent)
{
    if (ui::MessageBox::show(u"Ukloni bikove koji nemaju kljuc i negde nisu korisceni?"_s, u"UKLONI BIKOVE"_s,
                             ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent) != 1)
        return;
    QStringList failures;
    data::Result removal;
    const ui::ProcessDeclaration process = ui::quietProcess(u"UparivanjeBikova"_s, u"OBRADA U TOKU..."_s, QString(),
                                                            ui::ProcessWindow::Look::ProcessingRecords);
    ui::runProcess(process, [&](ui::ProcessRun &run) {
        run.setRange(6);
        removal = cattle::removeUnusedBulls(
            session, cowBulls(),
            [&](const QString &tag, const data::Result &r) {
                failures << QString::number(r.code()) + tag + r.text();
            },
            [&] {
                run.step();
                run.keepGoing();
            });
        return removal;
    }, parent);
    // The removal is one transaction: a failed step, the deletion itself or
    // its commit leaves every bull, and the user hears so and what to do,
    // then the statement's code, mark and words (the engine's, where no
    // statement of the list failed).
    if (!removal)
        ui::MessageBox::show(u"Nekorišćeni bikovi nisu uklonjeni i nijedan bik nije obrisan. Pokušajte ponovo; ako se "
                             u"greška ponovi, javite je administratoru.\n"_s
                                 + (failures.isEmpty() ? removal.error().engineWords() : failures.join(u'\n')),
                             u"UKLONI BIKOVE"_s, ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
}

ui::ResponseCode bullPairing(const ui::ProcedureCall &call)
{
    const int choice = ui::MessageBox::show(u"UPARIVANJE BIKOVA?"_s, u"UPARI BIKOVE"_s, ui::MessageIcon::Question,
                                            u"UPARI|UKLONI NEKORISCENE|ODUSTANI"_s, 3, false, call.caller);
    if (choice != 1 && choice != 2)
        return ui::ResponseCode::Cancelled;
    std::unique_ptr<data::Session> own = pairingSession(*call.session);
    if (choice == 1)
        pairBulls(*own, call.caller);
    else
        removeUnused(*own, call.caller);
    return ui::ResponseCode::Completed;
}

ui::ResponseCode bullUse(const ui::ProcedureCall &call, BullUse use)
{
    ui::ListDeclaration d = bullUseDeclaration(use);
    data::Session *s = call.session.get();
    d.value(u"BIKHB"_s, [s] { return s->record<BIKOVI>().HB.trimmed(); });
    return (new CountedList(call, std::move(d)))->execute();
}

} // namespace

void registerBullProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    cattle::registerBullWindows<BIKOVI, ABIKOVI, UpdateBIKOVI, BullCheckWindow, UpdateXXB, CentralBullPicker,
                                        UpdateGBIKOVI>(r, &bullListDeclaration);
    r.add(u"IspisXXBik"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printBullCheck(*call.session, call.caller); });
    r.add(u"UparivanjeBikova"_s, K::Process, S::CallersSession, &bullPairing, ui::DataUse::Writes);
    r.add(u"Vidi_Bik_Osemen"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return bullUse(call, BullUse::Inseminations); });
    r.add(u"Vidi_Bik_Telenja"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return bullUse(call, BullUse::Calvings); });
    r.add(u"Vidi_Bik_Grla"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return bullUse(call, BullUse::Animals); });
}

} // namespace krave
