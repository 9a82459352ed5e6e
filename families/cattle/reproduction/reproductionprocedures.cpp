/*
 * Puts the insemination and treatment prints, a list of one owner's inseminations and a card
 * chooser within reach of the procedure registry, under the names a program asks for. A started
 * print handler passes its copy of the profile and the caller's session to runPrint, which has
 * makePrint build the report and then runs it. The list hands its current query to the same print
 * path after an order has been chosen. The chooser knows nothing of the profile: it turns two
 * radio choices into a procedure name and starts that by name. Prints and list read the record
 * buffers of the caller's session, so those have to be positioned before the call.
 */
#include "reproductionprocedures.h"

#include "common/roles/rolemap.h"
#include "platform/data/filterexpression.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/buttonrow.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace cattle::reproduction {
using namespace ::common;

namespace {

// The order of the first six rows is a contract with CardChooser, which computes an index into
// them: one pair per kind of card, the single animal's first, the owner's second. Rows added or
// moved among them would make the chooser start another card. The last three rows are found only
// by name and may stand in any order after the six.
const struct CardProcedure
{
    // The key under which the procedure is registered and by which the chooser calls it, so both
    // sides take it from here.
    const char *name;
    Print print;
    bool preview; // straight to the preview, the output not asked for
} kCards[] = {
    {"BlankoKartonO", Print::BlankCard, true},    {"BlankoKartonOV", Print::OwnerBlankCards, false},
    {"KartonOsemen", Print::CardTable, false},    {"KartonOsemenV", Print::OwnerCardTables, false},
    {"KartonOsemenT", Print::CalvingCard, true},  {"KartonOsemenTV", Print::OwnerCalvingCards, false},
    {"IspisOsemenjavanja", Print::AnimalInseminations, true},
    {"IspisLecenja", Print::Treatments, false},   {"BlankoKartonLek", Print::BlankTreatmentCard, false},
};

// KOLIKO ("1" the selected animal, "2" all of the list) and KOJIKARTONO
// ("1" blank, "2" blank (O), "3" blank (T)) name one of the six cards.
class CardChooser : public ui::WindowController
{
public:
    using WindowController::WindowController;

protected:
    // Builds the window and leaves the work to the OK button's handler; nothing is read from the
    // choices before that click.
    int startup() override
    {
        setWindowTitle(QStringLiteral("IZABERI VRSTU KARTONA OSEMENJAVANJA"));
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        // Adds one titled box of radio buttons to the layout. Button ids count from 1, as do the
        // object names, so the second button of KOLIKO has id 2 and is named KOLIKO2. The first is
        // checked at the start, so a choice exists even if the user goes straight to OK.
        auto group = [&](QButtonGroup *buttons, const QStringList &texts, const QString &name) {
            auto *box = new QGroupBox(QStringLiteral("Izaberi"));
            box->setObjectName(name);
            auto *v = new QVBoxLayout(box);
            for (int i = 0; i < texts.size(); ++i) {
                auto *b = new QRadioButton(texts[i]);
                b->setObjectName(QStringLiteral("%1%2").arg(name).arg(i + 1));
                buttons->addButton(b, i + 1);
                v->addWidget(b);
                b->setChecked(i == 0);
            }
            layout->addWidget(box);
        };
        // Both groups are children of the content widget and are deleted with it; the members only
        // point to them.
        m_how = new QButtonGroup(content);
        m_which = new QButtonGroup(content);
        group(m_how, {QStringLiteral("Samo selektovano grlo"), QStringLiteral("Sva sa spiska")}, QStringLiteral("KOLIKO"));
        // The order of these texts has to follow the pairs in kCards, since only the button's id
        // reaches the index.
        group(m_which, {QStringLiteral("Blanko"), QStringLiteral("Blanko (O)"), QStringLiteral("Blanko (T)")},
              QStringLiteral("KOJIKARTONO"));
        auto *row = new QHBoxLayout;
        auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(cancel);
        layout->addLayout(row);
        setWidget(content);
        connect(ok, &QPushButton::clicked, this, [this] {
            // checkedId gives -1 when no button is checked; the bound turns that into the first
            // kind and keeps the index within the six cards.
            const int which = qBound(1, m_which->checkedId(), 3);
            const bool one = m_how->checkedId() == 1;
            // Example: the third kind for the whole list gives (3 - 1) * 2 + 1 = 5,
            // KartonOsemenTV; the first kind for the selected animal gives 0, BlankoKartonO. The
            // call's result is not looked at, so the chooser ends as Completed even if the card
            // was cancelled.
            callProcedure(QString::fromLatin1(kCards[(which - 1) * 2 + (one ? 0 : 1)].name));
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    QButtonGroup *m_how = nullptr;
    QButtonGroup *m_which = nullptr;
};

} // namespace

// The report object is owned here and stays alive until the runner returns, because the runner
// works with the controller and the request taken from it. The runner's response is passed on
// unchanged.
ui::ResponseCode runPrint(data::Session &session, const PrintProfile &profile, Print kind,
                          const PrintOptions &options, QWidget *parent, bool preview)
{
    auto print = makePrint(session, profile, kind, options);
    if (preview)
        return reportui::runReportPreview(print->controller(), print->request(), parent);
    return reportui::runReport(print->controller(), print->request(), parent);
}

// Describes the list without running it. The declaration keeps pointers to the session and the
// table definitions, so both must outlive it.
ui::ListDeclaration holdingInseminationsList(data::Session &session, const PrintProfile &profile)
{
    using J = data::View::Join;
    const PrintTables &t = profile.tables;
    // The four tables are dereferenced right below. The field indices must be set as well: the
    // animal field's index is used at once to look up a column caption.
    Q_ASSERT_X(t.services && t.animals && t.bulls && t.owners, "holding inseminations", "the tables are not named");
    const data::TableDef &inseminations = *t.services;
    const data::TableDef &animals = *t.animals;
    const data::TableDef &bulls = *t.bulls;
    const auto ref = [](const data::TableDef &table, int field) { return filterName(table, field); };
    const PrintTables::Services &o = t.service;
    ui::ListDeclaration d;
    d.primary = &inseminations;
    d.title = QStringLiteral("PREGLED OSEMENJAVANJA");
    d.headerSorting = profile.holdingHeaderSorting;
    // The number a join returns tells a column which joined table its field belongs to; columns
    // without one read the inseminations. The outer joins are there so that a missing animal or
    // bull row does not by itself drop the insemination.
    const int cow = d.join(animals, J::LeftOuter, {{o.animal, t.animal.identifier}});
    const int bull = d.join(bulls, J::LeftOuter, {{o.bull, t.bull.number}});
    d.column(QStringLiteral("DATUM VO"), o.day, QStringLiteral("@D5b"));
    d.column(QStringLiteral("DATUM K"), o.checkDay, QStringLiteral("@d5b"));
    d.column(QStringLiteral("NALAZ"), o.finding, QStringLiteral("@s20"));
    const QString cows = QStringLiteral("PLOTKINJA");
    const QString bullGroup = QStringLiteral("BIK");
    // The animal's column is captioned by its field's name.
    d.column(QString::fromLatin1(inseminations.fields[o.animal].name), o.animal, profile.holdingIdPicture).group = cows;
    d.column(QStringLiteral("HB"), t.animal.herdBook, QStringLiteral("@s10"), cow).group = cows;
    d.column(QStringLiteral("RASA"), t.animal.breed, QStringLiteral("@s25"), cow).group = cows;
    d.column(QStringLiteral("IME"), t.bull.name, QStringLiteral("@s25"), bull).group = bullGroup;
    // Taken from the insemination and not from the joined bull, so the number shows even where no
    // bull row matches it.
    d.column(QStringLiteral("HB"), o.bull, QStringLiteral("@s20")).group = bullGroup;
    d.column(QStringLiteral("RASA"), t.bull.breed, QStringLiteral("@s25"), bull).group = bullGroup;
    d.column(QStringLiteral("Nalaz"), o.finding, QStringLiteral("@s20"));
    d.order(QStringLiteral("&1) DATUM"), o.dayKey);
    // The values are functions and not fixed dates: the period is read from the application state
    // when the list asks for it, not when the declaration is built.
    d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
    data::Session *s = &session;
    const data::TableDef *ownerTable = t.owners;
    const int ownerCode = t.owner.code;
    // The owner comes from the session's owner buffer at the moment of evaluation, so the caller
    // must have the wanted owner there. Pointers and index are captured by value because the
    // locals are gone by then.
    d.value(QStringLiteral("VLASNIK"), [s, ownerTable, ownerCode] {
        return data::fieldValue(*ownerTable, s->buffer(*ownerTable), ownerCode).toString();
    });
    const QString day = ref(inseminations, o.day);
    // Both ends of the period count: an insemination on its first or last day is listed. The day's
    // name fills both places of %1, and the names in capitals refer to the values declared above.
    d.filter = QStringLiteral("%1 >= ODDATUMA AND %1 <= DODATUMA AND %2 = VLASNIK").arg(day, ref(animals, t.animal.owner));
    // Each item compares in capitals, so that a value typed in small letters
    // finds what is stored in capitals; the heifer mark stays a number.
    const auto upper = [&ref](const data::TableDef &table, int field) {
        return QStringLiteral("UPPER(%1)").arg(ref(table, field));
    };
    QList<ui::QueryField> queried{
             {QStringLiteral("HB BIKA"), upper(inseminations, o.bull), QStringLiteral("@s20")},
             {QStringLiteral("IME BIKA"), upper(bulls, t.bull.name), QStringLiteral("@s25")},
             {QStringLiteral("Nalaz"), upper(inseminations, o.finding), QStringLiteral("@s20")},
             {QStringLiteral("RASA PLOTKINJE"), upper(animals, t.animal.breed), QStringLiteral("@s25")},
             {QStringLiteral("RASA BIKA"), upper(bulls, t.bull.breed), QStringLiteral("@s25")},
             {QStringLiteral("ID PLOTKINJE"), upper(inseminations, o.animal), profile.holdingIdPicture}};
    // An index of -1 means the program's dictionary has no such field, and the query form then
    // offers six items and not seven.
    if (t.animal.heifer >= 0)
        queried.append({QStringLiteral("Junica"), upper(animals, t.animal.heifer), QStringLiteral("@n3")});
    d.query(QStringLiteral("OsemenGazdinstvo"), queried);
    d.prepare(QStringLiteral("OdrediPeriod"), nullptr);
    // The profile is captured by copy, since the action runs after this function has returned. The
    // session is taken from the list that is running.
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [profile](ui::ListWindow &list, const data::FilterExpression &query) {
                  // No value means the order dialog was left without a choice; the list then
                  // simply stays as it was and nothing is printed.
                  const std::optional<QString> order = reportui::chooseOrder(holdingOrders(), list.window());
                  if (!order)
                      return;
                  runPrint(*list.session(), profile, Print::HoldingInseminations, {query.text(), *order},
                           list.window());
              }});
    return d;
}

// Registers only what the program names; other procedures are passed over silently. A program that
// names IzaberiKartonO needs the six cards it can start registered too.
void registerPrintProcedures(ui::ProcedureRegistry &r, const PrintProcedures &procedures)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The handlers run long after registration, so they capture copies of the profile and the
    // flags. The lambda below that holds a reference to the argument is used only while
    // registering.
    const PrintProfile profile = procedures.profile;
    const bool takesQuery = procedures.takesHandedQuery;
    auto wanted = [&procedures](const QString &name) { return procedures.names.contains(name); };
    for (const CardProcedure &c : kCards) {
        const QString name = QString::fromLatin1(c.name);
        if (!wanted(name))
            continue;
        const Print kind = c.print;
        const bool preview = c.preview;
        r.add(name, K::Report, S::CallersSession, [profile, kind, preview](const ui::ProcedureCall &call) {
            // These procedures work on the session of whoever starts them; without one there are
            // no buffers to print from, and the call ends as cancelled.
            if (!call.session)
                return ui::ResponseCode::Cancelled;
            return runPrint(*call.session, profile, kind, {}, call.caller, preview);
        });
    }
    // Gives an empty query when the program does not take handed queries, even if the call carries
    // one. It is copied into both handlers that use it.
    auto queryOf = [takesQuery](const ui::ProcedureCall &call) { return takesQuery ? call.handed.query : QString(); };
    // Started by name, the print takes the query its list handed over, if any.
    if (wanted(QStringLiteral("IspisSvihOsemen")))
        r.add(QStringLiteral("IspisSvihOsemen"), K::Report, S::CallersSession, [profile, queryOf](const ui::ProcedureCall &call) {
            if (!call.session)
                return ui::ResponseCode::Cancelled;
            // This print is given the query but no order, so the second option stays empty.
            return runPrint(*call.session, profile, Print::AllInseminations, {queryOf(call), QString()},
                            call.caller);
        });
    if (wanted(QStringLiteral("IspisOsemenGazd")))
        r.add(QStringLiteral("IspisOsemenGazd"), K::Report, S::CallersSession, [profile, queryOf](const ui::ProcedureCall &call) {
            if (!call.session)
                return ui::ResponseCode::Cancelled;
            const QString query = queryOf(call);
            const std::optional<QString> order = reportui::chooseOrder(holdingOrders(), call.caller);
            // Leaving the order dialog cancels the whole procedure before any report is built.
            if (!order)
                return ui::ResponseCode::Cancelled;
            return runPrint(*call.session, profile, Print::HoldingInseminations, {query, *order}, call.caller);
        });
    if (wanted(QStringLiteral("OsemenGazdinstvo")))
        r.add(QStringLiteral("OsemenGazdinstvo"), K::ListWindow, S::CallersSession, [profile](const ui::ProcedureCall &call) {
            if (!call.session)
                return ui::ResponseCode::Cancelled;
            // The declaration is built anew at each start, so that it is bound to the session of
            // this call.
            return ui::ListWindow::run(call, holdingInseminationsList(*call.session, profile));
        });
    if (wanted(QStringLiteral("IzaberiKartonO")))
        r.add(QStringLiteral("IzaberiKartonO"), K::PlainWindow, S::CallersSession,
              [](const ui::ProcedureCall &call) { return (new CardChooser(call))->execute(); });
}

} // namespace cattle::reproduction
