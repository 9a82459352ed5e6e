#pragma once
// Renaming an animal: its identifier is replaced in its own row, in every row
// of the organisation's tables that refer to it by identifier (events,
// inseminations, closed lactations, treatments, ...) and in the dam references
// of its offspring, and the re-tagging is recorded; all in one transaction, so
// either everything carries the new identifier or nothing changed. The
// re-tagging log holds one row per old identifier: a rename whose row it
// refuses goes through without one. The tables
// and fields are the animal profile's; the referring tables are found in
// its dictionary's relations.

#include "animalprofile.h"

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data {
class Session;
} // namespace data

namespace common {

class AnimalIdChange
{
public:
    enum class Outcome {
        Renamed,
        Blank,        // the old or the new identifier is blank
        NewExists,    // an animal with the new identifier exists: nothing written
        OldMissing,   // no animal with the old identifier: nothing written
        Failed,       // a statement failed: everything rolled back (see error); or the new
                      // identifier was refused before anything was written (errorCode 91,
                      // the reason in message)
    };

    struct Result
    {
        Outcome outcome = Outcome::Renamed;
        QString message;     // what the user is told (empty: nothing)
        int errorCode = 0;   // for Failed: the data layer's error code
        int step = 0;        // for Failed: the number of the statement that failed (the profile's steps)
        QString errorText;   // for Failed: the driver's text
    };

    // Renames `oldId` to `newId`; `today` (a day number) dates the re-tagging.
    // The new identifier is refused, on every engine alike and before anything
    // is written, when it begins with a blank, holds a blank, a tab or other
    // control character (NUL too) or a quote, or is longer than a column it
    // goes to holds.
    static Result rename(data::Session &session, const AnimalProfile &kind, const QString &oldId,
                         const QString &newId, qint32 today);

    // Writes the re-tagging's own row in the rename's transaction, in place
    // of the engine's insert into the profile's re-tag table (a form that
    // inserts or changes the row it shows); its refusal undoes the rename
    // (Failed, with the refusal in `refusal`).
    // `stepDone`, when given, hears the number of each statement of the
    // catalogue (`renamedColumns`) once it has run, in their order: a window
    // shows the change as it goes.
    using RetagWriter = std::function<data::Result()>;
    using StepDone = std::function<void(int step)>;
    static Result rename(data::Session &session, const AnimalProfile &kind, const QString &oldId,
                         const QString &newId, qint32 today, const RetagWriter &writeRetag,
                         data::Result *refusal = nullptr, const StepDone &stepDone = {});

    // A logged change repeated: the catalogue's columns (`renamedColumns`)
    // moved once more from `oldId` to `newId`, each narrowed by its
    // `repeatOnlyWhereZero`, in one transaction; no dam references, no own
    // row, no re-tag row, and no look for either animal. Only what still holds
    // the old identifier changes, so a second run changes nothing.
    static Result repeat(data::Session &session, const AnimalProfile &kind, const QString &oldId,
                         const QString &newId);

    // The last four characters of a clipped identifier (all of it when shorter).
    static QString shortId(const QString &id);
};

} // namespace common
