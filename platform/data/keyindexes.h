#pragma once
// The indexes of keys that a later version of a dictionary declares for a
// table an older program made. A table is made with the index of every key it
// declares, and its opening adds the columns it lacks; a key declared since
// has no index in such a database until this makes it:
//
//     QList<data::RefusedIndex> refused;
//     if (data::Result r = data::addMissingKeyIndexes(session, &refused); !r)
//         ...                          // the catalogue could not be read
//     for (const data::RefusedIndex &k : refused)
//         ...                          // tell it: the table serves without it

#include "error.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {

class Session;

// A key whose index the database lacked and would not make.
struct RefusedIndex
{
    QString table;   // the table's SQL name
    QString key;     // the key's label (`ZLA:Po_Datumu_RBR`)
    bool unique = false;
    Error error;     // DuplicateKey: rows of the table break the unique key
};

/*
** Makes, in the organisation's database of the session, the index of every key
** of the dictionary's tables (but a primary key, made with its table) that the
** catalogue lacks, for the tables the database has; each in a transaction of
** its own (a savepoint inside the caller's). A table the database has not got
** yet is made whole when first opened, and a key over a column its table lacks
** yet waits for the opening that adds the column (the next run makes it). One
** the database refuses (rows that break a unique key, a login that may not
** make indexes) is passed over and kept in `refused`: the table serves
** without it, and the next run tries again. An index another workstation made
** meanwhile counts as made. A read of the catalogue that fails ends the run
** with its failure: nothing is made on the strength of a read that did not
** happen. Work tables, aliases and local files are not looked at.
*/
Result addMissingKeyIndexes(Session &session, QList<RefusedIndex> *refused);

} // namespace data
