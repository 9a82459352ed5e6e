#pragma once
// A sent request meets the main organisation's registry, which holds the
// herd-book numbers it has issued: the refresh of the central rows' numbers
// and of the request's processing state, the fetch of the numbers, refusals
// and registry keys into the central rows and the animal register, and the
// herd-book part written from the number. The statements run on the
// organisation's connection, which reaches the central tables and the
// registry.

#include "common/requests/requestlines.h"

namespace flock::requests {

// What a program names of the registry and of its animal register. None has
// a default; an operation refuses a profile that leaves a role it needs empty.
struct RegistryProfile
{
    QString registry;         // the registry table's label
    QString key;              // its animal key, the sire's and the dam's
    QString sireKey;
    QString damKey;
    QString earTag;           // matched against the line's animal, folded
    QString idNumber;         // matched against the animal from `idNumberFrom` on
    int idNumberFrom = 0;     // 1-based
    int idNumberLength = 0;
    QString number;           // the issued number, 0 for none
    QString part;             // its part (the first character counts)
    QString refusal;          // the reason of a refusal

    // The animal register's columns: the number and part, the keys and
    // parents' parts completed from the central row (animal column, central
    // column), the mark that excludes the animal from requests and the
    // supplement mark.
    QString animalNumber;
    QString animalPart;
    QList<QPair<QString, QString>> completedKeys;
    QList<QPair<QString, QString>> completedParts;
    QString excludedMark;
    QString supplementMark;
};

// The refresh's three statements, each run whatever the one before answered:
// the central rows take the registry's number ("0" for a registry row
// without one) and part by ear tag ("#a1 "); the status row is processed once a
// row has a number ("#a "); every head takes its status row's processed mark
// ("#b "). The failures, in order.
QList<common::requests::StepResult> refreshFromRegistry(data::Session &session,
                                                        const common::requests::RequestProfile &request,
                                                        const RegistryProfile &registry, const QString &organisationId,
                                                        qint32 number);
// The same three statements in one transaction: a failure of any leaves none
// of their changes. The failures, in order.
QList<common::requests::StepResult> refreshFromRegistryAtOnce(data::Session &session,
                                                              const common::requests::RequestProfile &request,
                                                              const RegistryProfile &registry,
                                                              const QString &organisationId, qint32 number);

struct FetchOutcome
{
    QStringList notFound;     // the central rows' animals that the registry lacks
    common::requests::StepResult result; // the first failed write (all rolled back), or success
    int numbered = 0;         // animals that took a number
    int refused = 0;          // animals excluded after a refusal of a numbered row
};

// The fetch, in one transaction: each central row found in the registry by
// ear tag (case and Serbian letters folded), then by identifier number (of
// several registry rows, the least key; both matched in memory, as the
// folded texts can use no index), takes its keys and its number, part or
// refusal; the animals of the rows that carry a number take it with their
// keys and parents' parts completed (and go on the extract supplement when
// asked); a refused row that still carries a number first excludes its animal
// from the next requests, while a row without one (blank or "0") leaves its
// animal as it is; an animal that has a number is left as it is. The head is marked fetched (with `today`)
// only when every write succeeded.
FetchOutcome fetchNumbers(data::Session &session, const common::requests::RequestProfile &request,
                          const RegistryProfile &registry, const QString &organisationId, qint32 number, qint32 today,
                          bool supplement);
// The fetch's statements after the registry's keys are written ("#2 " to
// "#5 ", tag and SQL, in order), as fetchNumbers runs them (for the benchmark).
QList<QPair<QString, QString>> fetchStatements(data::Session &session, const common::requests::RequestProfile &request,
                                               const RegistryProfile &registry, bool supplement);

// The herd-book part of every animal that has a number and no part: "C" for a
// number beginning with "RB" in any case, "B" for any other. `rows` is how
// many animals took a part.
common::requests::StepResult fillParts(data::Session &session, const QString &animals, const QString &numberColumn,
                     const QString &partColumn);

} // namespace flock::requests
