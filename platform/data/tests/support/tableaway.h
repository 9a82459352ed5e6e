#pragma once
// A table taken out of its session's reach under another name, as a damaged
// file or a table gone from the server would leave it: every read of it then
// fails with the engine's own words, on either engine. For the tests of
// callers that are to say a read failed, not take it for an empty table.
//
//     {
//         datatest::TableAway away(*session, GRLA::def());
//         ... the window reads the animals and tells that it could not ...
//     }   // the table is back under its name

#include <QtCore/QString>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace datatest {

class TableAway
{
public:
    // Opens the table first, so that the session reads it as there from then
    // on and does not make it anew (it is left open or closed as it was),
    // then renames it, in its own database, to its name and "_AWAY".
    TableAway(data::Session &session, const data::TableDef &table);
    // Puts the table back, when it is still away.
    ~TableAway();
    TableAway(const TableAway &) = delete;
    TableAway &operator=(const TableAway &) = delete;

    // The table under its own name again, before the guard goes.
    void putBack();

private:
    data::Session &m_session;
    QString m_database;   // the name's qualifier and its dot, as the statements write it; empty for none
    QString m_name;       // the table's own name, quoted as the statements write it
    QString m_away;
};

} // namespace datatest
