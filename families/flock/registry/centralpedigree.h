#pragma once
// The central pedigree table that every organisation publishes its animals'
// pedigrees into and completes its own from: the organisation's rows sent
// (deleted and inserted again in one transaction, all or none) or deleted,
// and two take-overs into the register that fill only what is empty, each
// writing a log line for every value it writes: the ancestors' identifiers
// found by an animal's tattoo with its parents' tattoos, and the other data
// of the ancestors the register does not hold, found by their identifier.
// Where the central rows of one key disagree, the position is left and
// counted. The program declares its tables, columns and texts.

#include "platform/data/error.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace ui {
class ProcedureRegistry;
}

namespace flock {

struct CentralPedigreeDeclaration
{
    const data::TableDef *central = nullptr;
    // The central row's columns, and the register's column each is sent from
    // (empty: the column is sent as 0).
    struct Sent
    {
        QString central;
        QString animal;
    };
    QList<Sent> sent;
    QString centralId, centralTattoo, centralSireTattoo, centralDamTattoo, centralSireId, centralDamId;
    QString centralOrganisation, centralHolder, centralSentDay, centralCulled;
    // The other data a take-over reads: central column and the ancestor's suffix, in order.
    QList<Sent> data;

    const data::TableDef *animals = nullptr;
    QString id, tattoo, owner, sireTattoo, damTattoo, sireId, damId, culled, idSuffix;
    const data::TableDef *owners = nullptr;
    QString ownerCode, ownerHolder;

    // The logs' names and headers; the messages after a take-over ("%1" the count).
    QString dataLog, dataLogHeader, idLog, idLogHeader;
    QString dataDoneText, idDoneText, ambiguousText;
    // The log's short names and pictures of the other data, by suffix.
    struct LoggedDatum
    {
        QString suffix;
        QString name;        // "datum"
        QString picture;     // "@d5"; empty: as it is
        int width = 0;       // the field takes this many characters (0: all)
    };
    QList<LoggedDatum> logged;
    // A take-over writes an animal's fields only while they are still empty:
    // an animal another workstation filled one of since the pass read it is
    // left whole (counted apart). Otherwise the pass writes what it read empty.
    bool skipChangedMeanwhile = false;
};

struct TakeOverCount
{
    int written = 0;     // values written (logged)
    int animals = 0;     // animals read
    int ambiguous = 0;   // positions left for disagreeing central rows
    int changedMeanwhile = 0;   // animals left: filled by another workstation since they were read
    QString tattoo;             // the tattoo of the animal in hand
    // The register's changes are committed: a failure then is the log's alone.
    bool committed = false;
};

// The organisation's rows replaced by its animals' pedigrees of today, in one transaction.
data::Result sendCentralPedigree(data::Session &session, const CentralPedigreeDeclaration &d, int organisation,
                                 qint32 today, int *sent = nullptr);
data::Result deleteCentralPedigree(data::Session &session, const CentralPedigreeDeclaration &d, int organisation);

// The take-overs, each writing its log at `logPath` (made anew, the header first).
data::Result takeOverIds(data::Session &session, const CentralPedigreeDeclaration &d, const QString &logPath,
                         TakeOverCount *count, const std::function<bool(const TakeOverCount &)> &keepGoing = {});
data::Result takeOverData(data::Session &session, const CentralPedigreeDeclaration &d, const QString &logPath,
                          TakeOverCount *count, const std::function<bool(const TakeOverCount &)> &keepGoing = {});

} // namespace flock
