#pragma once
// A catalogue the engine refuses to read, as a server refuses a catalogue
// query it may not answer: while it lives, every look of a session's SQLite
// connection at what one logical database holds (its tables, a table's
// columns) fails with the engine's own refusal ("not authorized"), prepared
// from then on. Everything else reads and writes as always. For the tests of
// callers that decide from the catalogue what to make, add or copy: a read that
// failed is no answer. PostgreSQL's catalogue has no such refusal of one
// session; its tests take the server away instead (endServerSession).

#include "platform/data/session.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

struct sqlite3;

namespace datatest {

class RefusedCatalogue
{
public:
    // The database of `dictionaryConnection` (VezaSQL: the organisation's file).
    RefusedCatalogue(data::Session &session, const QString &dictionaryConnection);
    ~RefusedCatalogue();
    RefusedCatalogue(const RefusedCatalogue &) = delete;
    RefusedCatalogue &operator=(const RefusedCatalogue &) = delete;

    // The looks refused so far.
    int refusals() const { return m_refusals; }

private:
    static int authorize(void *self, int action, const char *first, const char *second, const char *database,
                         const char *trigger);
    sqlite3 *m_db = nullptr;
    QByteArray m_database;   // its schema name on the connection
    int m_refusals = 0;
};

} // namespace datatest
