// The inseminations made up after a cow's last calving, on each engine: the
// day ranges by the days since the calving, the calving after the to-date,
// heifers, culled animals and earlier inseminations, the regional
// organisation, a second run, and a failed insert that leaves nothing.

#include "goveda/breeding/madeupinseminations.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"

#include "platform/core/daynumber.h"

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

const qint32 kTo = core::dayNumber(2025, 6, 30);

class MadeUpInseminationsTest : public govedatest::EngineTest
{
protected:
    void animal(const QString &id, const std::function<void(GRLA &)> &more = {})
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            if (more)
                more(g);
        });
    }
    void calving(const QString &id, qint32 day, const QString &bull = u"BIK1"_s)
    {
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = QString::number(++recid);
            p.IDG = id;
            p.DATUM_T = day;
            p.BIK_OS = bull;
        });
    }
    // A cow that calved `daysBefore` the to-date.
    void cow(const QString &id, int daysBefore, const std::function<void(GRLA &)> &more = {})
    {
        animal(id, more);
        calving(id, kTo - daysBefore);
    }
    // Draws the lowest day of each range, and keeps the ranges asked.
    MadeUpInseminations write(int organisation = 99)
    {
        return writeMadeUpInseminations(*session, organisation, kTo, [this](int low, int high) {
            ranges << u"%1-%2"_s.arg(low).arg(high);
            return low;
        });
    }
    // "IDG|days after the to-date's calving... |finding", by animal and date.
    QStringList added()
    {
        return rows(u"SELECT o.IDG, o.DATUM_O - :to, o.BIK_OS, o.NALAZ FROM {Osemen} o ORDER BY o.IDG, o.DATUM_O"_s,
                    {{u"to"_s, kTo}});
    }
    int recid = 0;
    QStringList ranges;
};

INSTANTIATE_TEST_SUITE_P(Engines, MadeUpInseminationsTest, HB_ENGINES);

TEST_P(MadeUpInseminationsTest, DaysSinceTheLastCalvingDecideWhatIsAdded)
{
    cow(u"A084"_s, 84);
    cow(u"A085"_s, 85);
    cow(u"A120"_s, 120);
    cow(u"A134"_s, 134);
    cow(u"A135"_s, 135);
    // A calving after the to-date is ignored: the one before it counts.
    cow(u"AFUT"_s, 100);
    calving(u"AFUT"_s, kTo + 5, u"BIK2"_s);
    // Inseminated on her calving day, after the calving before it: nothing.
    cow(u"AINS"_s, 200);
    datatest::insertRow<Osemen>(*session, [](Osemen &o) {
        o.IDG = u"AINS"_s;
        o.DATUM_O = kTo - 200;
        o.BIK_OS = u"BIK1"_s;
    });
    cow(u"HEIF"_s, 200, [](GRLA &g) { g.JUNICA = 1; });
    cow(u"CULL"_s, 200, [](GRLA &g) { g.STATUS = u"I"_s; });
    animal(u"NOBU"_s);
    calving(u"NOBU"_s, kTo - 200, QString());

    const MadeUpInseminations done = write();
    ASSERT_TRUE(done.result) << done.result.error().message().text.toStdString();
    EXPECT_EQ(done.written, 6);
    EXPECT_EQ(ranges, (QStringList{u"84-85"_s, u"84-120"_s, u"84-120"_s, u"84-120"_s, u"135-135"_s, u"84-100"_s}));
    EXPECT_EQ(added(), (QStringList{u"A085|-1|BIK1|."_s, u"A120|-36|BIK1|."_s, u"A134|-50|BIK1|."_s,
                                    u"A135|-51|BIK1|-."_s, u"A135|0|BIK1|."_s, u"AFUT|-16|BIK1|."_s,
                                    u"AINS|-200|BIK1|"_s}));
    // A second run finds every cow inseminated since her calving.
    const MadeUpInseminations again = write();
    EXPECT_TRUE(again.result);
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(added().size(), 7);
}

// One regional organisation: only animals of its places; an unknown place never.
TEST_P(MadeUpInseminationsTest, OneOrganisationTakesItsPlacesOnly)
{
    for (const auto &[place, organisation] : {std::pair{u"P5"_s, 5}, std::pair{u"P6"_s, 6}})
        datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
            m.SH_MESTA = place;
            m.SH_SLUZBE = qint16(organisation);
        });
    cow(u"C5"_s, 100, [](GRLA &g) { g.SH_MESTA = u"P5"_s; });
    cow(u"C6"_s, 100, [](GRLA &g) { g.SH_MESTA = u"P6"_s; });
    cow(u"CX"_s, 100, [](GRLA &g) { g.SH_MESTA = u"P9"_s; });
    EXPECT_EQ(write(5).written, 1);
    EXPECT_EQ(rows(u"SELECT IDG FROM {Osemen}"_s), QStringList{u"C5"_s});
    EXPECT_EQ(write(99).written, 2);
}

// A failed insert (here a draw that puts the pair on one day) leaves nothing
// written, the cows before it included, and answers the error.
TEST_P(MadeUpInseminationsTest, FailedInsertLeavesNothing)
{
    cow(u"F1"_s, 100);
    cow(u"F2"_s, 150);
    const MadeUpInseminations done =
        writeMadeUpInseminations(*session, 99, kTo, [](int, int) { return 100; });
    EXPECT_FALSE(done.result);
    EXPECT_EQ(done.written, 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Osemen}"_s), QStringList{u"0"_s});
}

} // namespace
