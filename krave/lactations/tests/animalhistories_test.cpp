// The recomputation's buffers of the animals' histories on each engine: they
// hand the engine the same test days and calvings the lactation store's
// histories hold for every animal, under every spelling of its identifier
// (a leading blank the order puts apart, small letters, Serbian letters), and
// the register's birth dates and breeds as read.

#include "lactationstestsupport.h"

#include "common/lactation/lactationstore.h"
#include "krave/lactations/animalhistories.h"
#include "krave/lactations/lactationprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

namespace lac = common::lactation;
using krave::Internal::AnimalHistories;
using lactationstest::LactationsTest;

const qint32 kCalving = core::dayNumber(2016, 5, 10);

QString textOf(const QString &text)
{
    return text.isNull() ? u"NULL"_s : u"'%1'"_s.arg(text);
}

// An animal's test days and calvings, a line each, every value the engine reads.
QString render(const QList<lac::TestDay> &days, const QList<lac::Calving> &calvings)
{
    QStringList lines;
    for (const lac::TestDay &t : days)
        lines << u"day %1 #%2 %3 %4 %5 %6 %7 %8 %9"_s.arg(t.date - kCalving).arg(t.number).arg(t.morning).arg(t.noon)
                     .arg(t.evening).arg(t.fat).arg(t.fatCorrected).arg(t.protein).arg(textOf(t.status));
    for (const lac::Calving &c : calvings)
        lines << u"calving %1 #%2 %3 %4"_s.arg(c.date - kCalving).arg(c.parity).arg(c.inseminationDate).arg(textOf(c.bull));
    return lines.join(u'\n');
}

class AnimalHistoriesTest : public LactationsTest
{
};

INSTANTIATE_TEST_SUITE_P(Engines, AnimalHistoriesTest, KRAVE_ENGINES);

TEST_P(AnimalHistoriesTest, HoldEveryAnimalsHistoryAsTheStoreReadsIt)
{
    cow(u"K1"_s, kCalving - 1000, 2, [](krave::GRLA &g) { g.RASA = u" HF"_s; });
    cow(u"B1"_s, kCalving - 900, 1, [](krave::GRLA &g) { g.RASA = u"ŠAR"_s; });
    cow(u"ČĐ1"_s, kCalving - 800, 1);
    herd.calving(u"K1"_s, kCalving, 1);
    herd.calving(u"K1"_s, kCalving + 400, 2, [](krave::Promene &p) {
        p.DAT_OS = kCalving + 120;
        p.BIK_OS = u"BIK 7"_s;
    });
    testDay(u"K1"_s, kCalving + 90, 1, 10.5, 9.25, u"A"_s, [](krave::Promene &p) { p.PODNE = 1.5; p.MMKOR = 4.2; });
    const QString blank = testDay(u"K1"_s, kCalving + 30, 1, 12, 11);
    testDay(u"k1"_s, kCalving + 60, 1, 11, 10, u"a"_s);
    testDay(u"K1"_s, kCalving + 300, 1, 8, 7, u"Z"_s);
    testDay(u"K1"_s, kCalving + 300, 1, 7, 6);   // two test days on one date keep their order
    testDay(u"K1"_s, kCalving + 500, 2, 9, 9, u"Z"_s);
    // B1: two calvings on one date, a calving that is a test day too.
    herd.calving(u"B1"_s, kCalving + 20, 1, [](krave::Promene &p) { p.BIK_OS = u"B"_s; });
    herd.calving(u"B1"_s, kCalving + 20, 2);
    herd.calving(u"B1"_s, kCalving + 10, 1, [](krave::Promene &p) {
        p.DATUM_L = kCalving + 10;
        p.RBR = 1;
        p.JUTRO = 3;
        p.STATUS_L = u"A"_s;
    });
    testDay(u"B1"_s, kCalving + 100, 1, 14, 13, u"Z"_s);
    herd.calving(u"čđ1"_s, kCalving + 5, 1);
    testDay(u"ČĐ1"_s, kCalving + 50, 1, 9, 8);
    testDay(u"čđ1"_s, kCalving + 70, 1, 9.5, 8.5, u"Z"_s);
    // A leading blank is kept (texts are trimmed on the right only): the order
    // of the identifiers puts " K1" before B1, apart from K1's other rows.
    exec(u"UPDATE {Promene} SET IDG = ' K1' WHERE RECID = :r"_s, {{u"r"_s, blank}});
    exec(u"UPDATE {Promene} SET STATUS_L = NULL WHERE IDG = 'B1' AND DATUM_L = :d"_s, {{u"d"_s, kCalving + 10}});
    exec(u"UPDATE {Promene} SET BIK_OS = NULL WHERE IDG = 'B1' AND PARITET = 2"_s);
    exec(u"UPDATE {GRLA} SET RASA = NULL WHERE IDG = 'ČĐ1'"_s);

    const QString every = u"1 = 1"_s;
    QHash<QString, lac::AnimalHistory> stored;
    const lac::LactationStore store(*session, krave::lactationProfile());
    ASSERT_TRUE(store.histories(every, {}, &stored));
    AnimalHistories histories;
    ASSERT_TRUE(histories.readHistories(*session, krave::lactationProfile().events, every, {}));
    ASSERT_TRUE(histories.readFacts(*session, u"SELECT IDG, DATUM, RASA FROM {GRLA}"_s, {}));

    EXPECT_EQ(stored.size(), 3);
    EXPECT_EQ(stored.value(u"K1"_s).testDays.size(), 6);   // its three spellings together
    lac::LactationInput input;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        for (const QString &spelling : {it.key(), it.key().toLower(), u"  "_s + it.key() + u" "_s}) {
            const int animal = histories.find(spelling.toUtf8());
            ASSERT_GE(animal, 0) << spelling.toStdString();
            histories.fill(animal, &input);
            EXPECT_EQ(render(input.testDays, input.calvings).toStdString(),
                      render(it->testDays, it->calvings).toStdString()) << spelling.toStdString();
        }
    }
    EXPECT_EQ(histories.find("K2"), -1);

    // The register's facts, the breed trimmed and NULL kept NULL.
    const struct
    {
        QString id;
        qint32 birth;
        QString breed;
    } facts[] = {{u"k1"_s, kCalving - 1000, u"HF"_s}, {u"B1"_s, kCalving - 900, u"ŠAR"_s}, {u"čđ1"_s, kCalving - 800, {}}};
    for (const auto &f : facts) {
        const int animal = histories.find(f.id.toUtf8());
        ASSERT_GE(animal, 0) << f.id.toStdString();
        EXPECT_TRUE(histories.hasFacts(animal));
        EXPECT_EQ(histories.birth(animal), f.birth);
        QString breed = u"room from before"_s;
        histories.breed(animal, &breed);
        EXPECT_EQ(textOf(breed).toStdString(), textOf(f.breed).toStdString()) << f.id.toStdString();
    }
}

TEST(AssignTrimmed, WritesWhatFromUtf8AndTrimmedMake)
{
    const QByteArrayView cases[] = {QByteArrayView(), QByteArrayView("", 0), "   ", "RS01", "  RS01 \t", "rs 01",
                                    "\xc2\xa0RS01", "Čačak ", "\xff\xfeRS"};
    for (const QByteArrayView c : cases) {
        const QString expected = QString::fromUtf8(c).trimmed();
        for (QString out : {QString(), u"a longer text from before"_s, u"x"_s}) {
            krave::Internal::assignTrimmed(&out, c);
            EXPECT_EQ(out, expected) << c.toByteArray().toStdString();
            EXPECT_EQ(out.isNull(), expected.isNull()) << c.toByteArray().toStdString();
        }
    }
}

} // namespace
