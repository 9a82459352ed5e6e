#pragma once
// The register batches over Ovce's tables on each engine: a small flock of
// two owners (a ewe and rams of the first, a ram of the second, two rams of
// the first sharing a tattoo), the clock standing at 1 June 2025 with a
// seeded random source, lambings and records written row by row.

#include "ovce/batches/batchprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"

#include "families/flock/reproductionreviews/registerbatchwindows.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"

#include <functional>
#include <memory>

namespace ovce_batches_test {

using namespace Qt::StringLiterals;

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

inline const qint32 kToday = core::dayNumber(2025, 6, 1);

class BatchTest : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 6, 1), QTime(9, 0)), 7);
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        program = ovce::registerBatchProgram();
        for (data::TableAccess *t : {&session->access<ovce::PJAG>(), &session->access<ovce::Ovce>(),
                                     &session->access<ovce::OPROIZ>(), &session->access<ovce::KZAPO_NS>(),
                                     &session->access<ovce::KZAPO_N_NS>(), &session->access<ovce::HIDOVI>()})
            ASSERT_TRUE(t->open());
    }

    void TearDown() override
    {
        clockGuard.reset();
        EngineTest::TearDown();
    }

    bool lamb(const QString &recno, qint32 on, const std::function<void(ovce::PJAG &)> &more = {})
    {
        return datatest::insertRow<ovce::PJAG>(*session, [&](ovce::PJAG &p) {
            p.RECNO = recno;
            p.SH_VLASNIKA = u"0001"_s;
            p.REGVLASNIK = u"0001"_s;
            p.TETOVIR = u"T"_s + recno;
            p.DATUM = on;
            if (more)
                more(p);
        });
    }

    bool sheep(const QString &acs, const QString &tattoo, const QString &owner,
               const std::function<void(ovce::Ovce &)> &more = {})
    {
        return datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = owner;
            if (more)
                more(o);
        });
    }

    // The rows of a query, blanks trimmed, each as its values joined with '|'.
    QStringList column(const QString &sql, const QVariantMap &values = {})
    {
        QStringList out;
        data::Statement st(*session, sql);
        st.bind(values);
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        while (st.next()) {
            QStringList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString().trimmed();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    QString one(const QString &sql, const QVariantMap &values = {})
    {
        return column(sql, values).value(0);
    }

    // Every `event` on `table` whose new row passes `when` fails from now on.
    void failOn(const QString &table, const QString &event, const QString &when)
    {
        refuseStatements(table, event, when, u"odbijeno"_s);
    }

    flock::reviews::RegisterBatchProgram program;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
};

} // namespace ovce_batches_test
