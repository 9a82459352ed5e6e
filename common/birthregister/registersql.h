#pragma once
// What the register's statements share: the tables opened (created when
// missing) before the first statement names them, the roles an operation
// needs checked before it runs, and a failure marked with its step.

#include "birthregister.h"

#include "platform/data/error.h"

#include <QtCore/QStringList>

#include <initializer_list>

namespace data { class Session; }

namespace common::birthregister::internal {

// Opens and closes each table named by its label, so that a missing one is made.
data::Result openTables(data::Session &session, const QStringList &labels);

// The failure with `mark` ("#Z ") before the driver's text, its code and the
// words the platform gave it (what happened and what to do) kept.
data::Result failed(const data::Result &result, const QString &mark);

// Keeps every other closing or deletion of the book waiting until this
// transaction ends: the book's row is written first (SQLite's write
// transactions exclude each other already).
data::Result lockBook(data::Session &session, const BookRoles &books, const QString &book);

// Keeps every other numbering of the register's book (`scope`) waiting until
// this transaction ends, whether or not the book has a row yet (PostgreSQL;
// SQLite's write transactions exclude each other already).
data::Result lockRegister(data::Session &session, const QString &table, const QString &scope);

// Takes the table's statistics afresh where the server plans by them
// (PostgreSQL), so that a numbering over a table never analysed (a first
// closing after a bulk entry) is planned as a join, not a loop per row.
data::Result refreshStatistics(data::Session &session, const QString &label);

// A role of the profile by its name in the maps ("births.book") and the
// column (or table) the program gave it.
struct Role
{
    const char *name;
    const QString &value;
};
// A refusal naming the first role left empty; none empty: ok.
data::Result requireRoles(std::initializer_list<Role> roles);

// A newborn status kept needs the status of a newborn born dead.
data::Result requireDeadNewborn(const BirthRoles &births);

// The column the book assignment writes: the assigned book, or the book
// itself where the program keeps no assigned book.
QString assignedBook(const BirthRoles &births);

// "a = x, b = y" with each column once (the first value of a column stands),
// for a SET list whose roles may name one column twice.
QString assignments(const QList<QPair<QString, QString>> &columnValues);

// The first steps of a closing, after the roles it needs were checked
// (`required`): the births and books opened, the book read, the period within
// one livestock year. True with the book and the period's year; false with the
// refusal (and the failure) in `out`.
bool startClosing(data::Session &session, const RegisterProfile &profile, const ClosingRequest &request,
                  const data::Result &required, ClosingOutcome *out, Book *book, int *year);

// The first steps of a deletion, after the roles it needs were checked
// (`required`): the births and books opened, the book read. True with the
// book; false with the failure, and whether the book was found, in `out`.
bool startDeletion(data::Session &session, const RegisterProfile &profile, const DeletionRequest &request,
                   const data::Result &required, DeletionOutcome *out, Book *book);

} // namespace common::birthregister::internal
