#pragma once
// One database connection of a session: it reaches every database a
// statement may join (SQLite attaches the other files, PostgreSQL keeps them as
// schemas, SQL Server names them in three or four parts), owns the dialect,
// the transactions (nested ones as savepoints) and the prepared statements.
// Used on the thread that opened it.

#include "connectionsettings.h"
#include "error.h"

#include <functional>
#include <memory>
#include <optional>

class QSqlError;
struct pg_result;
class QSqlQuery;

namespace data {

class Dialect;
class SqlQuery;

class Connection
{
public:
    // `name` must be unique in the process (the Qt connection name).
    Connection(ConnectionSettings settings, QString name);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the connection. Open already, it answers at once, unless its
    // server connection was lost outside a transaction: then it is closed
    // and opened again with the same settings (the login and password kept
    // in memory only, as given).
    Result open();
    void close();
    // Open and not known to have lost its server connection.
    bool isOpen() const;
    // The server connection went (a statement failed for it, or it was found
    // closed before the next transaction): open() makes it again once no
    // transaction is left.
    bool isLost() const;
    // A read that failed because the server connection was lost, outside a
    // transaction: true when the connection was opened again and the read
    // may run once more (on its new statements); otherwise `failed` says
    // why, in the user's words (a server that stays away).
    bool reopenedAfter(Result *failed);
    // A write whose answer the lost connection took (outside a transaction,
    // so it was committed whole or not at all): the connection is opened
    // again and `stored` (a read by the row's key on the new connection) says
    // whether it was stored. Stored, it answers success and keeps the
    // notice for the window; not stored, the user is told so and to save
    // again; a server that stays away is told too.
    // `stored` answers nothing when it could not read. A deletion (`stored`:
    // the row is gone) is told in its own words.
    enum class LostWrite { Save, Deletion };
    Result settleLostWrite(const Result &failed, const std::function<std::optional<bool>()> &stored,
                           LostWrite write = LostWrite::Save);
    // What the last settled write left the window to tell (once).
    std::optional<PlatformMessage> takeNotice();
    // The server (host:port) or the embedded file, as a message names it.
    QString place() const;
    // How many times it has been opened: a query made before the last open
    // belongs to a database handle that is gone.
    int openings() const;

    const ConnectionSettings &settings() const;
    const Dialect &dialect() const;
    Engine engine() const;

    // The SQL name of a table in the database of a dictionary connection
    // (VezaSQL, VezaCentralna, ...).
    QString tableName(const QString &dictionaryConnection, const QString &table) const;
    bool isOrganisation(const QString &dictionaryConnection) const;

    // SQLite: the file of each logical database open on this connection (the
    // temporary one left out), with whether the engine has it open only for
    // reading (a file it may not write it opens for reading without a word).
    // Empty on a server, or on a connection not open.
    struct OpenFile
    {
        QString file;
        bool readOnly = false;
    };
    QList<OpenFile> openFiles() const;

    // Transactions. A begin() inside a transaction starts a savepoint; each
    // begin() is matched by one commit() or rollback(). `onFailure` tells
    // what a refused write does to the transaction begun (see execGuarded).
    Result begin(OnFailure onFailure = OnFailure::GoesOn);
    Result commit();
    Result rollback();
    int transactionDepth() const;

    // Runs SQL that takes no parameters and returns no rows (DDL).
    Result exec(const QString &sql);
    // Runs a prepared statement of the data layer that may be refused (a
    // write). Inside a transaction that goes on after a refusal, on an engine
    // whose transaction a failed statement ends, it runs under a savepoint
    // (on PostgreSQL sent with the statement in one round trip); otherwise
    // as it is. Inside one that a refusal ends (OnFailure::EndsIt) it runs
    // without one, and once one is refused the transaction keeps nothing:
    // its commit rolls it back and answers that refusal.
    Result execGuarded(SqlQuery &query);

    // A prepared statement kept by the connection (generated SQL only), valid
    // until the next call; finish() it once read. nullptr when it cannot be
    // prepared; `error` tells why.
    SqlQuery *prepared(const QString &sql, Error *error);
    // A fresh statement of the data layer on this connection (on SQLite straight
    // on its handle), valid while the connection stays open.
    std::unique_ptr<SqlQuery> newQuery() const;
    // A fresh Qt query object on this connection.
    QSqlQuery query() const;
    // Prepared hand-written statements lent to one user at a time: a
    // statement made anew for each row of a batch finds its query already
    // prepared. take gives an idle one prepared from `sql` (nullptr when
    // there is none); giveBack keeps a finished one for the next user.
    std::unique_ptr<SqlQuery> takePrepared(const QString &sql);
    void giveBackPrepared(const QString &sql, std::unique_ptr<SqlQuery> query);

    // The error a driver error maps to (2, 40, 90, ...).
    Error errorOf(const QSqlError &error) const;

    // Catalogue: whether a table exists and its columns (lower-case name -> type).
    // A read that fails answers false and no columns; findTable and
    // readColumns tell such a failure from a missing table (the engine's
    // error, a lock said so in Serbian).
    bool tableExists(const QString &dictionaryConnection, const QString &table);
    QHash<QString, QString> columns(const QString &dictionaryConnection, const QString &table);
    Result findTable(const QString &dictionaryConnection, const QString &table, bool *exists);
    Result readColumns(const QString &dictionaryConnection, const QString &table, QHash<QString, QString> *columns);
    // Tables already checked against their declaration on this connection.
    bool isChecked(const QString &qualifiedName) const;
    void setChecked(const QString &qualifiedName, bool checked);
    // A work table (a temporary table, `#name`) made or found on this
    // opening. When the server connection goes and is made again, such
    // tables went with it: a statement that then misses one is told so in
    // Serbian (what was lost and what to do), not as a plain missing table.
    void noteTemporaryTable(const QString &name);
    // Whether the work table `name` went with a lost server connection and
    // was not made again since.
    bool lostTemporaryTable(const QString &name) const;
    // Tables a statement found in the catalogue (not checked against their
    // declaration); a table no longer checked is no longer known either.
    bool isKnownPresent(const QString &qualifiedName) const;
    void setKnownPresent(const QString &qualifiedName);

private:
    Result control(const QString &sql);
    Result beginOnce();
    Result takeTransactionId(QString *transaction);
    Result settleLostCommit(const Result &failed, const QString &transaction);
    Result openAnew();
    static void farewell(void *connection, const ::pg_result *notice);
    Result reopen();
    // Open: nothing to do. Closed because the server stayed away: it is
    // tried again (and, still away, told so). Otherwise not open.
    Result openIfAway();
    Error lostError() const;
    Error lostWith(const QString &text, const QString &native) const;
    Error errorOfEngine(const QSqlError &error) const;
    Error sqliteError(const QString &native, const QString &text, const QString &lower) const;
    Result findCatalogued(const char *sql, const QString &schema, const QString &table,
                          const std::function<void(SqlQuery &)> &row);
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace data
