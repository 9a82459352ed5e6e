#pragma once
// Koze's milk-recording runs without windows: the shared season recording
// over Koze's tables, the import of a result file with its failure work table
// and archive, a goat's lactation of a year, the send file and the pairing's
// sequence number. The windows drive them; the tests call them directly.

#include "common/laboratory/seasonimport.h"
#include "common/laboratory/sendfile.h"

#include <QtCore/QString>

#include <functional>

namespace common::laboratory { struct SeasonWindowState; struct SeasonImport; }
namespace data { class Session; }

namespace koze {

// Koze's tables as the season recording's roles; the send file's view of them.
const common::laboratory::SeasonProfile &milkProfile();
const common::laboratory::LaboratoryProfile &sendFileProfile();
const common::laboratory::SendFileRules &sendFileRules();

// The work table of the refused lines ("#zzz_kvirngreska") filled with the run's rows.
QString failureTableName();
data::Result fillFailureTable(data::Session &session, const QList<common::laboratory::Failure> &failures);

// The values the milk recording's windows keep while the program runs.
common::laboratory::SeasonWindowState &milkWindowState();

// Reads `path` and books it; the refused lines go into the work table; a
// file without a refused line and of more than one data line is moved into
// `archiveFolder`.
common::laboratory::SeasonImport importResultFile(
    data::Session &session, const QString &path, const common::laboratory::SeasonImportOptions &options,
    const QString &archiveFolder, const std::function<void(const QString &, bool)> &tell = {},
    const std::function<bool(qint64 line, qint64 booked, qint64 failed)> &progress = {},
    const common::laboratory::SeasonImportRun::AfterBooked &afterBooked = {});

// A goat's lactation of a year (number `number`), written unless frozen or
// without milk; `tell` gets its messages.
data::Result computeLactation(data::Session &session, const QString &id, int year, int number,
                              common::lactation::SeasonLactation *out = nullptr,
                              const std::function<void(const QString &, bool)> &tell = {});

// The working year (the setting "GODINA"): the test-day windows write only its lactations.
int workingYear();

// The send file of the period in the exchange folder ("_kupareno_<from>_<to>.txt").
QString sendFilePath(qint32 from, qint32 to);

// The next sequence number of an owner's samples on a date: the largest plus one.
int nextSampleNumber(data::Session &session, const QString &owner, qint32 date);

} // namespace koze
