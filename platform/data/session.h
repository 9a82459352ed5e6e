#pragma once
// The data of one procedure and the procedures it calls: its connection, the
// record buffers, table managers and relation managers of the dictionary's
// tables (made on first use), its run-time table names and its temporary
// tables. A session lives on the thread that made it; a worker thread makes
// its own. Lists hear of changes only after they are committed.

#include "connectionsettings.h"
#include "error.h"
#include "tabledef.h"

#include <QtCore/QVariantList>

#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace data {

class Connection;
class Dialect;
class TableAccess;
class TableRelations;

// A row that was inserted, changed or deleted (delivered after commit).
struct Change
{
    enum Kind { Inserted, Changed, Deleted };
    const TableDef *table = nullptr;
    Kind kind = Changed;
    QVariantList key;   // the primary key's values; empty when several rows changed at once
};

class Session
{
public:
    Session(const Dictionary &dictionary, ConnectionSettings settings);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    const Dictionary &dictionary() const;
    const ConnectionSettings &settings() const;

    // Opens the connection (done by the first table opened, too).
    Result connect();
    Connection &connection();
    const Dialect &dialect() const;

    // The record buffer and managers of a table, made on first use and kept
    // for the session's life. A table the platform declares itself, outside
    // the program's dictionary (the list formats' local file), gets its own
    // buffer and managers the same way; it has no relations or lookups.
    template<class Record> Record &record() { return *static_cast<Record *>(buffer(Record::def())); }
    template<class Record> TableAccess &access() { return access(Record::def()); }
    template<class Record> TableRelations &relations() { return relations(Record::def()); }
    void *buffer(const TableDef &table);
    TableAccess &access(const TableDef &table);
    TableRelations &relations(const TableDef &table);
    const TableDef &table(int index) const;

    // Run-time table names (work tables, scratch files): the name in force when
    // the table is opened. Tables that share a name variable share the name.
    void setName(NameVar variable, const QString &name);
    QString name(NameVar variable) const;
    void setName(const char *variable, const QString &name);
    // The name a table opens under: its fixed SQL or file name, or the run-time
    // name in force (right-trimmed). Empty while a run-time name is not set.
    QString nameOf(const TableDef &table) const;

    // Transactions of the session (nested ones are savepoints); `onFailure`
    // as Connection::begin takes it.
    Result begin(OnFailure onFailure = OnFailure::GoesOn);
    Result commit();
    Result rollback();
    bool inTransaction() const;

    // The SQLite connection of a local file (made on first use).
    Connection *localFile(const QString &path, Error *error);
    // The path of a local file named `name`: in the data folder unless it names a folder.
    QString localFilePath(const QString &name) const;

    // What a statement's text stands for in this session (its {TABLE} names
    // made the tables' SQL names, the engine's LIKE), kept per text while the
    // run-time names stay and the connection is not opened again: a batch
    // makes one statement of the same text for each row.
    struct ResolvedText
    {
        QString sql;
        QList<const TableDef *> tables;
    };
    const ResolvedText *resolvedText(const QString &text) const;
    void keepResolvedText(const QString &text, ResolvedText resolved);

    // A value the code working on the session keeps on it, one of each type
    // (what a list collects for a procedure it calls on its session): made on
    // first use, kept for the session's life and dropped with it. The type
    // must be default-constructible.
    template<class Value> Value &attachment()
    {
        std::shared_ptr<void> &slot = attachmentSlot(typeid(Value));
        if (!slot)
            slot = std::make_shared<Value>();
        return *static_cast<Value *>(slot.get());
    }

    using ChangeListener = std::function<void(const Change &)>;
    void setChangeListener(ChangeListener listener);
    // Called by the managers after each write: delivered now, or after the
    // outermost commit; dropped by a rollback.
    void changed(const Change &change);
    // Whether anyone hears of changes: a manager makes no notice when nobody does.
    bool hearsChanges() const;

private:
    std::shared_ptr<void> &attachmentSlot(const std::type_info &type);

    struct Private;
    std::unique_ptr<Private> d;
};

// Rolls back unless committed.
//
//     data::Result r = data::Transaction::run(session, [&]() -> data::Result {
//         if (data::Result step = data::exec(session, "DELETE FROM {DANI}"); !step)
//             return step;
//         return data::exec(session, "INSERT INTO {DANI} ...");
//     });
class Transaction
{
public:
    // Runs `work` in a transaction (a savepoint inside an open one): committed
    // when it answers success, rolled back when it answers an error (which is
    // returned), when it throws, or when the commit fails.
    template<class Work> static Result run(Session &session, Work &&work)
    {
        Transaction transaction(session);
        if (!transaction.started())
            return transaction.started();
        Result result = std::forward<Work>(work)();
        if (!result) {
            // The work's error is the answer; a failed rollback leaves nothing more to undo.
            (void)transaction.rollback();
            return result;
        }
        return transaction.commit();
    }

    explicit Transaction(Session &session, OnFailure onFailure = OnFailure::GoesOn)
        : m_session(session), m_result(session.begin(onFailure))
    {
    }
    ~Transaction()
    {
        if (m_result && !m_done)
            (void)m_session.rollback();   // nothing to tell anyone from a destructor
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Whether begin succeeded.
    const Result &started() const { return m_result; }
    Result commit()
    {
        m_done = true;
        return m_result ? m_session.commit() : m_result;
    }
    Result rollback()
    {
        m_done = true;
        return m_result ? m_session.rollback() : m_result;
    }

private:
    Session &m_session;
    Result m_result;
    bool m_done = false;
};

} // namespace data
