#include "connection.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <utility>

#include "dialect.h"
#include "filechecks.h"
#include "postgresdialect.h"
#include "querylink.h"
#include "serversessions.h"
#include "sqlquery.h"

#include "platform/core/dataroot.h"
#include "platform/core/serbiantext.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <unordered_map>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace data {

struct Connection::Private
{
    ConnectionSettings settings;
    QString name;
    std::unique_ptr<Dialect> dialect;
    QSqlDatabase db;
    // The Qt connection lent by the installed ServerSessions, given back on
    // close; empty when this connection logged in itself (under `name`).
    QString lentSession;
    ServerSessions *lender = nullptr;
    bool open = false;
    // Closed because a lost server connection could not be made again: the
    // next read makes it anew (a write and a statement open it themselves).
    bool away = false;
    int openings = 0;
    int depth = 0;
    // What a refused write does to each open level, outermost first; the
    // level (from 1) whose refused write a commit is to answer, and that refusal.
    std::vector<OnFailure> levels;
    int failedAt = 0;
    Error failure;
    // The engine rolled the transaction back by itself (SQLite): nothing more
    // is written in it, and its commit answers `failure`.
    bool undone = false;
    // The statements of the data layer on this opening (on SQLite, their handle).
    std::shared_ptr<Internal::QueryLink> link;
    // The files of this opening as their checks know them (SQLite).
    std::unique_ptr<Internal::WriteGate> gate;
    QHash<QString, SqlQuery *> cache;
    // The same statements by where their text lies: a caller that keeps its
    // text (a view's page statements, a literal) runs it again without a hash
    // of the text. Each key is the text the cache holds, so its characters
    // stay where they are, unchanged, for as long as it is listed here.
    struct TextAt
    {
        const QChar *chars;
        qsizetype size;
        bool operator==(const TextAt &) const = default;
    };
    struct TextAtHash
    {
        size_t operator()(const TextAt &t) const noexcept { return std::hash<const void *>()(t.chars) ^ size_t(t.size); }
    };
    std::unordered_map<TextAt, SqlQuery *, TextAtHash> cacheAt;
    // The texts of later callers that found a statement by its words (a
    // second list over the same statement), held so that their characters
    // stay listed in cacheAt; a few a statement, so that a text made anew at
    // each call does not pile up.
    std::unordered_map<const SqlQuery *, std::vector<QString>> callerTexts;
    void clearCache()
    {
        cacheAt.clear();
        callerTexts.clear();
        qDeleteAll(cache);
        cache.clear();
    }
    // Idle prepared statements by their SQL, lent out by takePrepared().
    std::unordered_multimap<QString, std::unique_ptr<SqlQuery>> lent;
    QSet<QString> checked;
    QSet<QString> present;
    // The tables found or made inside an open transaction, with its depth
    // then: a rollback of that level may have undone their making, so they
    // are looked for again; a commit hands them to the level around it.
    std::vector<std::pair<QString, int>> presentIn;
    void endLevel(bool committed)
    {
        std::erase_if(presentIn, [&](std::pair<QString, int> &mark) {
            if (mark.second < depth)
                return false;
            if (!committed) {
                present.remove(mark.first);
                return true;
            }
            mark.second = depth - 1;
            return mark.second == 0;
        });
    }
    // Work tables of this opening, and those a lost connection took.
    QSet<QString> temporaries;
    QSet<QString> lostTemporaries;
    // The server connection went (PostgreSQL, SQL Server); a file failed its
    // check or a statement found it damaged (SQLite): nothing is written then.
    bool lost = false;
    std::optional<Error> damage;
    // The files are being attached and set up (SQLite): a file that cannot
    // be opened then is told as such.
    bool opening = false;
    std::optional<PlatformMessage> notice;
    // libpq's receiver of the server's notices before farewell() took them.
    PQnoticeReceiver noticeReceiver = nullptr;

    // The savepoint a guarded write runs under at each depth (from 1), its
    // release and its undo, as sent to the server: made once per depth, not
    // once per write (a batch of inserts guards every row).
    struct Guard
    {
        QByteArray savepoint, release, undo;
    };
    std::vector<Guard> guards;
    const Guard &guard(int level)
    {
        while (int(guards.size()) < level) {
            const QString name = QStringLiteral("hb_sp%1").arg(int(guards.size()) + 1);
            const QString release = dialect->releaseSavepoint(name);
            QString undo = dialect->rollbackToSavepoint(name);
            if (!release.isEmpty())
                undo += QLatin1String("; ") + release;
            guards.push_back({dialect->savepoint(name).toUtf8(), release.toUtf8(), undo.toUtf8()});
        }
        return guards[size_t(level - 1)];
    }

    // Whether the server connection is gone: known from a failed statement,
    // or, before a transaction begins, seen by reading what the server sent
    // while the connection was idle (a server that ended the session sends
    // its farewell and closes; nothing is sent to find that out).
    bool foundLost()
    {
        if (lost || !open || !link || !link->pg)
            return lost;
        // What came is read and parsed: a farewell is heard (farewell()).
        if (PQstatus(link->pg) == CONNECTION_OK && PQtransactionStatus(link->pg) == PQTRANS_IDLE
            && PQconsumeInput(link->pg))
            (void)PQisBusy(link->pg);
        if (PQstatus(link->pg) != CONNECTION_OK)
            lost = true;
        return lost;
    }

    ~Private() { qDeleteAll(cache); }

    // PostgreSQL holds a nested transaction's savepoint and release back for
    // the next statement's round trip; SQLite runs them at once (no round trip).
    bool holdsControls() const { return settings.engine == Engine::Postgres && link && link->pg; }
    void hold(const QString &sql) { link->pendingControls.push_back(sql.toUtf8()); }
    Result sendHeldControls(const Connection &c) const
    {
        if (!link || link->pendingControls.empty())
            return {};
        // An empty text: the held statements alone.
        return c.newQuery()->exec(QString());
    }
    // A savepoint held back with nothing run since: giving it up undoes nothing.
    bool dropHeldSavepoint(const QString &savepointSql)
    {
        if (!holdsControls() || link->pendingControls.empty() || link->pendingControls.back() != savepointSql.toUtf8())
            return false;
        link->pendingControls.pop_back();
        return true;
    }
};

namespace {

// SQLite's cache_size in KiB when negative: 64 MiB a database file.
constexpr int kSqliteCacheKiB = -65536;

// The failures of SQLite a user meets, by the engine's primary code.
std::optional<messages::EngineFailure> sqliteFailure(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return messages::EngineFailure::Locked;
    case SQLITE_FULL:
        return messages::EngineFailure::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return messages::EngineFailure::Damaged;
    case SQLITE_READONLY:
        return messages::EngineFailure::ReadOnly;
    case SQLITE_CANTOPEN:
        return messages::EngineFailure::CannotOpen;
    case SQLITE_IOERR:
        return messages::EngineFailure::InputOutput;
    default:
        return std::nullopt;
    }
}

// An SQLite failure of `file` in the user's words; BackEndError, or
// DatabaseDamaged for a damaged file.
Error sqliteFileError(int code, const QString &text, const QString &file,
                      std::optional<messages::EngineFailure> failure = std::nullopt)
{
    if (!failure)
        failure = sqliteFailure(code);
    const QString native = QString::number(code);
    Error e(failure == messages::EngineFailure::Damaged ? DatabaseDamaged : BackEndError, text, native);
    if (failure) {
        e.setMessage(messages::engineFailure(*failure, QDir::toNativeSeparators(file), text, native));
        e.setDatabaseFailure();
    }
    return e;
}

// The server a message names: host, with the port where one is given.
QString serverPlace(const ConnectionSettings &s)
{
    return s.port > 0 ? QStringLiteral("%1:%2").arg(s.host).arg(s.port) : s.host;
}

QString sqliteMainFile(const ConnectionSettings &s)
{
    return !s.mainFile.isEmpty() ? s.mainFile
                                 : QDir(s.dataFolder).filePath(s.organisationDatabase() + QLatin1String(".db"));
}

// The check of one file of the connection as it is opened (FileChecks): a
// file that is no database, or one known damaged, is refused by name; the
// rest of the file is checked on a thread of its own. Its schema is read by
// the first statement on it (the main file's journal mode, an attached
// file's ATTACH), whose failure names the file.
Result checkFileAtOpen(Internal::WriteGate &gate, sqlite3 *h, const QString &schema, const QString &file)
{
    QString key;
    Result r = FileChecks::instance().opened(h, schema, file, key);
    if (r)
        gate.add(key);
    return r;
}

// The Serbian case-insensitive order of keys flagged so: trailing blanks
// ignored, letters folded to upper case, č ć after c, đ after d, š after s,
// ž after z. Plain ASCII, by far the most frequent, is compared byte by byte
// without building strings.
int serbianCollation(void *, int n1, const void *p1, int n2, const void *p2)
{
    auto a = static_cast<const unsigned char *>(p1);
    auto b = static_cast<const unsigned char *>(p2);
    while (n1 > 0 && (a[n1 - 1] == ' ' || a[n1 - 1] == 0))
        --n1;
    while (n2 > 0 && (b[n2 - 1] == ' ' || b[n2 - 1] == 0))
        --n2;
    const int n = qMin(n1, n2);
    for (int i = 0; i < n; ++i) {
        unsigned char x = a[i], y = b[i];
        if ((x | y) & 0x80)
            return core::serbianCompare(QString::fromUtf8(reinterpret_cast<const char *>(a + i), n1 - i),
                                        QString::fromUtf8(reinterpret_cast<const char *>(b + i), n2 - i), true);
        if (x >= 'a' && x <= 'z')
            x -= 32;
        if (y >= 'a' && y <= 'z')
            y -= 32;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
}

bool plainAscii(const unsigned char *text, int size)
{
    return std::all_of(text, text + size, [](unsigned char c) { return c < 0x80; });
}

// An ASCII letter in upper case, as the fold makes it.
char asciiUpper(unsigned char c)
{
    return char(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
}

void foldFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto text = reinterpret_cast<const unsigned char *>(sqlite3_value_text(argv[0]));
    int size = sqlite3_value_bytes(argv[0]);
    // Plain ASCII (most codes, tattoos and identifiers) folds byte by byte as
    // the Unicode mapping would: trailing blanks and NULs off, a-z upper.
    // The locators call this once per row, so it stays off the heap.
    if (plainAscii(text, size)) {
        while (size > 0 && (text[size - 1] == ' ' || text[size - 1] == 0))
            --size;
        char small[128];
        char *out = size <= int(sizeof small) ? small : static_cast<char *>(sqlite3_malloc(size));
        if (!out) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        for (int i = 0; i < size; ++i)
            out[i] = asciiUpper(text[i]);
        sqlite3_result_text(ctx, out, size, out == small ? SQLITE_TRANSIENT : sqlite3_free);
        return;
    }
    const QByteArray folded =
        core::serbianFold(QString::fromUtf8(reinterpret_cast<const char *>(text), size)).toUtf8();
    sqlite3_result_text(ctx, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// upper(x) and lower(x) in Unicode's case mapping, as Qt's toUpper and
// toLower make them: the engine's own pair maps only a-z, so a search that
// compares UPPER(column) with a text Qt put in upper case would never find
// "ČAČAK" for "čačak". NULL gives NULL; any other value that is not text (a
// number, a blob) gives what the engine's own pair gives, its text with a-z
// mapped. Plain ASCII, most of what is stored, is mapped byte by byte into
// one allocation the result takes over, as the engine does it.
template<bool Upper>
void caseFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const int type = sqlite3_value_type(argv[0]);
    const auto text = reinterpret_cast<const unsigned char *>(sqlite3_value_text(argv[0]));
    if (!text)
        return;   // NULL
    const int size = sqlite3_value_bytes(argv[0]);
    if (type != SQLITE_TEXT || plainAscii(text, size)) {
        auto out = static_cast<char *>(sqlite3_malloc64(sqlite3_uint64(size) + 1));
        if (!out) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        for (int i = 0; i < size; ++i) {
            const unsigned char c = text[i];
            if constexpr (Upper)
                out[i] = asciiUpper(c);
            else
                out[i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        sqlite3_result_text(ctx, out, size, sqlite3_free);
        return;
    }
    const QString in = QString::fromUtf8(reinterpret_cast<const char *>(text), size);
    const QByteArray mapped = (Upper ? in.toUpper() : in.toLower()).toUtf8();
    sqlite3_result_text(ctx, mapped.constData(), int(mapped.size()), SQLITE_TRANSIENT);
}

// hb_contains(text, needle): whether the needle, as it is, stands in the text
// folded as hb_fold folds it; 0 for a blank or NULL needle and a NULL text.
// The "contains" locators call it on every row: plain ASCII is searched in
// place, folding the text's bytes as they are compared, with nothing made.
void containsFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    const auto text = reinterpret_cast<const unsigned char *>(sqlite3_value_text(argv[0]));
    int size = sqlite3_value_bytes(argv[0]);
    const auto needle = reinterpret_cast<const unsigned char *>(sqlite3_value_text(argv[1]));
    const int needleSize = sqlite3_value_bytes(argv[1]);
    if (!text || !needle || needleSize == 0) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    if (plainAscii(text, size) && plainAscii(needle, needleSize)) {
        while (size > 0 && (text[size - 1] == ' ' || text[size - 1] == 0))
            --size;
        for (int at = 0; at + needleSize <= size; ++at) {
            int i = 0;
            while (i < needleSize && asciiUpper(text[at + i]) == char(needle[i]))
                ++i;
            if (i == needleSize) {
                sqlite3_result_int(ctx, 1);
                return;
            }
        }
        sqlite3_result_int(ctx, 0);
        return;
    }
    const QString folded = core::serbianFold(QString::fromUtf8(reinterpret_cast<const char *>(text), size));
    const QString wanted = QString::fromUtf8(reinterpret_cast<const char *>(needle), needleSize);
    sqlite3_result_int(ctx, folded.contains(wanted) ? 1 : 0);
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

// Debian's FreeTDS ODBC driver (tdsodbc): its library where it is installed
// (found whether or not the driver was registered by name), else the name the
// package registers it under.
QString freeTdsDriver()
{
    for (const QString &folder : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString library = QStringLiteral("/usr/lib/%1/odbc/libtdsodbc.so").arg(folder);
        if (QFileInfo::exists(library))
            return library;
    }
    if (QFileInfo::exists(QStringLiteral("/usr/lib/odbc/libtdsodbc.so")))
        return QStringLiteral("/usr/lib/odbc/libtdsodbc.so");
    return QStringLiteral("FreeTDS");
}

std::atomic<ServerSessions *> installedSessions{nullptr};

} // namespace

void ServerSessions::install(ServerSessions *sessions)
{
    installedSessions.store(sessions);
}

ServerSessions *ServerSessions::installed()
{
    return installedSessions.load();
}

QSqlDatabase ServerSessions::addDatabase(const QString &name, const ConnectionSettings &s)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(s.host);
    if (s.port > 0)
        db.setPort(s.port);
    db.setDatabaseName(s.serverDatabase);
    db.setUserName(s.user);
    db.setPassword(s.password);
    return db;
}

Connection::Connection(ConnectionSettings settings, QString name) : d(std::make_unique<Private>())
{
    d->settings = std::move(settings);
    d->name = std::move(name);
    d->dialect = Dialect::create(d->settings.engine, d->settings);
}

Connection::~Connection()
{
    close();
}

const ConnectionSettings &Connection::settings() const { return d->settings; }
const Dialect &Connection::dialect() const { return *d->dialect; }
Engine Connection::engine() const { return d->settings.engine; }
bool Connection::isOpen() const { return d->open && !d->lost; }
bool Connection::isLost() const { return d->lost; }

QString Connection::place() const
{
    return d->settings.engine == Engine::Sqlite ? QDir::toNativeSeparators(sqliteMainFile(d->settings))
                                                : serverPlace(d->settings);
}

std::optional<PlatformMessage> Connection::takeNotice()
{
    std::optional<PlatformMessage> notice;
    notice.swap(d->notice);
    return notice;
}

// A lost connection made again; when the server does not answer, the user
// hears that it stays away (and the engine's words why).
Result Connection::reopen()
{
    // The work tables go with the server's session.
    d->lostTemporaries.unite(d->temporaries);
    d->temporaries.clear();
    close();
    Result r = openAnew();
    d->away = !r;
    if (r)
        return r;
    Error e(ConnectionLost, r.text(), r.error().sqlState());
    e.setMessage(messages::engineFailure(messages::EngineFailure::ServerAway, place(), r.text(), r.error().sqlState()));
    return e;
}

bool Connection::reopenedAfter(Result *failed)
{
    if (failed->code() != ConnectionLost || d->depth > 0)
        return false;
    if (Result r = reopen(); !r) {
        *failed = r;
        return false;
    }
    return true;
}

Result Connection::settleLostWrite(const Result &failed, const std::function<std::optional<bool>()> &stored,
                                   LostWrite write)
{
    using messages::EngineFailure;
    const bool deletion = write == LostWrite::Deletion;
    if (failed.code() != ConnectionLost || d->depth > 0)
        return failed;
    if (Result r = reopen(); !r)
        return r;
    const std::optional<bool> found = stored();
    if (found && *found) {
        d->notice = deletion ? messages::deletedDespiteLoss(place()) : messages::storedDespiteLoss(place());
        return {};
    }
    const EngineFailure told = found ? (deletion ? EngineFailure::DeletionNotStored : EngineFailure::WriteNotStored)
                                     : (deletion ? EngineFailure::DeletionUnknown : EngineFailure::WriteUnknown);
    Error e(ConnectionLost, failed.text(), failed.error().sqlState());
    e.setMessage(messages::engineFailure(told, place(), failed.text(), failed.error().sqlState()));
    return e;
}
int Connection::openings() const { return d->openings; }
int Connection::transactionDepth() const { return d->depth; }

namespace {

// A database file made here is readable by its owner only: it holds the
// users' password hashes. An existing file keeps its permissions.
bool createPrivately(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || QFileInfo::exists(path))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    f.close();
    return true;
}

// A database file made here gets its first page at once (its header, no
// table): an organisation's file found empty afterwards was emptied, not
// made, and is refused as a damaged file is.
constexpr int kHerdbookApplicationId = 0x48424B31;   // "HBK1"

// Adds the driver's connection under `name` and gives it the settings' file,
// server and login; nothing is opened yet. `made`: the organisation's file was
// made now (SQLite).
Result prepareDatabase(QSqlDatabase &db, const QString &name, const ConnectionSettings &s, bool *made)
{
    switch (s.engine) {
    case Engine::Sqlite: {
        // A batch that books each item under a savepoint writes every page it
        // touches to the savepoint's statement journal: kept in memory, never
        // in a temporary file (a few page writes for every item otherwise).
        // Set before the first connection of the process (SQLite takes it
        // only before it starts).
        static const bool journalInMemory = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1) == SQLITE_OK;
        Q_UNUSED(journalInMemory);
        const QString file = sqliteMainFile(s);
        // One look at the file: whether it is there, and its size.
        const QFileInfo found(file);
        // A database file already in the data folder shows the folder is there.
        const bool inFolder = !s.dataFolder.isEmpty() && found.isFile()
                              && (s.mainFile.isEmpty() || found.absolutePath() == QDir(s.dataFolder).absolutePath());
        if (!inFolder && !core::DataRoot::makeFolder(s.dataFolder))
            return Error(BackEndError, QStringLiteral("The data folder %1 cannot be created.").arg(s.dataFolder));
        // An organisation's file of no bytes is one emptied since it was
        // made (a made file holds its first page): opened, it would be a new
        // herd-book with no rows and no word said. A file a caller names
        // (a hand-off file) may be made empty on purpose.
        if (s.mainFile.isEmpty() && found.isFile() && found.size() == 0)
            return sqliteFileError(SQLITE_CORRUPT, QStringLiteral("the database file is empty (0 bytes)"), file,
                                   messages::EngineFailure::Damaged);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (!inFolder)
            *made = !found.exists() && createPrivately(file);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(s.busyTimeoutMs));
        break;
    }
    case Engine::Postgres:
        db = ServerSessions::addDatabase(name, s);
        break;
    case Engine::SqlServer: {
        db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        // The ODBC connection string names the driver, server and database
        // only; the login and password go to the driver as separate values.
        // "host,port" is SQL Server's way to write a port; "host\instance"
        // goes to the driver as it is.
        QString server = s.host.trimmed();
        int port = s.port;
        if (const qsizetype comma = server.indexOf(QLatin1Char(',')); comma >= 0) {
            port = server.mid(comma + 1).trimmed().toInt();
            server = server.left(comma).trimmed();
        }
        QString options = QStringLiteral("DRIVER={%1};SERVER=%2;").arg(freeTdsDriver(), server);
        if (port > 0)
            options += QStringLiteral("PORT=%1;").arg(port);
        options += QStringLiteral("DATABASE=%1;TDS_Version=7.4;ClientCharset=UTF-8;").arg(s.organisationDatabase());
        db.setDatabaseName(options);
        db.setUserName(s.user);
        db.setPassword(s.password);
        break;
    }
    }
    return {};
}

// The Serbian collation and the folding and searching functions the dialect's
// statements call; upper and lower in place of the engine's own, which leave
// č ć ž š đ and Cyrillic as they are. No index, view or trigger of a herd-book
// file is built on upper or lower, so none depends on the pair it replaces.
void registerSqliteFunctions(sqlite3 *h)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function(h, "upper", 1, flags, nullptr, caseFunction<true>, nullptr, nullptr);
    sqlite3_create_function(h, "lower", 1, flags, nullptr, caseFunction<false>, nullptr, nullptr);
    sqlite3_create_collation(h, "HB_SR", SQLITE_UTF8, nullptr, serbianCollation);
    sqlite3_create_function(h, "hb_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, foldFunction,
                            nullptr, nullptr);
    sqlite3_create_function(h, "hb_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, containsFunction,
                            nullptr, nullptr);
}

// The main file's journal and cache, then every other logical database
// attached from a file of its own with the same.
Result setUpSqlite(Connection &c, QSqlDatabase &db, const ConnectionSettings &s, Internal::WriteGate &gate,
                   bool made)
{
    // Rollback journal, so that one transaction spans the attached files;
    // a page cache of 64 MiB a file (SQLite keeps 2 MiB by default), which
    // large statements over a big herd need not to read pages again. Each
    // file's header is checked before anything is written to it.
    sqlite3 *h = sqliteHandle(db);
    // A name in double quotes that names no column is refused, as every other
    // engine refuses it, never read as a text of that name: a column missing
    // from a file is told, not taken for a constant. The schema a file holds
    // is read as it was written.
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    Result r = checkFileAtOpen(gate, h, QStringLiteral("main"), sqliteMainFile(s));
    if (r)
        r = c.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    if (r && made)
        r = c.exec(QStringLiteral("PRAGMA application_id = %1").arg(kHerdbookApplicationId));
    if (r)
        r = c.exec(QStringLiteral("PRAGMA cache_size = %1").arg(kSqliteCacheKiB));
    QSet<QString> attached;
    for (auto it = s.databases.constBegin(); r && it != s.databases.constEnd(); ++it) {
        if (it.value() == s.organisationDatabase() || attached.contains(it.value()))
            continue;
        attached.insert(it.value());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + c.dialect().quote(it.value()));
        const QString file = QDir(s.dataFolder).filePath(it.value() + QLatin1String(".db"));
        createPrivately(file);
        q.addBindValue(file);
        if (!q.exec()) {
            const int code = q.lastError().nativeErrorCode().toInt();
            r = sqliteFailure(code) ? Result(sqliteFileError(code, q.lastError().text().trimmed(), file))
                                    : Result(c.errorOf(q.lastError()));
        } else if (r = checkFileAtOpen(gate, h, it.value(), file); r) {
            r = c.exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(c.dialect().quote(it.value())));
            if (r)
                r = c.exec(QStringLiteral("PRAGMA %1.cache_size = %2").arg(c.dialect().quote(it.value())).arg(kSqliteCacheKiB));
        }
    }
    return r;
}

// The Serbian case-insensitive collation, the folding function and one
// schema per logical database. Several workstations may start at once:
// a failure is accepted when the object exists afterwards.
Result setUpPostgres(Connection &c, QSqlDatabase &db, const ConnectionSettings &s)
{
    // Only quiets the server's notices: a server that refuses it works all the same.
    (void)c.exec(QStringLiteral("SET client_min_messages = warning"));
    // A workstation that dies mid-statement has its statement ended (and
    // its locks let go) within seconds; a server before 14 knows no such
    // setting and works on.
    (void)c.exec(QStringLiteral("SET client_connection_check_interval = 2000"));
    // The check's one value (a schema's name from the settings) is bound, never
    // written into its text.
    auto ensure = [&c, &db](const QString &check, const QString &create, const QString &name = {}) -> Result {
        QSqlQuery q(db);
        auto found = [&q, &check, &name] {
            if (name.isNull())
                return q.exec(check) && q.next();
            if (!q.prepare(check))
                return false;
            q.addBindValue(name);
            return q.exec() && q.next();
        };
        if (found())
            return {};
        Result r = c.exec(create);
        if (!r && found())
            return {};
        return r;
    };
    Result r = ensure(QStringLiteral("SELECT 1 FROM pg_collation WHERE collname = 'hb_sr'"),
                      QStringLiteral("CREATE COLLATION IF NOT EXISTS public.hb_sr "
                                     "(provider = icu, locale = 'sr-Latn-u-ks-level2', deterministic = false)"));
    if (r)
        r = ensure(QStringLiteral("SELECT 1 FROM pg_proc WHERE proname = 'hb_fold'"),
                   QStringLiteral("CREATE OR REPLACE FUNCTION public.hb_fold(text) RETURNS text "
                                  "LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT rtrim(upper($1)) $$"));
    if (r)
        r = ensure(QStringLiteral("SELECT 1 FROM pg_proc WHERE proname = 'hb_order'"),
                   QStringLiteral("CREATE OR REPLACE FUNCTION public.hb_order(text) RETURNS text "
                                  "LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ %1 $$")
                       .arg(PostgresDialect::orderKeyFunction()));
    QSet<QString> schemas;
    for (auto it = s.databases.constBegin(); r && it != s.databases.constEnd(); ++it) {
        const QString schema = PostgresDialect::schemaOf(it.value());
        if (schemas.contains(schema))
            continue;
        schemas.insert(schema);
        r = ensure(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = ?"),
                   QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(c.dialect().quote(schema)), schema);
    }
    return r;
}

} // namespace

// The server's notices: a FATAL one is its farewell before it ends the
// session (a restart, a failover, an administrator). Each goes on to the
// receiver there was (libpq's own hands it to the driver's notice processor
// kept on the notice itself).
void Connection::farewell(void *connection, const ::pg_result *notice)
{
    auto *d = static_cast<Private *>(connection);
    const char *severity = PQresultErrorField(notice, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (severity && (qstrcmp(severity, "FATAL") == 0 || qstrcmp(severity, "PANIC") == 0))
        d->lost = true;
    if (d->noticeReceiver)
        d->noticeReceiver(nullptr, notice);
}

Result Connection::open()
{
    if (d->open) {
        if (d->depth > 0 && d->lost)
            return lostError();
        if (d->depth > 0 || !d->foundLost())
            return {};
        // The lost connection's statements and temporary tables went with it.
        return reopen();
    }
    // A server that stayed away is tried again, and told as the first try told it.
    return d->away ? reopen() : openAnew();
}

Result Connection::openIfAway()
{
    if (d->open)
        return {};
    if (!d->away)
        return Error(TableNotOpen, QStringLiteral("The connection is not open."));
    return reopen();
}

Result Connection::openAnew()
{
    ++d->openings;
    const ConnectionSettings &s = d->settings;
    d->lender = s.engine == Engine::Postgres ? ServerSessions::installed() : nullptr;
    d->lentSession = d->lender ? d->lender->take(s) : QString();
    bool made = false;
    if (!d->lentSession.isEmpty()) {
        d->db = QSqlDatabase::database(d->lentSession, false);
    } else {
        if (Result r = prepareDatabase(d->db, d->name, s, &made); !r)
            return r;
        if (!d->db.open()) {
            Error e = errorOf(d->db.lastError());
            d->db = QSqlDatabase();
            QSqlDatabase::removeDatabase(d->name);
            return e;
        }
    }
    d->open = true;
    d->link = std::make_shared<Internal::QueryLink>();
    if (s.engine == Engine::Postgres) {
        // The data layer's statements run through libpq on the connection
        // Qt's driver opened: one session on the server for both.
        const QVariant handle = d->db.driver()->handle();
        // Qt names the type by its struct (pg_conn*) or by libpq's typedef (PGconn*).
        if (!handle.isValid()
            || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)) {
            close();
            return Error(BackEndError, QStringLiteral("The PostgreSQL driver gave no handle."));
        }
        d->link->pg = *static_cast<pg_conn *const *>(handle.constData());
        d->noticeReceiver = PQsetNoticeReceiver(d->link->pg, &farewell, d.get());
    }

    if (s.engine == Engine::Sqlite) {
        sqlite3 *h = sqliteHandle(d->db);
        if (!h) {
            close();
            return Error(BackEndError, QStringLiteral("The SQLite driver gave no handle."));
        }
        d->link->db = h;
        registerSqliteFunctions(h);
        d->gate = std::make_unique<Internal::WriteGate>(h);
        d->link->gate = d->gate.get();
        d->opening = true;
        Result r = setUpSqlite(*this, d->db, s, *d->gate, made);
        d->opening = false;
        if (!r) {
            close();
            return r;
        }
    } else if (s.engine == Engine::Postgres) {
        Result r = setUpPostgres(*this, d->db, s);
        if (!r) {
            close();
            return r;
        }
    }
    return {};
}

void Connection::close()
{
    if (!d->open)
        return;
    // Closing gives up what is pending; a rollback that fails has nothing left to undo.
    while (d->depth > 0)
        (void)rollback();
    d->clearCache();
    d->lent.clear();
    d->checked.clear();
    d->present.clear();
    d->presentIn.clear();
    if (d->link) {
        // A lent session outlives this connection: its notices go back to
        // the receiver they had.
        if (d->link->pg && !d->lentSession.isEmpty())
            PQsetNoticeReceiver(d->link->pg, d->noticeReceiver, nullptr);
        d->link->gate = nullptr;
        d->link->giveUpAll();
        d->link.reset();
    }
    d->gate.reset();
    if (!d->lentSession.isEmpty()) {
        d->db = QSqlDatabase();
        d->lender->giveBack(std::exchange(d->lentSession, QString()), !d->lost);
    } else {
        d->db.close();
        d->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(d->name);
    }
    d->open = false;
    d->lost = false;
    d->damage.reset();
}

Error Connection::lostError() const
{
    return lostWith(QStringLiteral("no connection to the server"), QString());
}

// The connection is known lost from now on; the error says so to the user.
Error Connection::lostWith(const QString &text, const QString &native) const
{
    d->lost = true;
    Error e(ConnectionLost, text, native);
    e.setMessage(messages::engineFailure(messages::EngineFailure::ConnectionLost, place(), text, native));
    return e;
}

QString Connection::tableName(const QString &dictionaryConnection, const QString &table) const
{
    return d->dialect->tableName(d->settings.databaseOf(dictionaryConnection), table,
                                 isOrganisation(dictionaryConnection));
}

bool Connection::isOrganisation(const QString &dictionaryConnection) const
{
    return d->settings.databaseOf(dictionaryConnection) == d->settings.organisationDatabase();
}

QList<Connection::OpenFile> Connection::openFiles() const
{
    QList<OpenFile> files;
    sqlite3 *h = d->link ? d->link->db : nullptr;
    if (d->settings.engine != Engine::Sqlite || !h || !isOpen())
        return files;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA database_list", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return files;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
        const auto *file = reinterpret_cast<const char *>(sqlite3_column_text(st, 2));
        if (!name || !file || !*file || qstrcmp(name, "temp") == 0)
            continue;
        files.append({QString::fromUtf8(file), sqlite3_db_readonly(h, name) == 1});
    }
    sqlite3_finalize(st);
    return files;
}

Result Connection::exec(const QString &sql)
{
    if (Result r = openIfAway(); !r)
        return r;
    if (d->damage)
        return *d->damage;
    if (d->undone && d->depth > 0)
        return d->failure;
    // Nothing is sent yet: a connection found lost is made again first.
    if (d->depth == 0 && d->foundLost())
        if (Result r = reopen(); !r)
            return r;
    return newQuery()->exec(sql);
}

Result Connection::execGuarded(SqlQuery &query)
{
    if (d->damage)
        return *d->damage;
    if (d->undone && d->depth > 0)
        return d->failure;
    if (d->depth > 0 && d->levels.back() == OnFailure::EndsIt) {
        // No savepoint: the caller rolls back after a refusal, and a commit
        // in spite of it keeps nothing either (on every engine alike).
        Result r = query.exec();
        if (!r && d->failedAt == 0) {
            d->failedAt = d->depth;
            d->failure = r.error();
        }
        return r;
    }
    if (d->depth == 0 || !d->dialect->failedStatementEndsTransaction())
        return query.exec();
    if (d->link && d->link->pg) {
        const Private::Guard &g = d->guard(d->depth);
        return query.execUnderSavepoint(g.savepoint, g.release, g.undo);
    }
    if (Result r = begin(); !r)
        return r;
    if (Result r = query.exec(); !r) {
        (void)rollback();
        return r;
    }
    // A savepoint the server will not let go of fails the statement too.
    return commit();
}

// Transaction statements run often (a savepoint per booked item in a batch):
// SQLite keeps them prepared; PostgreSQL prepares none of them.
Result Connection::control(const QString &sql)
{
    if (d->settings.engine != Engine::Sqlite)
        return exec(sql);
    Error e;
    SqlQuery *q = prepared(sql, &e);
    if (!q)
        return e;
    const Result r = q->exec();
    q->finish();
    return r;
}

Result Connection::begin(OnFailure onFailure)
{
    if (Result r = openIfAway(); !r)
        return r;
    if (d->damage)
        return *d->damage;
    if (d->undone && d->depth > 0)
        return d->failure;
    if (d->depth == 0 && d->foundLost())
        if (Result r = reopen(); !r)
            return r;
    // A settled write's notice belongs to the write before: a window that
    // did not tell it has gone on.
    if (d->depth == 0)
        d->notice.reset();
    Result r = beginOnce();
    // A transaction that could not begin for the lost connection did
    // nothing: it begins on the connection made again.
    if (!r && d->depth == 0 && r.code() == ConnectionLost) {
        if (Result again = reopen(); !again)
            return again;
        r = beginOnce();
    }
    if (r)
        d->levels.push_back(onFailure);
    return r;
}

Result Connection::beginOnce()
{
    Result r;
    if (d->depth == 0) {
        if (d->settings.engine == Engine::Sqlite) {
            // IMMEDIATE takes the write lock at once (waiting up to the busy
            // timeout), so that two writers never deadlock on an upgrade.
            r = control(QStringLiteral("BEGIN IMMEDIATE"));
        } else if (d->link && d->link->pg) {
            // The transaction and its lock wait in one round trip; Qt's driver
            // keeps no state of its own for a transaction, so it commits and
            // rolls back this one as its own.
            QString sql = QStringLiteral("BEGIN");
            if (const QString wait = d->dialect->transactionLockWait(d->settings.busyTimeoutMs); !wait.isEmpty())
                sql += QLatin1String("; ") + wait;
            r = exec(sql);
            if (!r && !d->lost && PQtransactionStatus(d->link->pg) != PQTRANS_IDLE)
                (void)d->db.rollback();
        } else if (!d->db.transaction()) {
            r = errorOf(d->db.lastError());
        } else if (const QString wait = d->dialect->transactionLockWait(d->settings.busyTimeoutMs); !wait.isEmpty()) {
            // Another connection's lock is waited for as long as on SQLite.
            r = exec(wait);
            if (!r)
                (void)d->db.rollback();
        }
    } else if (d->holdsControls()) {
        // Sent with the next statement: a savepoint costs no round trip.
        d->hold(d->dialect->savepoint(QStringLiteral("hb_sp%1").arg(d->depth)));
    } else {
        r = control(d->dialect->savepoint(QStringLiteral("hb_sp%1").arg(d->depth)));
    }
    if (r)
        ++d->depth;
    return r;
}

Result Connection::commit()
{
    if (d->depth == 0)
        return Error(BackEndError, QStringLiteral("No transaction is open."));
    if (d->failedAt > 0) {
        // A write that ended the transaction's purpose was refused: what
        // ran is undone, and the refusal is the answer.
        const Error failure = d->failure;
        (void)rollback();
        return failure;
    }
    // A damage found while the transaction ran (by a check or another
    // connection): none of it is kept.
    if (d->depth == 1 && d->gate)
        if (Result held = d->gate->beforeWrite(); !held) {
            (void)rollback();
            return held;
        }
    Result r;
    if (d->depth == 1) {
        // The releases held back are sent first: one that fails fails the commit.
        QString transaction;
        if (d->settings.engine == Engine::Sqlite)
            r = control(QStringLiteral("COMMIT"));
        else if (r = d->link && d->link->pg ? takeTransactionId(&transaction) : d->sendHeldControls(*this);
                 r && !d->db.commit())
            r = errorOf(d->db.lastError());
        if (!r) {
            // The failed commit is what the caller hears of; the rollback only ends the transaction.
            (void)rollback();
            // The answer went with the connection, not necessarily the work:
            // the server says on the connection made again what it kept.
            if (r.code() == ConnectionLost && !transaction.isEmpty())
                return settleLostCommit(r, transaction);
            return r;
        }
    } else {
        const QString name = QStringLiteral("hb_sp%1").arg(d->depth - 1);
        const QString release = d->dialect->releaseSavepoint(name);
        // Nothing to release when no savepoint was kept, or none was sent yet.
        if (!release.isEmpty() && !d->dropHeldSavepoint(d->dialect->savepoint(name))) {
            if (d->holdsControls())
                d->hold(release);
            else
                r = control(release);
        }
    }
    d->endLevel(true);
    --d->depth;
    d->levels.pop_back();
    return r;
}

// PostgreSQL: the releases held back, and in the same round trip the id the
// server gave the transaction when it first wrote (none: nothing was written,
// and a lost answer to its commit loses nothing).
Result Connection::takeTransactionId(QString *transaction)
{
    // Servers before 13 have no such function: their commits are not settled.
    if (PQserverVersion(d->link->pg) < 130000)
        return d->sendHeldControls(*this);
    std::unique_ptr<SqlQuery> q = newQuery();
    if (Result r = q->exec(QStringLiteral("SELECT CAST(pg_current_xact_id_if_assigned() AS text)")); !r)
        return r;
    if (q->next())
        *transaction = q->value(0).toString();
    q->finish();
    return {};
}

// A commit whose answer the lost connection took: the server committed the
// transaction or not, and tells which on a connection made again. Committed,
// the commit succeeded (a window tells the notice kept); otherwise the user
// hears that nothing was written, or that the server could not tell.
Result Connection::settleLostCommit(const Result &failed, const QString &transaction)
{
    using messages::EngineFailure;
    const auto unknown = [&](const Result &why) {
        Error e(ConnectionLost, why.text(), why.error().sqlState());
        e.setMessage(messages::engineFailure(EngineFailure::CommitUnknown, place(), why.text(), why.error().sqlState()));
        return e;
    };
    if (Result r = reopen(); !r)
        return unknown(r);
    // The server's session that held the transaction may not have ended yet
    // (it ends it when it finds its client gone): its fate is asked again
    // until it is known, as long as a lock is waited for.
    QElapsedTimer waited;
    waited.start();
    QString status;
    for (;;) {
        std::unique_ptr<SqlQuery> q = newQuery();
        Result r = q->prepare(QStringLiteral("SELECT pg_xact_status(CAST(CAST(? AS text) AS xid8))"));
        if (r) {
            q->bindText(0, transaction);
            r = q->exec();
        }
        if (!r)
            return unknown(r);
        status = q->next() ? q->value(0).toString() : QString();
        q->finish();
        if (status != QLatin1String("in progress") || waited.elapsed() > d->settings.busyTimeoutMs)
            break;
        QThread::msleep(20);
    }
    if (status == QLatin1String("committed")) {
        d->notice = messages::storedDespiteLoss(place());
        return {};
    }
    if (status == QLatin1String("aborted")) {
        Error e(ConnectionLost, failed.text(), failed.error().sqlState());
        e.setMessage(messages::engineFailure(EngineFailure::ConnectionLost, place(), failed.text(),
                                             failed.error().sqlState()));
        return e;
    }
    return unknown(failed);
}

Result Connection::rollback()
{
    if (d->depth == 0)
        return Error(BackEndError, QStringLiteral("No transaction is open."));
    Result r;
    if (d->depth == 1) {
        // What was held back is undone with the rest.
        if (d->link)
            d->link->pendingControls.clear();
        if (d->settings.engine == Engine::Sqlite)
            r = control(QStringLiteral("ROLLBACK"));
        else if (d->lost)
            r = lostError();   // the server ended the transaction with its session
        else if (!d->db.rollback())
            r = errorOf(d->db.lastError());
    } else {
        const QString name = QStringLiteral("hb_sp%1").arg(d->depth - 1);
        if (!d->dropHeldSavepoint(d->dialect->savepoint(name))) {
            const QString release = d->dialect->releaseSavepoint(name);
            if (d->holdsControls()) {
                // Back to the savepoint at once, with what was held back before it.
                d->hold(d->dialect->rollbackToSavepoint(name));
                if (!release.isEmpty())
                    d->hold(release);
                r = d->sendHeldControls(*this);
            } else {
                r = control(d->dialect->rollbackToSavepoint(name));
                if (r && !release.isEmpty())
                    r = control(release);
            }
        }
    }
    // Undone back to before the refused write: the level's refusal is over.
    if (d->failedAt >= d->depth) {
        d->failedAt = 0;
        d->undone = false;
        d->failure = Error();
    }
    d->endLevel(false);
    --d->depth;
    d->levels.pop_back();
    return r;
}

std::unique_ptr<SqlQuery> Connection::takePrepared(const QString &sql)
{
    auto it = d->lent.find(sql);
    if (it == d->lent.end())
        return nullptr;
    std::unique_ptr<SqlQuery> q = std::move(it->second);
    d->lent.erase(it);
    return q;
}

void Connection::giveBackPrepared(const QString &sql, std::unique_ptr<SqlQuery> query)
{
    if (!query || !d->open)
        return;
    query->finish();
    // Bounded like the generated statements: batches reuse a few texts.
    if (d->lent.size() >= 256)
        d->lent.clear();
    d->lent.emplace(sql, std::move(query));
}

SqlQuery *Connection::prepared(const QString &sql, Error *error)
{
    if (auto at = d->cacheAt.find({sql.constData(), sql.size()}); at != d->cacheAt.end())
        return at->second;
    auto it = d->cache.constFind(sql);
    if (it != d->cache.constEnd()) {
        std::vector<QString> &held = d->callerTexts[it.value()];
        if (held.size() < 4) {
            held.push_back(sql);
            d->cacheAt.emplace(Private::TextAt{held.back().constData(), held.back().size()}, it.value());
        }
        return it.value();
    }
    // Statements differ by filter and by the NULLs of a row's image: keep the
    // cache bounded. No caller holds a statement across two calls.
    if (d->cache.size() >= 512)
        d->clearCache();
    // A connection the server stayed away from is tried again before a read
    // is prepared on it; while the server still stays away the reader hears so.
    if (!d->open && d->away)
        if (Result r = reopen(); !r) {
            if (error)
                *error = r.error();
            return nullptr;
        }
    std::unique_ptr<SqlQuery> q = newQuery();
    if (Result r = q->prepare(sql); !r) {
        if (error)
            *error = r.error();
        return nullptr;
    }
    // The key shares the caller's characters (a copy of a Qt text is the
    // same characters until one of them changes, when it gets its own).
    const auto key = d->cache.insert(sql, q.get());
    d->cacheAt.emplace(Private::TextAt{key.key().constData(), key.key().size()}, q.get());
    return q.release();
}

std::unique_ptr<SqlQuery> Connection::newQuery() const
{
    return std::unique_ptr<SqlQuery>(new SqlQuery(*this, d->link, &d->db));
}

QSqlQuery Connection::query() const
{
    // A Qt query runs after what was held back; a failure there fails the query too.
    (void)d->sendHeldControls(*this);
    QSqlQuery q(d->db);
    q.setForwardOnly(true);
    return q;
}

bool Connection::lostTemporaryTable(const QString &name) const
{
    return d->lostTemporaries.contains(name);
}

void Connection::noteTemporaryTable(const QString &name)
{
    d->temporaries.insert(name);
    d->lostTemporaries.remove(name);   // made again: it holds what is written from now on
}

namespace {

// A statement missed a work table that went with the lost server connection.
Error lostWorkTable(const Error &missing, const QString &table, const QString &server)
{
    Error e(missing.code(), missing.text(), missing.sqlState());
    e.setMessage({QStringLiteral("Radna tabela je izgubljena"),
                  QStringLiteral("Veza sa serverom %1 je prekinuta i ponovo uspostavljena, a privremena radna tabela "
                                 "%2 nestala je sa prekinutom vezom: njeni redovi više ne postoje i ništa nije "
                                 "upisano na osnovu njih. Zatvorite ovaj prozor i pokrenite obradu ponovo.\n%3 # %4")
                      .arg(server, table, missing.text(), missing.sqlState())});
    return e;
}

} // namespace

Error Connection::errorOf(const QSqlError &e) const
{
    Error found = errorOfEngine(e);
    if (found.code() == TableMissing && !d->lostTemporaries.isEmpty()) {
        for (const QString &table : std::as_const(d->lostTemporaries))
            if (found.text().contains(table, Qt::CaseInsensitive))
                return lostWorkTable(found, table, place());
    }
    return found;
}

// The embedded engine's failure as the data layer and the user know it.
Error Connection::sqliteError(const QString &native, const QString &text, const QString &lower) const
{
    if (lower.contains(QLatin1String("constraint failed")) && (lower.contains(QLatin1String("unique"))
                                                           || lower.contains(QLatin1String("primary key"))))
        return Error(DuplicateKey, text, QStringLiteral("23000"));
    if (lower.contains(QLatin1String("no such table")))
        return Error(TableMissing, text, QStringLiteral("42S02"));
    if (bool number = false; native.toInt(&number), number && sqliteFailure(native.toInt())) {
        const int code = native.toInt();
        // On a connection already open the engine fails to open only the
        // journal it makes beside the file for a write: the folder (or the
        // file) may not be written, and nothing was.
        std::optional<messages::EngineFailure> said;
        if ((code & 0xff) == SQLITE_CANTOPEN && d->open && !d->opening)
            said = messages::EngineFailure::ReadOnly;
        Error failure = sqliteFileError(code, text, sqliteMainFile(d->settings), said);
        // What a damaged file still holds may be read; nothing is written to
        // it, by this connection or any other of the process.
        if (failure.code() == DatabaseDamaged && d->open) {
            d->damage = failure;
            FileChecks::instance().markDamaged(sqliteMainFile(d->settings), failure);
        }
        return failure;
    }
    return Error(BackEndError, text, native);
}

Error Connection::errorOfEngine(const QSqlError &e) const
{
    const QString native = e.nativeErrorCode();
    const QString text = e.text().trimmed();
    const QString lower = text.toLower();
    switch (d->settings.engine) {
    case Engine::Sqlite: {
        Error found = sqliteError(native, text, lower);
        // SQLite rolls a whole transaction back by itself when a write meets
        // a full disk, a failed read or write of the disk, or an interrupt.
        // What the caller writes after that would be stored at once, statement
        // by statement, and its commit would keep a part of its work: the
        // connection begins a transaction again at once (its rollback is the
        // one the caller's unwinding sends), and the failure is the answer
        // of the transaction's commit, which keeps nothing.
        if (d->depth > 0 && d->link && d->link->db && sqlite3_get_autocommit(d->link->db) != 0) {
            (void)sqlite3_exec(d->link->db, "BEGIN", nullptr, nullptr, nullptr);
            d->failedAt = 1;
            d->failure = found;
            d->undone = true;
        }
        return found;
    }
    case Engine::Postgres:
        if (native.startsWith(QLatin1String("23505")) || native == QLatin1String("23000"))
            return Error(DuplicateKey, text, native);
        if (native == QLatin1String("42P01"))
            return Error(TableMissing, text, native);
        // The server ended the session (a restart, a failover, an
        // administrator) or the network dropped it: libpq's connection is
        // bad, or the server said why before it closed.
        if (d->open && d->link && d->link->pg
            && (d->lost || PQstatus(d->link->pg) == CONNECTION_BAD || native.startsWith(QLatin1String("08"))
                || native == QLatin1String("57P01") || native == QLatin1String("57P02")
                || native == QLatin1String("57P03"))) {
            return lostWith(text, native);
        }
        return Error(BackEndError, text, native);
    case Engine::SqlServer:
        if (native.contains(QLatin1String("2627")) || native.contains(QLatin1String("2601"))
            || native.startsWith(QLatin1String("23000")))
            return Error(DuplicateKey, text, QStringLiteral("23000"));
        if (native.contains(QLatin1String("208")) || native.startsWith(QLatin1String("42S02")))
            return Error(TableMissing, text, native);
        // ODBC's communication link failure: the server or the network went.
        if (d->open && native.contains(QLatin1String("08S01"))) {
            return lostWith(text, native);
        }
        return Error(BackEndError, text, native);
    }
    return Error(BackEndError, text, native);
}

bool Connection::tableExists(const QString &dictionaryConnection, const QString &table)
{
    bool exists = false;
    return findTable(dictionaryConnection, table, &exists) && exists;
}

namespace {

// What the information schema's tables and columns views answer for one table,
// read from the catalogue directly: the views join a dozen catalogue tables,
// and planning them was most of a table's opening on the server (several
// milliseconds a table). The same rows: the same kinds of relation, the same
// privileges seen, the columns' types named as the views name them.
constexpr char kPostgresTable[] =
    "SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
    "WHERE n.nspname = ? AND c.relname = ? AND c.relkind IN ('r', 'v', 'f', 'p') "
    "AND (pg_catalog.pg_has_role(c.relowner, 'USAGE') "
    "OR pg_catalog.has_table_privilege(c.oid, 'SELECT, INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER') "
    "OR pg_catalog.has_any_column_privilege(c.oid, 'SELECT, INSERT, UPDATE, REFERENCES'))";
constexpr char kPostgresColumns[] =
    "SELECT a.attname, CASE WHEN t.typtype = 'd' THEN "
    "CASE WHEN bt.typelem <> 0 AND bt.typlen = -1 THEN 'ARRAY' "
    "WHEN bt.typnamespace = 'pg_catalog'::regnamespace THEN pg_catalog.format_type(t.typbasetype, NULL) "
    "ELSE 'USER-DEFINED' END "
    "WHEN t.typelem <> 0 AND t.typlen = -1 THEN 'ARRAY' "
    "WHEN t.typnamespace = 'pg_catalog'::regnamespace THEN pg_catalog.format_type(a.atttypid, NULL) "
    "ELSE 'USER-DEFINED' END "
    "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
    "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
    "LEFT JOIN pg_catalog.pg_type bt ON t.typtype = 'd' AND bt.oid = t.typbasetype "
    "WHERE n.nspname = ? AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped "
    "AND c.relkind IN ('r', 'v', 'f', 'p') AND (pg_catalog.pg_has_role(c.relowner, 'USAGE') "
    "OR pg_catalog.has_column_privilege(c.oid, a.attnum, 'SELECT, INSERT, UPDATE, REFERENCES'))";

} // namespace

// Runs one of the catalogue reads above (kept prepared by the connection, as
// a table is opened many times a session) and hands each row to `row`.
Result Connection::findCatalogued(const char *sql, const QString &schema, const QString &table,
                                  const std::function<void(SqlQuery &)> &row)
{
    Error failed;
    SqlQuery *q = prepared(QString::fromLatin1(sql), &failed);
    if (!q)
        return failed;
    q->bindText(0, schema);
    q->bindText(1, table);
    if (Result r = q->exec(); !r) {
        q->finish();
        return r;
    }
    while (q->next())
        row(*q);
    const Result read = q->readResult();
    q->finish();
    return read;
}

Result Connection::findTable(const QString &dictionaryConnection, const QString &table, bool *exists)
{
    *exists = false;
    QSqlQuery q(d->db);
    // A statement the engine refused to prepare (a lock, no right to the
    // catalogue) answers with the engine's words, not the driver's later ones.
    bool prepared = false;
    const QString database = d->settings.databaseOf(dictionaryConnection);
    switch (d->settings.engine) {
    case Engine::Sqlite: {
        QString master = QStringLiteral("sqlite_master");
        if (Dialect::isTemporary(table))
            master = QStringLiteral("sqlite_temp_master");
        else if (!isOrganisation(dictionaryConnection))
            master = d->dialect->quote(database) + QLatin1String(".sqlite_master");
        prepared = q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(master));
        q.addBindValue(table);
        break;
    }
    case Engine::Postgres:
        if (Dialect::isTemporary(table)) {
            prepared = q.prepare(QStringLiteral("SELECT 1 FROM pg_class WHERE relname = ? AND relpersistence = 't' "
                                     "AND pg_table_is_visible(oid)"));
            q.addBindValue(table.toLower());
        } else {
            return findCatalogued(kPostgresTable, PostgresDialect::schemaOf(database), table.toLower(),
                                  [exists](SqlQuery &) { *exists = true; });
        }
        break;
    case Engine::SqlServer:
        prepared = q.prepare(QStringLiteral("SELECT OBJECT_ID(?)"));
        q.addBindValue(Dialect::isTemporary(table) ? QStringLiteral("tempdb..") + table : tableName(dictionaryConnection, table));
        break;
    }
    // A read that fails (a lock, a lost server) is no answer: the table is not taken for missing.
    if (!prepared || !q.exec())
        return errorOf(q.lastError());
    if (q.next())
        *exists = d->settings.engine != Engine::SqlServer || !q.value(0).isNull();
    else if (q.lastError().isValid())
        return errorOf(q.lastError());
    return {};
}

QHash<QString, QString> Connection::columns(const QString &dictionaryConnection, const QString &table)
{
    QHash<QString, QString> out;
    (void)readColumns(dictionaryConnection, table, &out);
    return out;
}

Result Connection::readColumns(const QString &dictionaryConnection, const QString &table, QHash<QString, QString> *columns)
{
    QHash<QString, QString> &out = *columns;
    out.clear();
    QSqlQuery q(d->db);
    const QString database = d->settings.databaseOf(dictionaryConnection);
    switch (d->settings.engine) {
    case Engine::Sqlite: {
        QString schema = Dialect::isTemporary(table) ? QStringLiteral("temp")
                         : isOrganisation(dictionaryConnection) ? QStringLiteral("main") : database;
        if (q.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(d->dialect->quote(schema), d->dialect->quote(table))))
            while (q.next())
                out.insert(q.value(1).toString().toLower(), q.value(2).toString().toLower());
        break;
    }
    case Engine::Postgres:
        if (Dialect::isTemporary(table)) {
            q.prepare(QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a "
                                     "JOIN pg_class c ON c.oid = a.attrelid WHERE c.relname = ? AND pg_table_is_visible(c.oid) "
                                     "AND a.attnum > 0 AND NOT a.attisdropped"));
            q.addBindValue(table.toLower());
        } else {
            const Result r = findCatalogued(kPostgresColumns, PostgresDialect::schemaOf(database),
                                            table.toLower(), [&out](SqlQuery &row) {
                                                out.insert(row.value(0).toString().toLower(),
                                                           row.value(1).toString().toLower());
                                            });
            if (!r)
                out.clear();
            return r;
        }
        if (q.exec())
            while (q.next())
                out.insert(q.value(0).toString().toLower(), q.value(1).toString().toLower());
        break;
    case Engine::SqlServer:
        q.prepare(QStringLiteral("SELECT c.name, t.name FROM sys.columns c JOIN sys.types t ON t.user_type_id = c.user_type_id "
                                 "WHERE c.object_id = OBJECT_ID(?)"));
        q.addBindValue(tableName(dictionaryConnection, table));
        if (q.exec())
            while (q.next())
                out.insert(q.value(0).toString().toLower(), q.value(1).toString().toLower());
        break;
    }
    if (q.lastError().isValid()) {
        out.clear();
        return errorOf(q.lastError());
    }
    return {};
}

bool Connection::isChecked(const QString &qualifiedName) const { return d->checked.contains(qualifiedName); }

void Connection::setChecked(const QString &qualifiedName, bool checked)
{
    if (checked)
        d->checked.insert(qualifiedName);
    else {
        d->checked.remove(qualifiedName);
        d->present.remove(qualifiedName);
    }
}

bool Connection::isKnownPresent(const QString &qualifiedName) const { return d->present.contains(qualifiedName); }

void Connection::setKnownPresent(const QString &qualifiedName)
{
    d->present.insert(qualifiedName);
    if (d->depth > 0)
        d->presentIn.emplace_back(qualifiedName, d->depth);
}

namespace Internal {

void registerSqliteFunctionsOn(sqlite3 *handle)
{
    registerSqliteFunctions(handle);
}

} // namespace Internal

} // namespace data
