#pragma once
// The send of a printed commission record to the central database: the rows
// the print printed, each composed from the printed row, inserted into the
// central table under one code in one transaction, all or none. The code is
// the date and time of the send ("2025-05-15-143005"); when an earlier send of
// the organisation already holds it (two sends in one second), the next second
// that none holds is taken, so that no send ever shares, or removes, another's
// rows. A failure rolls back only this send's rows.

#include "platform/data/error.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace common::shows {

// "yyyy-MM-dd-hhmmss": 17 characters.
QString sendCode(const QDateTime &at);

struct CentralRows
{
    const data::TableDef *table = nullptr;       // the central table
    QString codeColumn;                          // the column of the send's code
    QString organisationColumn = QStringLiteral("IDOOO");
    QString organisationId;
    QList<QVariantMap> rows;                     // column name -> value (day numbers for dates)
};

struct SendResult
{
    bool sent = false;
    QString code;        // the code the rows were sent under ("" when not sent)
    int rows = 0;
    int failedRow = 0;   // 1 for the first row; 0 when no row failed
    QString error;       // the engine's words of the failure
};

// Told before each row is inserted (1 for the first): an error stops the send
// there as if that row had failed (progress, tests).
using RowHook = std::function<data::Result(int row)>;

SendResult sendRows(data::Session &session, const CentralRows &rows, const QDateTime &at, const RowHook &hook = {});

} // namespace common::shows
