// The laboratory import: the window "PREUZMI REZULTATE IZ KVIRNA", its two
// runs, the failure list "NEUSPELA PREUZIMANJA" and the bar-code export.

#include "laboratory_p.h"
#include "laboratoryruns.h"

#include "common/frame/dateentry.h"
#include "common/laboratory/failurewindows.h"
#include "krave_dict/tables/HBZAHTEV.h"
#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

namespace lab = common::laboratory;

// Takes a laboratory result file from the user's choice to booked results, and exports the samples
// that could not be booked. The window writes its fields into the shared LaboratoryState and then
// calls the run, which reads its options back from there, so the state must be stored first. The
// run books under a progress window, then shows the failure list, drops the failure table and
// reports on the archive. The export reads that same table, so it needs the rows to be still
// there. The registry entries at the end make the window, both runs and the export callable by
// name.
void labTell(const QString &text, bool beep, QWidget *parent)
{
    // An empty text opens no message box; at most it beeps.
    if (text.isEmpty()) {
        if (beep)
            ui::MessageBox::beep();
        return;
    }
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, beep, parent);
}

// What a failed import tells, once: the result file that did not open, or
// the step that failed after the batches already stored; what to do in
// Serbian, then the engine's words.
QString importFailure(const LabImport &outcome, const QString &path, const data::Result &r)
{
    // Both texts go into one arg call, which fills the markers in a single pass, so a path that
    // itself contains "%2" is left as it is.
    if (!outcome.opened)
        return u"Datoteka sa rezultatima „%1“ ne može da se otvori, pa ništa nije preuzeto. Proverite ime "
               "datoteke i folder (ili je izaberite dugmetom „...“), pa pokušajte ponovo.\n%2"_s
            .arg(QDir::toNativeSeparators(path), r.error().engineWords());
    // The count is filled in first: digits cannot bring in a new marker, whereas the engine's
    // words could.
    return u"Preuzimanje rezultata iz Kvirna nije završeno; uzoraka upisanih pre greške: %1, ostali nisu upisani. "
           "Kada otklonite uzrok, preuzmite istu datoteku ponovo: već upisani uzorci se preskaču.\n%2"_s
        .arg(outcome.booked)
        .arg(r.error().engineWords());
}

// One run of the import: the progress window, the booking, the failure list,
// the archive's message.
ui::ResponseCode runImport(const ui::ProcedureCall &call, bool retroactive)
{
    // Without a session nothing can be booked, so the run ends before it touches the state or the
    // file.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    LaboratoryState &state = LaboratoryState::instance();
    // The options are copied from the shared state before the work starts; only the retroactive
    // choice comes in as a parameter.
    lab::ImportOptions options;
    options.again = state.again;
    options.retroactive = retroactive;
    options.createPairings = state.createPairings;
    options.controlDate = state.controlDate;
    // The resolved path serves the work and the failure texts, while the state keeps the name as
    // it was typed. That is why the archive message further down trims it again.
    const QString path = core::DataRoot::resolve(state.resultFile.trimmed());
    LabImport outcome;
    // A failure is told once, by the process window.
    const ui::ProcessDeclaration look{.procedure = retroactive ? u"PreuzimanjeRetroaktivno"_s : u"PreuzimanjeIzKvirna"_s,
                                      .title = u"PREUZIMANJE IZ KVIRNA U TOKU..."_s,
                                      .cancellable = false,
                                      .doneText = QString(),
                                      .failedMessage = [&outcome, &path](const data::Result &r) {
                                          // Both are captured by reference: outcome is still empty
                                          // here and is filled by the work below, so the text is
                                          // built from what the run really reached.
                                          return importFailure(outcome, path, r);
                                      },
                                      .failedIcon = ui::MessageIcon::Exclamation};
    // The range is the line count less one, and not below zero: 101 lines give 100, and a count of
    // 0 gives 0 instead of -1.
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        // The bar runs over the data lines, counted in a first pass.
        run.setRange(std::max<qint64>(lab::resultFileLines(path) - 1, 0));
        QElapsedTimer shown;
        shown.start();
        // The outcome is assigned as a whole before its result is returned, because the failure
        // text and all the steps after the process window read it.
        outcome = importResultFile(
            s, core::Clock::current(), path, options, core::DataRoot::kvirnArchive(),
            [&](const QString &text, bool beep) { labTell(text, beep, call.caller); },
            [&](qint64 line, qint64 booked, qint64 failed) {
                // The window is brought up to date on a timer, not at every line.
                if (shown.elapsed() < 100)
                    return true;
                // Restarting measures the next 100 ms from this update. A report 40 ms later
                // returns early with true, which lets the import go on; one 120 ms later is shown.
                shown.restart();
                run.setProgress(line);
                run.setText(u"PREUZETO: %1   NEUPARENO UZORAKA: %2   Red: %3"_s.arg(booked).arg(failed).arg(line));
                return run.keepGoing();
            });
        return outcome.result;
    }, call.caller);
    // The process window has already told the failure, so nothing is added here. Samples booked
    // before it stay booked, though the run answers Cancelled.
    if (!outcome.result)
        return ui::ResponseCode::Cancelled;
    // The list has to be shown before the drop below, which takes away the table of failures. Only
    // a list that was built is opened; otherwise the user is told that the booking itself stands.
    if (outcome.failureList)
        ui::ProcedureRegistry::program().call(u"vidi_nk"_s, ui::RequestCode::None, call, call.caller);
    else
        // The booking stands; only the list of what it could not book is missing.
        labTell(u"Rezultati su upisani (upisanih uzoraka: %1), ali spisak neupisanih uzoraka (%2) nije napravljen, "
                "pa ne može da se prikaže. Kada otklonite uzrok, preuzmite istu datoteku ponovo da biste dobili "
                "spisak: već upisani uzorci se ne upisuju ponovo.\n%3"_s
                    .arg(outcome.booked)
                    .arg(outcome.failed)
                    .arg(outcome.failureList.error().engineWords()),
                true, call.caller);
    (void)s.access<HBZAHTEV>().drop();
    // A retroactive run that archived its file says nothing here; a failed archiving is told in
    // both kinds of run.
    if (outcome.archived && !retroactive)
        ui::MessageBox::show(state.resultFile.trimmed() + u" je kopirana u arhivu."_s, QString(),
                             ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    else if (!outcome.archiving)
        // The results are booked; the file stays where it was, and a later
        // import passes its lines over.
        labTell(u"Rezultati su upisani, ali datoteka %1 nije premeštena u arhivu %2 i ostaje gde je bila. Proverite "
                "da li folder arhive postoji i da li u njega sme da se piše, pa datoteku premestite ručno.\n%3"_s
                    .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(core::DataRoot::kvirnArchive()),
                         outcome.archiving.error().engineWords()),
                true, call.caller);
    return ui::ResponseCode::Completed;
}

// Asks for the result file and its options, and runs the import from its OK button. The file name
// and control date come back from LaboratoryState when the window is opened again, while the check
// boxes start cleared.
class ImportWindow : public ui::WindowController
{
public:
    explicit ImportWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    // Builds the fields, hides the three special ones and connects them in a chain: Ctrl+L shows
    // the retroactive box, that box shows the pairing box, and the pairing box shows the date.
    int startup() override
    {
        LaboratoryState &state = LaboratoryState::instance();
        setWindowTitle(u"PREUZMI REZULTATE IZ KVIRNA"_s);
        auto *w = new QWidget;
        m_file = new QLineEdit(state.resultFile, w);
        m_file->setObjectName(u"file"_s);
        m_file->setMaxLength(254);
        m_file->setMinimumWidth(360);
        auto *pick = ui::namedButton(u"..."_s, u"pick"_s, w);
        m_again = new QCheckBox(u"AKO SU REZULTATI VEĆ UNETI - UPIŠI IH PONOVO"_s, w);
        m_again->setObjectName(u"again"_s);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        m_date = new common::DateEntry(w);
        m_date->setObjectName(u"controlDate"_s);
        m_date->setToolTip(u"Unesite datum kontrola"_s);
        // A stored date of 0 stands for no date and leaves the field empty instead of being
        // formatted.
        m_date->setText(state.controlDate ? core::Picture::cached(u"@d5"_s).format(state.controlDate) : QString());
        auto *note = new QLabel(u"* Ctrl+L"_s, w);
        note->setStyleSheet(u"color: grey"_s);
        m_retroactive = new QCheckBox(u"PREUZMI RETROAKTIVNO"_s, w);
        m_retroactive->setObjectName(u"retroactive"_s);
        m_create = new QCheckBox(u"KREIRAJ UPARENO"_s, w);
        m_create->setObjectName(u"createPairings"_s);
        auto *grid = new QGridLayout(w);
        grid->addWidget(new QLabel(u"Ime datoteke sa rezultatima:"_s, w), 0, 0, 1, 2);
        grid->addWidget(m_file, 1, 0);
        grid->addWidget(pick, 1, 1);
        grid->addWidget(m_again, 2, 0, 1, 2);
        grid->addWidget(m_retroactive, 3, 0);
        grid->addWidget(m_create, 4, 0);
        grid->addWidget(m_date, 4, 1);
        grid->addWidget(note, 5, 0);
        grid->addLayout(ui::buttonRow({ok, cancel}), 6, 0, 1, 2);
        setWidget(w);
        // Hidden fields keep their values, and accept() reads them whether or not they can be
        // seen.
        m_retroactive->hide();
        m_create->hide();
        m_date->hide();
        // The hidden functions need no right of their own: Ctrl+L shows them.
        auto *key = new QShortcut(QKeySequence(u"Ctrl+L"_s), w);
        // With the window as context the key works whichever field has the focus.
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] { m_retroactive->show(); });
        // Switching this off also clears the pairing box, whose own toggled signal then hides the
        // date. Without that, pairings could stay requested by a box nobody sees.
        connect(m_retroactive, &QCheckBox::toggled, this, [this](bool on) {
            if (!on)
                m_create->setChecked(false);
            m_create->setVisible(on);
        });
        connect(m_create, &QCheckBox::toggled, this, [this](bool on) { m_date->setVisible(on); });
        connect(pick, &QPushButton::clicked, this, [this] {
            const QString chosen = ui::FileDialogs::openFile(u"Izaberi datoteku"_s, core::DataRoot::kvirn(),
                                                             u"Text files (*.txt)"_s, window());
            // An empty answer from the dialog leaves the name already in the field.
            if (!chosen.isEmpty())
                m_file->setText(chosen);
        });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Checks the date, stores the fields in the shared state, then either refuses the file or runs
    // the import. The order matters, since runImport takes its options from the state and not from
    // the fields.
    void accept()
    {
        LaboratoryState &state = LaboratoryState::instance();
        // The pairings made from the file take the control date: one that
        // does not read is refused over its field, and nothing is imported.
        std::optional<qint32> day = 0;
        // The date is checked only when pairings are wanted. A refusal returns before anything is
        // stored, so the window stays open and the state keeps its old values.
        if (m_create->isChecked() && !(day = controlDateOf(m_date, true, u"ili ostavite polje prazno"_s)))
            return;
        // Without pairings an unreadable date is no obstacle: it becomes 0. Either way day holds a
        // value by the time it is dereferenced below.
        if (!m_create->isChecked()) {
            bool read = false;
            day = m_date->day(&read);
            if (!read)
                day = 0;
        }
        // Stored before the name is tested, so a refused name is offered again the next time the
        // window opens.
        state.resultFile = m_file->text();
        state.controlDate = *day;
        // The file of paired samples that goes to the laboratory is no result file.
        if (state.resultFile.trimmed().left(4).toUpper() == QLatin1String("_UPA")) {
            // The test ignores case, so "_upa12.txt" ends up here. The other options in the state
            // are left as they were, and the window closes after the message.
            labTell(u"Datoteka za preuzimanje nije ispravna !"_s, true, window());
        } else {
            state.again = m_again->isChecked();
            state.createPairings = m_create->isChecked();
            // The run gets a copy of this window's call with the caller replaced, so that its
            // progress window and messages belong to this window.
            ui::ProcedureCall run = call();
            run.caller = window();
            runImport(run, m_retroactive->isChecked());
        }
        // The window closes with Completed whatever the run answered; the run has told its own
        // outcome by then.
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_file = nullptr;
    QCheckBox *m_again = nullptr;
    common::DateEntry *m_date = nullptr;
    QCheckBox *m_retroactive = nullptr;
    QCheckBox *m_create = nullptr;
};

// Writes the failure table to the bar-code file. All rows are read into memory first, so a failed
// read leaves the file untouched.
ui::ResponseCode izvozNeuspelih(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString path = barcodeFilePath();
    // The rows are counted and written under the progress window; the file is
    // written whole, so the window has no Cancel.
    const ui::ProcessDeclaration look{
        .procedure = u"IzvozNeuspelih"_s, .cancellable = false, .doneText = QString(),
        .failedMessage = [&path](const data::Result &r) { return fileNotWritten(path, r, u"IZVOZ >>>  .txt"_s); },
        .failedIcon = ui::MessageIcon::Exclamation};
    const ui::ResponseCode done = ui::runProcess(look, [&](ui::ProcessRun &run) -> data::Result {
        QList<lab::Failure> rows;
        // The sort order of the query is the order of the rows handed to the writer.
        data::Statement st(*call.session, u"SELECT TETOVIR_GR, NAZIV FROM {HBZAHTEV} "
                                          "ORDER BY SH_MESTA, DATUMSMOTRE, SH_VLASNIKA, IDG"_s);
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next()) {
            lab::Failure f;
            f.barcode = st.value(0).toString();
            f.reason = st.value(1).toString();
            rows.append(f);
        }
        // The loop also ends when reading breaks off, so the result is asked for afterwards;
        // otherwise a shortened list would be written as if it were complete.
        if (data::Result r = st.readResult(); !r)
            return r;
        // The bar stays at its start while the file is written and then jumps to the end. With no
        // rows the writer is still called, with an empty list.
        run.setRange(rows.size());
        const data::Result written = lab::writeBarcodeFile(path, rows);
        run.setProgress(rows.size());
        return written;
    }, call.caller);
    // A failure was already told by the process window, so only success goes on to the message
    // naming the file.
    if (done != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    ui::MessageBox::show(u"Kreirana je datoteka: "_s + path, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                         false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

// The import window gets a session of its own, while the runs and the export work on their
// caller's. The two import runs share one function and differ only in the retroactive flag; called
// by name, they use whatever the shared state holds at that moment.
void registerImportWindows(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"PreuzmiIzKvirna"_s, K::PlainWindow, S::OwnSession,
                  [](const ui::ProcedureCall &call) { return (new ImportWindow(call))->execute(); }, ui::DataUse::Writes});
    registry.add({u"PreuzimanjeIzKvirna"_s, K::Process, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return runImport(call, false); }, ui::DataUse::Writes});
    registry.add({u"PreuzimanjeRetroaktivno"_s, K::Process, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return runImport(call, true); }, ui::DataUse::Writes});
    // The file name is passed as a function, so it is read from the state when asked for and not
    // fixed at registration.
    lab::registerFailureWindows<HBZAHTEV>(registry, HBZAHTEV::Key::Po_IDG,
                                          [] { return LaboratoryState::instance().resultFile; });
    // The export only selects from the database, so it carries no Writes mark like the import
    // entries above.
    registry.add({u"IzvozNeuspelih"_s, K::Process, S::CallersSession, &izvozNeuspelih});
}

} // namespace krave::Internal
