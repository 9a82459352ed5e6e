#pragma once
// The herd counts of the organisation's controlled herds by category (bulls,
// cows, heifers pregnant and not yet inseminated, young cattle and calves by
// sex) on a reference day, per breed and regional office or per breed and
// holding, and the cows' turnover day by day over the control year that gives
// the feeding days. Everything is set-based SQL into the session's work tables,
// over the tables and columns the program's profile names.

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include <functional>

namespace data {
class Session;
struct TableDef;
struct Dictionary;
} // namespace data

namespace cattle::herdcounts {

// The control year of working year Y: 1 October of Y-1 to 30 September of Y.
struct ControlYear
{
    int year = 0;
    qint32 from = 0;       // 1 October of year-1
    qint32 to = 0;         // 30 September of year: the reference date
};
// The control year of a working-year setting: its four digits, or the current
// year of `today` when it holds no year (empty, "0", "25", "2O25").
ControlYear controlYear(const QString &yearSetting, qint32 today);

// What a program's counts read and write: its tables and columns by role,
// the values that mark a culled animal, a sex, a birth left out and a
// pregnancy, its work tables' names and what its counts do apart. Nothing has
// a default: a count refuses (its first error names the role) a profile that
// leaves a role empty. The work tables keep the engine's layout (README.md).
struct HerdCountProfile
{
    // Tables by label.
    QString animals;        // the animal register
    QString owners;         // the owners
    QString places;         // the owners' places
    QString births;         // the births, one row per calf
    QString services;       // the inseminations or matings and their findings
    QString calendar;       // one row per day
    QString officeCount;    // the count per breed and office (work table)
    QString turnover;       // the turnover day by day (work table)
    QString holdingCount;   // the count per breed and owner (work table)

    // The animal register's columns.
    QString animalIdentifier;
    QString animalBreed;
    QString animalOwner;
    QString animalStatus;   // live or culled
    QString animalCulled;   // the culling day
    QString animalBirth;    // the day of birth
    QString animalSex;
    QString animalYoung;    // 1 while the female has not given birth, 0 after
    // The owners' and the places' columns.
    QString ownerCode;
    QString ownerPlace;
    QString ownerInactive;  // 1 for an owner no longer active
    QString placeCode;
    QString placeOffice;    // the regional office serving the place
    // The births' columns.
    QString birthMother;    // the mother's identifier
    QString birthDate;
    QString birthSex;       // the young one's sex
    QString birthParity;
    QString birthState;     // the young one born dead ("deadBirth")
    QString birthCourse;    // the course of the birth ("abortedCourse")
    QString birthMark;      // the young one's mark ("marksOut")
    // The services' columns.
    QString serviceAnimal;
    QString serviceFinding;
    QString serviceDate;    // 0 for a finding without a service day
    // The calendar's day.
    QString calendarDay;

    // The values.
    QString culledStatus;       // the status of a culled animal
    QString male;               // the sex of a male
    QString female;             // the sex of a female (the grown females per office)
    QString deadBirth;          // birthState of a young one born dead
    QString abortedCourse;      // birthCourse of an abortion
    QString pregnantFinding;    // serviceFinding of a pregnancy
    QStringList marksOut;       // the birth marks left out of both counts

    // The work tables' names for the session.
    QString officeTable;
    QString turnoverTable;
    QString holdingTable;
    // The birth marks (besides marksOut) that leave a birth out of the young
    // ones, per office and per holding.
    QString officeMarkOut;
    QString holdingMarkOut;
    // A calf born on the reference day counts in the count per holding.
    bool holdingCountsCalfOfTheDay = false;
    // The count per holding counts bulls apart (BIKOVA) from the cows.
    bool holdingCountsBulls = false;
    // The count per office gives every breed and office with a living animal
    // of an active owner a row, counts the heifers by any finding "+" or no
    // insemination at all, then the cows ("Ž") and bulls ("M") of any owner,
    // and drops the rows that stay empty. Otherwise the cows of active owners
    // are counted with the young stock and bulls are not counted.
    bool officeCountsGrownApart = false;
    // The count per holding adds the working year's days to DANI first.
    bool holdingFillsCalendar = false;
    // A heifer with any service row, one without a date too, is not one
    // "not yet inseminated"; otherwise only a dated service makes her so.
    bool openHeifersHaveNoService = false;
};

// One statement of a count, its tables by their labels, its values by name.
struct CountStatement
{
    QString sql;
    QVariantMap values;
};

// The roles `profile` leaves empty (joined by ", "; the optional ones
// apart), or else "table X" for the first of its tables `dictionary` lacks;
// empty when every count can run. The count windows refuse to open on it.
QString missingHerdCountRole(const HerdCountProfile &profile, const data::Dictionary &dictionary);

class HerdCount
{
public:
    HerdCount(data::Session &session, HerdCountProfile profile);

    // Names and creates GODOBR and OBRTD, adds the control year's days to DANI
    // when the reference day is missing, counts the categories per breed and
    // office on `year.to`, fills the turnover and sets the feeding days and
    // totals. Each statement runs on its own; the failures are collected in
    // errors() and the later steps still run.
    bool countByOffice(const ControlYear &year);
    // Names and creates GODOBRG and counts per breed and owner on `reference`
    // (no turnover); `year` is the control year whose days the profile may add.
    bool countByHolding(qint32 reference, const ControlYear &year = {});

    // UKUPNO of every row again as the sum of its categories (after in-place edits).
    data::Result recomputeTotals(bool holding);

    // The statements countByOffice runs once its work tables are open and the
    // calendar holds the year (for the benchmark's raw side and the tests).
    QList<CountStatement> officeCountStatements(const ControlYear &year) const;

    // The steps' failures, each as the user is told it: what was left
    // undone, what to do, then the engine's words.
    QStringList errors() const { return m_errors; }

    // Told as a count goes on: the steps done (of 8) and, when it changes,
    // the step's text ("Open Files...", then "Obrada u toku...").
    using Progress = std::function<void(int done, const QString &text)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Drops the work tables the counts made (when their window closes).
    void dropWorkTables(bool holding);

    // The single steps (public for the windows and tests).
    data::Result ensureCalendar(qint32 from, qint32 to);
    data::Result fillCategories(qint32 reference, bool holding);
    data::Result fillTurnover(qint32 from, qint32 to);
    data::Result applyFeedingDays();
    data::Result countGrownPerOffice(qint32 reference);
    data::Result dropEmptyRows();

private:
    bool step(const data::Result &result);
    // The same for a statement, its failure told as `notDone` (what was left
    // undone and what the list shows then), what to do and the engine's words.
    bool step(const data::Result &result, const char *notDone);
    CountStatement categoriesStatement(qint32 reference, bool holding) const;
    CountStatement turnoverStatement(qint32 from, qint32 to) const;
    CountStatement feedingDaysStatement() const;
    CountStatement grownPerOfficeStatement(qint32 reference) const;
    CountStatement dropEmptyStatement() const;
    CountStatement totalsStatement(bool holding) const;
    // `text` with every $role replaced by the profile's name for it.
    QString expanded(const QString &text) const;
    data::Result unfilledRole() const;
    QVariantMap values() const;
    const data::TableDef *table(const QString &label) const;

    data::Session &m_session;
    HerdCountProfile m_profile;
    QStringList m_errors;
    Progress m_progress;
    void advance(int done, const QString &text = QString()) const
    {
        if (m_progress)
            m_progress(done, text);
    }
};

// UKUPNO as the sum of the category columns (used by the in-place edit).
quint32 herdTotal(quint32 bulls, qint32 cows, quint32 pregnantHeifers, quint32 openHeifers, quint32 youngMale,
                  quint32 youngFemale, quint32 calvesMale, quint32 calvesFemale, quint32 fattening);

} // namespace cattle::herdcounts
