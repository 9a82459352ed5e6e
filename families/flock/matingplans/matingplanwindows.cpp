/*
 * Creates mating plans from the births, lists the females left without a pairing and runs the
 * prints, and offers the one call that registers these windows together with the other groups. The
 * year and quarter are not passed between windows but kept as a shared choice: a dialog or the
 * creation window sets it with setChosenYearQuarter, and the work that follows reads it with
 * chosenYearQuarter, so the choice has to be made first. The prints collect the user's answers,
 * read the owner for the heading, stop if that read failed, and only then build and run the print.
 * Everything that differs between uses, such as names, words and fields, comes from the profile.
 */
#include "matingplanwindows.h"
#include "quarterchoice.h"
#include "windowsupport.h"

#include "matingplanprofile.h"
#include "plancreation.h"
#include "planprints.h"
#include "planyear.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/workingyear.h"
#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace flock::matingplans {
using namespace ::common;

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;
using J = data::View::Join;
using Request = ui::RequestCode;
using Response = ui::ResponseCode;
using namespace Internal;

// ---- the creation from the births ----

class Creation : public ui::WindowController
{
public:
    // The profile is kept by reference, so it has to live at least as long as the window.
    Creation(const ui::ProcedureCall &call, const MatingPlanProfile &p) : WindowController(call, K::PlainWindow), m_p(p) {}

protected:
    int startup() override
    {
        setWindowTitle(m_p.words.creationTitle);
        // The plan year starts as the working year; without one (told) it is
        // 0, no year chosen, as when the program starts, and left to type.
        const QString workingYear = common::workingYearPreset(window());
        // Quarter 1 matches the first value of the spin box below, so the shared choice and the
        // two fields start out alike.
        setChosenYearQuarter({workingYear.toInt(), 1});
        auto *w = new QWidget;
        auto *year = new QLineEdit(workingYear, w);
        year->setObjectName(QStringLiteral("year"));
        year->setMaxLength(4);
        auto *quarter = new QSpinBox(w);
        quarter->setObjectName(QStringLiteral("quarter"));
        // The range keeps the quarter valid by itself, which is why the OK handler checks only the
        // year.
        quarter->setRange(1, 4);
        quarter->setValue(1);
        auto *form = new QFormLayout;
        form->addRow(QStringLiteral("GODINA"), year);
        form->addRow(QStringLiteral("KVARTAL"), quarter);
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        ui::keepCaptionWhole(w, m_p.words.creationTitle);
        setWidget(w);
        // The widget w is the context of the connection and the parent of both fields, so the
        // captured pointers live as long as the handler can be called.
        QObject::connect(ok, &QPushButton::clicked, w, [this, year, quarter] {
            // A year that does not read is refused naming the field, the
            // window left open: read as 0 it made nothing and told it done.
            const core::TypedValue typed = ui::readYearEntry(year, u"GODINA", core::Picture::cached(QStringLiteral("@n_4")));
            if (!typed)
                return;
            // The choice must be stored before run(), which takes no arguments and reads it back.
            // A typed 2024 with quarter 3 is stored as {2024, 3}.
            setChosenYearQuarter({int(typed.number().toInteger()), quarter->value()});
            run();
            // run() tells the user its own outcome, so the window closes after it whether the
            // plans were created, declined or failed.
            finish(Response::Completed);
        });
        finishOn(cancel, Response::Cancelled);
        return 0;
    }

private:
    // Asks for confirmation, creates the plans behind a progress window and tells how it went. It
    // returns nothing, so a caller cannot learn the outcome from it.
    void run()
    {
        const YearQuarter chosen = chosenYearQuarter();
        // The answer is the button's number counted from 1: 1 is „Da“, and anything else leaves
        // without creating.
        if (ui::MessageBox::show(m_p.words.creationQuestion, QStringLiteral("KREIRAJ SPARIVANJE"), ui::MessageIcon::Question,
                                 QStringLiteral("Da|Ne"), 2, false, window())
            != 1)
            return;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, window());
        progress.setWindowTitle(QStringLiteral("Obrada u toku..."));
        // The bar's length comes from the same profile as the work, and each callback below moves
        // it by one, so creationSteps and createFromBirths must change together.
        progress.setRange(creationSteps(m_p));
        progress.show();
        // The work runs on the window's own thread. Without processEvents in the callback the
        // progress window would not repaint until the end.
        const CreationOutcome outcome = createFromBirths(*session(), m_p, chosen.year, chosen.quarter, [&progress] {
            progress.step();
            QCoreApplication::processEvents();
        });
        // Hidden before either message, so that the progress window does not stay up beside the
        // failure or the closing note.
        progress.hide();
        if (!outcome.ok()) {
            tellFailure(QStringLiteral("Sparivanja nisu kreirana i ništa nije upisano. Proverite vezu sa bazom i pokrenite "
                                       "kreiranje ponovo; ako se greška ponovi, javite je podršci."),
                        QStringLiteral("Transaction Error - ") + outcome.failure, window(), true);
            return;
        }
        ui::MessageBox::show(m_p.words.creationDone, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false,
                             window());
    }

    const MatingPlanProfile &m_p;
};

// ---- the unplanned females ----

class Unplanned : public ui::ListWindow
{
public:
    // As in the creation, the profile is only referred to and must outlive the list.
    Unplanned(const ui::ProcedureCall &call, const MatingPlanProfile &p) : ListWindow(call), m_p(p) {}

protected:
    // The list shows the work table, which the preparation below fills for the chosen quarter. The
    // year and quarter dialog is named as part of that preparation, so the fill can read the
    // shared choice.
    void declare(ui::ListDeclaration &d) override
    {
        const WorkFields &w = m_p.workFields;
        d.title = QStringLiteral("SPISAK NESPARENIH GRLA");
        d.primary = m_p.work;
        // With the profile's flag set, typed text is looked for anywhere in the identifier;
        // otherwise the order keeps its default locator on the key.
        if (m_p.unplannedFilterById)
            d.order(QStringLiteral("&1) ID"), w.key, ui::LocatorKind::Contains).locatorField = w.id;
        else
            d.order(QStringLiteral("&1) ID"), w.key);
        d.column(QStringLiteral("ID"), w.id, QStringLiteral("@s19"));
        d.column(QStringLiteral("TETOVIR"), w.tattoo, QStringLiteral("@s10"));
        d.column(QStringLiteral("DATUM"), w.day, QStringLiteral("@d5b"));
        // The name UK is what startup() uses to find this total for its label, so the two must
        // stay the same.
        d.total(QStringLiteral("UK"), ui::ListTotal::Count);
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = m_p.names.unplannedPrint});
        d.prepare(m_p.names.yearQuarter, [this] {
            const YearQuarter chosen = chosenYearQuarter();
            // Progress and failures hang on the caller's window, because this runs while the list
            // itself is still being prepared.
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
            // The callback moves the bar by one, so three calls from fillUnplanned fill it.
            progress.setRange(3);
            progress.show();
            // The owner is the one in the owners' buffer at this moment, so the caller has to have
            // the right record current.
            const QStringList failures = fillUnplanned(
                *session(), m_p, get(*session(), m_p.flock->owners, m_p.flock->related.ownerCode).toString(), chosen.year,
                chosen.quarter, [&progress] {
                    progress.step();
                    QCoreApplication::processEvents();
                });
            progress.hide();
            for (const QString &failure : failures)
                tellFailure(QStringLiteral("Spisak nesparenih grla nije sastavljen kako treba, pa može biti netačan. Zatvorite "
                                           "spisak i otvorite ga ponovo; ako se greška ponovi, javite je podršci."),
                            failure, call().caller);
            // True even after failures: each has been told, with a warning that the list may be
            // wrong, and the list still opens with what was filled.
            return true;
        }, {m_p.work});
    }

    int startup() override
    {
        // The base class starts first, and the total's row is added only when it answers 0. Any
        // other answer is passed on untouched.
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addStretch();
            totalLabel(*this, QStringLiteral("UK"), "@n-14", row);
            bottomArea()->addLayout(row);
        }
        return r;
    }

private:
    const MatingPlanProfile &m_p;
};

// ---- the prints ----


Response periodPrintProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p)
{
    // With one order only there is nothing to choose.
    const QStringList orders = periodPrintOrders(p);
    const std::optional<QString> order =
        orders.size() == 1 ? std::optional<QString>(orders.first()) : reportui::chooseOrder(orders, call.caller);
    // An empty value means the order dialog was left without a choice, which ends the print before
    // the database is read.
    if (!order)
        return Response::Cancelled;
    // The number of copies is asked for before the heading is read, so a cancel here costs no
    // query.
    const std::optional<int> asked = common::askCopies(planRegistry(call), call, call.caller, p.names.copies);
    if (!asked)
        return Response::Cancelled;
    data::Session &s = *call.session;
    data::Result read;
    const PrintOwner owner = currentOwner(s, p, &read);
    // A failed read of the owner stops the print here, rather than letting it go out with a blank
    // heading.
    if (!headingRead(read, call.caller))
        return Response::Cancelled;
    // The period comes from the periods' buffer. The male's list starts this print with its
    // current row, so the buffer holds the row the user stands on.
    auto print = periodPrint(s, p, bufferedPeriod(s, p), *order, owner);
    return runPrint(call, *print, *asked);
}

// Serves both yearly prints, told apart by allOwners. If the dialog returns 3 copies, the owner's
// print runs with 3 and the print of all owners with 1.
Response yearPrintProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p, bool allOwners)
{
    data::Session &s = *call.session;
    // The dialog gets its own copy of the call with another name and no request, so the original
    // reaches runPrint unchanged.
    ui::ProcedureCall dialog = call;
    dialog.name = p.names.yearQuarter;
    dialog.request = Request::None;
    // One copy stands unless the dialog writes another number here.
    int copies = 1;
    if (askYearQuarter(dialog, &copies, p.copiesSpinBox) != Response::Completed)
        return Response::Cancelled;
    // Read only after the dialog has completed, since a cancelled dialog must not lead to a print
    // of an earlier choice.
    const YearQuarter chosen = chosenYearQuarter();
    data::Result read;
    const PrintOwner owner = currentOwner(s, p, &read);
    if (!headingRead(read, call.caller))
        return Response::Cancelled;
    auto print = yearPrint(s, p, chosen.year, chosen.quarter, owner, allOwners);
    // Only the owner's print takes the dialog's copies.
    return runPrint(call, *print, allOwners ? 1 : copies);
}

// Prints one female from the row in the caller's per-female view. The identifier, owner and tattoo
// come from that buffer; only the owner's name is looked up.
Response femalePrintProcedure(const ui::ProcedureCall &call, const MatingPlanProfile &p)
{
    data::Session &s = *call.session;
    const FemaleRowFields &r = p.femaleRow;
    // The query handed over by the caller is passed on to the print as it is.
    const QString query = call.handed.query;
    const QString owner = get(s, r.table, r.owner).toString();
    QString ownerName;
    {
        const flock::FlockProfile &f = *p.flock;
        data::Result read;
        // Table and column names come from the table definitions, while the owner's code is bound
        // as a parameter and trimmed for the comparison. The print below still gets the code as
        // the row holds it.
        ownerName = data::scalar(s, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :o")
                                        .arg(fieldColumn(*f.owners, f.related.ownerName), label(*f.owners),
                                             fieldColumn(*f.owners, f.related.ownerCode)),
                                 {{QStringLiteral("o"), owner.trimmed()}}, &read)
                        .toString();
        // The read's own result is tested because an empty name alone cannot tell a failed query
        // from an owner without a name.
        if (!headingRead(read, call.caller))
            return Response::Cancelled;
    }
    auto print = femalePrint(s, p, get(s, r.table, r.female).toString(), owner, get(s, r.table, r.tattoo).toString(),
                             ownerName, query);
    return runPrint(call, *print);
}


} // namespace

// Binds the profile's procedure names to the windows and prints above. Apart from the creation
// they run on the caller's session, because they read the records current there.
void Internal::registerListAndPrintWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    const PlanProcedures &n = p.names;
    // The lambdas copy this pointer and run long after this function has returned, so they depend
    // on the profile staying alive.
    const MatingPlanProfile *profile = &p;
    // The creation gets a session of its own and is the one entry here declared as writing data.
    registry.add({n.creation, K::PlainWindow, S::OwnSession,
                  [profile](const ui::ProcedureCall &call) { return (new Creation(call, *profile))->execute(); },
                  ui::DataUse::Writes});
    registry.add(n.unplanned, K::ListWindow, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return (new Unplanned(call, *profile))->execute(); });
    // Opened by its name the dialog has no print waiting for a number of copies, hence the null
    // pointer.
    registry.add(n.yearQuarter, K::Form, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return askYearQuarter(call, nullptr, profile->copiesSpinBox); });
    registry.add(n.periodPrint, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return periodPrintProcedure(call, *profile); });
    // This and the next entry share one procedure; the flag alone decides between one owner and
    // all of them.
    registry.add(n.ownerPrint, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return yearPrintProcedure(call, *profile, false); });
    registry.add(n.allPrint, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return yearPrintProcedure(call, *profile, true); });
    registry.add(n.femalePrint, K::Report, S::CallersSession,
                 [profile](const ui::ProcedureCall &call) { return femalePrintProcedure(call, *profile); });
    // Asks nothing beforehand and passes no year or quarter to the print. It is started from the
    // unplanned list and works on that list's session.
    registry.add(n.unplannedPrint, K::Report, S::CallersSession, [profile](const ui::ProcedureCall &call) {
        data::Session &s = *call.session;
        data::Result read;
        const PrintOwner owner = currentOwner(s, *profile, &read);
        if (!headingRead(read, call.caller))
            return Response::Cancelled;
        auto print = unplannedPrint(s, *profile, owner);
        return runPrint(call, *print);
    });
}

// The single entry point for a program: one call registers every group for one profile. Each group
// receives the same reference, so one profile object serves them all.
void registerMatingPlanWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    Internal::registerPeriodWindows(registry, p);
    Internal::registerPlannedWindows(registry, p);
    Internal::registerListAndPrintWindows(registry, p);
    Internal::registerSummaryWindows(registry, p);
    Internal::registerBarrenFemaleWindows(registry, p);
    Internal::registerProductivityWindows(registry, p);
    Internal::registerProgenyTestWindows(registry, p);
}

} // namespace flock::matingplans
