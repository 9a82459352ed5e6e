#pragma once
// Krave's runs of the laboratory exchange without windows: the import of a
// result file with its failure list and archive, the send file, the bar-code
// file and the cow look-up of the pairing form. The windows (laboratoryprocedures.cpp)
// drive them; the tests call them directly.

#include "common/laboratory/laboratoryimport.h"
#include "common/laboratory/sendfile.h"
#include "krave/laboratory/laboratoryprofile.h"

#include <QtCore/QString>

namespace core { class Clock; }
namespace data { class Session; }

namespace krave {

// The failure list's work table of one import run.
QString failureTableName();
// Creates the work table under its name and writes the run's failure rows into it.
data::Result fillFailureTable(data::Session &session, const QList<common::laboratory::Failure> &failures);

struct LabImport
{
    data::Result result;
    qint64 booked = 0;
    qint64 failed = 0;
    bool opened = false;            // the result file could be opened
    bool formatRefused = false;
    bool archived = false;
    data::Result archiving;         // why a file that could go to the archive did not
    data::Result failureList;       // why the list of the lines not booked was not made
    QString archivedPath;
    QList<common::laboratory::Failure> failures;
};
// Reads `path` and books it; the failure rows go into the work table (a
// table that cannot be filled leaves the booking as it is, in `failureList`). A clean
// file of more than one data line is moved into `archiveFolder`. `progress`
// is asked after every line with the line and the samples booked and failed
// so far; false stops the run.
LabImport importResultFile(data::Session &session, core::Clock &clock, const QString &path,
                           const common::laboratory::ImportOptions &options, const QString &archiveFolder,
                           const std::function<void(const QString &, bool)> &tell = {},
                           const std::function<bool(qint64 line, qint64 booked, qint64 failed)> &progress = {});

// The paths of the exchange folder's files.
QString sendFilePath(qint32 from, qint32 to);
QString barcodeFilePath();

// The cow a read of the pairing form names among the owner's animals: a read
// of four characters is the short number, which must be unique in the herd
// (culled animals left out); a longer one is the ear tag without its country
// prefix. "! ID" when none or not unique. `warning` gets the note of a cow
// whose last lactation is closed with no calving after it.
struct CowRead
{
    QString animal = QStringLiteral("! ID");
    QString shortNumber;
    QString warning;
    data::Result read;      // the owner's animals could not be read: no cow is known
    bool found() const { return animal != QLatin1String("! ID"); }
};
CowRead findCowForRead(data::Session &session, const QString &owner, const QString &read, bool culledToo = false);

// The animal whose name is `name` (blanks around it aside; a transponder's
// number stands in the name): characters 3 to 13 of its identifier, trailing
// blanks removed (IDGPoImenuGrla). Blank when no animal has that name, and
// when the animals cannot be read: then `read` (when given) says why.
QString animalIdByName(data::Session &session, const QString &name, data::Result *read = nullptr);

// The next sequence number of an owner's samples on a date: the largest plus
// one; 0 when the samples could not be read (`read`, when given, says why).
int nextSampleNumber(data::Session &session, const QString &owner, qint32 date, data::Result *read = nullptr);

} // namespace krave
