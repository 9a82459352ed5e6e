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

namespace common::shows {

struct YieldBand
{
    int milkFrom = 0;      // inclusive
    int milkTo = 0;        // inclusive
    int fatLimit = 0;      // fat at or above it gives `high`, below it `low`
    QString high;
    QString low;
};

struct ClassRules
{
    // Breeds whose code begins with this letter use `dualBands` and `dualElite`.
    QString dualPurposeLetter = QStringLiteral("S");
    QList<YieldBand> dualBands;
    QList<YieldBand> dairyBands;
    int dualEliteMilk = 15000, dualEliteFat = 570;
    int dairyEliteMilk = 22000, dairyEliteFat = 770;
    int eliteParity = 3;             // an "IA" animal of this parity or more may be elite
    QString unknownDam = QStringLiteral("NN");
    QString unknownSire = QStringLiteral("V-1");
    int youngStockDays = 182;        // older than this gets the first score
};
ClassRules cattleClassRules();

// The class of one closed lactation's 305-day milk and fat ("III" below the lowest band).
QString yieldClass(const ClassRules &rules, const QString &breed, int milk, int fat);
// Whether the sums over lactations 1 to 3 reach the elite limits of the breed.
bool reachesElite(const ClassRules &rules, const QString &breed, int milkSum, int fatSum);
// The class an animal without lactations takes from its dam's ("" when none).
QString classFromDam(const QString &damClass);

struct ClassTables
{
    QString animals = QStringLiteral("GRLA");
    QString lactations = QStringLiteral("ZLaktac");
    QString youngStock = QStringLiteral("Podmlad");
    QString culledStatus = QStringLiteral("I");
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
                                const ClassRules &rules = cattleClassRules(), const ClassTables &tables = {},
                                const std::function<void(int done, int total)> &progress = {});

} // namespace common::shows
