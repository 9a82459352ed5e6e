#pragma once
// The herd counts of the organisation's controlled herds by category (cows,
// heifers pregnant and not yet inseminated, young cattle and calves by sex) on a
// reference date, per breed and regional office or per breed and holding, and
// the cows' turnover day by day over the control year that gives the feeding
// days. Everything is set-based SQL into the session's work tables.

#include "platform/data/error.h"

#include <QtCore/QString>

namespace data { class Session; }

namespace krave::reviews {

// The control year of working year Y: 1 October of Y-1 to 30 September of Y.
struct ControlYear
{
    int year = 0;
    qint32 from = 0;       // 1 October of year-1
    qint32 to = 0;         // 30 September of year: the reference date
};
// The control year of the setting "Godina": a number, or the current year of
// `today` when it is empty or 0.
ControlYear controlYear(const QString &yearSetting, qint32 today);

// The work-table names the counts use.
inline constexpr const char *kOfficeCountTable = "#tmp_godobr1";
inline constexpr const char *kTurnoverTable = "#tmp_godobr2";
inline constexpr const char *kHoldingCountTable = "#zzz_tmp_godobr1";

class HerdCount
{
public:
    explicit HerdCount(data::Session &session) : m_session(session) {}

    // Names and creates GODOBR ("#tmp_godobr1") and OBRTD ("#tmp_godobr2"),
    // adds the control year's days to DANI when the reference day is missing,
    // counts the categories per breed and office on `year.to`, fills the
    // turnover and sets the feeding days and totals. Each statement runs on its
    // own; the failures are collected in errors() and the later steps still run.
    bool countByOffice(const ControlYear &year);
    // Names and creates GODOBRG ("#zzz_tmp_godobr1") and counts per breed and
    // owner on `reference` (no turnover).
    bool countByHolding(qint32 reference);

    // UKUPNO of every row again as the sum of its categories (after in-place edits).
    data::Result recomputeTotals(bool holding);

    // The steps' failures, as the driver told them.
    QStringList errors() const { return m_errors; }

    // Drops the work tables the counts made (when their window closes).
    void dropWorkTables(bool holding);

    // The single steps (public for the windows and tests).
    data::Result ensureCalendar(qint32 from, qint32 to);
    data::Result fillCategories(qint32 reference, bool holding);
    data::Result fillTurnover(qint32 from, qint32 to);
    data::Result applyFeedingDays();

private:
    bool step(const data::Result &result);

    data::Session &m_session;
    QStringList m_errors;
};

// UKUPNO as the sum of the category columns (used by the in-place edit).
quint32 herdTotal(quint32 bulls, qint32 cows, quint32 pregnantHeifers, quint32 openHeifers, quint32 youngMale,
                  quint32 youngFemale, quint32 calvesMale, quint32 calvesFemale, quint32 fattening);

} // namespace krave::reviews
