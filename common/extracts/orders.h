#pragma once
// Extract orders: a numbered batch of owners whose herd-book extracts are
// printed and sent together. The order head and its owner lines, the owners
// filled in when an order is created, the animals of an order (the extract
// condition, the calvings and inseminations up to the order's cut-off date),
// the per-owner counts, the send that gives the order its code and counts in
// the same transaction, and the certified copy taken back under that code.

#include "extractrows.h"

#include <QtCore/QSet>

#include <functional>
#include <optional>

namespace common::extracts {

// Which animals an order's extracts hold: the extract's (a herd-book or register
// number, not young, not left out), the supplement's (marked for it) or
// the first-calvers' of a period (rows of the profile's work table `firstCalvers`). Never a
// culled animal. `FirstCalversOrMarkedMales`: the first-calvers of the period and the
// males marked for the supplement.
enum class OrderKind { Extract, Supplement, FirstCalvers, FirstCalversOrMarkedMales };

// The largest order number plus 1, or 1 for none.
qint32 nextOrderNumber(data::Session &session, const ExtractProfile &profile, data::Result *error = nullptr);
bool orderNumberTaken(data::Session &session, const ExtractProfile &profile, qint32 number);

// Which owners a new order takes: the active owners keeping the program's animals
// (where the profile marks them) of one regional office or of the whole
// organisation; both or neither ticked: none.
struct OwnerFill
{
    bool office = false;        // "CELA ROO"
    int officeCode = 0;         // "ŠIFRA ROO"
    bool organisation = false;  // "CELA OOO"
};
// What a new line takes besides the owner: with `knownPlace`, an owner whose place is not
// among the places gets none; with `ownCodes`, the line's own code, counts and
// certification start empty and 0 (KOD, the profile's orderLineCounts, OVEREN,
// DATUM_OVERE).
struct OwnerLineRule
{
    bool knownPlace = false;
    bool ownCodes = false;
};
// Adds one line per such owner (empty note, 0 animals); returns the lines added.
int fillOrderOwners(data::Session &session, const ExtractProfile &profile, qint32 order, const OwnerFill &fill,
                    data::Result *error, const OwnerLineRule &rule = {});

// Deletes every owner line of the order.
data::Result clearOrder(data::Session &session, const ExtractProfile &profile, qint32 order);
// Deletes the owner lines of the order that carry no extract code of their own (KOD empty).
data::Result clearUncodedLines(data::Session &session, const ExtractProfile &profile, qint32 order);
// Writes the order's number of owner lines and the sum of their animals into its head
// (those two fields alone); an order no longer there answers RecordNotFound.
data::Result writeOrderTotals(data::Session &session, const ExtractProfile &profile, qint32 order, int owners,
                              int animals);

// Sets every line's animal count to the owner's animals that satisfy the extract
// condition, whatever the owner's activity.
data::Result recountOrder(data::Session &session, const ExtractProfile &profile, qint32 order);
// The same for the animals of `kind`.
data::Result recountOrder(data::Session &session, const ExtractProfile &profile, qint32 order, OrderKind kind);
// What a line's count takes: the animals of `kind`, of the herd kind when
// one is named, of an owner who is not inactive with `activeOwners`.
struct OrderCount
{
    OrderKind kind = OrderKind::Extract;
    QString herdKind = {};
    bool activeOwners = false;
};
data::Result recountOrder(data::Session &session, const ExtractProfile &profile, qint32 order, const OrderCount &count);

// The first-calvers of the period (a first calving from `from` to `to`, not culled, not
// left out) into the work table `firstCalvers` under its run-time name `table`, one row each.
data::Result fillPeriodFirstCalvers(data::Session &session, const ExtractProfile &profile, qint32 from, qint32 to,
                                    const QString &table);

// The animals of an order in print order (owner, short number, identifier):
// those of the order's kind (for an extract: a herd-book number other than "."
// or a register number, register number not "-", no heifer, not culled, not
// left out) of an active owner who is a line of the order. `only`, when set, keeps just those identifiers (the list's query).
struct OrderSelection
{
    qint32 order = 0;
    qint32 cutOff = 0;                  // calvings and inseminations up to this day; 0: all
    std::optional<QSet<QString>> only = std::nullopt;
    OrderKind kind = OrderKind::Extract;
    QString herdKind = {};              // the herd kind the animals must have (empty: any)
    bool maleOffspring = false;         // a male's last calving is that of his last offspring, no parity
};
QList<ExtractLine> orderLines(data::Session &session, const ExtractProfile &profile, const OrderSelection &selection,
                              data::Result *error = nullptr);

// The organisation's extract in the order of identifiers: herd-book cows (a
// number other than "."), or with `byNumber` those with a herd-book or register
// number, the profile's `noOwner` left out; never young, culled or left-out animals.
QList<ExtractLine> organisationLines(data::Session &session, const ExtractProfile &profile, bool byNumber,
                                     data::Result *error = nullptr);

// The certified rows of `code` copied from the central table into the
// organisation's table, once: a code already there is not copied again.
struct CertifiedCopy
{
    bool copied = false;
    bool alreadyThere = false;
    int rows = 0;
};
CertifiedCopy copyCertified(data::Session &session, const ExtractProfile &profile, const QString &code,
                            const QString &organisation, data::Result *error);

// An order's extract sent: all its lines under one mark, then the order's code
// and counts, in one transaction; nothing is written when any part fails.
ExtractSendOutcome sendOrderExtract(data::Session &session, const ExtractProfile &profile, qint32 order,
                                    const QList<ExtractLine> &lines, const ExtractOrganisation &organisation, qint32 today,
                                    const QDateTime &now, int supplement = 0);
// The same with the program's send options (the supplement mark, the identifiers' length);
// the holding columns and the sire's central key are always sent.
ExtractSendOutcome sendOrderExtract(data::Session &session, const ExtractProfile &profile, qint32 order,
                                    const QList<ExtractLine> &lines, const ExtractOrganisation &organisation, qint32 today,
                                    const QDateTime &now, SendOptions options);

} // namespace common::extracts
