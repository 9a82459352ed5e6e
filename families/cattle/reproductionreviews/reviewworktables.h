#pragma once
// The cattle programs' reproduction review statements whose work tables keep
// the cattle layout, over the role map of common/reproductionreviews
// (ReviewTables):
//
//  - reproductionStatus: per cow of one breed (with the breed it takes along)
//    and service, the last and previous calving, the first and the conceiving
//    insemination after it and the intervals between them (SPERIOD);
//  - inseminationList: every insemination of a period with the cow's last
//    calving before it, her parity, the previous insemination and its number
//    since the calving; matingList every natural mating whose bull's stay
//    begins in the period (the e-report rows of EIOSEMEN_L, EIPRIPUST_L);
//
// and the cattle's layout of the fertility review's work table (GODOBR).

#include "common/reproductionreviews/reviewstatements.h"

namespace cattle::reviews {

// GODOBR's columns: RASA, SH_SLUZBE, KRAVAPRE ... NIJEOTELJENOPROC.
common::reviews::FertilityColumns cattleFertilityColumns();

// fertilityPercentages over a work table of the cattle layout.
data::Result fertilityPercentages(data::Session &session, const QString &work);

// ---- reproductive status ----

struct StatusRequest
{
    qint32 day = 0;               // the review day
    int office = 0;
    QString breed = QString();    // with the breed it takes along (ReviewTables)
};

// Marks "A", "B", "C", "D", "D" into `work` (the service-period layout).
QList<common::breeding::LabelledStatement> reproductionStatus(const QString &work, const StatusRequest &request,
                                            const common::reviews::ReviewTables &t);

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
QList<common::breeding::LabelledStatement> inseminationList(const data::Dialect &dialect, const QString &work, const ListPeriod &period,
                                          const QString &code, const QString &organisation,
                                          const common::reviews::ReviewTables &t, const QString &dayEnding = QStringLiteral("VN"));

// The inseminations of the period that `work` (filled by inseminationList)
// leaves out, because their cow, bull, breed, owner, place or office is not
// in the organisation's tables; `result` tells a failed count.
int inseminationsLeftOut(data::Session &session, const QString &work, const ListPeriod &period, const common::reviews::ReviewTables &t,
                         data::Result *result = nullptr);
// What the list tells of them: "Izostavljeno osemenjavanja: 1 (...)"; empty for none.
QString leftOutMessage(int count);

// Marks "a", "b", "d" into `work` (the e-report row of a mating): the cow,
// the bull whose ID the mating names (none: empty bull fields), her last
// calving and parity on the first day of the bull's stay, the calving
// expected 290 days after it.
QList<common::breeding::LabelledStatement> matingList(const data::Dialect &dialect, const QString &work, const ListPeriod &period,
                                    const QString &code, const QString &organisation, const common::reviews::ReviewTables &t,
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

} // namespace cattle::reviews
