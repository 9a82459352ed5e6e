#pragma once
// The owners engine over a program's owner profile: the owner lists' filter
// and row colours, the milking interval of the owner form, and the writes
// that touch an owner's animals as a whole (culling on deactivation, deleting
// an owner with his animals, moving all animals to another owner, setting the
// species flag of every owner). Every write is set-based SQL with bound values;
// the batches run each in one transaction, all or nothing.

#include "ownerprofile.h"

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace data {
class Session;
} // namespace data

namespace common {

// The filter (in the filter language of lists) of the owners a program's
// owner list shows: the program's species flag set (none without a flag)
// and, with `activeOnly`, the owner not inactive.
QString ownerListFilter(const OwnerProfile &profile, bool activeOnly);

// The colour (RGB) of an owner's row: inactive first, then a last control
// `overdueDays` or more before `today` (or none at all); nullopt: the list's own.
std::optional<quint32> ownerRowColour(const OwnerProfile &profile, qint32 today, bool inactive, qint32 lastControl);

// The colour (RGB) of an owner's row in a program that links its owners to
// the central registry: inactive first, then an active owner without a
// holding there (`centralId` 0) while `registryLinked`: the organisation is
// linked to the registry and the registry answered at start.
std::optional<quint32> ownerLinkColour(const OwnerProfile &profile, bool inactive, qint32 centralId, bool registryLinked);

// Hours from the morning to the evening milking, rounded to 0.01 (clock
// values: hundredths of a second since midnight, plus one); nullopt when both
// are zero or the evening is not after the morning (the interval stays).
std::optional<double> milkingInterval(qint32 morning, qint32 evening);

class OwnerEngine
{
public:
    OwnerEngine(data::Session &session, const OwnerProfile &profile);

    // Whether an owner with this code exists.
    bool ownerExists(const QString &code);

    // Culls the owner's live animals (status live only; without a status
    // field, those whose culling date is 0): culled status, the profile's
    // culling reason and `today`. Runs in the caller's transaction
    // when one is open; `culled` receives the number of animals.
    data::Result cullLiveAnimals(const QString &owner, qint32 today, int *culled = nullptr);

    // Whether saving an owner asks to cull his live animals: a change that
    // makes an active owner inactive, in a program that culls on deactivation.
    static bool asksToCull(const OwnerProfile &profile, bool changeRequest, bool inactiveAtOpen, bool inactiveNow);

    // Writes the owner row through `writeOwner` and culls his live animals
    // (cullLiveAnimals), in one transaction: a failure of either leaves the
    // owner row and every animal as they were.
    data::Result saveAndCull(const std::function<data::Result()> &writeOwner, const QString &owner, qint32 today,
                             int *culled = nullptr);

    // Deletes the owner with every animal of his and the animals' rows of the
    // profile's tables, in one transaction: a failure deletes nothing. Rows of
    // other tables (notes, holdings) stay. Refused: a blank code, an owner that
    // no longer exists, and an owner whom invoices or postings of the profile's
    // finances still name (the refusal's text says how many of each and what
    // to do); the count runs in the deletion's transaction.
    struct Deleted
    {
        int animals = 0;
        QList<int> rows;   // per profile.animalRows
    };
    // `animalDeleted` hears of each animal deleted with its rows (how many so far).
    data::Result deleteOwner(const QString &owner, Deleted *done = nullptr,
                             const std::function<void(int animals)> &animalDeleted = {});

    // Moves every animal of `from` that is not culled (no culled status, no
    // culling date) and not marked to stay to `to`, with the new owner's place;
    // the animals' rows marked Always move too, those marked OnRequest only
    // with `withRequested`. One transaction. Refused: a blank code, the same
    // owner twice, an owner that does not exist (the refusal's text says which).
    data::Result changeOwner(const QString &from, const QString &to, bool withRequested, int *moved = nullptr);

    // Sets the program's species flag of every owner, in one transaction.
    data::Result setSpeciesForAll(int *owners = nullptr);

    // The refusals' texts.
    static QString blankOwnerText();
    static QString sameOwnerText();
    static QString unknownOwnerText(const QString &code);
    static QString financesHoldOwnerText(const QString &code, int invoices, int postings);

private:
    data::Session &m_session;
    const OwnerProfile &m_profile;
};

} // namespace common
