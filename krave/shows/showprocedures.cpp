/*
 * Registers the show windows, forms and reports, and implements two small procedures itself: the
 * start numbers of a supplement and the takeover of scores. Those two do their database work
 * through a ShowEngine under a quiet process window. The procedures added here directly use their
 * caller's session and find the show, office or order in its current records, so the caller must
 * have the right rows current. OdrediPrviRB gives its result back as the procedure's answer, which
 * KraveShows::number() reads after OK.
 */
#include "showprocedures.h"

#include "batchwindows.h"
#include "kravecommissionlists.h"
#include "commissionprints.h"
#include "kraveshowwindows.h"
#include "table1print.h"

#include "families/cattle/shows/showlines.h"

#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// OdrediPrviRB: the last numbers given in the working year in the organisation
// (every mark), proposed as the supplement's start numbers; it answers them as
// edited (a QMap<QString, int> of group and number).
class StartNumbersDialog : public ui::WindowController
{
public:
    explicit StartNumbersDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    // Reads the proposals first and builds the page afterwards, because the entries take their
    // first values from them.
    int startup() override
    {
        data::Session &s = *session();
        common::shows::ShowEngine engine(s, showProfile());
        QMap<QString, int> last;
        // The year's last numbers are read under the small window that says so.
        (void)ui::runProcess(ui::quietProcess(QStringLiteral("OdrediPrviRB"), QStringLiteral("Executing query..."), QString()),
                             [&](ui::ProcessRun &) {
                                 (void)engine.open();
                                 // The year comes from the current show and the office from the
                                 // current Sluzbe record. The show's mark is not passed, so the
                                 // numbers are not tied to the supplement being worked on.
                                 last = engine.lastNumbers(s.record<SMOTRAO>().GODINA, s.record<Sluzbe>().SH_SLUZBE);
                                 return data::Result();
                             },
                             call().caller);

        m_numbers = last;
        // The answer is set before the user touches anything, so pressing OK at once hands the
        // proposals back unchanged.
        answer(m_numbers);
        auto *page = new QWidget;
        page->setWindowTitle(QStringLiteral("REDNI BROJEVI ZA DOPUNU SMOTRE"));
        auto *form = new QFormLayout;
        // The first text of a pair is the key in the answer and must equal a group name in
        // showProfile(); the second is only the label. The group MEL, for instance, is shown as
        // MELEZ but answered as MEL.
        const QList<std::pair<QString, QString>> groups{{QStringLiteral("HF"), QStringLiteral("HF")},
                                                        {QStringLiteral("SIM"), QStringLiteral("SIM")},
                                                        {QStringLiteral("BS"), QStringLiteral("BS")},
                                                        {QStringLiteral("MEL"), QStringLiteral("MELEZ")}};
        for (const auto &[group, shown] : groups) {
            auto *spin = new QSpinBox(page);
            spin->setObjectName(group);
            spin->setRange(0, 999999);
            // A group missing from the map gets 0 here, the default value of an int in
            // QMap::value().
            spin->setValue(last.value(group));
            // Connected after setValue(), so the first filling does not count as an edit. Each
            // later change passes on the whole map: raising HF from 120 to 130 replaces that entry
            // and leaves the other groups as they were.
            connect(spin, &QSpinBox::valueChanged, this, [this, group](int value) {
                m_numbers[group] = value;
                answer(m_numbers);
            });
            form->addRow(QStringLiteral("POSLEDNJI UPISANI REDNI BROJ %1:").arg(shown), spin);
        }
        auto *ok = new QPushButton(QStringLiteral("&OK"), page);
        ok->setObjectName(QStringLiteral("ok"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"), page);
        cancel->setObjectName(QStringLiteral("cancel"));
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addLayout(buttons);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    QMap<QString, int> m_numbers;
};

// SetPreuzmiOcene: OK takes the register's scores over for the order's lines without them.
ui::ResponseCode takeOverScores(const ui::ProcedureCall &call)
{
    // Without a session there is neither an order nor a connection to work with, so the procedure
    // ends before it asks the user.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // The answer is the position of the button in the list, so 1 is OK. Any other answer leaves
    // the scores untouched.
    if (ui::MessageBox::show(QStringLiteral("ZA NEOCENJENA GRLA BIĆE PREUZETE POSTOJEĆE OCENE IZ MATIČNE EVIDENCIJE."),
                             QStringLiteral("PREUZIMANJE OCENA"), ui::MessageIcon::Question, QStringLiteral("&OK|&Cancel"), 1,
                             false, call.caller)
        != 1)
        return ui::ResponseCode::Cancelled;
    common::shows::ShowEngine engine(*call.session, showProfile());
    // Declared outside the process so that the failures are still there to be shown after its
    // window is gone.
    QList<common::shows::StepResult> failures;
    // The six statements run under the small window that says so; each
    // failure is told once it has closed.
    (void)ui::runProcess(ui::quietProcess(QStringLiteral("PreuzmiOceneIzGrla"), QStringLiteral("Executing query..."), QString()),
                         [&](ui::ProcessRun &) {
                             // The order is the session's current SMOTRAN row, so the list that
                             // starts this must stand on the order meant.
                             failures = engine.takeOverScores(orderKey(call.session->record<SMOTRAN>()));
                             return data::Result();
                         },
                         call.caller);
    for (const common::shows::StepResult &failed : failures)
        ui::MessageBox::show(failed.message, QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, call.caller);
    // Failures are told but do not change the answer: once the user has confirmed, the procedure
    // counts as completed.
    return ui::ResponseCode::Completed;
}

// The check runs before the form is built, so a refusal comes back as Cancelled without a window
// having appeared.
template<class Form>
ui::ResponseCode guardedForm(const ui::ProcedureCall &call, bool (*mayOpen)(const ui::ProcedureCall &))
{
    if (!mayOpen(call))
        return ui::ResponseCode::Cancelled;
    return (new Form(call))->execute();
}

} // namespace

void registerShowProcedures(ui::ProcedureRegistry &r)
{
    // The shared registration receives this program's tables together with its own classes for the
    // show list, the order list and the show form, so their overrides take effect.
    common::shows::registerShowWindows<KraveShows, BrowseSmotreOznake, BrowseSmotreN, UpdateSMOTRAO>(r);
    r.add(QStringLiteral("OdrediPrviRB"), K::Form, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new StartNumbersDialog(call))->execute(); });
    r.add(QStringLiteral("ObradaZapisnika"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<ObradaZapisnika>);
    // Declared as writing because it changes stored lines, although it is registered as a form and
    // shows only a question.
    r.add(QStringLiteral("SetPreuzmiOcene"), K::Form, S::CallersSession, &takeOverScores, ui::DataUse::Writes);
    r.add(QStringLiteral("UpdateZapisnik"), K::Form, S::CallersSession,
          [](const ui::ProcedureCall &call) {
              return guardedForm<UpdateZapisnik>(call, &cattle::commissionLineMayOpen<SMOTRAO, SMOTRAN>);
          });
    registerCommissionLists(r);
    registerBatchWindows(r);
    r.add(QStringLiteral("IspisRadnogKZ"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The print takes the session by reference, so a call without one is answered as Cancelled
        // before the pointer is followed. The reports below do the same.
        return call.session ? printWorkingRecord(*call.session, QString(), call.caller) : ui::ResponseCode::Cancelled;
    });
    r.add(QStringLiteral("IspisTabele1OOO"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The animal list that started it hands over its query.
        QString query;
        // A caller that is not a list window makes the cast give null. The query then stays unset
        // and the table is still printed.
        if (auto *list = qobject_cast<ui::ListWindow *>(ui::WindowController::of(call.caller)))
            query = list->currentQuery().text();
        return call.session ? printTable1(*call.session, query, call.caller) : ui::ResponseCode::Cancelled;
    });
    r.add(QStringLiteral("IspisNalogaSmotre"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? printShowOrders(*call.session, call.caller) : ui::ResponseCode::Cancelled;
    });
}

} // namespace krave
