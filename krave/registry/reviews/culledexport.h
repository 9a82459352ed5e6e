#pragma once
// The culled cows' text export: one tab-separated line per cow of the culled
// list (SPERIOD) with her birth date, culling date, up to fifteen calving dates
// and up to fifteen closed lactations, in code page 1250 with CR LF line ends.

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }

namespace krave::reviews {

// "IZLUCENO_<breed>_<office in two digits>.txt".
QString culledExportFileName(const QString &breed, int office);

// The 186 names of the header line.
QStringList culledExportHeader();

struct CulledExportResult
{
    data::Result result;   // a failed read or write, with its text
    int lines = 0;         // cows written (none stored when failed or cancelled)
    bool cancelled = false;
    bool unread = false;   // the failure was a read of the cows, calvings or lactations
};

// Writes the file at `path` (replacing it) from the rows of SPERIOD in the order
// of ID4, whole or not at all: a failed or cancelled export leaves what was at
// `path` as it was. `progress` (may be empty) is told (done, total) after each
// cow and stops the export by returning false.
// Zero dates are written empty; numbers keep their width.
// What the export tells at its end: the file created, or why it was not.
QString culledExportOutcome(const CulledExportResult &result, const QString &name);

CulledExportResult writeCulledExport(data::Session &session, const QString &path,
                                     const std::function<bool(int, int)> &progress = {});

} // namespace krave::reviews
