#pragma once
// The animals of a small ruminants' pedigree order handed to another
// organisation through the central transfer tables, under a code of fifteen
// characters that holds the organisation's number in the central registry at
// characters 7 to 9 and ten random digits ("ddddd-ooo-ddddd"; a resent order
// keeps its code). Each animal of the order the register holds goes over with
// its six nearest ancestors completed from the register, its births (a
// female's as their dam; a male's offspring under a placeholder dam tattoo and
// day 0), its production and, for a male, his pairings of the 365 days before
// the sale; the order and its animals go into the central request tables, and
// the code is stored in the order. All in one transaction: a failure leaves
// the transfer tables, the requests and the order as they were. The receiving
// side takes the animals over by the same code (common::takeOverAnimals).
//
// The tables are named by their dictionary labels and read by the fields of
// the small ruminants' shared layout (ACS, TETOVIR, POL, the ancestors' blocks,
// the birth register's IDM, IDO, RECNO, ...).

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace data {
class Session;
}

namespace flock::extracts {

struct FlockHandOverTables
{
    QString animals, births, production, planEwes, planPeriods, breeds, owners, places;
    QString orders, items;   // the pedigree orders' head and items
    QString transferAnimals, transferBirths, transferProduction, transferPlanEwes, transferPlanPeriods;
    QString requestHead, requestItems;   // the central pedigree requests
    QString male;                        // the sex of a male
    QString offspringMark;               // the dam's tattoo a male's offspring rows are sent under
};

// Where a code's random digits come from: a whole number from `low` to
// `high`, both included.
using FlockCodeRandom = std::function<qint32(qint32 low, qint32 high)>;

// The operating system's cryptographic generator; while a clock other than
// the system's stands in (a test's), that clock's draws, so they repeat.
FlockCodeRandom secureFlockCodeRandom();

struct FlockHandOverRequest
{
    quint32 order = 0;
    int organisation = 0;          // its number in the central registry (1 to 999; 0: not linked, refused)
    QString registrationNumber;    // its registration number
    qint32 today = 0;
    // Told the animals handed over so far and the order's items: once the
    // items are counted, then after each animal.
    std::function<void(int handed, int items)> progress = {};
};

struct FlockHandOverOutcome
{
    data::Result result;
    QString code;
    int items = 0;       // items of the order
    int animals = 0;     // handed over: the items whose animal the register holds
    QList<int> rows;     // rows written into the five transfer tables, in the order of the declaration
};

// "ddddd-ooo-ddddd": the organisation's number between ten digits drawn from
// `random` (empty: secureFlockCodeRandom()), never from the order's date or
// number, so that a code cannot be guessed; empty when the number passes 999.
QString drawnFlockCode(int organisation, const FlockCodeRandom &random = {});

// A new code's digits come from `random` (empty: secureFlockCodeRandom()).
FlockHandOverOutcome handOverFlockOrder(data::Session &session, const FlockHandOverTables &tables,
                                        const FlockHandOverRequest &request, const FlockCodeRandom &random = {});

// The animals of the order culled on their items' sale days for `cause`.
data::Result cullHandedOver(data::Session &session, const FlockHandOverTables &tables, quint32 order,
                            const QString &cause, int *culled = nullptr);

} // namespace flock::extracts
