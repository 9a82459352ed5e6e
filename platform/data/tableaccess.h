#pragma once
// The table manager: one per table and session, over the table's record
// buffer. Opens the table (creating it, or adding the columns the declaration
// has more, when needed), reads by key or position, inserts, changes
// (optimistically: a row another workstation changed since it was read is not
// overwritten) and deletes, and checks the table's lookups.
//
// Reading follows one key order at a time: fetch() finds an exact key value;
// seek() places the position at the key values in the buffer so that next()
// reads the first row at or after them and previous() the last row at or
// before them; first() and last() start at either end. Rows are fetched a
// page at a time by key (keyset paging) and no statement stays open between
// calls.
//
// A row holding a number its whole-number field cannot hold (written there by
// other SQL: 300 in a BYTE, 12.5 in a LONG) is read with ValueOutOfRange naming
// the field, that field reading 0, and update() refuses it: such a value is
// never wrapped in the buffer nor written back wrapped.

#include "boundvalue.h"
#include "error.h"
#include "tabledef.h"

#include <QtCore/QVariantList>

#include <memory>
#include <span>

namespace data {

class Session;

// Where a row is: its primary key's values (read by position).
struct Position
{
    QVariantList values;
    bool isValid() const { return !values.isEmpty(); }
};

class TableAccess
{
public:
    // `buffer` is the table's record buffer (owned by the session).
    TableAccess(Session &session, const TableDef &table, void *buffer);
    ~TableAccess();
    TableAccess(const TableAccess &) = delete;
    TableAccess &operator=(const TableAccess &) = delete;

    const TableDef &def() const;
    QString label() const;
    Session &session() const;
    void *buffer() const;
    // The access of the table an alias stands for; nullptr for other tables.
    TableAccess *aliased() const;

    // Opening is counted: a table opened twice stays open until closed twice.
    Result open();
    void close();
    bool isOpen() const;
    int openCount() const;
    // Closes the table however often it was opened and drops it from its
    // database, for work tables a batch or a list fills and throws away. A
    // table that is not there is no error; the next open creates it again.
    Result drop();
    // The SQL name in force (quoted, qualified by database where needed).
    QString sqlName() const;

    // Empties the record buffer (0 and blank).
    void clearBuffer();

    // Reading. `key` is an index into the table's keys (Record::Key::Po_IDG).
    Result fetch(int key);                            // exact match of all components in the buffer
    Result seek(int key, int fixedLeading = 0);       // position at the buffer's key values
    Result first(int key, int fixedLeading = 0);      // the first row (of the range)
    Result last(int key, int fixedLeading = 0);
    Result next();                                    // RecordNotFound at the end
    Result previous();
    Position position() const;                        // of the current row
    Result fetch(const Position &position);
    // A keyed look-up of a few fields, for batches that read much and write
    // by key: the row with the buffer's values of all `key` components gives
    // `fields` (the other fields keep what they held). It reads no more columns
    // than asked and does not become the current row, so nothing is written
    // back from it; RecordNotFound when no row has the value.
    Result lookup(int key, const QList<int> &fields);
    bool hasCurrentRow() const;
    // Rows of the table whose fields equal the values (for relations).
    Result count(const QList<int> &fields, const QVariantList &values, qint64 *count);
    // Rows whose fields hold the buffer's values, bound from the buffer as
    // lookup() binds its key's (a batch asking whether a row is there).
    Result countMatching(const QList<int> &fields, qint64 *count);

    // Writing from the record buffer.
    Result insert();
    Result update();
    Result remove();
    // Deletes every row (work tables).
    Result removeAll();

    // The table's lookups on one field (a Record::Field index): a blank value
    // passes; a value not found in the other table fails with message 18.
    Result checkField(int field);
    // Every lookup of the table.
    Result checkLookups();

    // Runs SQL that returns no rows on this table's connection (statements
    // sent "through" a table). Prefer data::Statement.
    Result execute(const QString &sql);

    // ---- for the relation manager and views ----
    // Loads a row read elsewhere (values in declaration order) as the current
    // row. A number its field cannot hold is refused (ValueOutOfRange, naming
    // the field): the field reads 0 and update() refuses the row.
    Result loadRow(const QVariantList &values);
    // The current row as last read or written, in declaration order.
    QVariantList currentRow() const;
    // Reads all rows whose fields equal the values, in declaration order.
    Result selectRows(const QList<int> &fields, const QVariantList &values, std::vector<QVariantList> *rows);
    // Sets fields of all rows matching `whereValues` to `newValues` (set-based).
    Result updateRows(const QList<int> &fields, const QVariantList &whereValues, const QList<int> &setFields,
                      const QVariantList &newValues, int *affected = nullptr);
    // The same with the values as they are at hand (a batch's change of a
    // row by its key), none made into a QVariant.
    Result changeRows(const QList<int> &fields, std::span<const BoundValue> whereValues, const QList<int> &setFields,
                      std::span<const BoundValue> newValues, int *affected = nullptr);
    // The buffer's value of a field as bound to SQL.
    QVariant sqlValue(int field) const;
    // Stores a value into the buffer (a date or a time given as a number is
    // a day number or a clock value); a value the field cannot hold (a number
    // past its type's range or with a fraction in a whole-number field, a
    // DECIMAL past its precision, a date past 31.12.9999) is refused with ValueOutOfRange and the buffer left as it was.
    Result setSqlValue(int field, const QVariant &value);
    bool isBlank(int field) const;
    class Connection *connection() const;
    // A write of this table whose answer a lost server connection took,
    // outside any transaction (so it was stored whole or not at all): the
    // connection is made again and the row, read by its key, tells whether
    // the write was stored. Stored, the row as stored is the current row and
    // success is answered (the connection keeps a notice for the window);
    // otherwise the error says so, and the buffer keeps what was typed.
    // `before` is the row as read before a change or a delete (its key is
    // the one the change's notice names); left empty, the buffer's row
    // stands in. Any other failure comes back as it is.
    enum class Write { Insert, Update, Remove };
    Result settleLostWrite(const Result &failed, Write write, const QVariantList &before = {});

private:
    QString duplicatedKeyLabel(bool changing);
    Result lookupOnce(int key, const QList<int> &fields);
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace data
