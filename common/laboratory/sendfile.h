#pragma once
// The files the laboratory exchange writes and moves: the file of paired
// samples sent to the laboratory, the list of bar codes the laboratory
// reported without a pairing, and the archive of a fully booked result file.
// Files are single-byte text in code page 1250, lines ended by CR LF.

#include "laboratoryimport.h"

#include "platform/data/condition.h"

#include <memory>

class QIODevice;
namespace exchange { class DelimitedReader; }

namespace common::laboratory {

// The file of paired samples: a program's prefix and its day limit.
struct SendFileRules
{
    QString prefix = QStringLiteral("_upareno_");
    int dayLimit = 1200;
    // Every pairing of the period, those without an animal or a bar code too
    // (otherwise they are left out).
    bool everyPairing = false;
    // The order of the lines: a key of the pairings (empty: the animal key).
    QByteArray orderKey;
    // The days in milk always 0 (a recording whose animals name no last birth).
    bool noDaysInMilk = false;
};

// Writes the paired samples dated `from` to `to` that have an animal and a
// bar code (every one with `rules.everyPairing`) and meet `query`, a
// condition over the pairings and their owners as the list joins them, in
// animal and date order (or the rules' key's), into `path` (replaced).
// `progress` is asked after every line; false stops the pass with the lines
// written so far kept. The file is written whole: one that cannot be written
// (a full disk, no right, no folder) or a pass whose rows cannot be read is an
// error naming the file and the cause, and leaves the earlier file as it was.
data::Result writeSendFile(data::Session &session, const QString &path, qint32 from, qint32 to,
                           const data::Condition &query, const std::function<bool(qint64 written)> &progress,
                           qint64 *lines, const LaboratoryProfile &profile, const SendFileRules &rules = {});

// One bar code a line (a row whose reason begins with "Nema"), in the order given.
data::Result writeBarcodeFile(const QString &path, const QList<Failure> &failures, qint64 *lines = nullptr);

// Moves a result file into `folder`; a file of the same name there is never
// replaced: the copy takes the first free name "<name> (2).txt", ... The
// result file is removed only once its copy stands. `archived` gets the copy's path.
data::Result archiveResultFile(const QString &path, const QString &folder, QString *archived = nullptr);

// The lines of a result file, the header among them, counted in a first pass
// for the progress bar (CR LF, LF or CR alone ends a line; a last line
// without its end counts too); 0 when the file cannot be read.
qint64 resultFileLines(const QString &path);

// Reads a result file one line at a time, whatever its size (code page 1250;
// CR LF, LF or CR alone ends a line; empty lines are passed over). A line
// that is not text in the code page (a NUL byte, UTF-16) or that is longer
// than a record's 2048 characters comes with its refusal instead of its text.
class ResultFileReader
{
public:
    ResultFileReader();
    ~ResultFileReader();
    ResultFileReader(const ResultFileReader &) = delete;
    ResultFileReader &operator=(const ResultFileReader &) = delete;

    // A file that cannot be opened is an error.
    data::Result open(const QString &path);
    // Reads from a device that is already open.
    void setDevice(QIODevice *device);
    // The next line; false at the end of the file, or at a read error, left
    // in line->readError with the file and the system's words.
    bool next(FileLine *line);

private:
    std::unique_ptr<exchange::DelimitedReader> m_reader;
    QString m_path;
};

} // namespace common::laboratory
