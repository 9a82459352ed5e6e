#pragma once
// The reproduction reviews' statements over the tables and columns a program
// names (ReviewTables), each a fixed sequence of marked statements into a
// session table:
//
//  - fertilityReview: per breed and regional service the cows (opening
//    number plus first calvings), calves, abortions, stillborn calves, twin
//    and triplet births, second calvings, into the work table whose columns
//    the map names too (FertilityColumns); then fertilityPercentages.
//
// The reproductive status and the quarterly lists, whose work tables keep the
// cattle layout, are the cattle family's (families/cattle/reproductionreviews).
// runEach runs a sequence in order and goes on after a failure, which it tells
// as the code, "#<mark> " and the driver's text.

#include "common/breeding/labelledstatements.h"

#include <QtCore/QStringList>

#include <functional>

namespace data {
class Dialect;
class Session;
} // namespace data

namespace common::reviews {

using common::breeding::LabelledStatement;

// The tables the reviews read and the columns that play each role there, by
// their dictionary labels and field names (each the SQL column). Nothing has
// a default: each program fills its own (the folder's README lists the roles).
// A window refuses tables that leave empty a role its statements need
// (missingReviewRoles); the few a program may not keep say so.
struct ReviewAnimals
{
    QString table{};
    QString identifier{}, dam{}, birth{}, sire{}, owner{}, breed{}, status{}, cullingDay{};
    QString place{};            // the animal's own place (the added services by office)
    QString shortIdentifier{};  // the identifier's last characters
    QString herdBook{}, herdBookPart{};
    QString heifer{};           // set on an animal that never gave birth; empty: not kept
    QString culled{};           // the status of a culled animal
};

struct ReviewBirths
{
    QString table{};
    QString dam{}, day{}, parity{}, sex{}, course{}, youngStatus{}, breed{}, bull{};
    QString rowId{};            // the order of two births of one day
    QString male{};             // the young one's sex of a male
    QString abortion{};         // the course of an abortion
    QString stillborn{};        // the young one's status when born dead
};

struct ReviewServices
{
    QString table{};
    QString animal{}, bull{}, day{}, checkDay{}, finding{}, certificate{}, serviceName{}, person{};
    int expectedAfter = 0;      // days from a service to the birth it is expected to give
};

struct ReviewMatings
{
    QString table{};
    QString animal{}, bullId{}, from{}, to{}, checkDay{}, finding{};
    int expectedAfter = 0;      // days from the bull's first day to the birth expected
};

struct ReviewOwners
{
    QString table{};
    QString code{}, name{}, place{}, holding{};
    QString inactive{};         // set on an owner no longer served; empty: not kept
};

struct ReviewPlaces
{
    QString table{};
    QString code{}, name{}, office{};
};

struct ReviewOffices
{
    QString table{};
    QString code{}, registration{}, name{}, seat{};
};

struct ReviewOpenings
{
    QString table{};
    QString year{}, office{}, breed{}, count{};
    QString key{};                // the key by year, office and breed (the list's order)
};

struct ReviewBulls
{
    QString table{};
    QString number{}, name{}, centralKey{}, identifier{};
};

struct ReviewBreeds
{
    QString table{};
    QString breed{}, number{};
};

// The fertility review's work table: the columns of a row's breed and
// regional service and of each figure the review writes.
struct FertilityColumns
{
    QString breed{}, office{};
    QString openingCows{};       // the opening number of the year
    QString firstCalvers{};      // the cows come in by their first calving
    QString cowsLeft{};          // kept at 0
    QString cows{};              // the opening number and the first calvers
    QString males{}, females{}, calvesPercent{};
    QString abortions{}, abortionsPercent{};
    QString stillborn{}, stillbornPercent{};
    QString twins{}, triplets{}, secondCalvings{};
    QString calved{}, calvedPercent{}, notCalved{}, notCalvedPercent{};
    // The print shows the number of cows after the opening number, the first
    // calvers and the entries it sums (else right after the breed).
    bool cowsAfterTheirSum = false;
};

struct ReviewTables
{
    ReviewAnimals animals;
    ReviewBirths births;
    ReviewServices services;
    ReviewMatings matings;
    ReviewOwners owners;
    ReviewPlaces places;
    ReviewOffices offices;
    ReviewOpenings openings;
    ReviewBulls bulls;
    ReviewBreeds breeds;
    FertilityColumns fertility;
    // The reproductive status's work table: its columns of the animal and of
    // its dam (the others are the review's own layout).
    QString statusAnimal, statusDam;
    // A breed whose review takes a second breed along (the first of each pair
    // takes the second), and the breed the reproductive status opens with
    // when none is chosen.
    QList<QPair<QString, QString>> breedsTakenAlong;
    QString defaultBreed;
};

// The statements a review's window builds, by the roles each needs.
enum class ReviewRun { Fertility, Status, Inseminations, Matings };

// The roles `tables` leaves empty that the statements of `run` need
// ("births.parity"), each once; empty when they can be built.
QStringList missingReviewRoles(const ReviewTables &tables, ReviewRun run);

// Runs every statement in order; answers the failures' messages.
QStringList runEach(data::Session &session, const QList<LabelledStatement> &statements,
                    const std::function<void(int done, int total)> &step = {});

// ---- fertility review ----

struct FertilityPeriod
{
    qint32 from = 0;
    qint32 to = 0;
    int openingYear = 0;          // the year of the opening numbers (the year of `to`)
};

// Marks "A", "A2", "B", "B1", "B2", "C", "D", "E", "F", "G", "H" into `work`,
// whose columns are the map's `fertility`.
QList<LabelledStatement> fertilityReview(const QString &work, const FertilityPeriod &period,
                                         const ReviewTables &t);

// One row's counts and what the review derives from them.
struct FertilityFigures
{
    qint64 cows = 0;
    qint64 males = 0;
    qint64 females = 0;
    qint64 abortions = 0;
    qint64 stillborn = 0;
    qint64 twins = 0;
    qint64 triplets = 0;
    qint64 secondCalvings = 0;    // as counted; corrected here
    qint64 calved = 0;
    qint64 notCalved = 0;
    double calvesPercent = 0;
    double abortionsPercent = 0;
    double stillbornPercent = 0;
    double calvedPercent = 0;
    double notCalvedPercent = 0;
};

// The second calvings less the multiple births (never below 0), the cows that
// calved and did not, and the percentages (0 over a divisor of 0).
void deriveFertility(FertilityFigures &f);

// Reads every row of `work` (its columns `columns`), derives its figures and
// writes them back.
data::Result fertilityPercentages(data::Session &session, const QString &work, const FertilityColumns &columns);

} // namespace common::reviews
