#include "reviewsfixture.h"

#include "krave/registry/reviews/kinshipmark.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/data/tableaccess.h"

using namespace krave::reviews;

namespace {

class KinshipMarkTest : public reviewstest::ReviewsTest
{
protected:
    int mark(const QString &id)
    {
        auto &g = session->record<krave::GRLA>();
        g.IDG = id;
        EXPECT_TRUE(session->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG));
        return g.TELE;
    }
    void setMark(const QString &id, int value)
    {
        auto &g = session->record<krave::GRLA>();
        g.IDG = id;
        ASSERT_TRUE(session->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG));
        g.TELE = quint8(value);
        ASSERT_TRUE(session->access<krave::GRLA>().update());
    }
};

} // namespace

REVIEWS_ENGINES(KinshipMarkTest);

// D1 is a registered dam (sire B1). Cows: K1 (dam D1, sire B2) calved by B1 (her
// dam's sire) -> 2; K2 (dam D1) calved by her own sire B2 -> 2; K3 (dam not
// registered, sire B3) calved by B3 -> 1; K4 (dam not registered) calved by the
// dam's sire would need the dam: -> 0; K5, marked 1 before, has only an
// insemination by her sire (no calving date) and keeps her 1; K6 was marked 1
// before and no longer matches: a mark once set stays;
// K7 has no sire and a calving without a bull: never a match; K8 holds 5, an
// unrelated value that stays.
TEST_P(KinshipMarkTest, RecomputesEveryMarkAndCountsThem)
{
    herd.animal(QStringLiteral("D1"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 4000, 0, QStringLiteral("B1")));
    herd.animal(QStringLiteral("K1"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000, 0, QStringLiteral("B2"), QStringLiteral("D1")));
    herd.calving(QStringLiteral("K1"), R - 100, 1, calf(QStringLiteral("M"), QString(), QString(), QString(), QStringLiteral("B1")));
    herd.animal(QStringLiteral("K2"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000, 0, QStringLiteral("B2"), QStringLiteral("D1")));
    herd.calving(QStringLiteral("K2"), R - 300, 1, calf(QStringLiteral("M"), QString(), QString(), QString(), QStringLiteral("B9")));
    herd.calving(QStringLiteral("K2"), R - 100, 2, calf(QStringLiteral("M"), QString(), QString(), QString(), QStringLiteral("B2")));
    herd.animal(QStringLiteral("K3"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000, 0, QStringLiteral("B3"), QStringLiteral("XX")));
    herd.calving(QStringLiteral("K3"), R - 100, 1, calf(QStringLiteral("M"), QString(), QString(), QString(), QStringLiteral("B3")));
    herd.animal(QStringLiteral("K4"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000, 0, QStringLiteral("B4"), QStringLiteral("XX")));
    herd.calving(QStringLiteral("K4"), R - 100, 1, calf(QStringLiteral("M"), QString(), QString(), QString(), QStringLiteral("B1")));
    herd.animal(QStringLiteral("K5"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000, 0, QStringLiteral("B5")));
    herd.calving(QStringLiteral("K5"), 0, 0, calf(QStringLiteral("M"), QString(), QString(), QString(), QStringLiteral("B5")));
    setMark(QStringLiteral("K5"), 1);
    herd.animal(QStringLiteral("K6"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000, 0, QStringLiteral("B6")));
    setMark(QStringLiteral("K6"), 1);
    herd.animal(QStringLiteral("K7"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000));
    herd.calving(QStringLiteral("K7"), R - 100, 1);
    herd.animal(QStringLiteral("K8"), QStringLiteral("O1"), cow(QStringLiteral("HF"), R - 2000));
    setMark(QStringLiteral("K8"), 5);

    for (int run = 0; run < 2; ++run) {   // a second run gives the same marks
        const KinshipMarkResult r = recomputeKinshipMarks(*session);
        ASSERT_TRUE(r.result) << r.result.text().toStdString();
        EXPECT_EQ(r.marked, 3);
        const struct { const char *id; int mark; } expected[] = {
            {"D1", 0}, {"K1", 2}, {"K2", 2}, {"K3", 1}, {"K4", 0}, {"K5", 1}, {"K6", 1}, {"K7", 0}, {"K8", 5}};
        for (const auto &e : expected)
            EXPECT_EQ(mark(QString::fromLatin1(e.id)), e.mark) << e.id;
    }
}

TEST_P(KinshipMarkTest, EmptyRegisterMarksNothing)
{
    const KinshipMarkResult r = recomputeKinshipMarks(*session);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.marked, 0);
}
