#pragma once
// The lines and owner rows of a herd-book request, kept by set-based
// statements over the organisation's connection: the fill from the animal
// register (one animal, or the request's selection rules), the removal of
// animals that stand on another request, the last calving up to the request
// date, the owner rows rebuilt from the lines, the refresh of the lines from
// the animal register and the removal of a request's contents. Each composite
// operation runs in one transaction: all its statements or none.

#include "requestprofile.h"

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <initializer_list>

namespace data {
class Session;
}

namespace common::requests {

// What a statement answered, with its step tag ("#F1 ") when it failed.
struct StepResult
{
    data::Result result;
    QString tag;
    int rows = 0;   // rows the (last) statement wrote

    bool ok() const { return result.ok(); }
    // The driver's error code, the tag and the driver's text: "90 #F1 no such column".
    QString message() const;
};

// The selection rules of a request's automatic fill.
struct Selection
{
    int service = 0;               // regional organisation of the owner's place
    QString breed;
    bool withoutLinear = false;    // animals without a linear evaluation are taken too
    bool firstCalversOnly = false; // only animals whose smallest parity in [from, to] is 1
    qint32 from = 0;
    qint32 to = 0;
    QString owner{};               // bound as :vlasnik (empty: every owner); the fill of one owner's animals
};

// What the owner rows keep when they are rebuilt.
enum class DoneMarks {
    Cleared,            // every owner row starts undone
    KeptWhenUnchanged,  // an owner whose number of lines stays keeps its mark
};

// The greatest request number plus one (1 with no request); 0 and `error` set when it cannot be read.
qint32 nextRequestNumber(data::Session &session, const RequestProfile &profile, data::Result *error = nullptr);

// The statement tag of an automatic fill: "#B " neither box, "#B1 " first-calvers only,
// "#A1 " without linear evaluation only, "#A " both.
QString fillTag(const Selection &selection);

// Single steps (inside the caller's transaction, or each on its own).
StepResult fillLines(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                     qint32 number, const Selection &selection);
StepResult fillAnimal(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                      qint32 number, const QString &animal);
StepResult removeLinesOnOtherRequests(data::Session &session, const RequestProfile &profile, qint32 number);
// The line's `lineBirthDay` becomes the animal's last birth on or before `requestDate` (NULL
// when none), and `lineBirthDate` the same as a date, for the request's lines or the one line
// of `animal`.
StepResult setLastCalving(data::Session &session, const RequestProfile &profile, qint32 number, qint32 requestDate,
                          const QString &animal = QString());
StepResult rebuildOwners(data::Session &session, const RequestProfile &profile, qint32 number, DoneMarks marks);
StepResult refreshLines(data::Session &session, const RequestProfile &profile, qint32 number);

// The lines the request `number` holds; -1 and `error` set when they cannot be counted.
int requestLineCount(data::Session &session, const RequestProfile &profile, qint32 number, data::Result *error = nullptr);
// What the user is told when an automatic fill leaves the request without a
// line: why none was taken (`filled` lines were taken before those on other
// requests were removed), and what to do.
QString emptyFillText(const Selection &selection, int filled);

// Composite operations, one transaction each.
// The automatic fill of a new request, then (when asked beforehand) the removal of the
// animals that stand on another request, the last calvings and the owner rows.
StepResult fillRequest(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                       qint32 number, qint32 requestDate, const Selection &selection, bool removeFromOthers);
// The fill of a request whose lines keep no last birth: the lines of the
// selection, then (when asked beforehand) the removal of the selection's
// animals that stand on another request, the owner rows and the head's
// totals, in one transaction. With an owner selected only that owner's lines
// are removed and counted, and its owner row, which the caller keeps, takes
// the count also when it is 0; without one the owner rows are rebuilt and an
// owner without lines has none. `rows` is the number of lines filled.
StepResult fillRequestLines(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                            qint32 number, const Selection &selection, bool removeFromOthers);
// The head's number of owner rows and the sum of their counts (NULL without owner rows).
StepResult setHeadTotals(data::Session &session, const RequestProfile &profile, qint32 number);
// The line of one animal replaced by a complete one from the animal register, its last
// calving and the owner rows (done marks cleared); a line without an identifier is only removed.
StepResult replaceAnimalLine(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                             qint32 number, qint32 requestDate, const QString &animal);
// The owner rows rebuilt from the lines (done marks cleared), after a line was removed.
StepResult rebuildOwnerRows(data::Session &session, const RequestProfile &profile, qint32 number);
// The lines refreshed from the animal register and the owner rows following them.
StepResult refreshRequest(data::Session &session, const RequestProfile &profile, qint32 number);
// Every owner row ("#A ") and every line ("#B ") of the request.
StepResult clearRequest(data::Session &session, const RequestProfile &profile, qint32 number);
// The lines of one owner ("#B "); the owner row keeps its count.
StepResult clearOwnerLines(data::Session &session, const RequestProfile &profile, qint32 number,
                           const QString &owner);

// The values the fill gives the line of one animal (column and value), from the
// source; empty when the source does not reach the animal.
QVariantMap animalLineValues(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                             qint32 number, const QString &animal, data::Result *error = nullptr);

// The statement of the automatic fill (for the benchmark and the tests).
QString fillStatement(data::Session &session, const RequestProfile &profile, const Selection &selection);

namespace Internal {
// Creates the profile's tables that are missing (so hand-written statements find them).
data::Result openTables(data::Session &session, const QStringList &labels);
// A role an operation needs and the profile's value of it.
struct Role
{
    const char *name;
    const QString &value;
};
// Refuses (BadDeclaration naming them) the roles left empty.
data::Result requireRoles(std::initializer_list<Role> roles);
QString tableRef(const QString &label);
// Runs one statement under a tag, binding the values it names (a name it does not use is not bound).
StepResult runStep(data::Session &session, const QString &tag, const QString &sql, const QVariantMap &values);
} // namespace Internal

} // namespace common::requests
