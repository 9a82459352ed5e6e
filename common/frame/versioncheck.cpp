/*
 * Checks whether the running version is still a listed one, offers the update and starts the
 * updater, once in a form for program start and once on demand. Both forms stop first when the
 * program or version is blank, then open the database, judge the listed rows, show notes and ask
 * the user. They meet again in startUpdate, which consults the block list and tells a failed
 * start. The hooks and the database pointer sit in the private struct and are read when a check
 * runs, so set the hooks beforehand. Each path that opened the database closes it before
 * returning.
 */
#include "versioncheck.h"

#include "profile.h"
#include "versionnotes.h"

#include "platform/core/clock.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QProcess>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

QString versionText(const char *text)
{
    return QString::fromUtf8(text);
}

// What to do when the updater did not start: where its command is set.
QString updaterAdvice()
{
    return versionText("Proverite da li je program za ažuriranje instaliran i da li ga podešavanje instalacije "
                       "(Updater) navodi, ili pozovite podršku, pa ponovite ažuriranje.");
}

// "SAČEKAJ TRENUTAK" while the version server is asked.
class WaitWindow : public QDialog
{
public:
    WaitWindow(const QString &version, const QString &label, QWidget *parent)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("ProveraVerzijeWait"));
        setWindowTitle(versionText("SAČEKAJ TRENUTAK"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(versionText("Provera poslednje verzije u toku..."), this));
        layout->addWidget(new QLabel(version, this));
        if (!label.isEmpty())
            layout->addWidget(new QLabel(label, this));
        // show() alone does not paint. The caller goes straight on to open the database without
        // returning to the event loop, so events are processed here to get the text drawn. User
        // input is left out, so no click or key can start another action meanwhile.
        show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

// Why the version database did not open, as the check tells it.
void tellFailure(const VersionDatabase &database, QWidget *parent)
{
    const QString why = database.failure();
    // A failure without a known reason stays silent instead of showing an empty box.
    if (!why.isEmpty())
        ui::MessageBox::show(why, versionText("Ažuriranje programa"), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                             false, parent);
}

} // namespace

// Works in one pass over rows in any order. For version 2.10 with rows 2.2, 2.11 and 2.09, 2.2 is
// taken first, 2.11 replaces it because it sorts lower as text, and 2.09 is passed over as below
// 2.10. An empty list gives neither a current version nor a next one.
VersionVerdict judgeVersion(const QList<VersionRow> &listed, const QString &version, bool ignoreCase)
{
    const auto keyed = [ignoreCase](const QString &text) {
        const QString trimmed = text.trimmed();
        return ignoreCase ? trimmed.toUpper() : trimmed;
    };
    VersionVerdict verdict;
    const QString own = version.trimmed();
    const QString wanted = keyed(version);
    for (const VersionRow &row : listed) {
        // Compares the trimmed text, not the key, so letter case counts even with ignoreCase. The
        // return drops a candidate found earlier, and next is filled too because onDemand reads
        // the notes of a current version from it.
        if (row.version.trimmed() == own) {
            verdict.current = true;
            verdict.next = row;
            return verdict;
        }
        // A row the key holds equal (another letter case) is the one read at
        // this version's place: another version, offered with its notes.
        const QString listedVersion = keyed(row.version);
        // The strict comparison keeps the first of several rows with equal keys.
        if (listedVersion >= wanted && (!verdict.next || listedVersion < keyed(verdict.next->version)))
            verdict.next = row;
    }
    return verdict;
}

// The hyphens stay when a part is empty: "ana", "PC1" and no organisation give "ana-PC1-". The cut
// comes after joining, so a long name loses its end, the organisation first.
QString computerName(const QString &user, const QString &workstation,
                     const QString &organisationName)
{
    return (user.trimmed() + u'-' + workstation.trimmed() + u'-' + organisationName.trimmed()).left(39);
}

bool startUpdater(const QString &command)
{
    // splitCommand honours double quotes, so a program path with spaces must be quoted in the
    // command to stay one part.
    QStringList parts = QProcess::splitCommand(command.trimmed());
    if (parts.isEmpty())
        return false;
    const QString program = parts.takeFirst();
    // Detached, so the updater outlives this program. True means only that the process started,
    // not that the update worked.
    return QProcess::startDetached(program, parts);
}

struct VersionCheck::Private
{
    // Not owned: the constructor keeps the address of the caller's object, which must outlive this
    // check.
    VersionDatabase *database = nullptr;
    QString program;
    QString version;
    // May stay empty; startUpdate then treats it like an updater that did not start.
    std::function<bool()> updater;
    std::function<void(const VersionRow &, QWidget *)> notesViewer;
    std::function<bool()> beforeUpdate;
    // Works together with the flag passed to startUpdate: both must be true before the block list
    // is asked.
    bool blockList = true;

    // What the version database says of this version.
    VersionVerdict verdict() const
    {
        // Reads the rows afresh on each call, so the database must be open by then.
        return judgeVersion(database->versions(program), version, profile().versionKeyIgnoresCase);
    }
};

VersionCheck::VersionCheck(VersionDatabase &database, const QString &program, const QString &version)
    : d(std::make_unique<Private>())
{
    d->database = &database;
    d->program = program;
    d->version = version;
    d->notesViewer = [](const VersionRow &row, QWidget *parent) { showVersionNotes(row.notes, parent); };
}

// Defined here because unique_ptr needs the complete Private to delete it, and the header only
// declares it.
VersionCheck::~VersionCheck() = default;

void VersionCheck::setUpdater(std::function<bool()> start)
{
    d->updater = std::move(start);
}

void VersionCheck::setBlockList(bool consult)
{
    d->blockList = consult;
}

void VersionCheck::setBeforeUpdate(std::function<bool()> prepare)
{
    d->beforeUpdate = std::move(prepare);
}

void VersionCheck::setNotesViewer(std::function<void(const VersionRow &, QWidget *)> show)
{
    // An empty function turns the notes off, since both checks test it before calling.
    d->notesViewer = std::move(show);
}

bool VersionCheck::settled() const
{
    return !d->program.trimmed().isEmpty() && !d->version.trimmed().isEmpty();
}

// Date and clock are taken when this is called. Both checks call it before the question, so a
// recorded request carries the time of the offer, not of the answer.
UpdateRequest VersionCheck::request(const QString &computer) const
{
    const ui::AppState &state = ui::AppState::instance();
    UpdateRequest request;
    request.computer = computer;
    request.program = d->program;
    request.oldVersion = d->version;
    request.date = state.today();
    request.clock = state.clock().clockNow();
    return request;
}

// The notes shown with an offer: those of the next listed version; with the
// profile's key-read rule, when none is listed, empty notes unless a later
// program's row ends the read.
std::optional<VersionRow> VersionCheck::notesOfOffer(const VersionVerdict &verdict) const
{
    if (verdict.next)
        return verdict.next;
    // The database is asked only when the profile wants it. The row made here has empty notes, so
    // the viewer still opens, with nothing to read.
    if (profile().notesWhenNothingFollows && !d->database->listsProgramAfter(d->program))
        return VersionRow{d->program, d->version, 0, QString()};
    return std::nullopt;
}

// The user accepted: the updater starts unless the computer is blocked. An
// updater that cannot start is told, and that the program goes on unless the
// start ends it all the same.
VersionCheck::Result VersionCheck::startUpdate(const QString &computer, bool consultBlockList, bool programGoesOn)
{
    // The flags are tested first, so the offline path, which passes false, never touches the
    // database that did not open. A block is reported only through the result, with no message
    // here.
    if (consultBlockList && d->blockList && d->database->isBlocked(computer))
        return Result::Blocked;
    if (d->updater && d->updater())
        return Result::UpdaterStarted;
    // programGoesOn changes only the wording; ending the program is left to the caller.
    ui::MessageBox::show((programGoesOn ? versionText("Program za ažuriranje nije mogao da se pokrene. Program nastavlja rad.")
                                        : versionText("Program za ažuriranje nije mogao da se pokrene."))
                             + u'\n' + updaterAdvice(),
                         QString(), ui::MessageIcon::Exclamation);
    return Result::UpdaterFailed;
}

// At start the settings are not read yet, so the computer's name ends with
// the hyphen before the organisation's name.
VersionCheck::Result VersionCheck::atStart(VersionCheckFile &file, QWidget *parent)
{
    const ui::AppState &state = ui::AppState::instance();
    if (!settled()) {
        ui::MessageBox::show(versionText(kCannotCheck), versionText("Ažuriranje programa"), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, parent);
        return Result::NotSet;
    }
    // Must come before failure(), which describes the outcome of this read.
    const std::optional<qint32> lastOffered = file.lastOffered();
    const qint32 today = state.today();
    // A check file that cannot be read would stop every check unseen.
    if (!lastOffered && !file.failure().isEmpty())
        ui::MessageBox::show(file.failure(), versionText("Ažuriranje programa"), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, parent);
    // Only an equal day skips the check. A stored 0 or a day later than today, as after the clock
    // was set back, lets it run.
    if (!lastOffered || *lastOffered == today)
        return Result::Skipped;
    if (!d->database->open()) {
        // Neither this return nor the one for a current version stores the day, so the next start
        // checks again, even on the same day.
        if (d->database->damaged())
            tellFailure(*d->database, parent);
        return Result::Unreachable;
    }
    const VersionVerdict verdict = d->verdict();
    if (verdict.current) {
        d->database->close();
        return Result::Current;
    }
    const QString computer = computerName(state.userName(), state.workstationName(), QString());
    const UpdateRequest prepared = request(computer);
    if (const std::optional<VersionRow> notes = notesOfOffer(verdict); notes && d->notesViewer)
        d->notesViewer(*notes, parent);
    // Stored before the question, so a refusal, a block or a failed updater does not bring the
    // offer back at the next start today.
    file.setLastOffered(today);
    const bool accepted = ui::MessageBox::show(versionText(kUpdateQuestion), versionText("Ažuriranje programa"),
                                               profile().startUpdateExclamation ? ui::MessageIcon::Exclamation
                                                                                : ui::MessageIcon::Question,
                                               QStringLiteral("&Yes|&No"), 2, false, parent)
                          == 1;
    Result result = Result::Declined;
    // The hook runs only after a Yes. When it returns false the result stays Declined and no
    // request is recorded.
    if (accepted && (!d->beforeUpdate || d->beforeUpdate())) {
        // Recorded before the block list is asked, so a blocked computer leaves a request too.
        d->database->addRequest(prepared);
        result = startUpdate(computer, true,
                             !profile().acceptedUpdateEndsStart && profile().afterUpdate != AfterUpdate::EndAlways);
    }
    // Closed only now because startUpdate may still ask the block list.
    d->database->close();
    return result;
}

VersionCheck::Result VersionCheck::onDemand(QWidget *parent)
{
    const ui::AppState &state = ui::AppState::instance();
    if (!settled()) {
        ui::MessageBox::show(versionText(kCannotCheck), versionText("AŽURIRANJE PROGRAMA"), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, parent);
        return Result::NotSet;
    }
    bool reachable = false;
    {
        // The braces destroy the wait window before any message box opens.
        WaitWindow wait(d->version, profile().updateWaitLabel, parent);
        reachable = d->database->open();
    }
    if (!reachable) {
        // Without the server nothing is recorded and no block list consulted.
        tellFailure(*d->database, parent);
        if (ui::MessageBox::show(versionText(kUpdateQuestion), profile().offlineUpdateCaption,
                                 ui::MessageIcon::Question, profile().offlineUpdateButtons, 2, false, parent)
            != 1)
            return Result::Declined;
        if (d->beforeUpdate && !d->beforeUpdate())
            return Result::Declined;
        // The empty computer name is never looked up, as false skips the block list. There is
        // nothing to close on this path.
        return startUpdate(QString(), false, profile().afterUpdate != AfterUpdate::EndAlways);
    }

    const VersionVerdict verdict = d->verdict();
    const QString computer =
        computerName(state.userName(), state.workstationName(), state.organisationName());
    Result result = Result::Declined;
    if (verdict.current) {
        // The version is current: its notes (when it has any) and the "up to
        // date" message, in the program's order; the update is offered again
        // only where the program does so.
        const auto showNotes = [&] {
            // judgeVersion fills next whenever it sets current, so the dereference has a row.
            if (d->notesViewer && (profile().emptyNotesOfCurrent || !verdict.next->notes.trimmed().isEmpty()))
                d->notesViewer(*verdict.next, parent);
        };
        if (!profile().upToDateBeforeNotes)
            showNotes();
        ui::MessageBox::show(versionText("Vaš program je ažuran. Koristite poslednju verziju programa."),
                             QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1,
                             false, parent);
        if (profile().upToDateBeforeNotes)
            showNotes();
        // Set before the offer, so refusing it still reports Current; only startUpdate changes the
        // result.
        result = Result::Current;
        if (profile().offerUpdateWhenCurrent
            && ui::MessageBox::show(versionText(kUpdateQuestion), versionText("Ažuriranje programa"), ui::MessageIcon::Question,
                                    profile().updateButtons, 2, false, parent)
                   == 1
            && (!d->beforeUpdate || d->beforeUpdate()))
            result = startUpdate(computer, profile().blockListOnDemand, profile().afterUpdate != AfterUpdate::EndAlways);
    } else {
        const UpdateRequest prepared = request(computer);
        // Without a next row the notes are the empty ones from notesOfOffer. Here the profile must
        // also allow them, while atStart shows them without that condition.
        if (const std::optional<VersionRow> notes = notesOfOffer(verdict);
            notes && d->notesViewer && (verdict.next || profile().emptyNotesOnDemand))
            d->notesViewer(*notes, parent);
        const bool accepted = ui::MessageBox::show(versionText(kUpdateQuestion), versionText("Ažuriranje programa"),
                                                   ui::MessageIcon::Question, profile().updateButtons,
                                                   profile().outdatedUpdateDefault, false, parent)
                              == 1;
        if (accepted && (!d->beforeUpdate || d->beforeUpdate())) {
            d->database->addRequest(prepared);
            result = startUpdate(computer, profile().blockListOnDemand, profile().afterUpdate != AfterUpdate::EndAlways);
        }
    }
    d->database->close();
    return result;
}

} // namespace common
