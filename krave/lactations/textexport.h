#pragma once
// The closed lactations of a period as a tab-separated text file for a
// spreadsheet (Zlakt2txt): the organisation and the period, a header of 32
// names and one line per closed lactation with the cow, its dam, the whole
// and 305-day yields, the dates, the owner, place and office, breed, class,
// the inseminations after the calving within the period and the service
// period. Code page 1250, CR LF, never quoted; numbers with a decimal point
// and no grouping, an empty field for no date; a TAB, CR or LF inside a text
// is written as a blank, so that a value never moves its line's columns.

#include "platform/data/error.h"

#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }

namespace krave {

struct ClosedExportRequest
{
    QString firm;       // the organisation's name
    qint32 from = 0;    // the period of the closing dates, both days included
    qint32 to = 0;
    QString query;      // the list's query in the filter language; empty: none
};

// The file's name: the firm's name made safe for a file name, then "_Z_LAKTAC.TXT".
QString closedExportName(const QString &firm);
// Where it is written: a file of that name in the program's working folder.
QString closedExportPath(const QString &firm);

QStringList closedExportHeader();

// The inseminations after a calving: read from the calving day on and
// counted up to the period's last day; the service period is the last one's
// day minus the calving day when later than the calving, else 0.
struct Inseminations
{
    int count = 0;
    int servicePeriod = 0;
};
Inseminations inseminationsAfter(const QList<qint32> &days, qint32 calving, qint32 periodEnd);

// Called with the rows done and the rows in all; false stops, and no file is
// made (an earlier one stays as it was).
using ExportProgress = std::function<bool(qint64 done, qint64 total)>;

// Creates `path` (replacing it) and writes the file. A file that cannot be
// created or written is an error.
data::Result writeClosedExport(data::Session &session, const QString &path, const ClosedExportRequest &request,
                               const ExportProgress &progress = {}, int *lines = nullptr);

} // namespace krave
