#pragma once
// The take-over of linear scores from the main organisation's registry (LOCENK with
// the part totals, LOCENO the trait scores, LOCENG the defects) into the animal's row
// of GRLA, and the mark on the request (LOZ:SIFOSN = 12345) that it was taken over.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace krave::linear {

enum class TakeOverOutcome {
    Taken,          // the animal row written and the request marked
    NoResult,       // no result row for the request
    NoAnimal,       // the evaluated animal is not in the register
    Incomplete,     // a trait without a score
    Declined,       // the animal had scores and the user kept them
    WriteFailed,    // the animal row was refused: the request stays unmarked
    MarkFailed,     // the animal row written, the mark refused
    ReadFailed,     // the registry or the register could not be read: nothing written
};

struct TakeOverResult
{
    TakeOverOutcome outcome = TakeOverOutcome::NoResult;
    QString animal;        // the evaluated animal's identifier, once the result row was found
    bool hadScores = false;
    data::Result error;    // of the write or the mark
};

struct TakeOverHooks
{
    // Asked before scores the animal already has are replaced; true takes them over again.
    std::function<bool(const QString &animal)> retake;
    // Told once the result row names the animal (the range's progress).
    std::function<void(const QString &animal, qint32 request)> working;
};

// Takes over the scores of request `request`; every refusal and failure is told to the
// user (a failed read or write in Serbian, then the engine's words).
TakeOverResult takeOverRequest(data::Session &session, qint32 request, const TakeOverHooks &hooks = {});

// Takes over every evaluated, not yet taken over request of `organisation` numbered from
// `from` to `to` (both included); each refusal is told and the walk goes on. Answers the
// number of requests taken over. A list of requests that cannot be read is told.
int takeOverRange(data::Session &session, const QString &organisation, qint32 from, qint32 to,
                  const TakeOverHooks &hooks = {});

// Marks request `request` as taken over by this organisation.
data::Result markTakenOver(data::Session &session, qint32 request);

} // namespace krave::linear
