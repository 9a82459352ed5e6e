#pragma once
// The central rows the e-report tests of both cattle programs begin with: the
// report's period row (its kind, the year 2025 and the days it runs), and the
// rows already sent under other organisations, periods or names that a send
// must leave, each seed one row over the program's central table.

#include "platform/data/tests/support/enginetest.h"

#include "platform/data/session.h"

#include <QtCore/QString>

#include <functional>
#include <initializer_list>

namespace cattletest {

// The period row of report `kind` (EIPERIODI) from `from` to `to` in 2025.
template<class EIPERIODI>
void insertEReportPeriod(data::Session &session, const QString &kind, qint32 from, qint32 to)
{
    datatest::insertRow<EIPERIODI>(session, [&](EIPERIODI &r) {
        r.IZVESTAJ = kind;
        r.GODINA = 2025;
        r.ODDATUMA = from;
        r.DODATUMA = to;
    });
}

// A central row sent by the organisation `name` and `id` for the period
// beginning on `from`.
struct CentralSeed
{
    QString name;
    QString id;
    qint32 from = 0;
};

// One row of `Row` per seed: a seed of the period from `from` runs to `to`,
// any other to the day before `from`; `key` gives the n-th row (from 1) its key.
template<class Row>
void seedCentralRows(data::Session &session, std::initializer_list<CentralSeed> seeds, qint32 from, qint32 to,
                     const std::function<void(Row &, int)> &key)
{
    int n = 0;
    for (const CentralSeed &s : seeds) {
        datatest::insertRow<Row>(session, [&](Row &r) {
            r.NAZIVOOO = s.name;
            r.IDOOO = s.id;
            r.ODDATUMA = s.from;
            r.DODATUMA = s.from == from ? to : from - 1;
            key(r, ++n);
        });
    }
}

} // namespace cattletest
