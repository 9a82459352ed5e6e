// The windows of the register batches: UpisLecenjaMastitis, UpisPoslednjihPodataka,
// PromenaTerminaMuze, DopisiOcenjvacaSet, OceniGrla (with OcenjivanjeGrla) and
// InstalacijaSQLClienta.

#include "batchwindows.h"

#include "kraveregisterbatches.h"
#include "kraveshowprofile.h"

#include "krave_dict/tables/MESTA.h"

#include "common/frame/clientinstaller.h"
#include "families/cattle/shows/classdetermination.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/buttonrow.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// SIFRAMESTA: the last place used, for the next batch.
QString &placeCode()
{
    // Returned by reference into the kept input, so assigning to placeCode() stores the code.
    // PlaceDialog fills its entry from it and writes it back on OK, and OcenjivanjeGrla reads it
    // without asking.
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("krave.showbatches.place"));
}

// A batch's failure as the user hears it: what was not done, that its one
// transaction changed nothing and what to do, then the statement's code and
// mark with the driver's words (`coded`), or the platform's own message where
// it worded one (a lost server, a locked file).
QString batchFailure(const QString &notDone, const data::Result &r, const QString &coded)
{
    // `notDone` is the start of a sentence without its full stop. "Klase grla nisu određene"
    // becomes "Klase grla nisu određene, pa nijedan zapis nije izmenjen.", and the technical text
    // follows on the next line.
    return notDone + QStringLiteral(", pa nijedan zapis nije izmenjen. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
           + (r.error().hasMessage() ? r.error().message().text : coded);
}

void tell(const common::shows::StepResult &r, const QString &notDone, QWidget *parent)
{
    // A step that went well passes in silence, so the batches can hand over their result without
    // testing it first.
    if (!r.ok())
        ui::MessageBox::show(batchFailure(notDone, r.result, r.message), QString(), ui::MessageIcon::Error,
                             QStringLiteral("&OK"), 1, false, parent);
}


ui::ResponseCode mastitis(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // The answer is the number of the button: 1 is "Da". Whatever else comes back ends the batch
    // before the period is asked for.
    if (ui::MessageBox::show(QStringLiteral("Dopisi mastitis u lecenje ako nema kontrole mleka u prvih 40 dana od telenja, a "
                                            "nije uneto lecenje?"),
                             QStringLiteral("LECENJE"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2, false,
                             call.caller)
        != 1)
        return ui::ResponseCode::Cancelled;
    if (ui::ProcedureRegistry::program().call(QStringLiteral("OdrediPeriod"), ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    // Read only after OdrediPeriod has completed, so that a period changed there is the one the
    // batch uses.
    const ui::Period period = ui::AppState::instance().period();
    tell(runQuery(QStringLiteral("UpisLecenjaMastitis"), QString(),
                  [&] { return addMastitisTreatments(*call.session, period.from, period.to); }, call.caller),
         QStringLiteral("Lečenja mastitisa nisu dopisana"), call.caller);
    // This says that the batch was run, not that it succeeded; a failure has already been shown by
    // tell().
    return ui::ResponseCode::Completed;
}

ui::ResponseCode lastEvents(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Upis poslednjih podataka telenja,osemenjavanja i laktacija u maticnu evidenciju?"),
                             QStringLiteral("UPIS PODATAKA"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2, false,
                             call.caller)
        != 1)
        return ui::ResponseCode::Cancelled;
    // Unlike the other batches told of here, this one reports its own progress: writeLastEvents()
    // gets `advance` and calls it with the steps done and their total.
    tell(runSteppedQuery(QStringLiteral("UpisPoslednjihPodataka"), QStringLiteral("UPIS TELENJA, OSEMENJAVANJA, LAKTACIJA..."),
                         [&](const std::function<void(int, int)> &advance) { return writeLastEvents(*call.session, advance); },
                         call.caller),
         QStringLiteral("Poslednji podaci telenja, osemenjavanja i laktacija nisu upisani"), call.caller);
    return ui::ResponseCode::Completed;
}

ui::ResponseCode milking(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // Starts without a question and without a period, as the batch needs nothing but the session.
    tell(runQuery(QStringLiteral("PromenaTerminaMuze"), QStringLiteral("PROVERA ZADNJIH KONTROLA LAKTACIJE..."),
                  [&] { return switchMilking(*call.session); }, call.caller),
         QStringLiteral("Termini muže nisu promenjeni"), call.caller);
    return ui::ResponseCode::Completed;
}

// A dialog of a place, dates and OK/Cancel: DopisiOcenjvacaSet and OceniGrla.
class PlaceDialog : public ui::WindowController
{
public:
    // Evaluator asks for a place, a name, two dates and whether to overwrite; Classes asks for one
    // date and a place. Entries that a kind does not have stay null, and the shared methods tell
    // the kinds apart by that.
    enum class Kind { Evaluator, Classes };
    PlaceDialog(const ui::ProcedureCall &call, Kind kind) : WindowController(call, ui::ProcedureKind::Form), m_kind(kind) {}

protected:
    int startup() override
    {
        const bool evaluator = m_kind == Kind::Evaluator;
        const ui::Period period = ui::AppState::instance().period();
        const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
        auto *page = new QWidget;
        page->setWindowTitle(evaluator ? QStringLiteral("Dopiši ocenjivača") : QStringLiteral("ODREDI KLASU GRLA"));
        auto *form = new QFormLayout;
        if (!evaluator) {
            // The single date of Classes is kept in m_to, because it takes the place of the
            // period's end. accept() can then read m_to for both kinds.
            m_to = new QLineEdit(d5.format(period.to));
            m_to->setObjectName(QStringLiteral("day"));
            form->addRow(QStringLiteral("Datum:"), m_to);
        }
        m_place = new QLineEdit(placeCode());
        m_place->setObjectName(QStringLiteral("place"));
        m_place->setMaxLength(5);
        m_placeName = new QLabel;
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(m_place);
        auto *lookup = new QToolButton;
        lookup->setText(QStringLiteral("..."));
        // Without focus of its own, the button does not take it from the place entry when clicked.
        // Otherwise editingFinished would come first and check the typed code, perhaps opening the
        // list before the click itself does.
        lookup->setFocusPolicy(Qt::NoFocus);
        lookup->setObjectName(QStringLiteral("placeLookup"));
        h->addWidget(lookup);
        h->addWidget(m_placeName);
        form->addRow(evaluator ? QStringLiteral("Šifra mesta") : QStringLiteral("Sifra mesta"), row);
        if (evaluator) {
            m_name = new QLineEdit;
            m_name->setObjectName(QStringLiteral("evaluator"));
            m_name->setMaxLength(30);
            form->addRow(QStringLiteral("Ocenjivač"), m_name);
            m_from = new QLineEdit(d5.format(period.from));
            m_from->setObjectName(QStringLiteral("from"));
            form->addRow(QStringLiteral("Od datuma:"), m_from);
            m_to = new QLineEdit(d5.format(period.to));
            m_to->setObjectName(QStringLiteral("to"));
            form->addRow(QStringLiteral("Do datuma:"), m_to);
        }
        auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        if (evaluator) {
            m_all = new QCheckBox(QStringLiteral("UPIŠI I KORIGUJ VEĆ UNETE OCENJIVAČE"));
            m_all->setObjectName(QStringLiteral("all"));
            layout->addWidget(m_all);
        }
        layout->addLayout(buttons);
        setWidget(page);
        // Comes on Enter and when the entry loses the focus, so a code that is not found opens the
        // list as soon as the user leaves the field.
        connect(m_place, &QLineEdit::editingFinished, this, [this] { checkPlace(false); });
        connect(lookup, &QToolButton::clicked, this, [this] { checkPlace(true); });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        // Enter moves on between the entries, not onto OK (nor Cancel).
        if (navigator())
            navigator()->excludeControl(ok);
        // The box that overwrites stands above the buttons and is reached after them.
        if (m_all) {
            QWidget::setTabOrder(m_to, ok);
            QWidget::setTabOrder(ok, cancel);
            QWidget::setTabOrder(cancel, m_all);
        }
        // The entry may already hold the place kept from the last batch, so its name is shown from
        // the start.
        showPlace();
        return 0;
    }

private:
    bool placeFound(const QString &code)
    {
        data::Session &s = *session();
        if (!s.access<MESTA>().open())
            return false;
        // The key goes into the session's MESTA buffer and the fetch fills the same buffer. After
        // true the caller may read the place's other fields there, as showPlace() does with NAZIV.
        s.record<MESTA>().SH_MESTA = code;
        return bool(s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI));
    }

    void showPlace()
    {
        const QString code = m_place->text().trimmed();
        // The order of the conditions matters: placeFound() loads the row whose name is then read.
        // An empty or unknown code clears the label, so it does not go on naming the previous
        // place.
        m_placeName->setText(!code.isEmpty() && placeFound(code) ? session()->record<MESTA>().NAZIV.trimmed() : QString());
    }

    // A typed place is looked up (the list of places when not found); the
    // button always opens the list.
    bool checkPlace(bool button)
    {
        const QString code = m_place->text().trimmed();
        // An empty code passes as well, which means a batch can be started without a place. The
        // result tells accept() whether it may go on; false comes only from a list closed without
        // a choice.
        if (!button && (code.isEmpty() || placeFound(code))) {
            showPlace();
            return true;
        }
        // The buffer carries the code both ways: the typed one is there when the list opens, and
        // the chosen one is read from it after Completed.
        session()->record<MESTA>().SH_MESTA = code;
        const bool chosen = callProcedure(QStringLiteral("BrowseMesta"), ui::RequestCode::Select) == ui::ResponseCode::Completed;
        if (chosen)
            m_place->setText(session()->record<MESTA>().SH_MESTA.trimmed());
        else
            m_place->setFocus();
        // Needed after both outcomes: a chosen place has to show its name, and after a cancelled
        // list the label has to match the code still in the entry.
        showPlace();
        return chosen;
    }

    // A date that does not read is refused naming its field, before anything
    // runs: the batch took the period's old day in its place. A blank entry
    // keeps the period's day.
    std::optional<qint32> typedDay(QLineEdit *entry, QStringView field, qint32 kept)
    {
        const core::TypedValue typed = ui::readEntry(entry, field, core::Picture::cached(QStringLiteral("@d5")));
        if (!typed)
            return std::nullopt;
        // Day 0 is the blank entry. It is a valid answer that falls back to `kept`, whereas
        // nullopt is left for text that could not be read and stops accept().
        return typed.day() != 0 ? typed.day() : kept;
    }

    void accept()
    {
        // Checked once more on OK, since the user may have closed the list earlier and left an
        // unknown code in the entry. Nothing is stored until the place and the dates have passed.
        if (!checkPlace(false))
            return;
        ui::Period period = ui::AppState::instance().period();
        // Classes has no start date to read, so the period's own start goes through unchanged and
        // is stored back as it was.
        const std::optional<qint32> from = m_from ? typedDay(m_from, u"Od datuma", period.from) : period.from;
        if (!from)
            return;
        // The field's name follows the label shown: "Do datuma" beside a start date, "Datum" when
        // it is the only one.
        const std::optional<qint32> to = typedDay(m_to, m_from ? u"Do datuma" : u"Datum", period.to);
        if (!to)
            return;
        period.from = *from;
        period.to = *to;
        // The dates are stored for the whole application, not just for this run: they fill the
        // dialog the next time, and OcenjivanjeGrla takes its day from the period's end.
        ui::AppState::instance().setPeriod(period);
        placeCode() = m_place->text().trimmed();
        data::Session &s = *session();
        if (m_kind == Kind::Evaluator) {
            const QString name = m_name->text();
            const bool all = m_all->isChecked();
            tell(runQuery(QStringLiteral("DopisiOcenjvacaSet"), QString(),
                          [&] { return fillEvaluator(s, placeCode(), name, period.from, period.to, all); }, window()),
                 QStringLiteral("Ocenjivač nije dopisan"), window());
        } else {
            // No tell() here, because runClasses() gives its process the wording of a failure and
            // returns nothing.
            runClasses(s, placeCode(), period.to, window());
        }
        // The window is finished last: until then the batch works on its session, and the progress
        // and messages have it as their parent.
        finish(ui::ResponseCode::Completed);
    }

    Kind m_kind;
    QLineEdit *m_place = nullptr;
    QLabel *m_placeName = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QCheckBox *m_all = nullptr;
};

} // namespace

common::shows::StepResult runQuery(const QString &procedure, const QString &title,
                                   const std::function<common::shows::StepResult()> &work, QWidget *parent)
{
    // Work without steps counts as a single one: the bar stays at its start while work() runs and
    // is then set to 1 of 1, whether the work succeeded or not. Capturing `work` by reference is
    // enough, as the call returns only when the process is over.
    return runSteppedQuery(procedure, title, [&work](const std::function<void(int, int)> &advance) {
        common::shows::StepResult out = work();
        advance(1, 1);
        return out;
    }, parent);
}

common::shows::StepResult runSteppedQuery(
    const QString &procedure, const QString &title,
    const std::function<common::shows::StepResult(const std::function<void(int done, int total)> &advance)> &work,
    QWidget *parent)
{
    // The outcome leaves through this variable and not through the process.
    common::shows::StepResult out;
    const ui::ProcessDeclaration process = ui::quietProcess(procedure, title, QStringLiteral("Obrada u toku..."));
    (void)ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        // One step is assumed until the work names its total. After advance(3, 5) the range is 5
        // and the progress 3; the range is set first so that the progress falls within it.
        run.setRange(1);
        out = work([&run](int done, int total) {
            run.setRange(total);
            run.setProgress(done);
        });
        // An empty result goes to the process even when the work failed, so the process has no
        // failure to report. The real one is in `out`, and showing it is up to the caller, here
        // through tell().
        return {};
    }, parent);
    return out;
}

void runClasses(data::Session &session, const QString &place, qint32 day, QWidget *parent)
{
    cattle::shows::ClassRunResult result;
    // Contrary to runSteppedQuery(), the result is handed to the process itself, which words a
    // failure through failedMessage. The run cannot be cancelled halfway.
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("OcenjivanjeGrla"),
                                         .title = QStringLiteral("OCENJIVANJE GRLA..."),
                                         .cancellable = false,
                                         .doneText = QString(),
                                         .cancelledText = QString(),
                                         .failedMessage = [](const data::Result &r) {
                                             // The technical line is put together from the result:
                                             // code 7 with the text "locked" gives "7# locked".
                                             // batchFailure() uses it only when the platform has
                                             // no message of its own.
                                             return batchFailure(QStringLiteral("Klase grla nisu određene"), r,
                                                                 QString::number(r.code()) + QStringLiteral("# ") + r.text());
                                         }};
    (void)ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        // Random numbers are drawn from the current core::Clock through the function passed in,
        // not from a generator kept here.
        result = cattle::shows::determineClasses(
            session, place, day, [](int low, int high) { return core::Clock::current().random(low, high); },
            classRules(), classTables(), [&run](int done, int total) {
                run.setRange(total);
                run.setProgress(done);
            });
        return result.result;
    }, parent);
}

void registerBatchWindows(ui::ProcedureRegistry &r)
{
    // The batches run on a session of their own, so the buffers of the window that started them
    // are not touched by the batch's reads.
    r.add(QStringLiteral("UpisLecenjaMastitis"), K::Process, S::OwnSession, &mastitis, ui::DataUse::Writes);
    r.add(QStringLiteral("UpisPoslednjihPodataka"), K::Process, S::OwnSession, &lastEvents, ui::DataUse::Writes);
    // A second name for the same function; both entries have to stay alike, or the menu and other
    // callers would run different batches.
    r.add(QStringLiteral("UpisPoslednjih"), K::Process, S::OwnSession, &lastEvents, ui::DataUse::Writes);   // the frame's menu name
    r.add(QStringLiteral("PromenaTerminaMuze"), K::Process, S::OwnSession, &milking, ui::DataUse::Writes);
    common::registerClientInstaller(r, QStringLiteral("InstalacijaSQLClienta"), ui::MessageIcon::Question);
    common::registerClientInstaller(r, QStringLiteral("InstalacijaSQLKlijenta"), ui::MessageIcon::Question);   // the frame's menu name
    r.add(QStringLiteral("DopisiOcenjvacaSet"), K::PlainWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new PlaceDialog(call, PlaceDialog::Kind::Evaluator))->execute(); });
    r.add(QStringLiteral("OceniGrla"), K::PlainWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new PlaceDialog(call, PlaceDialog::Kind::Classes))->execute(); }, ui::DataUse::Writes);
    // The same work as OceniGrla without its dialog, on the caller's session: it takes the kept
    // place and the end of the current period. Both must therefore be set beforehand, as
    // PlaceDialog does on OK.
    r.add(QStringLiteral("OcenjivanjeGrla"), K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        runClasses(*call.session, placeCode(), ui::AppState::instance().period().to, call.caller);
        return ui::ResponseCode::Completed;
    }, ui::DataUse::Writes);
}

} // namespace krave
