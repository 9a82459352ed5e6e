#include "filechecks.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace data {

namespace Internal {
// The functions and collation the connections' statements use (connection.cpp).
void registerSqliteFunctionsOn(sqlite3 *handle);
} // namespace Internal

namespace {

// What a file is on the disk: a file put in its place, or written by another
// program while no connection here had it open, is checked again.
struct Stamp
{
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const struct stat &st)
{
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, quint64(st.st_ino)};
}

Stamp stampOf(const QString &file)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

// A damaged file as every failure of it is told: what happened and what to
// do, then the engine's words and code.
Error damageError(int code, const QString &text, const QString &file)
{
    const QString native = QString::number(code);
    Error e(DatabaseDamaged, text, native);
    e.setMessage(messages::engineFailure(messages::EngineFailure::Damaged, QDir::toNativeSeparators(file), text, native));
    e.setDatabaseFailure();
    return e;
}

// What a quick check answered: the engine's code (OK once it ran to its
// end) and, when it found damage, its first finding.
struct Verdict
{
    int rc = SQLITE_OK;
    QString text;
    bool damaged() const { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
};

// SQLite's quick check of one file attached as `schema` on `handle`, whole.
// `stop` (when given) is asked now and then whether to give up.
Verdict quickCheck(sqlite3 *handle, const QString &schema, const std::atomic<bool> *stop = nullptr)
{
    if (stop)
        sqlite3_progress_handler(handle, 4096, [](void *flag) -> int {
            return static_cast<const std::atomic<bool> *>(flag)->load(std::memory_order_relaxed) ? 1 : 0;
        }, const_cast<std::atomic<bool> *>(stop));
    const QByteArray sql = "PRAGMA \"" + schema.toUtf8() + "\".quick_check(1)";
    sqlite3_stmt *st = nullptr;
    Verdict v;
    v.rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &st, nullptr);
    QString finding;
    if (v.rc == SQLITE_OK) {
        v.rc = sqlite3_step(st);
        if (v.rc == SQLITE_ROW) {
            finding = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            v.rc = SQLITE_OK;
        } else if (v.rc == SQLITE_DONE) {
            v.rc = SQLITE_OK;
        }
    }
    v.text = QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(st);
    if (stop)
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    if (v.rc == SQLITE_OK && !finding.isEmpty() && finding != QLatin1String("ok")) {
        v.rc = SQLITE_CORRUPT;
        v.text = finding;
    }
    return v;
}

// The file's first hundred bytes: the engine's mark, a page size it knows,
// and at least the pages the header counts (a file of no bytes is a new
// one). A file shorter than its pages (cut off by a copy or a full disk)
// would otherwise be read as if its missing pages were empty. Read through
// the opening connection's own descriptor of the file (`schema` on
// `handle`): a descriptor of the file closed here would let go of every
// lock the process holds on it, and another workstation could write under
// this one's writes.
Verdict checkHeader(sqlite3 *handle, const QString &schema, qint64 size)
{
    // A new file: the engine writes its first page with its first write.
    if (size == 0)
        return {};
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(handle, schema.toUtf8().constData(), SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK
        || !file || !file->pMethods)
        return {};   // the engine tells its own failures
    char bytes[100] = {};
    const int rc = file->pMethods->xRead(file, bytes, int(sizeof bytes), 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return {};
    const QByteArray h = QByteArray::fromRawData(bytes, int(qMin<qint64>(size, qint64(sizeof bytes))));
    const auto byte = [&h](int at) { return quint32(quint8(h[at])); };
    const auto word = [&](int at) { return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
    if (h.size() < 100 || !h.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return {SQLITE_NOTADB, QStringLiteral("file is not a database")};
    quint32 pageSize = byte(16) << 8 | byte(17);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return {SQLITE_CORRUPT, QStringLiteral("database disk image is malformed (page size %1)").arg(pageSize)};
    // The count of pages holds when written by the version that last changed the file.
    const quint32 pages = word(28);
    if (pages != 0 && word(24) == word(92) && qint64(pages) * pageSize > size)
        return {SQLITE_CORRUPT, QStringLiteral("database disk image is malformed (%1 pages of %2 bytes, the file holds %3 bytes)")
                                    .arg(pages).arg(pageSize).arg(size)};
    return {};
}

// The reads of a file's check give the processor away every few pages:
// a thread waking on it (the window's, painting) runs at once, never after
// the check's whole time slice. Every other call goes to the system's own.
struct YieldingFile
{
    sqlite3_file base;
    sqlite3_file *real;   // the system's file, right after this one
    unsigned reads;
};

sqlite3_file *realOf(sqlite3_file *f) { return reinterpret_cast<YieldingFile *>(f)->real; }

int yieldingClose(sqlite3_file *f) { return realOf(f)->pMethods->xClose(realOf(f)); }
int yieldingRead(sqlite3_file *f, void *buf, int amount, sqlite3_int64 offset)
{
    auto *y = reinterpret_cast<YieldingFile *>(f);
    if ((++y->reads & 15) == 0)
        std::this_thread::yield();
    return y->real->pMethods->xRead(y->real, buf, amount, offset);
}
int yieldingWrite(sqlite3_file *f, const void *buf, int amount, sqlite3_int64 offset)
{
    return realOf(f)->pMethods->xWrite(realOf(f), buf, amount, offset);
}
int yieldingTruncate(sqlite3_file *f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int yieldingSync(sqlite3_file *f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int yieldingFileSize(sqlite3_file *f, sqlite3_int64 *size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int yieldingLock(sqlite3_file *f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int yieldingUnlock(sqlite3_file *f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int yieldingCheckReserved(sqlite3_file *f, int *out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int yieldingFileControl(sqlite3_file *f, int op, void *arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int yieldingSectorSize(sqlite3_file *f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int yieldingCharacteristics(sqlite3_file *f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }

const sqlite3_io_methods kYieldingMethods = {
    1, yieldingClose, yieldingRead, yieldingWrite, yieldingTruncate, yieldingSync, yieldingFileSize,
    yieldingLock, yieldingUnlock, yieldingCheckReserved, yieldingFileControl, yieldingSectorSize,
    yieldingCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

sqlite3_vfs *systemVfs()
{
    static sqlite3_vfs *const system = sqlite3_vfs_find(nullptr);
    return system;
}

int yieldingOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *y = reinterpret_cast<YieldingFile *>(f);
    y->real = reinterpret_cast<sqlite3_file *>(y + 1);
    y->reads = 0;
    y->base.pMethods = nullptr;
    const int rc = systemVfs()->xOpen(systemVfs(), name, y->real, flags, outFlags);
    if (y->real->pMethods)
        y->base.pMethods = &kYieldingMethods;
    return rc;
}

// The system's file access with reads that yield, registered once under its own name.
const char *yieldingVfs()
{
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs v = *systemVfs();
        v.zName = "hb_yielding";
        v.szOsFile = int(sizeof(YieldingFile)) + systemVfs()->szOsFile;
        v.pNext = nullptr;
        v.xOpen = yieldingOpen;
        return v;
    }();
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return registered ? vfs.zName : nullptr;
}

// The thread that checks a file yields to every other of the machine:
// it reads only while the processor and the disk have nothing else to do.
void lowerThisThread()
{
#ifdef __linux__
    sched_param none{};
    (void)pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
    constexpr int whoThread = 1;   // IOPRIO_WHO_PROCESS: the calling thread with 0
    constexpr int idleClass = 3;   // IOPRIO_CLASS_IDLE
    (void)syscall(SYS_ioprio_set, whoThread, 0, idleClass << 13);
#endif
}

// The thread back at the priority of the process's other threads.
void raiseThisThread()
{
#ifdef __linux__
    sched_param none{};
    (void)pthread_setschedparam(pthread_self(), SCHED_OTHER, &none);
    constexpr int whoThread = 1;   // IOPRIO_WHO_PROCESS: the calling thread with 0
    constexpr int noClass = 0;     // IOPRIO_CLASS_NONE: the priority that follows the thread's
    (void)syscall(SYS_ioprio_set, whoThread, 0, noClass << 13);
#endif
}

} // namespace

struct FileChecks::Private
{
    struct Entry
    {
        enum State { Unchecked, Running, Clean, Damaged };
        State state = Unchecked;
        std::optional<Error> damage;
        QString file;        // as the connection named it, for the messages
        int open = 0;        // connections that have it open
        Stamp stamp;         // when the last of them let go (or the check ended unused)
        bool working = false;   // its check's thread has not ended yet
        bool wanted = false;    // a writer waits for its check
        std::atomic<bool> stop{false};
        sqlite3 *reading = nullptr;   // the check's own connection while it reads
    };

    mutable std::mutex mutex;
    std::condition_variable changed;
    QHash<QString, std::shared_ptr<Entry>> entries;
    std::atomic<int> running{0};
    std::atomic<int> damaged{0};
    DamageListener listener;
    int telling = 0;   // checks telling the listener of a damage now
    Waiter waiter;
    bool held = false;
    bool deferred = false;
    // The names the files are known by, made once a start.
    QHash<QString, QString> keys;
    // The checks begun while the checks are put off or held: their threads
    // start once the checks may read (none is made during the start).
    std::vector<std::pair<QString, std::shared_ptr<Entry>>> pending;

    // The name a file is known by (see keyOf); `seen`, when given, is
    // what the file is on the disk when that name was made now (its look
    // at the file tells), else left as it is.
    QString keyOf(const QString &file, Stamp *seen)
    {
        // Made canonical once a start: it reads every folder of the path on the
        // disk. The files of a start lie in a few folders: each folder is made
        // canonical once, a file in it that is no link named in it.
        {
            std::lock_guard lock(mutex);
            if (auto it = keys.constFind(file); it != keys.constEnd())
                return *it;
        }
        const QFileInfo info(file);
        const QString folder = info.absolutePath();
        QString canonicalFolder;
        {
            std::lock_guard lock(mutex);
            canonicalFolder = keys.value(folder + QLatin1Char('/'));
        }
        struct stat st
        {
        };
        QString canonical;
        if (::lstat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) != 0)
            return info.absoluteFilePath();   // not there yet: asked again once it is
        if (seen && S_ISREG(st.st_mode))
            *seen = stampOf(st);
        if (S_ISREG(st.st_mode)) {
            if (canonicalFolder.isEmpty())
                canonicalFolder = QFileInfo(folder).canonicalFilePath();
            if (!canonicalFolder.isEmpty())
                canonical = canonicalFolder + QLatin1Char('/') + info.fileName();
        }
        if (canonical.isEmpty())
            canonical = info.canonicalFilePath();
        if (canonical.isEmpty())
            return info.absoluteFilePath();
        std::lock_guard lock(mutex);
        keys.insert(file, canonical);
        if (S_ISREG(st.st_mode) && !canonicalFolder.isEmpty())
            keys.insert(folder + QLatin1Char('/'), canonicalFolder);
        return canonical;
    }

    std::shared_ptr<Entry> &entry(const QString &key)
    {
        std::shared_ptr<Entry> &e = entries[key];
        if (!e)
            e = std::make_shared<Entry>();
        return e;
    }

    bool runningOf(const QStringList &files) const
    {
        for (const QString &f : files)
            if (auto it = entries.constFind(f); it != entries.constEnd() && (*it)->state == Entry::Running)
                return true;
        return false;
    }

    void setDamaged(Entry &e, const Error &damage)
    {
        if (e.state != Entry::Damaged)
            ++damaged;
        e.state = Entry::Damaged;
        e.damage = damage;
    }

    // Asks a check to stop (under the mutex): it ends at its next page.
    static void stopCheck(Entry &e)
    {
        e.stop = true;
        if (e.reading)
            sqlite3_interrupt(e.reading);
    }

    // Starts the thread of the check of `e`, or has it start once the
    // checks may read (under the mutex).
    void launch(const QString &key, const std::shared_ptr<Entry> &e)
    {
        if (held || deferred) {
            pending.emplace_back(key, e);
            return;
        }
        e->working = true;
        std::thread([this, key, e] { check(key, e); }).detach();
    }

    // The checks may read: the threads of those begun meanwhile start.
    void launchPending()
    {
        if (held || deferred)
            return;
        std::vector<std::pair<QString, std::shared_ptr<Entry>>> begun;
        begun.swap(pending);
        for (const auto &[key, e] : begun)
            launch(key, e);
    }

    // A check given up before its thread started (under the mutex).
    void dropPending(const std::shared_ptr<Entry> &e)
    {
        const auto it = std::find_if(pending.begin(), pending.end(), [&e](const auto &p) { return p.second == e; });
        if (it == pending.end())
            return;
        pending.erase(it);
        if (e->state == Entry::Running) {
            e->state = Entry::Unchecked;
            --running;
        }
    }

    void forget(Entry &e)
    {
        if (e.state == Entry::Damaged)
            --damaged;
        e.state = Entry::Unchecked;
        e.damage.reset();
    }

    // The whole check of a file, on its own thread and its own
    // connection: read as it lies, taking no lock, so that no writer of the
    // process waits for it.
    void check(const QString &key, const std::shared_ptr<Entry> &e)
    {
        bool wanted;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return (!held && !deferred) || e->stop.load(); });
            wanted = e->wanted;
        }
        // A check a writer waits for reads at the writer's priority: at the
        // idle one, a busy machine would keep the writer waiting long.
        if (!wanted)
            lowerThisThread();
        const auto end = [&](Entry::State state) {
            std::lock_guard lock(mutex);
            if (e->state == Entry::Running)
                e->state = state;
            if (e->open == 0)
                e->stamp = stampOf(key);
            --running;
            e->working = false;
            changed.notify_all();
        };
        if (e->stop.load()) {
            end(Entry::Unchecked);
            return;
        }
        const auto run = [&](const char *mode, const char *vfs) {
            const QByteArray uri = QUrl::fromLocalFile(key).toString(QUrl::FullyEncoded).toUtf8() + mode;
            sqlite3 *h = nullptr;
            Verdict v;
            v.rc = sqlite3_open_v2(uri.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs);
            if (v.rc == SQLITE_OK) {
                Internal::registerSqliteFunctionsOn(h);
                sqlite3_busy_timeout(h, 10000);
                {
                    // Where a stop reaches the check (the engine's check
                    // heeds an interrupt, not a progress handler).
                    std::lock_guard lock(mutex);
                    e->reading = h;
                }
                if (!e->stop.load())
                    v = quickCheck(h, QStringLiteral("main"), &e->stop);
                std::lock_guard lock(mutex);
                e->reading = nullptr;
            } else {
                v.text = QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(v.rc));
            }
            sqlite3_close(h);
            return v;
        };
        // A damage found so may be pages another connection was writing
        // then (a file being made has its first page written before the
        // rest, with no journal): it is believed only when the file reads
        // so again under the engine's lock, which no writer holds while it
        // writes the file's pages. Every writer of the file waits while that
        // lock is held, so the second reading runs at their priority and
        // keeps the processor: at the idle one, on a busy machine, it would
        // hold the lock past a writer's wait and fail the writer's work.
        Verdict v = run("?immutable=1", yieldingVfs());
        if (v.damaged() && !e->stop.load()) {
            raiseThisThread();
            v = run("?mode=ro", nullptr);
        }
        std::optional<Error> found;
        DamageListener tell;
        {
            std::lock_guard lock(mutex);
            if (!e->stop.load() && v.damaged()) {
                found = damageError(v.rc, v.text, e->file);
                setDamaged(*e, *found);
                tell = listener;
                if (tell)
                    ++telling;
            }
        }
        // Told before the check counts as ended: whoever waits for its end
        // finds the damage said.
        if (found && tell) {
            tell(*found);
            std::lock_guard lock(mutex);
            --telling;
            changed.notify_all();
        }
        end(v.rc == SQLITE_OK && !e->stop.load() ? Entry::Clean : Entry::Unchecked);
    }
};

FileChecks &FileChecks::instance()
{
    // Never destroyed: a connection may close after the static objects are
    // gone, and a check still running at the exit ends with the process.
    static FileChecks *checks = new FileChecks;
    return *checks;
}

FileChecks::FileChecks() : d(std::make_unique<Private>()) {}

FileChecks::~FileChecks()
{
    forget();
}

void FileChecks::restart()
{
    std::unique_lock lock(d->mutex);
    d->keys.clear();
    std::vector<std::shared_ptr<Private::Entry>> stopped;
    for (auto it = d->entries.begin(); it != d->entries.end();) {
        const std::shared_ptr<Private::Entry> e = it.value();
        if (e->open > 0) {
            ++it;
            continue;
        }
        if (e->state == Private::Entry::Damaged)
            --d->damaged;
        d->dropPending(e);
        Private::stopCheck(*e);
        stopped.push_back(e);
        it = d->entries.erase(it);
    }
    d->changed.notify_all();
    d->changed.wait(lock, [&] { return std::none_of(stopped.begin(), stopped.end(), [](const auto &e) { return e->working; }); });
}

void FileChecks::forget()
{
    std::unique_lock lock(d->mutex);
    d->held = false;
    d->deferred = false;
    d->keys.clear();
    while (!d->pending.empty())
        d->dropPending(d->pending.back().second);
    for (const auto &e : std::as_const(d->entries))
        Private::stopCheck(*e);
    d->changed.notify_all();
    d->changed.wait(lock, [&] {
        return std::none_of(d->entries.cbegin(), d->entries.cend(), [](const auto &e) { return e->working; });
    });
    d->entries.clear();
    d->damaged = 0;
}

QString FileChecks::keyOf(const QString &file)
{
    return instance().d->keyOf(file, nullptr);
}

bool FileChecks::anyRunning() const { return d->running.load(std::memory_order_relaxed) > 0; }
bool FileChecks::anyDamaged() const { return d->damaged.load(std::memory_order_relaxed) > 0; }

bool FileChecks::isRunning(const QStringList &files) const
{
    std::lock_guard lock(d->mutex);
    return d->runningOf(files);
}

std::optional<Error> FileChecks::damageOf(const QStringList &files) const
{
    // A check marks the file damaged, then tells the listener: a damage is
    // handed out only once it has been told, so that the program never says
    // what a refusal makes it say before the damage itself.
    std::unique_lock lock(d->mutex);
    d->changed.wait(lock, [&] { return d->telling == 0; });
    for (const QString &f : files)
        if (auto it = d->entries.constFind(f); it != d->entries.constEnd() && (*it)->state == Private::Entry::Damaged)
            return (*it)->damage;
    return std::nullopt;
}

void FileChecks::markDamaged(const QString &file, const Error &damage)
{
    const QString key = keyOf(file);
    std::lock_guard lock(d->mutex);
    std::shared_ptr<Private::Entry> &e = d->entry(key);
    if (e->file.isEmpty())
        e->file = file;
    d->setDamaged(*e, damage);
    d->changed.notify_all();
}

Result FileChecks::waitFor(const QStringList &files)
{
    Waiter waiter;
    {
        std::lock_guard lock(d->mutex);
        waiter = d->waiter;
        for (const QString &f : files)
            if (auto it = d->entries.constFind(f); it != d->entries.constEnd())
                (*it)->wanted = true;
        // Wanted now: a check put off for the start begins.
        d->deferred = false;
        d->launchPending();
        d->changed.notify_all();
    }
    const auto waitSome = [this, &files](int ms) {
        std::unique_lock lock(d->mutex);
        return d->changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !d->runningOf(files); });
    };
    if (waiter)
        waiter(waitSome);
    {
        // A waiter that gave up early: the wait goes on without it.
        std::unique_lock lock(d->mutex);
        d->changed.wait(lock, [&] { return !d->runningOf(files); });
    }
    if (std::optional<Error> damage = damageOf(files))
        return *damage;
    return {};
}

void FileChecks::waitForAll()
{
    std::unique_lock lock(d->mutex);
    d->deferred = false;
    d->launchPending();
    d->changed.notify_all();
    d->changed.wait(lock, [&] { return d->running.load() == 0; });
}

void FileChecks::setDamageListener(DamageListener listener)
{
    // A listener let go of is called no more once this returns (its owner
    // may be going).
    std::unique_lock lock(d->mutex);
    d->changed.wait(lock, [&] { return d->telling == 0; });
    d->listener = std::move(listener);
}

void FileChecks::setWaiter(Waiter waiter)
{
    std::lock_guard lock(d->mutex);
    d->waiter = std::move(waiter);
}

void FileChecks::deferChecks(bool deferred)
{
    std::lock_guard lock(d->mutex);
    d->deferred = deferred;
    d->launchPending();
    d->changed.notify_all();
}

void FileChecks::holdChecks(bool held)
{
    std::lock_guard lock(d->mutex);
    d->held = held;
    d->launchPending();
    d->changed.notify_all();
}

Result FileChecks::opened(sqlite3 *handle, const QString &schema, const QString &file, QString &key)
{
    using Entry = Private::Entry;
    // The first look at the file in a start, for its name, tells what it is too.
    Stamp seen;
    key = d->keyOf(file, &seen);
    std::unique_lock lock(d->mutex);
    std::shared_ptr<Entry> e = d->entry(key);
    e->file = file;
    // Open on another connection of the process: known as it is.
    if (e->open > 0 && e->state != Entry::Unchecked) {
        if (e->state == Entry::Damaged)
            return *e->damage;
        ++e->open;
        return {};
    }
    const Stamp now = seen.size >= 0 ? seen : stampOf(key);
    // Changed on the disk while no connection here had it open: another file now.
    if (e->open == 0 && (e->state == Entry::Clean || e->state == Entry::Damaged) && e->stamp != now)
        d->forget(*e);
    if (e->state == Entry::Unchecked) {
        // Its header now, the rest on a thread of its own. Its schema is read
        // by the engine with the connection's first statement on the file,
        // which fails naming the file when the schema is damaged.
        if (const Verdict v = checkHeader(handle, schema, now.size); v.damaged()) {
            d->setDamaged(*e, damageError(v.rc, v.text, file));
        } else {
            // The thread of an earlier check of the file has ended: its state says so.
            e->state = Entry::Running;
            e->stop = false;
            e->wanted = false;
            ++d->running;
            d->launch(key, e);
        }
    }
    if (e->state == Entry::Damaged) {
        if (e->open == 0)
            e->stamp = now;
        return *e->damage;
    }
    ++e->open;
    return {};
}

void FileChecks::closed(const QString &key)
{
    std::lock_guard lock(d->mutex);
    auto it = d->entries.constFind(key);
    if (it == d->entries.constEnd() || (*it)->open == 0)
        return;
    if (--(*it)->open == 0)
        (*it)->stamp = stampOf(key);
}

namespace Internal {

WriteGate::~WriteGate()
{
    for (const QString &f : std::as_const(m_files))
        FileChecks::instance().closed(f);
}

Result WriteGate::beforeWrite() const
{
    FileChecks &checks = FileChecks::instance();
    if (checks.anyRunning() && sqlite3_total_changes64(m_handle) >= FileChecks::kRowsBeforeCheck
        && checks.isRunning(m_files))
        (void)checks.waitFor(m_files);
    if (checks.anyDamaged())
        if (std::optional<Error> damage = checks.damageOf(m_files))
            return *damage;
    return {};
}

} // namespace Internal

} // namespace data
