#pragma once
// Ovce's milk-recording runs without windows: the tables of the season
// recording named for the engine, the import of a result file with its
// failure work table and archive, the lactation's computation, the send file
// and the pairing's sequence number. The windows drive them; the tests call
// them directly.

#include "common/laboratory/seasonimport.h"
#include "common/laboratory/sendfile.h"

namespace common::laboratory { struct SeasonWindowState; struct SeasonImport; }

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace common { class SeasonControlSheet; }

namespace ovce {

// Ovce's tables as the season recording's roles.
const common::laboratory::SeasonProfile &milkRecordingProfile();
// The same tables as the send file reads them.
const common::laboratory::LaboratoryProfile &sendFileProfile();
const common::laboratory::SendFileRules &sendFileRules();

// The result layout: ten columns at least, the day's milk in the tenth.
common::laboratory::ResultLayout resultLayout();

// The work table of the refused lines ("#zzz_kvirngreska"), made under its
// name and filled with the run's rows.
QString failureTableName();
data::Result fillFailureTable(data::Session &session, const QList<common::laboratory::Failure> &failures);

// The values the milk recording's windows keep while the program runs.
common::laboratory::SeasonWindowState &milkWindowState();

using MilkImport = common::laboratory::SeasonImport;
// Reads `path` and books it; the refused lines go into the work table; a
// file without a refused line and of more than one data line is moved into
// `archiveFolder`. `afterBooked`, when given, replaces the lactation's
// computation after each booked line.
MilkImport importResultFile(data::Session &session, const QString &path,
                            const common::laboratory::SeasonImportOptions &options, const QString &archiveFolder,
                            const std::function<void(const QString &, bool)> &tell = {},
                            const std::function<bool(qint64 line, qint64 booked, qint64 failed)> &progress = {},
                            const common::laboratory::SeasonImportRun::AfterBooked &afterBooked = {});

// The computation of a ewe's lactation of a year (number `number`), written
// unless frozen or without milk; `tell` gets its messages.
data::Result computeLactation(data::Session &session, const QString &id, int year, int number,
                              common::lactation::SeasonLactation *out = nullptr,
                              const std::function<void(const QString &, bool)> &tell = {});

// The working year (the setting "GODINA"): the test-day windows write only its lactations.
int workingYear();

// The milking control sheet of the owner and place in the session's buffers.
std::unique_ptr<common::SeasonControlSheet> controlSheet(data::Session &session);

// The send file of the period in the exchange folder ("_oupareno_<from>_<to>.txt").
QString sendFilePath(qint32 from, qint32 to);

// The next sequence number of an owner's samples on a date: the largest plus one.
int nextSampleNumber(data::Session &session, const QString &owner, qint32 date);

} // namespace ovce
