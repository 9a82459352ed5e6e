// IzborTabele1, IspisTabele1 and IspisTabele1PV: Table 1 of the owner whose
// row is current, read through the shows' Table 1 component with the owner's
// scope and the handed-over query of the owner's animal list (applied while
// the animals are read, so the totals count the printed lines; taken once).

#include "table1owner.h"

#include "families/cattle/frame/okcancelrow.h"
#include "families/cattle/shows/table1choice.h"
#include "procedures_p.h"

#include "common/shows/table1report.h"
#include "krave/shows/table1print.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"
#include "platform/report/rowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace krave {

// Gathers what the two prints of an owner's Table 1 need and stops before printing if a part
// cannot be read. Both prints put their questions first, because the answers are options of the
// reading, then read the table for the owner current in the caller's session, and then the
// holdings for the head. The change of owner also loads the owner's animals into a hash and
// rebuilds the land table from it in the chosen order. Data errors and refused queries end in the
// same message and a Cancelled response. The functions share no state beyond the session's current
// records.
QStringList ownerHoldings(data::Session &session, const QString &owner, data::Result *failure)
{
    QStringList out;
    // The result of opening stays in r, and the statement below runs only if the table could be
    // opened.
    data::Result r = session.access<HIDOVI>().open();
    session.access<HIDOVI>().close();
    data::Statement st(session, u"SELECT HID FROM {HIDOVI} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s);
    st.bind(u"owner"_s, owner.trimmed());
    if (r)
        r = st.exec();
    // The size is tested before next(), so no sixth row is fetched. The order by HID decides which
    // five remain when an owner has more.
    while (r && out.size() < 5 && st.next())
        out << st.value(0).toString().trimmed();
    // next() returning false can mean the end of the rows or a failed read, and readResult tells
    // them apart. With five identifiers in hand the loop stopped by itself, so there is nothing to
    // ask.
    if (r && out.size() < 5)
        r = st.readResult();
    // Written on success too, so the caller can test it without setting it beforehand. After a
    // failure the identifiers already read are dropped, not returned as if they were complete.
    if (failure)
        *failure = r;
    return r ? out : QStringList();
}

namespace {

ui::ResponseCode runChangeOfOwner(data::Session &session, const common::shows::Table1 &table,
                                  const QStringList &holdings, QWidget *parent, report::PageSink *sink)
{
    // The rows, the processor and the controller are built in this order because each is handed to
    // the next; as locals they are destroyed in reverse, so none goes before its user.
    report::MemoryRowSource rows = common::shows::table1Rows(table);
    // The head takes name and address from the session's current VLASNICI and MESTA records, not
    // from the table, so both must stand on the owner being printed.
    const VLASNICI &owner = session.record<VLASNICI>();
    const QString address = core::joinedPresent({session.record<MESTA>().NAZIV.trimmed(), owner.ADRESA.trimmed()}, {u","_s});
    const report::ReportDefinition def = common::shows::changeOfOwnerDefinition(
        u"IspisTabele1PV"_s, changeOfOwnerCategories(), table,
        {owner.IME.trimmed(), address, holdings, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed()});
    common::shows::Table1Lines processor(rows);
    report::ReportController controller(def, processor);
    report::ReportRequest request;
    // With a sink the pages go straight to it and the run is not counted as running; an outcome
    // other than Completed is reported as Cancelled. Without one the report runner takes over with
    // its progress title.
    if (sink) {
        controller.setFixedOutput(sink);
        controller.setCountsAsRunning(false);
        return controller.run(request) == report::ReportOutcome::Completed ? ui::ResponseCode::Completed
                                                                            : ui::ResponseCode::Cancelled;
    }
    controller.setProgressTitle(u"Report GRLA"_s);
    return reportui::runReport(controller, request, parent);
}

} // namespace

bool renderChangeOfOwnerTable1(data::Session &session, const common::shows::Table1 &table,
                               const QStringList &holdings, report::PageSink &sink)
{
    return runChangeOfOwner(session, table, holdings, nullptr, &sink) == ui::ResponseCode::Completed;
}

namespace Internal {

namespace {

// Buttons are numbered from 1 in the order of the captions, so the affirmative one has to come
// first in `buttons`: "Da|Ne" and "&Yes|&No" both give true for 1.
bool askChecks(QWidget *parent, const QString &buttons)
{
    return ui::MessageBox::show(u"Da li su uneti i podaci o kontroli osemenjavanja?"_s, u"Potvrda steonosti"_s,
                                ui::MessageIcon::Exclamation, buttons, 1, false, parent)
           == 1;
}

// The land table reads under the progress window, the change of owner without it.
common::shows::Table1 ownerTable(const ui::ProcedureCall &call, const common::shows::Table1Options &options,
                                 QString *error, bool inWindow)
{
    const QString owner = call.session->record<VLASNICI>().SH_VLASNIKA.trimmed();
    const QString query = call.handed.query;
    if (inWindow)
        return readTable1InWindow(*call.session, owner, query, options, call.caller, error);
    return readTable1(*call.session, owner, query, options, error);
}

// A table that could not be read (or whose query was refused) is told and
// not printed: its lines and totals would not be the owner's.
bool refused(const QString &error, QWidget *parent)
{
    // An empty text is the sign of success, which is why the callers start with an empty string
    // and pass it through the reading.
    if (error.isEmpty())
        return false;
    ui::MessageBox::show(error, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
    return true;
}

bool unread(const data::Result &r, const char *what, QWidget *parent)
{
    if (r)
        return false;
    return refused(table1UnreadText(what, r.error().engineWords()), parent);
}

// The owner's holding identifiers for the head of the print; false (told) when unread.
bool readHoldings(const ui::ProcedureCall &call, QStringList *holdings)
{
    // An owner without holdings is no failure: the list stays empty, r is good and the print goes
    // on.
    data::Result r;
    *holdings = krave::ownerHoldings(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA, &r);
    return !unread(r, "Identifikacioni brojevi gazdinstava vlasnika nisu pročitani", call.caller);
}

ui::ResponseCode ispisTabele1(const ui::ProcedureCall &call)
{
    common::shows::Table1Options options;
    options.today = ui::AppState::instance().today();
    options.checksEntered = askChecks(call.caller, u"Da|Ne"_s);
    options.youngStock = ui::MessageBox::show(u"Preuzmi i podmladak iz registra teladi?"_s, u"REGISTAR TELADI"_s,
                                              ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, call.caller)
                         == 1;
    QString error;
    const common::shows::Table1 table = ownerTable(call, options, &error, true);
    QStringList holdings;
    // The order matters: when the table was refused, the holdings are not read, so the user gets
    // one message and not two.
    if (refused(error, call.caller) || !readHoldings(call, &holdings))
        return ui::ResponseCode::Cancelled;
    return printOwnerTable1(*call.session, table, holdings, call.caller);
}

// "&OK" accepts and "&Cancel" rejects the dialog.
void okAndCancel(QDialog &dialog, QVBoxLayout *layout)
{
    const auto [ok, cancel] = cattle::addOkCancelRow(*layout);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

// "Select the Order": false when cancelled.
bool chooseOrder(QWidget *parent, ChangeOfOwnerOrder *order)
{
    QDialog dialog(parent);
    dialog.setObjectName(u"SelectOrder"_s);
    dialog.setWindowTitle(u"Select the Order"_s);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(u"Select the order to process the data."_s));
    auto *list = new QListWidget;
    list->setObjectName(u"orders"_s);
    list->addItems({u"PO_RB na smotri"_s, u"PO_ID4"_s});
    // The first row is selected from the start, so accepting at once gives the order by show
    // number. On a cancel `order` keeps its value.
    list->setCurrentRow(0);
    layout->addWidget(list);
    okAndCancel(dialog, layout);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *order = list->currentRow() == 1 ? ChangeOfOwnerOrder::Cs4 : ChangeOfOwnerOrder::ShowNumber;
    return true;
}

ui::ResponseCode ispisTabele1PV(const ui::ProcedureCall &call)
{
    ChangeOfOwnerOrder order = ChangeOfOwnerOrder::ShowNumber;
    if (!chooseOrder(call.caller, &order))
        return ui::ResponseCode::Cancelled;
    common::shows::Table1Options options;
    options.today = ui::AppState::instance().today();
    options.checksEntered = askChecks(call.caller, u"&Yes|&No"_s);
    // The birth days, show numbers, CS4 and marks of the owner's animals: a
    // table without them would call no young animal a calf, list the marked
    // ones and keep no order, so a failed read prints nothing.
    const QString owner = call.session->record<VLASNICI>().SH_VLASNIKA.trimmed();
    // Keyed by the identifier trimmed and in capitals, so " ab1 " and "AB1" are one animal; if two
    // rows share a key, the later one replaces the earlier. The values are taken by position, so
    // the columns of the SELECT must keep their order.
    QHash<QString, ChangeOfOwnerAnimal> animals;
    data::Statement st(*call.session, u"SELECT IDG, DATUM, RBNASMOTRI, CS4, FLAG_PROMENA FROM {GRLA} "
                                      "WHERE SH_VLASNIKA = :owner"_s);
    st.bind(u"owner"_s, owner);
    data::Result r = st.exec();
    while (r && st.next())
        animals.insert(st.value(0).toString().trimmed().toUpper(),
                       {st.value(1).toInt(), st.value(2).toInt(), st.value(3).toString().trimmed(),
                        st.value(4).toInt() == 1});
    if (r)
        r = st.readResult();
    if (unread(r, "Grla vlasnika nisu pročitana", call.caller))
        return ui::ResponseCode::Cancelled;
    QString error;
    const common::shows::Table1 land = ownerTable(call, options, &error, false);
    QStringList holdings;
    if (refused(error, call.caller) || !readHoldings(call, &holdings))
        return ui::ResponseCode::Cancelled;
    // Gets the same day as the reading of the land table, so ages and table agree even if midnight
    // passes in between.
    const common::shows::Table1 table = changeOfOwnerTable1(land, animals, options.today, order);
    return runChangeOfOwner(*call.session, table, holdings, call.caller, nullptr);
}

ui::ResponseCode izborTabele1(const ui::ProcedureCall &call)
{
    return cattle::chooseTable1(call, &okAndCancel);
}

} // namespace

void registerTable1Procedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The procedures run in the caller's session because they take the owner from its current
    // VLASNICI record; a session of their own would not stand on the row the user chose.
    registry.add({u"IzborTabele1"_s, K::PlainWindow, S::CallersSession, &izborTabele1});
    registry.add({u"IspisTabele1"_s, K::Report, S::CallersSession, &ispisTabele1});
    registry.add({u"IspisTabele1PV"_s, K::Report, S::CallersSession, &ispisTabele1PV});
}

} // namespace Internal

} // namespace krave
