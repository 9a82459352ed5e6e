#pragma once
// The reproduction reviews of the cattle programs and their quarterly list of
// inseminations, each built in a session table by a fixed sequence of marked
// statements over the tables and columns a program names (ReviewTables):
//
//  - fertilityReview: per breed and regional service the cows (opening
//    number plus first calvings), calves, abortions, stillborn calves, twin
//    and triplet births, second calvings; then fertilityPercentages;
//  - reproductionStatus: per cow of one breed (with the breed it takes along) and
//    service, the last and previous calving, the first and the conceiving
//    insemination after it and the intervals between them;
//  - inseminationList: every insemination of a period with the cow's last
//    calving before it, her parity, the previous insemination and its number
//    since the calving; matingList every natural mating whose bull's stay
//    begins in the period.
//
// runEach runs them in order and goes on after a failure, which it tells as
// the code, "#<mark> " and the driver's text.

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

// Marks "A", "A2", "B", "B1", "B2", "C", "D", "E", "F", "G", "H" into `work`
// (the figures' layout: RASA, SH_SLUZBE, KRAVAPRE ... NIJEOTELJENOPROC).
QList<LabelledStatement> fertilityReview(const QString &work, const FertilityPeriod &period,
                                         const ReviewTables &t);

// One row's counts and what the review derives from them.
struct FertilityFigures
{
    qint64 cows = 0;              // BROJKRAVA
    qint64 males = 0;             // TELADIM
    qint64 females = 0;           // TELADIZ
    qint64 abortions = 0;         // POBACILO
    qint64 stillborn = 0;         // MRTVO
    qint64 twins = 0;             // OTELILO2
    qint64 triplets = 0;          // OTELILO3
    qint64 secondCalvings = 0;    // DVATELENJA (as counted; corrected here)
    qint64 calved = 0;            // OTELJENO
    qint64 notCalved = 0;         // NIJEOTELJENO
    double calvesPercent = 0;
    double abortionsPercent = 0;
    double stillbornPercent = 0;
    double calvedPercent = 0;
    double notCalvedPercent = 0;
};

// The second calvings less the multiple births (never below 0), the cows that
// calved and did not, and the percentages (0 over a divisor of 0).
void deriveFertility(FertilityFigures &f);

// Reads every row of `work`, derives its figures and writes them back.
data::Result fertilityPercentages(data::Session &session, const QString &work);

// ---- reproductive status ----

struct StatusRequest
{
    qint32 day = 0;               // the review day
    int office = 0;
    QString breed = QString();    // with the breed it takes along (ReviewTables)
};

// Marks "A", "B", "C", "D", "D" into `work` (the service-period layout).
QList<LabelledStatement> reproductionStatus(const QString &work, const StatusRequest &request,
                                            const ReviewTables &t);

// ---- quarterly insemination list ----

struct ListPeriod
{
    int year = 0;
    int quarter = 0;              // 0: the whole year
    qint32 from = 0;
    qint32 to = 0;
};

// The breeding year runs from October to September: quarter 1 is October to
// December of the year before, 0 the whole year. False (and the period as it
// was) for a quarter above 4.
bool quarterPeriod(int year, int quarter, qint32 *from, qint32 *to);

// organisation-year-quarter-day(5)-clock(7)
QString listCode(const QString &organisation, int year, int quarter, qint32 today, qint32 clock);

// The two quarterly lists: their rows have the layout of their central table.
enum class ListKind { Inseminations, Matings };

// The list's columns in order; the day-number columns (DATUMVOVN beside the
// date DATUMVO) end in `dayEnding`.
QString listColumns(ListKind kind, const QString &dayEnding = QStringLiteral("VN"));

// Marks "a" to "f" into `work` (the e-report row of an insemination).
QList<LabelledStatement> inseminationList(const data::Dialect &dialect, const QString &work, const ListPeriod &period,
                                          const QString &code, const QString &organisation,
                                          const ReviewTables &t, const QString &dayEnding = QStringLiteral("VN"));

// Marks "a", "b", "d" into `work` (the e-report row of a mating): the cow,
// the bull whose ID the mating names (none: empty bull fields), her last
// calving and parity on the first day of the bull's stay, the calving
// expected 290 days after it.
QList<LabelledStatement> matingList(const data::Dialect &dialect, const QString &work, const ListPeriod &period,
                                    const QString &code, const QString &organisation, const ReviewTables &t,
                                    const QString &dayEnding = QStringLiteral("VN"));

// Numbers REDBR from 1 within each code and office, in the print's order
// (the day, ID4, the cow).
data::Result numberListRows(data::Session &session, const QString &work, ListKind kind,
                            const QString &dayEnding = QStringLiteral("VN"));

struct SendOutcome
{
    data::Result result;
    int rows = 0;
    bool alreadySent = false;
};

// Copies every row of `work` into `central` in one transaction; refused (and
// nothing added) when `central` already holds rows of the code. `columns` are
// the list's (listColumns); empty: the insemination list's with "VN".
SendOutcome sendList(data::Session &session, const QString &work, const QString &central, const QString &code,
                     const QString &columns = QString());

} // namespace common::reviews
