#pragma once
// The herd counts of the organisation's controlled herds by category (bulls,
// cows, heifers pregnant and not yet inseminated, young cattle and calves by
// sex) on a reference day, per breed and regional office or per breed and
// holding, and the cows' turnover day by day over the control year that gives
// the feeding days. Everything is set-based SQL into the session's work tables,
// which the program's dictionary names GODOBR, GODOBRG and OBRTD (GRLA,
// VLASNICI, MESTA, Promene, Osemen and DANI are read).

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace data { class Session; }

namespace common::herdcounts {

// The control year of working year Y: 1 October of Y-1 to 30 September of Y.
struct ControlYear
{
    int year = 0;
    qint32 from = 0;       // 1 October of year-1
    qint32 to = 0;         // 30 September of year: the reference date
};
// The control year of a working-year setting: a number, or the current year of
// `today` when it is empty or 0.
ControlYear controlYear(const QString &yearSetting, qint32 today);

// What differs between the programs' counts.
struct HerdCountProfile
{
    QString officeTable = QStringLiteral("#tmp_godobr1");     // GODOBR of the count per office
    QString turnoverTable = QStringLiteral("#tmp_godobr2");   // OBRTD
    QString holdingTable = QStringLiteral("#zzz_tmp_godobr1");  // GODOBRG of the count per holding
    // The calf marks (besides "U" and "I") that leave a calving out of the
    // calves and young cattle, per office and per holding.
    QString officeMarkOut = QStringLiteral("P");
    QString holdingMarkOut = QStringLiteral("9");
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
};

// One statement of a count, its tables by their labels, its values by name.
struct CountStatement
{
    QString sql;
    QVariantMap values;
};

class HerdCount
{
public:
    explicit HerdCount(data::Session &session, HerdCountProfile profile = {});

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

    // The steps' failures, as the driver told them.
    QStringList errors() const { return m_errors; }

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
    CountStatement categoriesStatement(qint32 reference, bool holding) const;
    CountStatement turnoverStatement(qint32 from, qint32 to) const;
    static CountStatement feedingDaysStatement();
    static CountStatement grownPerOfficeStatement(qint32 reference);
    static CountStatement dropEmptyStatement();
    static CountStatement totalsStatement(bool holding);

    data::Session &m_session;
    HerdCountProfile m_profile;
    QStringList m_errors;
};

// UKUPNO as the sum of the category columns (used by the in-place edit).
quint32 herdTotal(quint32 bulls, qint32 cows, quint32 pregnantHeifers, quint32 openHeifers, quint32 youngMale,
                  quint32 youngFemale, quint32 calvesMale, quint32 calvesFemale, quint32 fattening);

} // namespace common::herdcounts
