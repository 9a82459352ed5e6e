// The charge for a control and the cows without a sample, on each engine:
// the order made at the first charge, a charge replaced on the same date and
// removed by an amount of 0, a failed write that keeps the earlier charge,
// and the check's list without heifers, culled and paired cows.

#include "milkrecordingfixture.h"

#include "krave/milkrecording/controlcharge.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/XBEZ.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/session.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace krave;

namespace {

class ControlChargeTest : public milkrecordingtest::Fixture
{
protected:
    QStringList entries()
    {
        QStringList rows;
        data::Statement s(*session, u"SELECT NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE FROM {FPromene} ORDER BY DATUM"_s);
        EXPECT_TRUE(s.exec());
        while (s.next())
            rows << u"%1 %2 %3 %4 %5 %6"_s.arg(s.value(0).toString(), core::dateOf(s.value(1).toInt()).toString(u"dd.MM.yyyy"_s),
                                             s.value(2).toString(), s.value(3).toString())
                        .arg(s.value(4).toDouble())
                        .arg(s.value(5).toDouble());
        return rows;
    }
};

TEST_P(ControlChargeTest, ChargesReplacesAndRemoves)
{
    const qint32 march = core::dayNumber(2024, 3, 15);
    const qint32 april = core::dayNumber(2024, 4, 12);
    EXPECT_EQ(defaultChargeText(march), u"Zaduženje 3/2024"_s);
    std::optional<std::pair<QString, double>> stored;
    ASSERT_TRUE(storedCharge(*session, u"0123"_s, march, &stored));
    EXPECT_FALSE(stored);
    const data::Result first = writeControlCharge(*session, {u"0123"_s, u"Petrović Petar"_s, march, u"Zaduženje 3/2024"_s, 1200});
    ASSERT_TRUE(first) << first.code() << " " << first.text().toStdString();
    // The order: the owner's code and -K, 1 January of the control's year, the owner's name.
    FNalog &order = session->record<FNalog>();
    order.NALOG = u"0123-K"_s;
    ASSERT_TRUE(session->access<FNalog>().fetch(FNalog::Key::Po_Nalogu));
    EXPECT_EQ(order.DATUM, core::dayNumber(2024, 1, 1));
    EXPECT_EQ(order.OPIS, u"Petrović Petar"_s);
    EXPECT_EQ(entries(), QStringList{u"0123-K 15.03.2024 Zaduženje 3/2024 0123 1200 0"_s});
    const QString recno = data::scalar(*session, u"SELECT RECNO FROM {FPromene}"_s).toString();
    EXPECT_EQ(recno, u"%1%2%3"_s.arg(today(), 5, 10, QLatin1Char('0')).arg(core::clockValue(10, 0), 7, 10, QLatin1Char('0')).arg(u"0123-K"_s));

    // The same date again replaces the entry; another date adds one to the same order.
    clock->setNow(QDateTime(QDate(2024, 6, 1), QTime(10, 5)));
    ASSERT_TRUE(writeControlCharge(*session, {u"0123"_s, u"Petrović Petar"_s, march, u"ispravka"_s, 900}));
    clock->setNow(QDateTime(QDate(2024, 6, 1), QTime(10, 6)));
    ASSERT_TRUE(writeControlCharge(*session, {u"0123"_s, u"Petrović Petar"_s, april, u"Zaduženje 4/2024"_s, 300}));
    EXPECT_EQ(entries(), (QStringList{u"0123-K 15.03.2024 ispravka 0123 900 0"_s,
                                      u"0123-K 12.04.2024 Zaduženje 4/2024 0123 300 0"_s}));
    EXPECT_EQ(data::scalar(*session, u"SELECT COUNT(*) FROM {FNalog}"_s).toInt(), 1);
    // Reopened, the charge shows what was stored.
    ASSERT_TRUE(storedCharge(*session, u"0123"_s, march, &stored));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->first, u"ispravka"_s);
    EXPECT_DOUBLE_EQ(stored->second, 900);
    // An amount of 0 only removes the date's charge.
    ASSERT_TRUE(writeControlCharge(*session, {u"0123"_s, u"Petrović Petar"_s, march, u"x"_s, 0}));
    EXPECT_EQ(entries(), QStringList{u"0123-K 12.04.2024 Zaduženje 4/2024 0123 300 0"_s});
}

TEST_P(ControlChargeTest, FailedChargeKeepsTheEarlierOne)
{
    const qint32 march = core::dayNumber(2024, 3, 15);
    const qint32 april = core::dayNumber(2024, 4, 12);
    ASSERT_TRUE(writeControlCharge(*session, {u"0123"_s, u"P"_s, march, u"prvo"_s, 1200}));
    clock->setNow(QDateTime(QDate(2024, 6, 1), QTime(11, 0)));
    ASSERT_TRUE(writeControlCharge(*session, {u"0123"_s, u"P"_s, april, u"april"_s, 300}));
    // At the same moment, the new entry's posting number is April's: the
    // insert is refused after the March charge was deleted.
    const data::Result r = writeControlCharge(*session, {u"0123"_s, u"P"_s, march, u"drugo"_s, 1500});
    EXPECT_FALSE(r);
    EXPECT_EQ(entries(), (QStringList{u"0123-K 15.03.2024 prvo 0123 1200 0"_s, u"0123-K 12.04.2024 april 0123 300 0"_s}));
}

TEST_P(ControlChargeTest, CowsWithoutSampleLeaveOutHeifersCulledAndPaired)
{
    const qint32 day = core::dayNumber(2024, 5, 20);
    herd.place(u"00001"_s, u"Čačak"_s).owner(u"0001"_s, u"Ana"_s, u"00001"_s).owner(u"0002"_s, u"Bora"_s, u"00001"_s);
    const auto animal = [&](const char *id, const QString &owner, const kravetest::Herd::More<GRLA> &more = {}) {
        herd.animal(QString::fromLatin1(id), owner, [&](GRLA &g) {
            g.CS4 = QString::fromLatin1(id).right(4);
            g.STATUS = u"Ž"_s;
            if (more)
                more(g);
        });
    };
    animal("RS0000000001", u"0001"_s);
    animal("RS0000000002", u"0001"_s);
    animal("RS0000000003", u"0001"_s);
    animal("RS0000000004", u"0001"_s, [](GRLA &g) { g.JUNICA = 1; });
    animal("RS0000000005", u"0001"_s, [](GRLA &g) { g.STATUS = u"I"_s; });
    animal("RS0000000006", u"0002"_s);
    // Cow 1 paired twice on the day, cow 2 on another day, a read without a cow.
    int number = 0;
    const auto sample = [&](const QString &id, qint32 on) {
        herd.testDay(id, on, 10, [&](UPARENO &u) {
            u.SH_VLASNIKA = u"0001"_s;
            u.RB = qint16(++number);
        });
    };
    sample(u"RS0000000001"_s, day);
    sample(u"RS0000000001"_s, day);
    sample(u"RS0000000002"_s, day - 30);
    sample(u"! ID"_s, day);
    session->setName(names::XbezName, u"#zzz_bez_k"_s);
    int cows = 0;
    int unsampled = 0;
    QList<std::pair<int, int>> shown;   // the check window's counters as they change
    ASSERT_TRUE(fillCowsWithoutSample(*session, u"0001"_s, day, &cows, &unsampled,
                                      [&](int c, int l) { shown.append({c, l}); }));
    EXPECT_EQ(cows, 3);
    EXPECT_EQ(unsampled, 2);
    EXPECT_EQ(shown, (QList<std::pair<int, int>>{{3, 3}, {3, 2}}));
    QStringList left;
    data::Statement s(*session, u"SELECT IDG FROM {XBEZ} ORDER BY CS4, IDG"_s);
    ASSERT_TRUE(s.exec());
    while (s.next())
        left << s.value(0).toString();
    EXPECT_EQ(left, (QStringList{u"RS0000000002"_s, u"RS0000000003"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ControlChargeTest, KRAVE_ENGINES);

} // namespace
