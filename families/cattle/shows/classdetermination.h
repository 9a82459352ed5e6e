#pragma once
// The herd-book class of the living animals of a place that have none: from
// the 305-day yields of the last closed lactation on or before the evaluation
// day (with the elite class over the first three lactations), from the dam's
// class for an animal without any lactation that has calved once or is a
// heifer, and "III" for an animal of an unknown dam or a sire of unknown
// origin. Young stock older than half a year without any lactation gets a
// first score drawn at random (6, 6.5 or 7) from the clock's random source.
//
// The rules are plain functions over values (the tables of yields are data),
// and the run reads the candidates with three statements and writes the
// classes in one transaction.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace cattle::shows {

struct YieldBand
{
    int milkFrom = 0;      // inclusive
    int milkTo = 0;        // inclusive
    int fatLimit = 0;      // fat at or above it gives `high`, below it `low`
    QString high;
    QString low;
};

// The program's rules; nothing is set by default.
struct ClassRules
{
    // Breeds whose code begins with this letter use `dualBands` and `dualElite`.
    QString dualPurposeLetter;
    QList<YieldBand> dualBands;
    QList<YieldBand> dairyBands;
    int dualEliteMilk = 0, dualEliteFat = 0;
    int dairyEliteMilk = 0, dairyEliteFat = 0;
    int eliteParity = 0;             // an "IA" animal of this parity or more may be elite
    QString unknownDam;
    QString unknownSire;
    int youngStockDays = 0;          // older than this gets the first score
};

// The class of one closed lactation's 305-day milk and fat ("III" below the lowest band).
QString yieldClass(const ClassRules &rules, const QString &breed, int milk, int fat);
// Whether the sums over lactations 1 to 3 reach the elite limits of the breed.
bool reachesElite(const ClassRules &rules, const QString &breed, int milkSum, int fatSum);
// The class an animal without lactations takes from its dam's ("" when none).
QString classFromDam(const QString &damClass);

// The tables (dictionary labels) and the columns of each role the run reads
// and writes; nothing is filled by default, and a run with a role empty is refused.
struct ClassTables
{
    struct Animals
    {
        QString table, identifier, breed, dam, sire;
        QString lastLactation;   // the number of the last closed lactation
        QString parity;          // the number of births
        QString young;           // 1: a heifer
        QString klass, status, cullingDay, place;
        QString showDay;         // written with a class from the yields
    } animals;
    struct Lactations
    {
        QString table, animal, number, day, milk, fat;
    } lactations;
    // The young stock's register rows, one of which takes the first score.
    struct YoungStock
    {
        QString table, animal, born, book, year, number, score, showDay;
    } youngStock;
    QString culledStatus;
};

struct ClassRunResult
{
    data::Result result;
    int animals = 0;       // candidates read
    int classed = 0;       // animal rows written
    int youngScored = 0;   // young-stock rows scored
};

// Evaluates the place's animals on `day`. `random(low, high)` draws a whole
// number (the clock's random source); `progress(done, total)` follows the candidates.
ClassRunResult determineClasses(data::Session &session, const QString &place, qint32 day,
                                const std::function<int(int low, int high)> &random,
                                const ClassRules &rules, const ClassTables &tables,
                                const std::function<void(int done, int total)> &progress = {});

} // namespace cattle::shows
