#pragma once
// The version check. The version database lists the current version of each
// program (LVER), records each computer's update request (LVERX) and keeps a
// block list of computers that must not update themselves (BLLIST). At start
// the check runs at most once a day (the local check file keeps the day the
// update was last offered); the menu item File / Update runs it on demand
// (ProveraVerzije). When this version is not a current one the notes of the
// next version are shown and the update offered; on acceptance the request is
// recorded and the updater started, unless the computer is on the block list.
// The program ends when the updater did start (or, as the profile says,
// after any accepted update: AfterUpdate::EndAlways, or at start only:
// acceptedUpdateEndsStart).

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace common {

// A version of a program as the version database lists it.
struct VersionRow
{
    QString program;
    QString version;
    qint32 date = 0;          // day number
    QString notes;            // what is new, rich text
};

// A computer's request to update, recorded when the user accepts.
struct UpdateRequest
{
    QString computer;
    QString program;
    QString oldVersion;
    qint32 date = 0;          // day number
    qint32 clock = 0;         // clock value
};

// What the check needs of the version database.
class VersionDatabase
{
public:
    virtual ~VersionDatabase() = default;
    // False when the version server cannot be reached.
    virtual bool open() = 0;
    // Why the last open() failed, as the user is told it: what happened and
    // what to do in Serbian, then the engine's words; empty when not known.
    virtual QString failure() const { return QString(); }
    // Whether that failure is a damaged database file, which is told also at
    // start, where a server out of reach is not.
    virtual bool damaged() const { return false; }
    virtual void close() = 0;
    // Every version listed for `program`.
    virtual QList<VersionRow> versions(const QString &program) = 0;
    virtual bool addRequest(const UpdateRequest &request) = 0;
    virtual bool isBlocked(const QString &computer) = 0;
    // Whether a row of a program after `program` in the version table's key
    // order is listed (read only with the profile's notesWhenNothingFollows).
    virtual bool listsProgramAfter(const QString &program)
    {
        (void)program;
        return false;
    }
};

// The local check file: the day on which the update was last offered.
class VersionCheckFile
{
public:
    virtual ~VersionCheckFile() = default;
    // The day stored (0 for none); nothing when the file has no row to keep it
    // in, and then no check is made from this folder.
    virtual std::optional<qint32> lastOffered() = 0;
    virtual void setLastOffered(qint32 day) = 0;
    // Why the file could not be opened or read (after lastOffered()), in
    // Serbian with the engine's words after; empty while it works and when
    // it merely has no row.
    virtual QString failure() const { return QString(); }
};

// What the version database says of `version`: current while a row holds
// exactly this version's text (trimmed, letter case counting); otherwise the
// first row at or after it in the version table's key order (whose notes are
// shown), or nothing when none follows. The key orders versions as text, in
// upper case where it ignores letter case (`ignoreCase`), so 3.1.100 comes
// before 3.1.29 and there a listed 3.1.29A is the version offered to 3.1.29a.
struct VersionVerdict
{
    bool current = false;
    std::optional<VersionRow> next;
};
VersionVerdict judgeVersion(const QList<VersionRow> &listed, const QString &version, bool ignoreCase = false);

// The name under which a computer asks for updates and is blocked: the desktop
// user, the workstation and the organisation's name joined by hyphens, each
// trimmed, at most 39 characters.
QString computerName(const QString &user, const QString &workstation,
                     const QString &organisationName);

// Starts the updater with the installation's command; false when no command is
// set up or the command could not be started.
bool startUpdater(const QString &command);

class VersionCheck
{
public:
    enum class Result {
        Skipped,          // already offered today, or no check-file row
        NotSet,           // the program's version or code is not set: nothing to compare
        Unreachable,      // the version server could not be reached (at start)
        Current,          // this version is current and the user wanted no update
        Declined,         // the update was offered and refused
        Blocked,          // accepted, but the computer is on the block list
        UpdaterFailed,    // accepted, but the updater did not start
        UpdaterStarted    // the updater runs: the program must end
    };

    VersionCheck(VersionDatabase &database, const QString &program, const QString &version);
    ~VersionCheck();

    // The updater: started with the command; by default startUpdater().
    void setUpdater(std::function<bool()> start);
    // Whether a blocked computer is kept from updating (on by default).
    void setBlockList(bool consult);
    // Runs once the user accepted an update, before anything is recorded or
    // started; false cancels the update (Declined).
    void setBeforeUpdate(std::function<bool()> prepare);
    // How the notes of a version are shown; by default the PokaziVer window.
    void setNotesViewer(std::function<void(const VersionRow &row, QWidget *parent)> show);

    // Whether the program's version and its code are set (empty: both checks
    // say they cannot check, and ask nothing).
    bool settled() const;

    // The check at start: at most once a day, silent when the server cannot
    // be reached; a damaged version database is told (and nothing written to it).
    Result atStart(VersionCheckFile &file, QWidget *parent = nullptr);
    // File / Update: asks even when this version is current; a version
    // database that cannot be opened is told before the offer made without it.
    Result onDemand(QWidget *parent = nullptr);

private:
    Result startUpdate(const QString &computer, bool consultBlockList, bool programGoesOn);
    std::optional<VersionRow> notesOfOffer(const VersionVerdict &verdict) const;
    UpdateRequest request(const QString &computer) const;

    struct Private;
    std::unique_ptr<Private> d;
};

// What both checks say when the program's version or its code in the
// version database is not set.
inline constexpr char kCannotCheck[] =
    "Provera verzije nije moguća: verzija programa ili njegova šifra u bazi verzija nisu podešene.";

// The question that offers the update.
inline constexpr char kUpdateQuestion[] = "Želite li preuzeti poslednju verziju programa ?";

} // namespace common
