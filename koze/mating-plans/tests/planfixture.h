#pragma once
// Koze's mating plans on each engine (families/flock/tests/matingplans/flockplancases.h):
// its tables and a small flock of two owners in Novi Sad, the breeds SANSKA
// and RUSKA BELA, the bucks B1 (licensed) and B2; and the helpers of its own
// tests: does of the first owner, the plan a buck's list leaves in the
// buffer, a planned doe by tattoo and the planned lines as text.

#include "koze/mating-plans/matingplanprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"

#include "families/flock/tests/matingplans/flockplancases.h"
#include "koze/dictionary/kozetables.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <utility>

namespace koze_plans_test {

using namespace Qt::StringLiterals;
using flockplantest::day;

struct PlanTraits
{
    using Engine = kozetest::EngineTest;
    using Animal = koze::Ovce;
    HERDBOOK_FLOCK_TABLE_NAMES(koze);

    static inline const QString name = u"Koze"_s;
    static inline const QString firm = u"OOO Koze"_s;
    static inline const QString placeCode = u"21000"_s;
    static inline const QString placeName = u"Novi Sad"_s;
    static inline const QString ownerPrefix = u"Odgajivac "_s;
    static constexpr const char *breeds[] = {"SANSKA", "RUSKA BELA"};
    static constexpr const char *males[2][2] = {{"RK0000000010", "B1"}, {"RK0000000011", "B2"}};
    static inline const QString licence = u"L-7"_s;

    static void registerPlans(ui::ProcedureRegistry &registry) { koze::registerMatingPlanProcedures(registry); }
    static const flock::matingplans::MatingPlanProfile &profile() { return koze::matingPlanProfile(); }
};

class PlanTest : public flockplantest::PlanFixture<PlanTraits>
{
protected:
    const QString buck = u"RK0000000010"_s;    // B1 of owner 0001, SANSKA, sire S1, dam D1, licensed
    const QString other = u"RK0000000011"_s;   // B2 of owner 0002

    // Does of owner 0001 and SANSKA, born on `born`.
    void does(std::initializer_list<std::pair<const char *, qint32>> list)
    {
        for (const auto &[acs, born] : list)
            ASSERT_TRUE(animal({acs, acs + 8, "0001", "Ž", born}));
    }

    // The plan the buck's list leaves in the session's buffer.
    void currentPlan(const QString &male, int year, int quarter, qint32 from)
    {
        koze::SPARN &n = windows->record<koze::SPARN>();
        n.ID = male;
        n.GODINA = qint16(year);
        n.KVARTAL = quint8(quarter);
        n.ODDANA = from;
        ASSERT_TRUE(windows->access<koze::SPARN>().open());
        ASSERT_TRUE(windows->access<koze::SPARN>().fetch(koze::SPARN::Key::PO_ID));
    }

    // A doe planned by her tattoo, of owner 0001 unless told.
    bool line(const QString &male, int year, int quarter, qint32 from, const QString &doe, const QString &tattoo,
              const QString &owner = u"0001"_s, const QString &note = QString())
    {
        return planned(male, year, quarter, from, doe, owner, tattoo, note);
    }

    QStringList lines(const QString &where = QString())
    {
        return rows(u"SELECT ID, KVARTAL, ODDANA, ID_OVCE, SH_VLASNIKA, TETOVIR, NAPOMENA FROM {SPARS}"_s
                    + (where.isEmpty() ? QString() : u" WHERE "_s + where) + u" ORDER BY ID_OVCE, ODDANA, ID"_s);
    }
};

} // namespace koze_plans_test
