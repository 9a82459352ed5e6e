// The show engine over Krave's tables on each engine. The herd: regional
// organisation 1 (place P1) with owners 0005 and 0012, organisation 2 (place
// P2) with owner 0020 and a pseudo-owner 0099 that holds a holding of the same
// identifier as 0012's. Owner 0012 has HF cows born in 2019 and 2018, an RHF
// heifer, SIM, BRO, MEL and JER animals, and cows culled before, on and after
// the visit of 15 May 2025.

#include "kravetestsupport.h"

#include "common/shows/showengine.h"
#include "common/shows/showyear.h"
#include "krave/shows/kraveshowprofile.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"

namespace {

using namespace krave;
using common::shows::OrderKey;
using common::shows::ShowEngine;
using common::shows::TakeOverScope;

// Gives the day number for a calendar date, the form in which the show tables and the engine's
// visit argument hold dates.
qint32 showDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// October to December belong to the following year's number, so 1 October 2024 is already in 2025
// while the day before is still in 2024. The start and end functions give the first and last day,
// both inside the year.
TEST(ShowYear, WorkingYearRunsFromOctoberToSeptember)
{
    const struct { qint32 day; int year; } cases[] = {
        {showDay(2024, 10, 1), 2025}, {showDay(2024, 9, 30), 2024}, {showDay(2025, 1, 1), 2025}, {showDay(2024, 12, 31), 2025},
    };
    for (const auto &c : cases)
        EXPECT_EQ(common::shows::workingYear(c.day), c.year) << core::dateOf(c.day).toString().toStdString();
    EXPECT_EQ(common::shows::workingYearStart(2025), showDay(2024, 10, 1));
    EXPECT_EQ(common::shows::workingYearEnd(2025), showDay(2025, 9, 30));
}

// Several breed codes can share a group, as HF and RHF do. The whole code must match: SIMHF
// belongs to no group although it begins with SIM.
TEST(ShowProfile, BreedGroups)
{
    const common::shows::ShowProfile p = krave::showProfile();
    const struct { const char *breed; const char *group; } cases[] = {
        {"HF", "HF"}, {"RHF", "HF"}, {"SIM", "SIM"}, {"BRO", "BS"}, {"B", "BS"}, {"MEL", "MEL"}, {"JER", ""}, {"SIMHF", ""},
    };
    for (const auto &c : cases) {
        // The result is null for a breed without a group, and the comparison below turns that into
        // an empty name.
        const common::shows::BreedGroup *g = p.groupOf(QString::fromLatin1(c.breed));
        EXPECT_EQ(g ? g->name : QString(), QString::fromLatin1(c.group)) << c.breed;
    }
}

// Builds one herd for all engine tests, then offers short queries on the show lines and the animal
// register. Tests call the engine and compare both sides, since numbering changes the lines as
// well as the animals.
class ShowEngineTest : public kravetest::EngineTest
{
protected:
    // The culling dates, inseminations and calvings are set relative to this day, so moving it
    // keeps their order. It must stay within working year 2025, which the order keys below use.
    const qint32 visit = showDay(2025, 5, 15);

    void SetUp() override
    {
        EngineTest::SetUp();
        // Stops here if the base class skipped or failed, because returning from its SetUp does
        // not end this one and the session is used next.
        if (IsSkipped() || HasFatalFailure())
            return;
        kravetest::Herd herd(*session);
        // Places are tied to their organisation through SH_SLUZBE and owners to their place, which
        // is how an owner's lines end up under organisation 1 or 2.
        herd.office(1, QStringLiteral("ROO Čačak"))
            .office(2, QStringLiteral("ROO Kraljevo"))
            .place(QStringLiteral("P1"), QStringLiteral("Preljina"), [](MESTA &m) { m.SH_SLUZBE = 1; })
            .place(QStringLiteral("P2"), QStringLiteral("Ratina"), [](MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(QStringLiteral("0005"), QStringLiteral("Ana"), QStringLiteral("P1"))
            .owner(QStringLiteral("0012"), QStringLiteral("Bora"), QStringLiteral("P1"))
            .owner(QStringLiteral("0020"), QStringLiteral("Ceca"), QStringLiteral("P2"))
            .owner(QStringLiteral("0099"), QStringLiteral("Drugi"), QStringLiteral("P2"));
        // The other owner's H1 is inserted before Bora's. A search by holding identifier alone
        // could come upon this address first, so the tests notice if the owner is left out of the
        // match.
        datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) {
            h.SH_VLASNIKA = QStringLiteral("0099");
            h.HID = QStringLiteral("H1");
            h.HIDADRESA = QStringLiteral("Tuđa 9");
            h.HIDMESTO = QStringLiteral("Tuđe");
        });
        datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) {
            h.SH_VLASNIKA = QStringLiteral("0012");
            h.HID = QStringLiteral("H1");
            h.HIDADRESA = QStringLiteral("Borina 1");
            h.HIDMESTO = QStringLiteral("Preljina");
        });
        // C2019 names this bull by HB in her OTAC field. The take-over uses that link to copy the
        // bull's name and ID to her line.
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = QStringLiteral("B100");
            b.ID = QStringLiteral("BIK-ID");
            b.IME_BIKA = QStringLiteral("Gromko");
        });
        // Returns a callback for Herd::animal that sets breed, birth date and holding and then
        // applies the extras. The captures are copies because the callback runs after this lambda
        // has returned and its parameters are gone. The breed pointer stays valid because string
        // literals live for the whole program.
        auto cow = [](const char *breed, qint32 born, const std::function<void(GRLA &)> &more = {}) {
            return [=](GRLA &g) {
                g.RASA = QString::fromLatin1(breed);
                g.DATUM = born;
                g.HID = QStringLiteral("H1");
                if (more)
                    more(g);
            };
        };
        // The dam belongs to owner 0020, so she never appears among Bora's lines, yet her
        // herd-book number must be found for her daughter C2019.
        herd.animal(QStringLiteral("DAM1"), QStringLiteral("0020"), [](GRLA &g) {
                g.HB = QStringLiteral("HBD1");
                g.DEOGME = QStringLiteral("A");
            })
            .animal(QStringLiteral("C2019"), QStringLiteral("0012"), cow("HF", showDay(2019, 3, 1), [](GRLA &g) {
                // DATUMUNOSA holds two kinds of value: a small one such as 1234 is an evaluation
                // number, while 82000 on the next cow is a day number and must not be shown as a
                // mark.
                g.DATUMUNOSA = 1234;
                g.OTAC = QStringLiteral("B100");
                g.IDM = QStringLiteral("DAM1");
            }))
            .animal(QStringLiteral("C2018"), QStringLiteral("0012"), cow("HF", showDay(2018, 3, 1), [](GRLA &g) {
                g.DATUMUNOSA = 82000;
            }))
            .animal(QStringLiteral("HEIFER"), QStringLiteral("0012"), cow("RHF", showDay(2023, 3, 1), [](GRLA &g) {
                g.JUNICA = 1;
                g.DATUMUNOSA = 7000;
            }))
            .animal(QStringLiteral("SIM1"), QStringLiteral("0012"), cow("SIM", showDay(2020, 1, 1)))
            .animal(QStringLiteral("BRO1"), QStringLiteral("0012"), cow("BRO", showDay(2020, 1, 1)))
            .animal(QStringLiteral("MEL1"), QStringLiteral("0012"), cow("MEL", showDay(2020, 1, 1)))
            .animal(QStringLiteral("JER1"), QStringLiteral("0012"), cow("JER", showDay(2020, 1, 1)))
            .animal(QStringLiteral("GONE_BEFORE"), QStringLiteral("0012"), cow("HF", showDay(2017, 1, 1), [this](GRLA &g) {
                // Three culled cows that differ only in the day: one before the visit, on it and
                // one after it. Only the last was still in the herd once the visit was over.
                g.STATUS = QStringLiteral("I");
                g.DATIM_IZLUCENJA = visit - 1;
            }))
            .animal(QStringLiteral("GONE_ON"), QStringLiteral("0012"), cow("HF", showDay(2017, 1, 1), [this](GRLA &g) {
                g.STATUS = QStringLiteral("I");
                g.DATIM_IZLUCENJA = visit;
            }))
            .animal(QStringLiteral("GONE_AFTER"), QStringLiteral("0012"), cow("HF", showDay(2017, 1, 1), [this](GRLA &g) {
                g.STATUS = QStringLiteral("I");
                g.DATIM_IZLUCENJA = visit + 1;
            }))
            .animal(QStringLiteral("ANA1"), QStringLiteral("0005"), cow("HF", showDay(2021, 1, 1)))
            .insemination(QStringLiteral("C2019"), visit - 30)
            .insemination(QStringLiteral("C2019"), visit - 200)
            .insemination(QStringLiteral("C2019"), visit + 10)
            .calving(QStringLiteral("C2019"), visit - 100, 2)
            .calving(QStringLiteral("C2019"), visit + 5, 3);
        // The engine is created and opened after the herd is in place, so each test starts with a
        // filled register and no show lines.
        engine = std::make_unique<ShowEngine>(*session, showProfile());
        ASSERT_TRUE(engine->open());
    }

    // Selects by the full order key, so lines of another year, show mark or owner do not show up.
    // Sorting by IDG fixes the order, and expected lists must therefore be alphabetical.
    QStringList lineIds(const OrderKey &o)
    {
        return rows(QStringLiteral("SELECT IDG FROM {SMOTRAS} WHERE GODINA = :y AND OZNAKA = :m AND SH_VLASNIKA = :o ORDER BY IDG"),
                    {{QStringLiteral("y"), o.year}, {QStringLiteral("m"), o.mark}, {QStringLiteral("o"), o.owner}});
    }
    // The column text goes straight into the SELECT, so it may name several columns, which come
    // back joined by "|". Year and owner are not part of the condition: the tests keep at most one
    // line for an animal under each mark.
    QString lineValue(const QString &idg, const QString &column, int mark = 0)
    {
        const QStringList r = rows(QStringLiteral("SELECT %1 FROM {SMOTRAS} WHERE IDG = :i AND OZNAKA = :m").arg(column),
                                   {{QStringLiteral("i"), idg}, {QStringLiteral("m"), mark}});
        return r.value(0);
    }
    // Reads the register side in the same way, to check what numbering wrote back to the animal.
    QString animalValue(const QString &idg, const QString &columns)
    {
        return rows(QStringLiteral("SELECT %1 FROM {GRLA} WHERE IDG = :i").arg(columns), {{QStringLiteral("i"), idg}}).value(0);
    }

    std::unique_ptr<ShowEngine> engine;
    // An order is identified by year, show mark and owner. Mark 0 is the main show and higher
    // marks are supplements.
    const OrderKey bora{2025, 0, QStringLiteral("0012")};
    const OrderKey ana{2025, 0, QStringLiteral("0005")};
};

TEST_P(ShowEngineTest, MainTakeOverTakesLivingAnimalsAndThoseCulledAfterTheVisit)
{
    const common::shows::StepResult r = engine->takeOver(bora, visit, TakeOverScope::AllAnimals);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // Bora has ten animals. GONE_BEFORE and GONE_ON drop out, which leaves eight; being culled on
    // the visit day itself already excludes a cow.
    EXPECT_EQ(r.rows, 8);
    EXPECT_EQ(lineIds(bora), (QStringList{"BRO1", "C2018", "C2019", "GONE_AFTER", "HEIFER", "JER1", "MEL1", "SIM1"}));
    // Copied and completed: place, office, show date, the dam's herd-book number,
    // the sire, the last insemination and calving on or before the visit.
    EXPECT_EQ(lineValue(QStringLiteral("C2019"), QStringLiteral("SH_SLUZBE, SH_MESTA, NAZIV, DATUMSMOTRE, REDBR")),
              QStringLiteral("1|P1|Preljina|%1|0").arg(visit));
    EXPECT_EQ(lineValue(QStringLiteral("C2019"), QStringLiteral("HBMAJKE, MDEOGME, IME_BIKA, ID_BIKA")),
              QStringLiteral("HBD1|A|Gromko|BIK-ID"));
    // Of the inseminations at -200, -30 and +10 days the one at -30 is the latest not after the
    // visit. The calving at +5 days is ignored in the same way, which leaves the one at -100.
    EXPECT_EQ(lineValue(QStringLiteral("C2019"), QStringLiteral("DATUM_O, DATUM_T")),
              QStringLiteral("%1|%2").arg(visit - 30).arg(visit - 100));
    // An animal without events, and without a known sire, still gets its line, with zeros and an
    // empty name.
    EXPECT_EQ(lineValue(QStringLiteral("C2018"), QStringLiteral("DATUM_O, DATUM_T, IME_BIKA")), QStringLiteral("0|0|"));
    // The holding is the owner's with the animal's identifier, never another owner's.
    EXPECT_EQ(lineValue(QStringLiteral("C2019"), QStringLiteral("HID, HIDADRESA, HIDMESTO")),
              QStringLiteral("H1|Borina 1|Preljina"));
    // RHF is stored as HF with the real breed kept.
    EXPECT_EQ(lineValue(QStringLiteral("HEIFER"), QStringLiteral("RASA, PRAVARASA, JUNICA")), QStringLiteral("HF|RHF|1"));
    // The linear-evaluation number: below 50000 after "LO:" unpadded, a day number none.
    const struct { const char *idg; const char *mark; } marks[] = {
        {"C2019", "LO:1234"}, {"HEIFER", "LO:7000"}, {"C2018", ""}, {"SIM1", ""}};
    for (const auto &m : marks)
        EXPECT_EQ(lineValue(QString::fromLatin1(m.idg), QStringLiteral("IME")), QString::fromLatin1(m.mark)) << m.idg;
}

TEST_P(ShowEngineTest, SupplementTakesOnlyAnimalsNotShownThisYearWhenAsked)
{
    // Both shows were in autumn 2024, but the working year starts on 1 October. 20 November counts
    // as this year and 30 September as the last one, so only C2019 is left out.
    exec(QStringLiteral("UPDATE {GRLA} SET DATUMSMOTRE = :d WHERE IDG = 'C2019'"), {{QStringLiteral("d"), showDay(2024, 11, 20)}});
    exec(QStringLiteral("UPDATE {GRLA} SET DATUMSMOTRE = :d WHERE IDG = 'C2018'"), {{QStringLiteral("d"), showDay(2024, 9, 30)}});
    const OrderKey onlyNew{2025, 1, QStringLiteral("0012")};
    ASSERT_TRUE(engine->takeOver(onlyNew, visit, TakeOverScope::NotShownThisYear).ok());
    QStringList ids = lineIds(onlyNew);
    EXPECT_FALSE(ids.contains(QStringLiteral("C2019")));
    EXPECT_TRUE(ids.contains(QStringLiteral("C2018")));
    // A further mark gives a separate order, so the same animals can be taken over again without
    // clashing with the lines of mark 1.
    const OrderKey all{2025, 2, QStringLiteral("0012")};
    ASSERT_TRUE(engine->takeOver(all, visit, TakeOverScope::AllAnimals).ok());
    EXPECT_TRUE(lineIds(all).contains(QStringLiteral("C2019")));
}

// A line already there for one of the animals makes the insert fail: nothing of
// the take-over stays, and the line that was there is left as it was.
TEST_P(ShowEngineTest, FailedTakeOverStoresNothing)
{
    // The mark is not set here, so the row falls under mark 0, the same order that the take-over
    // below wants to fill.
    datatest::insertRow<SMOTRAS>(*session, [](SMOTRAS &s) {
        s.GODINA = 2025;
        s.SH_VLASNIKA = QStringLiteral("0012");
        s.IDG = QStringLiteral("SIM1");
        s.IME = QStringLiteral("LO:5");
    });
    const common::shows::StepResult r = engine->takeOver(bora, visit, TakeOverScope::AllAnimals);
    EXPECT_FALSE(r.ok());
    // The result carries the letter of the failed step, and the message repeats it after "#", so
    // the user can tell where the take-over stopped.
    EXPECT_EQ(r.mark, QStringLiteral("A"));
    EXPECT_TRUE(r.message.contains(QStringLiteral("#A "))) << r.message.toStdString();
    // Seven other animals could have been inserted. Seeing SIM1 alone shows that the whole step
    // was undone, not just the row that clashed.
    EXPECT_EQ(lineIds(bora), QStringList{QStringLiteral("SIM1")});
    EXPECT_EQ(lineValue(QStringLiteral("SIM1"), QStringLiteral("IME")), QStringLiteral("LO:5"));
}

// The numbering examples: owner 0005's cow first, then 0012's by birth date;
// each group from its own start; a breed of no group keeps its number but is
// written back; the other organisation's lines are untouched.
TEST_P(ShowEngineTest, NumberingRanksByOwnerThenBirthDatePerGroup)
{
    // Expected HF order: ANA1 of owner 0005 is 1, then Bora's by birth: GONE_AFTER (2017) 2, C2018
    // 3, C2019 4 and HEIFER (2023) 5. The heifer counts as HF because RHF is stored that way on
    // the line.
    ASSERT_TRUE(engine->takeOver(bora, visit, TakeOverScope::AllAnimals).ok());
    ASSERT_TRUE(engine->takeOver(ana, visit, TakeOverScope::AllAnimals).ok());
    datatest::insertRow<SMOTRAS>(*session, [](SMOTRAS &s) {
        s.GODINA = 2025;
        s.SH_VLASNIKA = QStringLiteral("0020");
        s.SH_SLUZBE = 2;
        s.IDG = QStringLiteral("DAM1");
        s.RASA = QStringLiteral("HF");
    });
    QStringList steps;
    // The empty map gives no last numbers, so each breed group starts at 1. The second argument
    // limits the run to organisation 1.
    const common::shows::StepResult r = engine->number({2025, 0}, 1, {}, [&steps](int done, int total) {
        steps << QStringLiteral("%1/%2").arg(done).arg(total);
    });
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // The progress moves on after the holding fill, then after each of the
    // organisation's nine lines numbered and each written back.
    QStringList everyStep;
    // Nine lines are Bora's eight and Ana's one, which makes 1 + 9 + 9 = 19 steps.
    for (int done = 1; done <= 19; ++done)
        everyStep << QStringLiteral("%1/19").arg(done);
    EXPECT_EQ(steps, everyStep);
    const QStringList numbers = rows(QStringLiteral("SELECT IDG, REDBR FROM {SMOTRAS} ORDER BY IDG"));
    EXPECT_EQ(numbers, (QStringList{"ANA1|1", "BRO1|1", "C2018|3", "C2019|4", "DAM1|0", "GONE_AFTER|2", "HEIFER|5",
                                    "JER1|0", "MEL1|1", "SIM1|1"}));
    // The result counts numbered lines only: JER1 is among the nine but has no group, so eight
    // remain.
    EXPECT_EQ(r.rows, 8);
    EXPECT_EQ(animalValue(QStringLiteral("C2019"), QStringLiteral("RBNASMOTRI, DATUMSMOTRE")), QStringLiteral("4|%1").arg(visit));
    // JER1 has no number to pass on, but the show date still reaches the register.
    EXPECT_EQ(animalValue(QStringLiteral("JER1"), QStringLiteral("RBNASMOTRI, DATUMSMOTRE")), QStringLiteral("0|%1").arg(visit));
    EXPECT_EQ(animalValue(QStringLiteral("DAM1"), QStringLiteral("RBNASMOTRI, DATUMSMOTRE")), QStringLiteral("0|0"));
}

TEST_P(ShowEngineTest, WriteBackKeepsScoresOfAnimalsScoredForGood)
{
    ASSERT_TRUE(engine->takeOver(bora, visit, TakeOverScope::AllAnimals).ok());
    // Every line gets the same scores, so the differences found in the register afterwards come
    // from the breed group and the OCENJENO flag alone.
    exec(QStringLiteral("UPDATE {SMOTRAS} SET OKVIR = 8.5, FORMA = 7.5, MUSKULOZ = 6.5, VIME = 9, KLASA = 'IA'"));
    exec(QStringLiteral("UPDATE {GRLA} SET OCENJENO = 1, OKVIR = 5, O1 = 4, KLASA = 'II' WHERE IDG = 'C2018'"));
    // Old general scores on an HF cow, which the write-back must set to zero and not leave beside
    // the new O1 and O2.
    exec(QStringLiteral("UPDATE {GRLA} SET OKVIR = 5, FORMA = 5 WHERE IDG = 'C2019'"));
    // There is no separate call for the write-back: numbering the show also carries scores and
    // classes to the animals.
    ASSERT_TRUE(engine->number({2025, 0}, 1, {}).ok());
    const QString columns = QStringLiteral("DATUMOCENE, OKVIR, FORMA, MUSKULOZ, VIME, O1, O2, KLASA");
    // HF: the two scores in O1, O2 and zero in the general ones.
    EXPECT_EQ(animalValue(QStringLiteral("C2019"), columns), QStringLiteral("%1|0|0|0|0|8.5|9|IA").arg(visit));
    // Scored for good: number and show date only.
    EXPECT_EQ(animalValue(QStringLiteral("C2018"), columns), QStringLiteral("0|5|0|0|0|4|0|II"));
    // Ana's cow was not taken over in this test, so C2018 is second after GONE_AFTER, not third.
    EXPECT_EQ(animalValue(QStringLiteral("C2018"), QStringLiteral("RBNASMOTRI, DATUMSMOTRE")), QStringLiteral("2|%1").arg(visit));
    // A breed outside the HF group keeps all four general scores, and O1 and O2 stay 0.
    EXPECT_EQ(animalValue(QStringLiteral("SIM1"), columns), QStringLiteral("%1|8.5|7.5|6.5|9|0|0|IA").arg(visit));
}

// A supplement continues the year's numbers; a main show numbered after it
// starts at 1 again.
TEST_P(ShowEngineTest, SupplementContinuesTheYearsNumbers)
{
    ASSERT_TRUE(engine->takeOver(bora, visit, TakeOverScope::AllAnimals).ok());
    // Raises one number by hand to give the HF group a clear highest value without needing 57
    // cows.
    exec(QStringLiteral("UPDATE {SMOTRAS} SET REDBR = 57 WHERE IDG = 'C2019'"));
    const QMap<QString, int> last = engine->lastNumbers(2025, 1);
    // The supplement has no lines yet, so its proposal comes from the main show. SIM has not been
    // numbered and gives 0.
    EXPECT_EQ(last.value(QStringLiteral("HF")), 57);
    EXPECT_EQ(last.value(QStringLiteral("SIM")), 0);
    // For mark 2 the proposal is 0, not 57: the main show's number does not carry over past mark
    // 1, which has no lines at this point.
    EXPECT_EQ(engine->lastNumbers(2025, 2).value(QStringLiteral("HF")), 0);
    const OrderKey supplement{2025, 1, QStringLiteral("0005")};
    ASSERT_TRUE(engine->takeOver(supplement, visit + 20, TakeOverScope::AllAnimals).ok());
    // The proposal is passed on as the last number used, so the first line gets one more: 57 + 1 =
    // 58.
    ASSERT_TRUE(engine->number({2025, 1}, 1, last).ok());
    EXPECT_EQ(lineValue(QStringLiteral("ANA1"), QStringLiteral("REDBR"), 1), QStringLiteral("58"));
    // Renumbering the supplement proposes its own highest number.
    EXPECT_EQ(engine->lastNumbers(2025, 1).value(QStringLiteral("HF")), 58);
    // An empty map starts the main show from 1 whatever the supplement holds, and GONE_AFTER, the
    // oldest of Bora's HF cows, gets that number.
    ASSERT_TRUE(engine->number({2025, 0}, 1, {}).ok());
    EXPECT_EQ(lineValue(QStringLiteral("GONE_AFTER"), QStringLiteral("REDBR")), QStringLiteral("1"));
}

TEST_P(ShowEngineTest, HoldingFillMatchesOwnerAndHolding)
{
    ASSERT_TRUE(engine->takeOver(bora, visit, TakeOverScope::AllAnimals).ok());
    // The take-over has already filled the holdings, so they are emptied first to give the fill
    // something to do.
    exec(QStringLiteral("UPDATE {SMOTRAS} SET HID = '', HIDADRESA = '', HIDMESTO = ''"));
    exec(QStringLiteral("UPDATE {SMOTRAS} SET HID = 'KEEP', HIDADRESA = 'Stara' WHERE IDG = 'SIM1'"));
    // The animal now names a holding that Bora does not have, which tests the case without a
    // match.
    exec(QStringLiteral("UPDATE {GRLA} SET HID = 'NONE' WHERE IDG = 'BRO1'"));
    const common::shows::StepResult r =
        engine->fillHoldings({{2025, 0}, QStringLiteral("0012"), -1}, common::shows::HoldingLines::WithoutHolding);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(lineValue(QStringLiteral("C2019"), QStringLiteral("HID, HIDADRESA")), QStringLiteral("H1|Borina 1"));
    EXPECT_EQ(lineValue(QStringLiteral("SIM1"), QStringLiteral("HID, HIDADRESA")), QStringLiteral("KEEP|Stara"));
    // Without a match the line stays empty; the identifier NONE is not copied on its own.
    EXPECT_EQ(lineValue(QStringLiteral("BRO1"), QStringLiteral("HID, HIDADRESA")), QStringLiteral("|"));
    // With All the fill also replaces a holding already on the line, so KEEP gives way to the
    // register's H1.
    ASSERT_TRUE(engine->fillHoldings({{2025, 0}, QString(), 1}, common::shows::HoldingLines::All).ok());
    EXPECT_EQ(lineValue(QStringLiteral("SIM1"), QStringLiteral("HID, HIDADRESA")), QStringLiteral("H1|Borina 1"));
}

TEST_P(ShowEngineTest, ScoresAndClassesComeOverOnlyWhereTheLineHasNone)
{
    ASSERT_TRUE(engine->takeOver(bora, visit, TakeOverScope::AllAnimals).ok());
    exec(QStringLiteral("UPDATE {GRLA} SET OKVIR = 6, FORMA = 6, MUSKULOZ = 6, VIME = 6, KLASA = 'I'"));
    // An HF cow has her scores in O1 and O2. They must arrive on the line as OKVIR 8 and VIME 9,
    // the reverse of what the write-back does.
    exec(QStringLiteral("UPDATE {GRLA} SET OKVIR = 0, VIME = 0, O1 = 8, O2 = 9 WHERE IDG = 'C2019'"));
    // The line has a score in FORMA only. Each field is judged by itself, so the three empty ones
    // take 6 from the register while 7.5 and the class E stay.
    exec(QStringLiteral("UPDATE {SMOTRAS} SET FORMA = 7.5, KLASA = 'E' WHERE IDG = 'SIM1'"));
    // Here an empty return value is the good case, unlike the step results, which are asked with
    // ok().
    EXPECT_TRUE(engine->takeOverScores(bora).isEmpty());
    ASSERT_TRUE(engine->takeOverClasses(bora).ok());
    EXPECT_EQ(lineValue(QStringLiteral("SIM1"), QStringLiteral("OKVIR, FORMA, MUSKULOZ, VIME, KLASA")), QStringLiteral("6|7.5|6|6|E"));
    EXPECT_EQ(lineValue(QStringLiteral("C2019"), QStringLiteral("OKVIR, VIME, KLASA")), QStringLiteral("8|9|I"));
}

TEST_P(ShowEngineTest, DeleteLinesAndLineCount)
{
    ASSERT_TRUE(engine->takeOver(bora, visit, TakeOverScope::AllAnimals).ok());
    ASSERT_TRUE(engine->takeOver(ana, visit, TakeOverScope::AllAnimals).ok());
    EXPECT_EQ(engine->lineCount(bora), 8);
    // Both orders share year and mark and differ only in the owner, so Ana's remaining line shows
    // that the owner limits the deletion.
    ASSERT_TRUE(engine->deleteLines(bora).ok());
    EXPECT_EQ(engine->lineCount(bora), 0);
    EXPECT_EQ(engine->lineCount(ana), 1);
}

// Repeats every ShowEngineTest case for each engine in KRAVE_ENGINES; the working-year and
// breed-group tests above run once.
INSTANTIATE_TEST_SUITE_P(Engines, ShowEngineTest, KRAVE_ENGINES);

} // namespace
