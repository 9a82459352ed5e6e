#pragma once
// The shows a main breeding organisation's commissions held, as its central
// registry keeps them (one row per animal shown), brought into a flock's
// register:
//
// - the summaries: the offices that showed the organisation's animals in a
//   year, with their owners and animals, and the owners the organisation has
//   (active) among them, into two work tables;
// - the take of an office's (or one owner's) rows: each row finds its animal
//   by identifier (upper case, or any case) or, failing that, by tattoo among
//   the animals of the owner whose holding number the row carries and whose
//   central key is the row's (0 matches 0); the animal's measurement slots
//   are shifted for the show year, and its latest show, one measurement slot
//   and one yearly class slot take the row. The animal is written once per
//   row, together with its production row of the show year (the wool and a
//   made-up shearing day), in a transaction of its own: a row that fails
//   leaves its animal as it was and is reported, the others are taken;
// - the made-up wool of an office's rows without any, by the animal's sex and
//   age at the show, all of them or none.
//
// The engine names tables and columns only through `RegistryShowProfile`,
// which the program fills from its dictionary; nothing is filled by default.
// Made-up values are drawn from the clock given (core::Clock::random).

#include "common/shows/showengine.h"

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <utility>

namespace core { class Clock; }
namespace data { class Session; }

namespace flock::shows {

// The central show rows.
struct RegistryRowColumns
{
    QString table;          // label
    QString organisation;   // the organisation's registration number
    QString office;         // the office's registration number
    QString year;           // the period mark: the show year (a number, or its four digits as text)
    bool yearAsText = false;
    QString showDay;        // an SQL date
    QString ownerHolding;   // the owner's holding registration number
    QString number;         // the running number at the show (a number)
    QString tattoo, identifier, key;
    QString weight, wool, klass, typeScore;
    QString formScore, horns;   // optional: written into the register's when both sides name one
    // The body measures, in the order of a measurement slot's `measures`.
    QStringList measures;
};

// One of the register's body-measurement slots.
struct MeasurementSlotColumns
{
    QString day, weight;
    QStringList measures;   // in the order of the central rows' measures
    QString horns;          // moved with its slot, never written from a show
};

// One of the register's yearly class slots.
struct ClassSlotColumns
{
    QString year, klass, number;
    int width = 0;          // characters the class keeps
};

// The register's columns the take reads and writes.
struct FlockShowColumns
{
    QString table;          // label
    QString identifier, tattoo, owner, key;
    QString birthDay, sex;  // the wool fill's age and band
    // The latest show.
    QString showNumber, showDay, typeScore, weight, wool, klass;
    QString formScore;      // optional
    int classWidth = 0;     // characters the latest class keeps
    QList<MeasurementSlotColumns> measurements;
    QList<ClassSlotColumns> classes;
};

// The yearly production row (wool). `zeroed` are the row's other amounts,
// which a row added by a show reads as 0 rather than as nothing.
struct ProductionColumns
{
    QString table, owner, tattoo, identifier, year, day, amount;
    QStringList zeroed;
};

// The insertion of a production row, bound by :owner, :tattoo, `identifierName`,
// :year, :day and :amount; `table` is the table's name in the statement.
QString insertProduction(const ProductionColumns &columns, const QString &table,
                         const QString &identifierName = QStringLiteral("id"));

struct RegistryOwnerColumns
{
    QString table, code, name, holdingNumber, inactive;
};

struct RegistryOfficeColumns
{
    QString table, code, name, registration;
};

// The work table of the offices of a year.
struct OfficeSummaryColumns
{
    QString table, organisation, office, year, owners, animals, code, name;
};

// The work table of the owners of an office's show.
struct OwnerSummaryColumns
{
    QString table, organisation, office, ownerHolding, year, animals, owner, name;
};

// The made-up wool of a show row without any: kilograms from `low` to `high`
// (both included) by sex and age at the show.
struct WoolBand
{
    int low = 0, high = 0;
};

struct WoolFill
{
    int minimumAge = 0;     // days; a younger animal gets none
    int youngAge = 0;       // days; up to it the young bands
    QString maleSex;
    WoolBand youngMale, oldMale, youngOther, oldOther;
};

struct RegistryShowProfile
{
    RegistryRowColumns rows;
    FlockShowColumns animals;
    ProductionColumns production;
    RegistryOwnerColumns owners;
    RegistryOfficeColumns offices;
    OfficeSummaryColumns officeSummary;
    OwnerSummaryColumns ownerSummary;
    // The shearing day of a new production row: the show day less a random
    // number of days from `shearingEarliest` down to `shearingLatest`.
    int shearingLatest = 0, shearingEarliest = 0;
    WoolFill wool;
    // How a row is written: a row without wool keeps the register's; an
    // animal whose own latest show is later keeps its data; a running number
    // above 65,535 keeps its low 16 bits (false: the row is refused and told).
    // A production table left empty writes no production row.
    bool zeroWoolKept = true;
    bool laterShowKept = true;
    bool longNumbersCut = true;
};

// What a take reads: an office's rows of a year, or one owner's of them.
struct RegistrySelection
{
    QString organisation;
    QString office;
    int year = 0;
    QString ownerHolding;   // empty: every owner of the office
};

// A row the take could not write into the register.
struct TakeFailure
{
    QString identifier, tattoo;
    QString error;          // the driver's text when a write failed; empty when no animal took it
};

struct TakeResult
{
    int read = 0;           // rows of the selection
    int taken = 0;          // rows written into the register
    QList<TakeFailure> failures;
    data::Result result;    // a failure to read the rows at all
};

// ---- the slots of one animal, as the take sees them ----

struct Measurement
{
    qint32 day = 0;
    double weight = 0;
    QList<int> measures;
    int horns = 0;
    bool empty() const { return day == 0 && weight == 0; }
};

struct YearClass
{
    int year = 0;
    QString klass;
    int number = 0;
};

struct ShowHistory
{
    QList<Measurement> measurements;
    QList<YearClass> classes;
};

// Makes room in the measurement slots for a show of `showYear`: when the last
// slot holds an earlier year's measurement and the two before it are taken,
// the slots move down (the first dropped; when the second and the last hold
// the same day, the last moves into the first and the second is cleared) and
// the last is cleared. True when it moved anything.
bool shiftMeasurements(ShowHistory &history, int showYear);
// The show into the first measurement slot that is empty or holds the show
// year, and into the first class slot that is free or holds the show year
// (the class cut to the slot's width). A slot list without such a slot takes
// nothing. The slot keeps its horns unless `withHorns`.
void enterShow(ShowHistory &history, int showYear, const Measurement &measured, const YearClass &klass,
               const QList<int> &classWidths, bool withHorns = false);

class RegistryShows
{
public:
    RegistryShows(data::Session &session, RegistryShowProfile profile, core::Clock &clock);

    const RegistryShowProfile &profile() const { return m_profile; }

    // Opens (creating when missing) the tables the engine reads and writes;
    // the work tables under the names in force.
    data::Result open();

    // Fills the two work tables for the organisation: the offices ("A"), the
    // active owners it has ("B"), the owners per office ("C"). Every statement
    // runs whatever the one before answered; the failed ones are returned.
    QList<common::shows::StepResult> summarise(const QString &organisation);

    // Takes the selection's rows into the register, each in a transaction of
    // its own. `progress` is told after every row (rows done so far, and of them the rows taken).
    TakeResult take(const RegistrySelection &selection, const std::function<void(int done, int taken)> &progress = {});

    // Made-up wool for the office's rows (every year) whose wool is 0 or
    // empty and whose animal the register holds, old enough at the show,
    // in one transaction: every row or none. `rows` of the result: the rows
    // written; a failed read or write is the result, with its text.
    common::shows::StepResult fillWool(const QString &organisation, const QString &office);

    // Takes the show year out of the class slots of every animal of the owner
    // (culled ones too): the first slot after the first that holds the year
    // is emptied and the latest show number becomes that of the slot before
    // it; an animal whose first slot holds the year keeps it. Year 0 is
    // refused. `rows` of the result: the animals written. All of them or
    // none: a refused change leaves every animal as it was and is told.
    common::shows::StepResult removeShowYear(const QString &owner, int year);

private:
    data::Session &m_session;
    RegistryShowProfile m_profile;
    core::Clock &m_clock;
};

} // namespace flock::shows
