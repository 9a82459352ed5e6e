// The season windows' shared parts, the pairing's owner and date
// (SetUpari), the owner picker (KojiVlasnik), the import's run
// (PreuzimanjeIzKvirna) and the registration.

#include "seasonparts.h"

#include "common/frame/dateentry.h"
#include "common/laboratory/sendfile.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>
#include <optional>

namespace flock::laboratory {

// Runs four stages in order: open, book, fill the work table, archive. The result member holds the
// first of them that failed and ends the work there. A failed move into the archive goes into
// archiving instead, so an import whose lines are booked still counts as done.
SeasonImport importSeasonFile(data::Session &session, const flock::laboratory::SeasonProfile &profile,
                              SeasonFailureFill fill, data::NameVar name, const QString &tableName, const QString &path,
                              const flock::laboratory::SeasonImportOptions &options, const QString &archiveFolder,
                              const std::function<void(const QString &, bool)> &tell,
                              const std::function<bool(qint64 line, qint64 booked, qint64 failed)> &progress,
                              const flock::laboratory::SeasonImportRun::AfterBooked &afterBooked)
{
    // Filled stage by stage, so an early return hands back what was known by then: after a failed
    // open the counts are still 0 and opened is still false.
    SeasonImport out;
    flock::laboratory::SeasonImportRun run(session, profile);
    run.setTell(tell);
    if (afterBooked)
        run.setAfterBooked(afterBooked);
    // The run reports only the line number; the wrapper adds the counts the run holds at that
    // moment. Both captures are references, to a local and to a parameter that last until this
    // function returns.
    if (progress)
        run.setProgress([&run, &progress](qint64 line) { return progress(line, run.booked(), run.failed()); });
    {
        common::laboratory::ResultFileReader file;   // closed before the file goes to the archive
        if (out.result = file.open(path); !out.result)
            return out;
        // Set before the run starts, because seasonImportFailure chooses its wording by it: false
        // means nothing was read, true means lines may already be stored.
        out.opened = true;
        out.result = run.run([&file](common::laboratory::FileLine *line) { return file.next(line); }, options);
    }
    // Copied before the result is tested, so that a run that failed halfway still reports how many
    // results it had stored.
    out.booked = run.booked();
    out.failed = run.failed();
    out.formatRefused = run.formatRefused();
    out.failures = run.failures();
    if (!out.result)
        return out;
    // Called with an empty list too. If it fails, the booked results stay reported and the file is
    // not moved.
    if (out.result = fill(session, name, tableName, out.failures); !out.result)
        return out;
    // A file the run does not call archivable leaves archived false and archiving as it was
    // constructed, which the caller can tell from a move that was tried and failed.
    if (run.archivable()) {
        out.archiving = common::laboratory::archiveResultFile(path, archiveFolder, &out.archivedPath);
        out.archived = bool(out.archiving);
    }
    return out;
}

namespace Internal {

// Copies a newly created buffer over the session's own instead of replacing it, so the session
// goes on using the same buffer.
void clearRecord(data::Session &s, const data::TableDef &table)
{
    // The buffer is an untyped pointer, so it has to be freed by the table's own destroyBuffer;
    // the deleter does that on return.
    const std::unique_ptr<void, void (*)(void *)> fresh(table.createBuffer(), table.destroyBuffer);
    table.copyBuffer(s.buffer(table), fresh.get());
}

// What a failed import tells: the result file that did not open, or the
// step that failed after the batches already stored, each with what to do in
// Serbian and the engine's words after.
static QString seasonImportFailure(const SeasonImport &outcome, const QString &path, const data::Result &r)
{
    using namespace Qt::StringLiterals;
    const QString engine = r.error().engineWords();
    // The path is already in the sentence, so a leading path and colon are cut from the engine's
    // text: with the path "a.txt", "a.txt: no access" loses 5 + 2 characters and leaves "no
    // access". Both texts go into one arg call, so a percent sign in the path is not taken for a
    // place marker.
    if (!outcome.opened)
        return u"Datoteka sa rezultatima „%1“ ne može da se otvori, pa ništa nije preuzeto. Proverite ime datoteke i "
               "folder (ili je izaberite dugmetom „...“), pa pokušajte ponovo.\n%2"_s
            .arg(QDir::toNativeSeparators(path), r.text().startsWith(path + u": "_s) ? r.text().mid(path.size() + 2).trimmed()
                                                                                     : r.text().trimmed());
    // Also covers a failure to fill the work table, which comes after the booking. The engine's
    // words are put in last, so nothing in them is replaced by a later arg.
    return u"Preuzimanje rezultata iz Kvirna nije završeno: upisano je %1 rezultata pre greške. Kada otklonite uzrok, "
           "preuzmite istu datoteku ponovo: već upisani rezultati se preskaču.\n%2"_s
        .arg(outcome.booked)
        .arg(engine);
}

void seasonTell(const QString &text, bool beep, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, beep, parent);
}

const QString &noAnimalMark()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const QString t = QStringLiteral("! ID");
    return t;
}

// Overwrites the session's owner record even when nothing is found. False stands for a table that
// did not open and a failed read as well as for a missing owner; accept() repeats these steps
// itself because it has to tell them apart.
bool readSeasonOwner(data::Session &s, const SeasonTables &t, const QString &code)
{
    // Cleared first so that no field of the owner read before stays beside the new code; the code
    // must be set after this and before the fetch, which looks it up by the key.
    clearRecord(s, *t.owner);
    setValueOf(s, *t.owner, "SH_VLASNIKA", code);
    return s.access(*t.owner).open() && s.access(*t.owner).fetch(t.ownerByCode);
}

SeasonSelection chosenSeasonSelection(const SeasonTables &t)
{
    // The program's declaration must have set the state pointer before a window opens: it is
    // followed here, in the dialog and in the import without a check.
    const SeasonWindowState &s = *t.declared->state;
    return SeasonSelection{s.owner, s.controlDate};
}

namespace {

// "KONTROLE MLEČNOSTI": the owner and the date of the pairing.
class PairingDialog : public ui::WindowController
{
public:
    // Keeps a reference to the tables, not a copy, so they must outlive the dialog.
    PairingDialog(const ui::ProcedureCall &call, const SeasonTables &t)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_t(t)
    {
    }

protected:
    // Fills the controls from the values kept by the last accepted dialog. The checked code is
    // left empty, so a code filled in here is still looked up when its field is first left or OK
    // is pressed.
    int startup() override
    {
        const SeasonWindowState &state = *m_t.declared->state;
        setWindowTitle(QString::fromUtf8("KONTROLE MLEČNOSTI"));
        auto *w = new QWidget;
        m_name = new QLabel(w);
        m_name->setObjectName(QStringLiteral("ownerName"));
        m_name->setMinimumWidth(200);
        m_code = new QLineEdit(state.owner, w);
        m_code->setObjectName(QStringLiteral("owner"));
        m_code->setMaxLength(4);
        auto *pick = ui::namedButton(QString::fromUtf8("Šifra vlasnika:"), QStringLiteral("pickOwner"), w);
        m_date = new common::DateEntry(w);
        m_date->setObjectName(QStringLiteral("date"));
        // Day 0 stands for no date and is shown as an empty field; accept() refuses it if it stays
        // so.
        m_date->setText(state.controlDate ? picture().format(state.controlDate) : QString());
        auto *calendar = ui::namedButton(QStringLiteral("Datum kontrole:"), QStringLiteral("calendar"), w);
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        // The prompts are the mouse's way to the picker and the calendar:
        // Enter goes from the owner's code to the date and on to OK.
        pick->setFocusPolicy(Qt::NoFocus);
        calendar->setFocusPolicy(Qt::NoFocus);
        auto *grid = new QGridLayout(w);
        grid->addWidget(m_name, 0, 0, 1, 2);
        grid->addWidget(pick, 1, 0);
        grid->addWidget(m_code, 1, 1);
        grid->addWidget(calendar, 2, 0);
        grid->addWidget(m_date, 2, 1);
        grid->addLayout(ui::buttonRow({ok, cancel}), 3, 0, 1, 2);
        setWidget(w);
        // Shows the name for the kept code at once. A code that names no owner leaves the label
        // empty here and does not open the picker.
        showOwner();
        // Qt sends this signal on Enter and again when the field loses focus, so one entry can
        // arrive twice; ownerAccepted() passes over the repeat.
        connect(m_code, &QLineEdit::editingFinished, this, [this] { ownerAccepted(); });
        connect(pick, &QPushButton::clicked, this, [this] { pickOwner(); });
        // The calendar starts from the day now typed. Closing it without a choice gives no value,
        // and the field keeps its text.
        connect(calendar, &QPushButton::clicked, this, [this] {
            const qint32 day = picture().deformatDate(m_date->text());
            if (const std::optional<qint32> chosen = ui::CalendarDialog::selectDate(day, window()))
                m_date->setText(picture().format(*chosen));
        });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        // Leaves by way of no check and writes nothing to the shared state, so the last accepted
        // owner and date remain.
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // One picture serves showing, reading for the calendar and the check in accept(), so a date
    // the dialog wrote into the field is read back by the same rule.
    static const core::Picture &picture() { return core::Picture::cached(QStringLiteral("@d6")); }

    // Reads whatever owner record the session holds now, so it is meaningful only right after a
    // successful read or a choice in the picker.
    QString ownerField(const char *field) const { return valueOf(*session(), *m_t.owner, field).toString(); }

    // Reads the owner again to get the name, replacing the session's owner record. The read stands
    // before the field access in the condition; an empty code skips it and leaves the record
    // alone.
    void showOwner()
    {
        data::Session &s = *session();
        m_name->setText(!m_code->text().trimmed().isEmpty() && readSeasonOwner(s, m_t, m_code->text().trimmed())
                            ? ownerField("IME")
                            : QString());
    }

    // False when the picker was left without a choice; the typed code then stays as it was.
    bool pickOwner()
    {
        if (callProcedure(QStringLiteral("KojiVlasnik"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        // KojiVlasnik is registered on the caller's session, so the chosen record is in this
        // dialog's own buffer. The code must be taken from it before showOwner() clears and
        // rereads that buffer.
        m_code->setText(ownerField("SH_VLASNIKA"));
        showOwner();
        return true;
    }

    // Looks a code up once. An empty code opens no picker and only clears the name; an unknown one
    // opens the picker, and if that is cancelled the focus returns to the code.
    void ownerAccepted()
    {
        const QString code = m_code->text().trimmed();
        if (code == m_checked)
            return;
        // Set before the picker can open, because the picker takes the focus and the signal may
        // come again. With "77" typed and unknown, the second call finds "77" already checked and
        // returns, so no second picker opens.
        m_checked = code;
        if (!code.isEmpty() && !readSeasonOwner(*session(), m_t, code) && !pickOwner())
            m_code->setFocus();
        // The picker may have replaced the text, so the code now in the field is the one marked as
        // checked, and it is not looked up again when the field is left.
        m_checked = m_code->text().trimmed();
        showOwner();
    }

    // Checks the date, then the owner, and writes the shared state only when both have passed;
    // each refusal keeps the dialog open with the state unchanged.
    void accept()
    {
        // A date that does not read is refused, naming the field, in the
        // words every date entry uses: the controls would be stored without
        // their day.
        const core::TypedValue typed = core::readTyped(u"Datum kontrole", m_date->text(), picture());
        if (!typed) {
            ui::showRefusal(m_date, typed.refusal, QString());
            m_date->selectAll();
            return;
        }
        const qint32 day = typed.day();
        // An empty date would pair the samples with no day at all: no send
        // file of a period takes them and their test days would have no date.
        if (day == 0) {
            ui::showRefusal(m_date,
                            QString::fromUtf8("Datum kontrole nije upisan. Upišite datum kontrole ili ga izaberite "
                                              "dugmetom „Datum kontrole:“."),
                            QString());
            return;
        }
        // The samples are paired under the owner chosen here: a code not yet
        // looked up is looked up (the picker opens when it names no owner),
        // and a code that still names none is refused, so that no sample is
        // stored under an owner the import can only refuse.
        if (m_code->text().trimmed() != m_checked)
            ownerAccepted();
        // Read only after the lookup, since a choice in the picker changes the field.
        const QString code = m_code->text().trimmed();
        // Starts as not found, so that an empty code, for which no read is made, also ends in the
        // refusal below.
        data::Result owner = data::Error(data::RecordNotFound, QString());
        if (!code.isEmpty()) {
            // The same steps as readSeasonOwner(), but keeping the result, so that a read that
            // failed is told with the engine's words and not as an owner that does not exist.
            data::Session &s = *session();
            clearRecord(s, *m_t.owner);
            setValueOf(s, *m_t.owner, "SH_VLASNIKA", code);
            owner = s.access(*m_t.owner).open();
            if (owner)
                owner = s.access(*m_t.owner).fetch(m_t.ownerByCode);
        }
        if (!owner) {
            QString told;
            if (code.isEmpty())
                told = QString::fromUtf8("Šifra vlasnika nije upisana. Upišite šifru vlasnika ili ga izaberite dugmetom "
                                         "„Šifra vlasnika:“.");
            else if (owner.code() == data::RecordNotFound)
                told = QString::fromUtf8("Vlasnik sa šifrom „%1“ ne postoji. Upišite šifru postojećeg vlasnika ili ga "
                                         "izaberite dugmetom „Šifra vlasnika:“.")
                           .arg(code);
            else
                told = QString::fromUtf8("Vlasnik sa šifrom „%1“ nije pročitan, pa kontrole ne mogu da se otvore. "
                                         "Pritisnite OK ponovo; ako se greška ponovi, javite je podršci.\n")
                           .arg(code)
                       + owner.error().engineWords();
            ui::showRefusal(m_code, told, QString());
            return;
        }
        // Owner and date are stored together. chosenSeasonSelection() copies both from here, and
        // runSeasonImport() takes its control date from the same field.
        SeasonWindowState &state = *m_t.declared->state;
        state.owner = m_code->text().trimmed();
        state.controlDate = day;
        finish(ui::ResponseCode::Completed);
    }

    const SeasonTables &m_t;
    QLabel *m_name = nullptr;
    QLineEdit *m_code = nullptr;
    common::DateEntry *m_date = nullptr;
    // The trimmed code last handed to a lookup, whether or not it named an owner.
    QString m_checked;
};

// "IZABERI VLASNIKA": by name (contains), code and place.
ui::ListDeclaration ownerPicker(const SeasonTables &t)
{
    const data::TableDef &owner = *t.owner, &place = *t.place;
    ui::ListDeclaration d;
    d.title = QStringLiteral("IZABERI VLASNIKA");
    d.primary = &owner;
    // An outer join keeps an owner whose place is missing in the list, with the place left empty.
    // The returned number marks the joined table and is needed by the place column below.
    const int placed = d.join(place, data::View::Join::LeftOuter,
                              {{owner.fieldIndex("SH_MESTA"), place.fieldIndex("SH_MESTA")}});
    d.order(QStringLiteral("&1) Ime"), t.ownerByName, ui::LocatorKind::Contains);
    d.order(QString::fromUtf8("&2) Šifra"), t.ownerByCode);
    d.order(QStringLiteral("&3) Mesto"), t.ownerByPlace);
    d.storeSortOrder = true;
    d.column(QString::fromUtf8("Šifra"), owner.fieldIndex("SH_VLASNIKA"), QStringLiteral("@s4"));
    d.column(QStringLiteral("Prezime i ime"), owner.fieldIndex("IME"), QStringLiteral("@s25"));
    d.column(QStringLiteral("Mesto"), place.fieldIndex("NAZIV"), QStringLiteral("@s25"), placed);
    return d;
}

} // namespace

// Cancelled means no session, no date for a retroactive import, or a failed run. Refused lines and
// a failed move into the archive still end as Completed, because the booking itself succeeded.
ui::ResponseCode runSeasonImport(const ui::ProcedureCall &call, const SeasonTables &t)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    const SeasonWindows &w = *t.declared;
    const SeasonWindowState &state = *w.state;
    flock::laboratory::SeasonImportOptions options;
    options.again = state.again;
    options.retroactive = state.retroactive;
    options.controlDate = state.controlDate;
    options.layout = w.layout;
    // Only a retroactive import is stopped for want of a date; otherwise a control date of 0 is
    // passed on as it is.
    if (options.retroactive && options.controlDate == 0) {
        seasonTell(QStringLiteral("Unesite datum kontrole!"), true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The resolved path is used for reading and archiving, while the closing messages show the
    // name as it was entered.
    const QString path = core::DataRoot::resolve(state.resultFile.trimmed());
    // Declared outside the process because the failure message is made from it: the callback
    // captures it by reference and reads whether the file opened and how much was booked.
    SeasonImport outcome;
    // A failure is told once, by the process window, in the words of the step that failed.
    const ui::ProcessDeclaration look{.procedure = QStringLiteral("PreuzimanjeIzKvirna"),
                                      .title = QStringLiteral("PREUZIMANJE IZ KVIRNA U TOKU..."),
                                      .cancellable = false,
                                      .doneText = QString(),
                                      .failedMessage = [&outcome, &path](const data::Result &r) {
                                          return seasonImportFailure(outcome, path, r);
                                      }};
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        // The bar runs over the data lines, counted in a first pass.
        run.setRange(std::max<qint64>(common::laboratory::resultFileLines(path) - 1, 0));
        QElapsedTimer shown;
        shown.start();
        outcome = importSeasonFile(
            s, w.profile, t.fillFailures, t.workName, w.failureTable, path, options, core::DataRoot::kvirnArchive(),
            [&](const QString &text, bool beep) { seasonTell(text, beep, call.caller); },
            [&](qint64 line, qint64 booked, qint64 failed) {
                // The bar follows every line; the counts are brought up to
                // date on a timer, not at every line.
                run.setProgress(line);
                // Between two updates the run is told to go on without asking the window;
                // keepGoing() is asked only when the counts are renewed, at most once in 100
                // milliseconds.
                if (shown.elapsed() < 100)
                    return true;
                shown.restart();
                run.setText(QStringLiteral("PREUZETO: %1   NEUPARENO UZORAKA: %2   %3").arg(booked).arg(failed).arg(line));
                return run.keepGoing();
            });
        // Hands the outcome to the process window, which tells a failure; the test after the
        // process then only has to return.
        return outcome.result;
    }, call.caller);
    if (!outcome.result)
        return ui::ResponseCode::Cancelled;
    // The list of refused lines works on the table the import has just filled, so it must be
    // closed before that table is dropped. It is called after every successful run, whatever the
    // number of refused lines.
    ui::ProcedureRegistry::program().call(QStringLiteral("vidi_nk"), ui::RequestCode::None, call, call.caller);
    (void)s.access(*t.work).drop();
    // Nothing is told when no move was tried, since archived is then false and archiving holds no
    // failure.
    if (outcome.archived)
        ui::MessageBox::show(state.resultFile.trimmed() + QStringLiteral(" je kopirana u arhivu."), QString(),
                             ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, call.caller);
    else if (!outcome.archiving)
        // The results are booked; the file stays where it was, and a later
        // import passes its lines over.
        seasonTell(state.resultFile.trimmed() + QString::fromUtf8(" nije premeštena u arhivu, ostaje gde je bila: ")
                       + outcome.archiving.text(),
                   true, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace Internal

void registerSeasonWindows(ui::ProcedureRegistry &registry, const SeasonTables &tables,
                           const std::function<void()> &failureWindows)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The handlers below keep this pointer and follow it at each call, long after this function
    // has returned.
    const SeasonTables *t = &tables;
    const auto placeholder = [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); };
    // Turns a window that takes a call and the tables into the one-argument handler the registry
    // stores: over(&Internal::pairingList) later runs pairingList(call, *t).
    const auto over = [t](ui::ResponseCode (*window)(const ui::ProcedureCall &, const SeasonTables &)) {
        return [t, window](const ui::ProcedureCall &call) { return window(call, *t); };
    };
    registry.add({QStringLiteral("BrowseUpareno"), K::ListWindow, S::OwnSession, over(&Internal::pairingList)});
    registry.add({QStringLiteral("SetUpari"), K::PlainWindow, S::CallersSession,
                  [t](const ui::ProcedureCall &call) { return (new Internal::PairingDialog(call, *t))->execute(); }});
    // Must share the caller's session: the pairing dialog reads the chosen owner from its own
    // buffer after the picker closes. The declaration is built anew at each call.
    registry.add({QStringLiteral("KojiVlasnik"), K::ListWindow, S::CallersSession,
                  [t](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, Internal::ownerPicker(*t)); }});
    registry.add({QStringLiteral("UpdateUPARENO"), K::Form, S::CallersSession, over(&Internal::pairingForm)});
    registry.add({QStringLiteral("BezKontrol"), K::Process, S::CallersSession, placeholder});
    registry.add({QStringLiteral("PosaljiUpareno"), K::ListWindow, S::OwnSession, over(&Internal::sendList)});
    // Called by name, it passes a default-constructed condition, so no period is set here.
    registry.add({QStringLiteral("txt_za_slanje"), K::Process, S::CallersSession, [t](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      return Internal::writeSeasonSendFile(*call.session, *t, data::Condition(), call.caller);
                  }});
    registry.add({QStringLiteral("PreuzmiIzKvirna"), K::PlainWindow, S::OwnSession, over(&Internal::importWindow),
                  ui::DataUse::Writes});
    registry.add({QStringLiteral("PreuzimanjeIzKvirna"), K::Process, S::CallersSession, over(&Internal::runSeasonImport),
                  ui::DataUse::Writes});
    // Passed in as a function because these windows are typed by the program's work table, which
    // this compiled code does not know. Runs once, during registration.
    failureWindows();
    registry.add({QStringLiteral("IzvozNeuspelih"), K::Process, S::CallersSession, placeholder});
}

} // namespace flock::laboratory
