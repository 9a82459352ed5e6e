#pragma once
// A read the engine cuts short part-way, as a page that cannot be read or a
// disk that fails would: on a session's SQLite connection, once a statement
// whose text holds `marker` has given `rows` rows in one run, its next step
// fails with the engine's own error (an interrupt). For the tests of the
// callers that make something of every row (a file, a print, a table): what
// they read was not all there was, and they are to say so. PostgreSQL takes a
// run's whole result at once, so it has no such failure; the cut is SQLite's.

#include "platform/data/session.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <unordered_map>

struct sqlite3;

namespace datatest {

class ReadCut
{
public:
    ReadCut(data::Session &session, const QString &marker, int rows);
    ~ReadCut();
    ReadCut(const ReadCut &) = delete;
    ReadCut &operator=(const ReadCut &) = delete;

    // The runs cut so far.
    int cuts() const { return m_cuts; }

private:
    static int onTrace(unsigned kind, void *self, void *statement, void *);
    sqlite3 *m_db = nullptr;
    QByteArray m_marker;
    int m_rows;
    int m_cuts = 0;
    // Rows given in the current run of each statement that holds the marker.
    std::unordered_map<void *, int> m_given;
};

} // namespace datatest
