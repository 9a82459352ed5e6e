// The place correction on every engine: animals follow their owners' places,
// events and closed lactations the places of the owners recorded on them,
// whose codes never change; all in one transaction.

#include "krave/codelists/placecorrection.h"

#include "enginetest.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the place correction on a small herd where the right, the wrong and the unknown cases
// each occur. The helper insert fills and stores one record through the session's buffer, and row
// reads three columns back as one string. The test runs correctPlaces twice on the same data: the
// first run must correct exactly the wrong rows, the second none. Everything runs once per
// database engine.
class PlaceCorrectionTest : public datatest::DatabaseTest
{
protected:
    PlaceCorrectionTest() : DatabaseTest(krave::dictionary()) {}

    // The record type must be named in the call, since it cannot be deduced from a lambda. The
    // function fills the session's own buffer, so the table has to be open and the buffer cleared
    // first. A failed ASSERT leaves only this helper.
    template<class Record>
    void insert(const std::function<void(Record &)> &fill)
    {
        data::TableAccess &a = session->access<Record>();
        ASSERT_TRUE(a.open());
        a.clearBuffer();
        fill(session->record<Record>());
        ASSERT_TRUE(a.insert());
    }
    // The query must select at least three columns; the first three are trimmed and joined by
    // slashes. No row gives an empty string, which matches none of the expected values.
    QString row(const QString &sql)
    {
        data::Statement s(*session, sql);
        EXPECT_TRUE(s.exec());
        QStringList values;
        if (s.next())
            for (int i = 0; i < 3; ++i)
                values << s.value(i).toString().trimmed();
        return values.join(u'/');
    }
};

TEST_P(PlaceCorrectionTest, PlacesFollowOwnersAndRecordedOwnersStay)
{
    for (auto [code, place] : {std::pair{"0001", "21000"}, std::pair{"0002", "25000"}})
        insert<krave::VLASNICI>([&](krave::VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(code);
            v.SH_MESTA = QString::fromLatin1(place);
        });
    // RS01 stands in 25000 though its owner 0001 lives in 21000. Owner 0404 is not in the owners'
    // table, and RS03 already agrees with its owner.
    for (auto [idg, owner, place, tattoo] : {std::tuple{"RS01", "0001", "25000", "T-1"}, std::tuple{"RS02", "0404", "22000", "T-2"},
                                             std::tuple{"RS03", "0002", "25000", "T-3"}})
        insert<krave::GRLA>([&](krave::GRLA &g) {
            g.IDG = QString::fromLatin1(idg);
            g.SH_VLASNIKA = QString::fromLatin1(owner);
            g.SH_MESTA = QString::fromLatin1(place);
            g.TETOVIR_GR = QString::fromLatin1(tattoo);
        });
    // The event names 0002, not RS01's present owner 0001. The place must become 0002's 25000, and
    // the tattoo left out here is filled from the animal as T-1.
    insert<krave::Promene>([](krave::Promene &p) {
        p.RECID = u"P1"_s;
        p.IDG = u"RS01"_s;
        p.SH_VLASNIKA = u"0002"_s;
        p.SH_MESTA = u"21000"_s;
    });
    insert<krave::ZLaktac>([](krave::ZLaktac &z) {
        z.IDG = u"RS01"_s;
        z.RBR = 1;
        z.SH_VLASNIKA = u"0002"_s;
        z.SH_MESTA = u"21000"_s;
    });
    insert<krave::ZLaktac>([](krave::ZLaktac &z) {
        z.IDG = u"RS02"_s;
        z.RBR = 1;
        z.SH_VLASNIKA = u"0404"_s;
        z.SH_MESTA = u"22000"_s;
        // With its owner unknown this lactation is left alone as a whole: the tattoo stays stari
        // although the animal has T-2.
        z.TETOVIR_GR = u"stari"_s;
    });

    krave::PlaceCorrectionCounts counts;
    const data::Result r = krave::correctPlaces(*session, &counts);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(counts.animals, 1);            // RS01 only: RS02's owner is unknown, RS03 was right
    EXPECT_EQ(counts.changes, 1);
    EXPECT_EQ(counts.closedLactations, 1);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {GRLA} WHERE IDG = 'RS01'"_s), u"21000/0001/T-1"_s);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {GRLA} WHERE IDG = 'RS02'"_s), u"22000/0404/T-2"_s);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {Promene} WHERE RECID = 'P1'"_s), u"25000/0002/T-1"_s);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {ZLaktac} WHERE IDG = 'RS01'"_s), u"25000/0002/T-1"_s);
    EXPECT_EQ(row(u"SELECT SH_MESTA, SH_VLASNIKA, TETOVIR_GR FROM {ZLaktac} WHERE IDG = 'RS02'"_s), u"22000/0404/stari"_s);

    // Run again, nothing is left to correct.
    ASSERT_TRUE(krave::correctPlaces(*session, &counts));
    // The same counts object still held 1, 1 and 1 from the first run, so a sum of 0 also shows
    // that each run sets the counts afresh.
    EXPECT_EQ(counts.animals + counts.changes + counts.closedLactations, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, PlaceCorrectionTest, HB_ENGINES);

} // namespace
