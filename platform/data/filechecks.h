#pragma once
// The check of the embedded database files: each file of the process is
// checked whole once (SQLite's quick check, every page read), and a damage
// found then, or by any statement, keeps every connection of the process
// from writing to that file.
//
// When a connection first opens a file, its header is read (a file that is
// no database, or is shorter than its header says, is refused by name then);
// its schema is read by the connection's first statement on it (a damaged
// schema fails that statement, which names the file). The file is then
// checked whole on a thread of its own, at the machine's idle priority,
// through a read-only connection of its own that takes no lock and gives the
// processor away every few pages: the frame opens and answers while the
// pages are read, and the user's reads and writes go on.
// A damage it finds is believed only when the file reads so again under the
// engine's lock (a page another connection was writing then is no damage),
// read then at the priority of the writers that wait for that lock. A
// damage believed is told to the damage listener (the frame shows it).
//
// A connection that writes many rows while a check of its files runs (more
// than `kRowsBeforeCheck` since it opened: a closing, an import, a take-over)
// waits for the check before its next write and before its commit (a check
// that has not begun then reads at the writer's priority); a form's save of a
// few rows does not. The waiter shows the wait (the program's shell
// installs one that shows a small window); without one the thread blocks.
//
// Used by the connections only; tests wait for the checks with `waitForAll`.

#include "error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace data {

class FileChecks
{
public:
    static FileChecks &instance();

    // The rows a connection writes while a check of its files runs before it
    // waits for that check.
    static constexpr qint64 kRowsBeforeCheck = 100;

    // Whether a check runs, for any file or for one of `files`.
    bool anyRunning() const;
    bool isRunning(const QStringList &files) const;
    // Whether a damage is known of any file; that of the first of `files`.
    bool anyDamaged() const;
    std::optional<Error> damageOf(const QStringList &files) const;

    // A statement found `file` damaged: no connection writes to it again.
    void markDamaged(const QString &file, const Error &damage);

    // Waits until no check of `files` runs, through the waiter when one is
    // installed; the damage found, if any.
    Result waitFor(const QStringList &files);
    // Waits until no check runs (a test's wait for the checks' end).
    void waitForAll();

    // Told of each damage a check on its own thread found, on that thread;
    // one replaced is called no more once the call returns.
    using DamageListener = std::function<void(const Error &damage)>;
    void setDamageListener(DamageListener listener);
    // Shows a wait for the checks: called on the waiting thread with a
    // function that waits at most `ms` and answers whether the checks ended.
    using Waiter = std::function<void(const std::function<bool(int ms)> &waitSome)>;
    void setWaiter(Waiter waiter);
    // While `deferred`, the checks wait before they read, their threads not
    // yet started: the program's start puts the checks off until its frame
    // answers, so that they take nothing from it. A wait for a check ends
    // the deferral.
    void deferChecks(bool deferred);
    // Background checks are held before they start while `held` (tests that
    // show the wait); released, they start.
    void holdChecks(bool held);
    // A start of the program (the shell calls it at each): the checks of
    // files that no connection has open are forgotten (one still running
    // stopped), so that the start checks its files as a new process does.
    void restart();
    // Stops the checks that run and forgets every file's: the next opening
    // checks each file again, as the start of a new process does (a
    // benchmark's starts in one process). The connections still open keep
    // nothing of it: their files are checked anew when next opened.
    void forget();

    // A connection opening `file` (attached as `schema` on `handle`): the
    // check at the opening (its header), its whole check begun; a file known
    // damaged, or whose header is damaged, is refused, nothing registered.
    // `key` is set to the name the file is known by (keyOf(file)). Each file
    // registered so is let go of with `closed` (by its key).
    Result opened(sqlite3 *handle, const QString &schema, const QString &file, QString &key);
    void closed(const QString &file);
    // The name a file is known by (its path made canonical, once a start).
    static QString keyOf(const QString &file);

    FileChecks(const FileChecks &) = delete;
    FileChecks &operator=(const FileChecks &) = delete;
    ~FileChecks();

private:
    FileChecks();
    struct Private;
    std::unique_ptr<Private> d;
};

namespace Internal {

// What a connection's statements ask before a write: its files, its handle.
class WriteGate
{
public:
    explicit WriteGate(sqlite3 *handle) : m_handle(handle) {}
    ~WriteGate();
    WriteGate(const WriteGate &) = delete;
    WriteGate &operator=(const WriteGate &) = delete;

    // A file opened and registered (see FileChecks::opened).
    void add(const QString &key) { m_files << key; }
    const QStringList &files() const { return m_files; }
    // Whether a write may run now: waits for a running check after many
    // rows, refuses a file known damaged. Two atomic reads when nothing runs.
    Result beforeWrite() const;

private:
    sqlite3 *m_handle;
    QStringList m_files;
};

} // namespace Internal

} // namespace data
