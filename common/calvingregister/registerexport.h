#pragma once
// The calving register's export file for a spreadsheet: a title line (firm,
// book, period), the program's header line and one line per calving of the
// period with the program's columns, values separated by single TABs, in code page 1250, lines ended by
// CR LF. A value is written as stored (right-trimmed), with a TAB, CR or LF
// inside it written as a blank, so that a value never moves the columns of
// its line or starts a new one; no line is ever quoted. The rows are every
// calving of the period that the caller's query lets through, in calving
// date order: the book only names the file and the title. A request may
// narrow them to the book and ask for register order instead.

#include "registertables.h"

#include "platform/data/error.h"

#include <functional>

namespace common {

struct RegisterExportRequest
{
    QString firm;          // the organisation's name
    QString bookName;      // the book's name (empty when no book was read)
    qint32 from = 0;       // the period, both days included
    qint32 to = 0;
    QString query;         // the list's query in the filter language; empty: none
    QString book = QString();     // only the calvings of this book; empty: of every book
    bool registerOrder = false;   // in register order (book, year, number), else by calving date
};

class RegisterExport
{
public:
    static QString title(const RegisterExportRequest &request);
    // A stored value as the file holds it: right-trimmed, TAB, CR and LF as blanks.
    static QString value(const QVariant &stored);
    // The name offered for the file: firm, "_Reg_", book, ".txt".
    static QString proposedName(const QString &firm, const QString &bookName);
    // Where a name without a folder goes: the program's working folder.
    static QString resolvedPath(const QString &name);

    // Called with the percentage done; false stops (the lines written stay).
    using Progress = std::function<bool(int percent)>;

    // Creates `path` (replacing a file of that name) and writes it.
    static data::Result write(data::Session &session, const RegisterTables &tables, const QString &path,
                              const RegisterExportRequest &request, const Progress &progress = {},
                              bool *cancelled = nullptr);
};

} // namespace common
