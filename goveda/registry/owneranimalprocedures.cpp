/*
 * Answers the menu and button calls around an owner's animals: each procedure name is tied to a
 * window, form or print, and the small functions above the registration ask the user what a print
 * needs before it runs. A typical print takes the query handed over by the list, asks for the
 * order or the options, reads the rows and gives them to a report runner. Owner, place and animal
 * come from the record buffers of the caller's session, so the calling window must have loaded
 * them first. Prints that read their rows beforehand check the error text before anything is
 * printed.
 */
#include "owneranimalprocedures.h"

#include "families/cattle/shows/table1choice.h"

#include "holdingtable1.h"
#include "owneranimals.h"
#include "ownerorigins.h"

#include "families/cattle/registry/animalnotes.h"
#include "families/cattle/owners/ownerfills.h"
#include "families/cattle/owners/originlist.h"
#include "common/shows/textblocks.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PIZVEST.h"
#include "goveda_dict/tables/RNAP.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/GRLA.h"

#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

ui::ResponseCode printOwnerAnimals(const ui::ProcedureCall &call)
{
    // The query a list handed over is taken once, whatever the user answers.
    const QString query = call.handed.query;
    // No value means the question was cancelled; nothing has been read by then.
    const std::optional<QString> order = reportui::chooseOrder(OwnerAnimalsPrint::orders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    // Held in a local variable because the controller and the request passed to runReport belong
    // to it.
    OwnerAnimalsPrint print(*call.session, *order, query, ui::AppState::instance().today());
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

// Table 1 that could not be read: what happened and what to do, the engine's
// or the query's words on a line of their own.
ui::ResponseCode table1NotMade(const ui::ProcedureCall &call, const QString &words)
{
    // The words go after the line break at the end of the fixed text, trimmed so that no blank
    // lines follow. The answer is Cancelled, so the caller sees the same result as when the user
    // steps back.
    ui::MessageBox::show(u"Tabela 1 nije napravljena: upit liste nije prihvaćen ili podaci grla nisu pročitani. "
                         "Ispravite upit (ili ga obrišite) u listi, pa pokušajte ponovo; ako se greška ponovi, javite "
                         "je podršci.\n"_s
                             + words.trimmed(),
                         QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Cancelled;
}

// The answer is the position of the button pressed, so every text passed as `buttons` must have
// yes first: with "Da|Ne", 1 is "Da". Anything else counts as no, and there is no way to cancel
// here.
bool checksEntered(const ui::ProcedureCall &call, const QString &buttons)
{
    return ui::MessageBox::show(u"Da li su uneti i podaci o kontroli osemenjavanja?"_s, u"Potvrda steonosti"_s,
                                ui::MessageIcon::Question, buttons, 1, false, call.caller)
           == 1;
}

// The land and organisation tables: the two questions, then the print.
ui::ResponseCode printTable1(const ui::ProcedureCall &call, HoldingTable1 kind)
{
    const QString query = call.handed.query;
    HoldingTable1Options options;
    options.today = ui::AppState::instance().today();
    // Asked before the reading, because both answers steer it: this one goes to the
    // classification, the next decides whether the calving register is read at all.
    options.checksEntered = checksEntered(call, kind == HoldingTable1::Land ? u"&Yes|&No"_s : u"Da|Ne"_s);
    options.youngStock = ui::MessageBox::show(u"Preuzmi i podmladak iz registra teladi?"_s, u"REGISTAR TELADI"_s,
                                              ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, call.caller)
                         == 1;
    QString error;
    const common::shows::Table1 table =
        readHoldingTable1InWindow(*call.session, kind, query, options, call.caller, &error);
    // The error text decides, not the table: a holding without animals gives an empty table that
    // is still printed.
    if (!error.isEmpty())
        return table1NotMade(call, error);
    return printHoldingTable1(*call.session, kind, table, call.caller);
}

// Differs from printTable1 in asking for the order first, where cancelling ends the print, and in
// not asking about young stock, which this form never reads.
ui::ResponseCode printChangeOfOwnerTable1(const ui::ProcedureCall &call)
{
    const QString query = call.handed.query;
    const std::optional<QString> order = reportui::chooseOrder({u"PO_RB na smotri"_s, u"PO_ID4"_s}, call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    HoldingTable1Options options;
    options.today = ui::AppState::instance().today();
    // Compared trimmed and in capitals: "PO_ID4" gives Cs4, while "PO_RB na smotri" becomes "PO_RB
    // NA SMOTRI" and falls to ShowNumber, as would any name added to the choice above without a
    // case here.
    options.order = order->trimmed().toUpper() == u"PO_ID4"_s ? common::shows::ChangeOfOwnerOrder::Cs4
                                                              : common::shows::ChangeOfOwnerOrder::ShowNumber;
    options.checksEntered = checksEntered(call, u"&Yes|&No"_s);
    QString error;
    // Read directly, without the progress window of the other two forms.
    const common::shows::Table1 table =
        readHoldingTable1(*call.session, HoldingTable1::ChangeOfOwner, query, options, &error);
    if (!error.isEmpty())
        return table1NotMade(call, error);
    return printHoldingTable1(*call.session, HoldingTable1::ChangeOfOwner, table, call.caller);
}

ui::ResponseCode printOrigins(const ui::ProcedureCall &call)
{
    QString error;
    // All rows are read into memory first, so a refused query is told before the output choice
    // appears.
    const QList<report::Row> rows = ownerOriginRows(*call.session, call.handed.query, &error);
    if (!error.isEmpty()) {
        // What happened and what to do, the engine's or the query's words on a line of their own.
        ui::MessageBox::show(u"Spisak porekla nije napravljen: upit liste nije prihvaćen ili podaci grla nisu "
                             "pročitani. Ispravite upit (ili ga obrišite) u listi, pa pokušajte ponovo; ako se greška "
                             "ponovi, javite je podršci.\n"_s
                                 + error.trimmed(),
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    const ui::AppState &state = ui::AppState::instance();
    const VLASNICI &owner = call.session->record<VLASNICI>();
    // The heading texts are positional: firm, its address and place, then the owner's name,
    // address and place. The last three come from buffers that must still hold the owner whose
    // animals were read.
    cattle::OriginListPrint print(u"IspisGrlaRodoslov"_s, rows,
                                  {state.setting(u"NAZIVFIRME"_s), state.setting(u"ADRESA"_s), state.setting(u"MESTO"_s),
                                   owner.IME, owner.ADRESA, call.session->record<MESTA>().NAZIV},
                                  {.cells = cattle::originCells()});
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

// "IZBOR TABELE 1" with an "OK" that tells "Accept operation".
ui::ResponseCode chooseTable1(const ui::ProcedureCall &call)
{
    // The shared window calls this to fill in the button row; only the buttons differ here, the
    // choice itself stays in cattle::chooseTable1.
    return cattle::chooseTable1(call, [](QDialog &dialog, QVBoxLayout *layout) {
        auto *buttons = new QDialogButtonBox;
        buttons->addButton(ui::acceptButton(u"OK"_s, u"ok"_s), QDialogButtonBox::AcceptRole);
        buttons->addButton(u"&Cancel"_s, QDialogButtonBox::RejectRole)->setObjectName(u"cancel"_s);
        // The box is created without a parent; adding it to the layout hands it to the widget the
        // layout belongs to, which then deletes it.
        layout->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    });
}

} // namespace

// The names are the keys by which buttons and other procedures call these, for example
// "IspisGrlaRodoslov" from the register's "POREKLO" button. Renaming one here without its callers
// breaks the call.
void registerOwnerAnimalProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The caller's session is shared because the window takes its owner from that session's
    // VLASNICI buffer; on a session of its own it would not see the record the caller stands on.
    r.add(u"BrowseGRLAByGRL:Po_Vlasniku"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new OwnerAnimals(call, OwnerAnimals::Kind::Register))->execute();
    });
    r.add(u"VidiGrlaVlasnika"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new OwnerAnimals(call, OwnerAnimals::Kind::View))->execute();
    });
    r.add(u"IspisGrla_Vlasnik"_s, K::Report, S::CallersSession, &printOwnerAnimals);
    // The animal is taken from the GRLA buffer at the moment of the call, so the calling list has
    // to load its highlighted row first, as the register's "!" button does.
    r.add(u"NapomenaZaGrlo"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(
            call, cattle::animalNotesList<RNAP>(call.session->record<GRLA>().IDG.trimmed(), u"@s14"_s));
    });
    r.add(ui::FormWindow::procedure<UpdateRNAP>(u"UpdateRNAP"_s));
    // The text sets depend on no record of the caller, so this list can run on its own session and
    // leave the caller's buffers alone.
    r.add(u"BrowsePIzvest"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, textSetsDeclaration()); });
    r.add(ui::FormWindow::procedure<common::shows::TextBlockForm<PIZVEST>>(u"UpdatePIZVEST"_s));
    r.add(u"IspisGrlaRodoslov"_s, K::Report, S::CallersSession, &printOrigins);
    r.add(u"IzborTabele1"_s, K::PlainWindow, S::CallersSession, &chooseTable1);
    // The land and organisation prints share one function and differ only in the kind passed; the
    // change of owner has its own because it asks for an order.
    r.add(u"IspisTabele1"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printTable1(call, HoldingTable1::Land); });
    r.add(u"IspisTabele1PV"_s, K::Report, S::CallersSession, &printChangeOfOwnerTable1);
    r.add(u"IspisTabele1OOO"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return printTable1(call, HoldingTable1::Organisation); });
}

} // namespace goveda
