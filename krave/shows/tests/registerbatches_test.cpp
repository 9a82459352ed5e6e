// The register batches over Krave's tables: class determination (the yield,
// elite and dam rules as case tables, then a run over a place), mastitis
// treatments by rule, the last events of the register, the owners' milking
// and the evaluator's name.

#include "kravetestsupport.h"

#include "families/cattle/shows/classdetermination.h"
#include "krave/shows/kraveregisterbatches.h"
#include "krave/shows/kraveshowprofile.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Podmlad.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"

namespace {

using namespace krave;
using krave::classRules;

// Dates go into the tables as day numbers, so the tests can do plain arithmetic on them: a
// treatment ten days after calving day t is simply t + 10.
qint32 dayOf(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// The pairs sit on either side of each limit. SIM with 4000 milk and 152 fat is IA, while one unit
// less fat gives I. Milk and fat must both reach the band: 2999 milk stays III even with 500 fat,
// so a surplus in one never makes up for the other. The lower-case "sim" row shows that the breed
// code is matched without regard to case.
TEST(ClassRules, YieldBands)
{
    const struct { const char *breed; int milk, fat; const char *klasa; } cases[] = {
        {"SIM", 4000, 152, "IA"}, {"SIM", 4000, 151, "I"},  {"SIM", 3999, 133, "I"},  {"SIM", 3500, 132, "II"},
        {"SIM", 3000, 114, "II"}, {"SIM", 3000, 113, "III"}, {"SIM", 2999, 500, "III"}, {"sim", 4000, 152, "IA"},
        {"HF", 5999, 190, "I"},   {"HF", 5999, 189, "II"},   {"HF", 6000, 210, "IA"},  {"HF", 5000, 170, "II"},
        {"HF", 4999, 300, "III"}, {"BS", 6000, 209, "I"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cattle::shows::yieldClass(classRules(), QString::fromLatin1(c.breed), c.milk, c.fat),
                  QString::fromLatin1(c.klasa))
            << c.breed << " " << c.milk << " " << c.fat;
    // Elite is judged on totals, here exactly at the limit. The ELITE cow in the place run below
    // reaches the same sums over three lactations: 7000 + 7000 + 8000 = 22000 milk and 250 + 250 +
    // 270 = 770 fat.
    EXPECT_TRUE(cattle::shows::reachesElite(classRules(), QStringLiteral("HF"), 22000, 770));
    // One unit of milk short fails although the fat is 30 above its limit, so the elite rule also
    // needs both values.
    EXPECT_FALSE(cattle::shows::reachesElite(classRules(), QStringLiteral("HF"), 21999, 800));
    EXPECT_TRUE(cattle::shows::reachesElite(classRules(), QStringLiteral("SIM"), 15000, 570));
    EXPECT_FALSE(cattle::shows::reachesElite(classRules(), QStringLiteral("SIM"), 15000, 569));
    // The offspring gets the class one step below the dam's, with III as the floor. An empty or
    // unknown dam class gives an empty class, not III.
    const struct { const char *dam, *klasa; } dams[] = {{"E", "IA"}, {"IA", "I"}, {"I", "II"}, {"II", "III"}, {"III", "III"}, {"", ""}, {"X", ""}};
    for (const auto &d : dams)
        EXPECT_EQ(cattle::shows::classFromDam(QString::fromLatin1(d.dam)), QString::fromLatin1(d.klasa)) << d.dam;
}

// Runs each test body against every engine in the suite's parameter list. The helpers insert
// animals and lactations with defaults that fit the common case, so a test spells out only what
// makes its animal different.
class ShowRegisterBatchTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so control
        // still arrives here. Without this check the code below would go on to use a session that
        // may not have been set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tables the batches work on are opened up front. An ASSERT in SetUp keeps the test
        // body from running, so a table that cannot be opened shows up here and not as a puzzling
        // failure in a later query.
        for (auto *def : {&GRLA::def(), &ZLaktac::def(), &Podmlad::def(), &LECENJE::def(), &UPARENO::def(), &Promene::def(),
                          &Osemen::def(), &VLASNICI::def()})
            ASSERT_TRUE(session->access(*def).open());
    }
    // Inserts an animal of owner 0001 at place P1 with breed HF. The callback runs after these
    // defaults, so it can replace them: AWAY moves itself to P2 this way and the SIM cows change
    // their breed.
    void cow(const QString &id, const std::function<void(GRLA &)> &more)
    {
        kravetest::Herd(*session).animal(id, QStringLiteral("0001"), [&](GRLA &g) {
            g.SH_MESTA = QStringLiteral("P1");
            g.RASA = QStringLiteral("HF");
            more(g);
        });
    }
    // The default closing day, 1 June 2024, lies before the evaluation day of 1 March 2025, so a
    // lactation counts unless the test passes a later day. Milk and fat are narrowed to 16
    // unsigned bits, so arguments must stay within 0 to 65535.
    void lactation(const QString &id, int number, int milk, int fat, qint32 closed = dayOf(2024, 6, 1))
    {
        kravetest::Herd(*session).lactation(id, number, [&](ZLaktac &z) {
            z.LIT_S = quint16(milk);
            z.KGMM_S = quint16(fat);
            z.DATUM = closed;
        });
    }
    // Returns the first row with its columns joined by "|". When no row matches, the result is an
    // empty string, so an expected "" also fits an id that is not in the table.
    QString value(const QString &sql, const QString &id)
    {
        return rows(sql, {{QStringLiteral("i"), id}}).value(0);
    }
    QString klasa(const QString &id) { return value(QStringLiteral("SELECT KLASA FROM {GRLA} WHERE IDG = :i"), id); }
};

// One run over place P1 covers every way to a class, or to none. Each animal's id names its case,
// and the expected table further down pairs the ids with the resulting classes.
TEST_P(ShowRegisterBatchTest, ClassesOfThePlacesUnclassedLivingAnimals)
{
    const qint32 evaluated = dayOf(2025, 3, 1);
    // Makes a cow with a single closed lactation. Parity is separate from the lactation number, so
    // IA_P2 can have RBR 2 with ZADNJALAKT 1 and still be classed by its yield.
    auto one = [this](const char *id, const char *breed, int milk, int fat, int parity = 1) {
        cow(QString::fromLatin1(id), [&](GRLA &g) {
            g.RASA = QString::fromLatin1(breed);
            g.ZADNJALAKT = 1;
            g.RBR = qint16(parity);
        });
        lactation(QString::fromLatin1(id), 1, milk, fat);
    };
    one("SIM_IA", "SIM", 4000, 152);
    one("SIM_I", "SIM", 4000, 151);
    one("SIM_III", "SIM", 2999, 200);
    one("HF_I", "HF", 5999, 190);
    one("HF_II", "HF", 5999, 189);
    one("IA_P2", "HF", 9000, 400, 2);
    // Three lactations that add up to exactly the HF elite limit of 22000 milk and 770 fat.
    cow(QStringLiteral("ELITE"), [](GRLA &g) { g.ZADNJALAKT = 3; g.RBR = 3; });
    lactation(QStringLiteral("ELITE"), 1, 7000, 250);
    lactation(QStringLiteral("ELITE"), 2, 7000, 250);
    lactation(QStringLiteral("ELITE"), 3, 8000, 270);
    // The same cow with one unit less milk, 21999 in all. She misses elite and falls back to her
    // last lactation, whose 8000 and 270 give IA.
    cow(QStringLiteral("NEAR"), [](GRLA &g) { g.ZADNJALAKT = 3; g.RBR = 3; });
    lactation(QStringLiteral("NEAR"), 1, 6999, 250);
    lactation(QStringLiteral("NEAR"), 2, 7000, 250);
    lactation(QStringLiteral("NEAR"), 3, 8000, 270);
    // The yields equal those of ELITE, so the sire number V-1 alone accounts for the expected III
    // in place of E.
    cow(QStringLiteral("V1"), [](GRLA &g) { g.ZADNJALAKT = 3; g.RBR = 3; g.OTAC = QStringLiteral("V-1"); });
    lactation(QStringLiteral("V1"), 1, 7000, 250);
    lactation(QStringLiteral("V1"), 2, 7000, 250);
    lactation(QStringLiteral("V1"), 3, 8000, 270);
    // The last lactation closed after the evaluation day: the one before counts.
    cow(QStringLiteral("LATE"), [](GRLA &g) { g.ZADNJALAKT = 2; g.RBR = 2; });
    // These values decide the class: 5999 and 190 give I, whereas the later lactation's 9000 and
    // 400 would have given IA.
    lactation(QStringLiteral("LATE"), 1, 5999, 190);
    lactation(QStringLiteral("LATE"), 2, 9000, 400, dayOf(2025, 4, 1));
    // The only lactation closes a month after the evaluation day and there is no earlier one to
    // fall back on, so the class stays empty.
    cow(QStringLiteral("GAP"), [](GRLA &g) { g.ZADNJALAKT = 3; g.RBR = 3; });
    lactation(QStringLiteral("GAP"), 3, 9000, 400, dayOf(2025, 4, 1));
    // Left alone: classed already, culled either way, another place.
    cow(QStringLiteral("HAS"), [](GRLA &g) { g.KLASA = QStringLiteral("II"); g.ZADNJALAKT = 1; });
    lactation(QStringLiteral("HAS"), 1, 9000, 400);
    // STATUS alone marks this animal as culled, and the next one carries only a culling date.
    // Either mark by itself must keep an animal out of the run.
    cow(QStringLiteral("CULLED"), [](GRLA &g) { g.STATUS = QStringLiteral("I"); g.ZADNJALAKT = 1; });
    lactation(QStringLiteral("CULLED"), 1, 9000, 400);
    cow(QStringLiteral("GONE"), [](GRLA &g) { g.DATIM_IZLUCENJA = dayOf(2024, 1, 1); g.ZADNJALAKT = 1; });
    lactation(QStringLiteral("GONE"), 1, 9000, 400);
    cow(QStringLiteral("AWAY"), [](GRLA &g) { g.SH_MESTA = QStringLiteral("P2"); g.ZADNJALAKT = 1; });
    lactation(QStringLiteral("AWAY"), 1, 9000, 400);
    // Without lactations: from the dam.
    cow(QStringLiteral("DAM_E"), [](GRLA &g) { g.SH_MESTA = QStringLiteral("P9"); g.KLASA = QStringLiteral("E"); });
    cow(QStringLiteral("DAM_NONE"), [](GRLA &g) { g.SH_MESTA = QStringLiteral("P9"); });
    // The dam's E becomes IA by the one-step-down rule.
    cow(QStringLiteral("H_E"), [](GRLA &g) { g.JUNICA = 1; g.IDM = QStringLiteral("DAM_E"); });
    cow(QStringLiteral("H_NONE"), [](GRLA &g) { g.JUNICA = 1; g.IDM = QStringLiteral("DAM_NONE"); });
    cow(QStringLiteral("H_MISSING"), [](GRLA &g) { g.JUNICA = 1; g.IDM = QStringLiteral("NOWHERE"); });
    // The same dam as H_E, but this animal has RBR 2 and is not marked JUNICA, so it takes no
    // class from her.
    cow(QStringLiteral("P2_DAM_E"), [](GRLA &g) { g.RBR = 2; g.IDM = QStringLiteral("DAM_E"); });
    // The dam number equals the animal's own number. The run has to cope with this self-reference
    // and leave the class empty.
    cow(QStringLiteral("NN"), [](GRLA &g) { g.JUNICA = 1; g.IDM = QStringLiteral("NN"); });
    // Young stock without lactations: 183 days old is scored, 182 days not.
    cow(QStringLiteral("Y183"), [](GRLA &g) { g.JUNICA = 1; });
    cow(QStringLiteral("Y182"), [](GRLA &g) { g.JUNICA = 1; });
    // The age comes from DATUM in Podmlad, not from the GRLA row, so the two animals differ only
    // by the one day set here.
    datatest::insertRow<Podmlad>(*session, [&](Podmlad &p) {
        p.IDG = QStringLiteral("Y183");
        p.DATUM = evaluated - 183;
        p.KNJIGA = QStringLiteral("K1");
        p.REGBR = 1;
    });
    datatest::insertRow<Podmlad>(*session, [&](Podmlad &p) {
        p.IDG = QStringLiteral("Y182");
        p.DATUM = evaluated - 182;
        p.KNJIGA = QStringLiteral("K1");
        p.REGBR = 2;
    });

    int draws = 0;
    // The random source is passed in, which makes the score predictable. The run asks for a whole
    // number from 12 to 14 and stores half of it: the 13 returned here becomes 6.5 in O1.
    const cattle::shows::ClassRunResult r = cattle::shows::determineClasses(*session, QStringLiteral("P1"), evaluated,
                                                                           [&draws](int low, int high) {
                                                                               ++draws;
                                                                               EXPECT_EQ(low, 12);
                                                                               EXPECT_EQ(high, 14);
                                                                               return 13;
                                                                           },
                                                                           classRules(), krave::classTables());
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    const struct { const char *id, *klasa; } expected[] = {
        {"SIM_IA", "IA"}, {"SIM_I", "I"}, {"SIM_III", "III"}, {"HF_I", "I"}, {"HF_II", "II"}, {"IA_P2", "IA"},
        {"ELITE", "E"}, {"NEAR", "IA"}, {"V1", "III"}, {"LATE", "I"}, {"GAP", ""}, {"HAS", "II"}, {"CULLED", ""},
        {"GONE", ""}, {"AWAY", ""}, {"H_E", "IA"}, {"H_NONE", ""}, {"H_MISSING", ""}, {"P2_DAM_E", ""}, {"NN", ""},
    };
    for (const auto &e : expected)
        EXPECT_EQ(klasa(QString::fromLatin1(e.id)), QString::fromLatin1(e.klasa)) << e.id;
    // A class from the animal's own yield also stores the evaluation day. H_E, classed from her
    // dam, keeps 0 there.
    EXPECT_EQ(value(QStringLiteral("SELECT DATUMSMOTRE FROM {GRLA} WHERE IDG = :i"), QStringLiteral("HF_I")),
              QString::number(evaluated));
    EXPECT_EQ(value(QStringLiteral("SELECT DATUMSMOTRE FROM {GRLA} WHERE IDG = :i"), QStringLiteral("H_E")), QStringLiteral("0"));
    // Only Y183 may cause a draw. A second one would mean that Y182 or some other animal had been
    // scored as well.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(value(QStringLiteral("SELECT O1, DATUMSMOTRE FROM {Podmlad} WHERE IDG = :i"), QStringLiteral("Y183")),
              QStringLiteral("6.5|%1").arg(evaluated));
    EXPECT_EQ(value(QStringLiteral("SELECT O1 FROM {Podmlad} WHERE IDG = :i"), QStringLiteral("Y182")), QStringLiteral("0"));
    // A class once given is never changed by a later run.
    exec(QStringLiteral("UPDATE {ZLaktac} SET LIT_S = 2000 WHERE IDG = 'HF_I'"));
    ASSERT_TRUE(cattle::shows::determineClasses(*session, QStringLiteral("P1"), evaluated, [](int, int) { return 12; }, classRules(),
                                                krave::classTables())
                    .result);
    EXPECT_EQ(klasa(QStringLiteral("HF_I")), QStringLiteral("I"));
}

// The run covers calvings from t - 20 to t + 100 and dates each new treatment ten days after the
// calving. The animals differ in what lies near their calving: a test day, a treatment or nothing.
TEST_P(ShowRegisterBatchTest, MastitisTreatmentByRule)
{
    const qint32 t = dayOf(2025, 3, 1);
    kravetest::Herd herd(*session);
    for (const char *id : {"CONTROL40", "CONTROL41", "SAMEDAY", "TREATED0", "TWICE", "OUTSIDE"})
        cow(QString::fromLatin1(id), [](GRLA &) {});
    // A test day 40 days after calving keeps the treatment away, and one at 41 days no longer
    // does.
    herd.calving(QStringLiteral("CONTROL40"), t, 1).testDay(QStringLiteral("CONTROL40"), t + 40, 20);
    herd.calving(QStringLiteral("CONTROL41"), t, 1).testDay(QStringLiteral("CONTROL41"), t + 41, 20);
    // A test day on the calving day itself does not count, so this animal is treated.
    herd.calving(QStringLiteral("SAMEDAY"), t, 1).testDay(QStringLiteral("SAMEDAY"), t, 20);
    herd.calving(QStringLiteral("TREATED0"), t, 1);
    // A treatment dated on the calving day is enough to stop a new one.
    datatest::insertRow<LECENJE>(*session, [&](LECENJE &l) {
        l.IDG = QStringLiteral("TREATED0");
        l.RB = 4;
        l.DATUM = t;
    });
    datatest::insertRow<LECENJE>(*session, [&](LECENJE &l) {
        l.IDG = QStringLiteral("TWICE");
        l.RB = 2;
        l.DATUM = t - 300;
    });
    // The later calving is inserted first on purpose. The new treatments must still be numbered by
    // date, going on from the existing number 2: 3 for day t and 4 for day t + 60.
    herd.calving(QStringLiteral("TWICE"), t + 50, 2).calving(QStringLiteral("TWICE"), t - 10, 1);
    herd.calving(QStringLiteral("OUTSIDE"), t - 200, 1);
    const common::shows::StepResult r = addMastitisTreatments(*session, t - 20, t + 100);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.rows, 4);
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RB, DATUM, NALAZ, LECENJE FROM {LECENJE} WHERE NALAZ = 'MASTITIS' ORDER BY IDG, RB")),
              (QStringList{QStringLiteral("CONTROL41|1|%1|MASTITIS|#").arg(t + 10),
                           QStringLiteral("SAMEDAY|1|%1|MASTITIS|#").arg(t + 10),
                           QStringLiteral("TWICE|3|%1|MASTITIS|#").arg(t),
                           QStringLiteral("TWICE|4|%1|MASTITIS|#").arg(t + 60)}));
    // The second run finds the treatments that the first one stored and adds nothing, so repeating
    // the batch over the same period does no harm.
    const common::shows::StepResult again = addMastitisTreatments(*session, t - 20, t + 100);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.rows, 0);
}

// A treatment left under number 0 (a numbering that once failed) gets the
// animal's next number with the run's own treatments.
TEST_P(ShowRegisterBatchTest, MastitisRunNumbersATreatmentLeftUnderZero)
{
    // LEFT0 already has a treatment on t + 10, the day the run would use, so only NEW gets a new
    // row. The zero is replaced by 4, one above the animal's highest number 3.
    const qint32 t = dayOf(2025, 3, 1);
    kravetest::Herd herd(*session);
    cow(QStringLiteral("LEFT0"), [](GRLA &) {});
    cow(QStringLiteral("NEW"), [](GRLA &) {});
    herd.calving(QStringLiteral("LEFT0"), t, 1).calving(QStringLiteral("NEW"), t, 1);
    // The captures rb = rb and day = day make ordinary variables of the structured bindings, which
    // lambdas cannot capture directly before C++20.
    for (const auto &[rb, day] : {std::pair{0, t + 10}, std::pair{3, t - 300}})
        datatest::insertRow<LECENJE>(*session, [&, rb = rb, day = day](LECENJE &l) {
            l.IDG = QStringLiteral("LEFT0");
            l.RB = quint16(rb);
            l.DATUM = day;
            l.NALAZ = QStringLiteral("MASTITIS");
        });
    const common::shows::StepResult r = addMastitisTreatments(*session, t - 20, t + 100);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RB, DATUM FROM {LECENJE} ORDER BY IDG, RB")),
              (QStringList{QStringLiteral("LEFT0|3|%1").arg(t - 300), QStringLiteral("LEFT0|4|%1").arg(t + 10),
                           QStringLiteral("NEW|1|%1").arg(t + 10)}));
}

TEST_P(ShowRegisterBatchTest, LastEventsOfLivingAnimals)
{
    kravetest::Herd herd(*session);
    // The odd starting values are stale on purpose. A must have them replaced by real events, NONE
    // must fall back to zeros, and CULLED must keep them although it has a calving.
    cow(QStringLiteral("A"), [](GRLA &g) { g.RBR = 7; g.DATUM_O = 5; g.ZADNJALAKT = 9; });
    cow(QStringLiteral("NONE"), [](GRLA &g) { g.RBR = 7; g.DATUM_T = 5; g.ZADNJALAKT = 9; });
    cow(QStringLiteral("CULLED"), [](GRLA &g) { g.STATUS = QStringLiteral("I"); g.RBR = 7; g.DATUM_T = 5; });
    herd.calving(QStringLiteral("A"), dayOf(2024, 1, 1), 2).calving(QStringLiteral("A"), dayOf(2023, 1, 1), 1);
    herd.calving(QStringLiteral("CULLED"), dayOf(2024, 1, 1), 2);
    // The newer test day goes in first, so a batch that took the last row inserted instead of the
    // latest date would store the wrong milk.
    herd.event(QStringLiteral("A"), [](Promene &p) {
        p.DATUM_L = dayOf(2024, 3, 1);
        p.JUTRO = 12.5;
        p.VECE = 11;
    });
    herd.event(QStringLiteral("A"), [](Promene &p) {
        p.DATUM_L = dayOf(2024, 2, 1);
        p.JUTRO = 1;
    });
    // Inseminations with the finding "neg", "NEG" or "-" are passed over. Of A's three only 1 May
    // 2024 remains, and NONE has none left.
    herd.insemination(QStringLiteral("A"), dayOf(2024, 5, 1))
        .insemination(QStringLiteral("A"), dayOf(2024, 6, 1), [](Osemen &o) { o.NALAZ = QStringLiteral("neg"); })
        .insemination(QStringLiteral("A"), dayOf(2024, 7, 1), [](Osemen &o) { o.NALAZ = QStringLiteral("-"); })
        .insemination(QStringLiteral("NONE"), dayOf(2024, 7, 1), [](Osemen &o) { o.NALAZ = QStringLiteral("NEG"); })
        .lactation(QStringLiteral("A"), 2);
    // The bar moves on by one before each of the six statements.
    QStringList steps;
    const common::shows::StepResult r = writeLastEvents(*session, [&](int done, int total) {
        steps << QStringLiteral("%1/%2").arg(done).arg(total);
    });
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(steps, (QStringList{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));
    // COALESCE makes a null and a zero read alike, because either may stand for "no such event".
    const QString columns = QStringLiteral("SELECT COALESCE(DATUM_T, 0), COALESCE(RBR, 0), COALESCE(DATUM_O, 0), "
                                         "COALESCE(ZADNJAKONTROLA, 0), COALESCE(JUTRO, 0), COALESCE(VECE, 0), ZADNJALAKT "
                                         "FROM {GRLA} WHERE IDG = :i");
    EXPECT_EQ(value(columns, QStringLiteral("A")), QStringLiteral("%1|2|%2|%3|12.5|11|2")
                                                      .arg(dayOf(2024, 1, 1)).arg(dayOf(2024, 5, 1)).arg(dayOf(2024, 3, 1)));
    EXPECT_EQ(value(columns, QStringLiteral("NONE")), QStringLiteral("0|0|0|0|0|0|0"));
    EXPECT_EQ(value(QStringLiteral("SELECT DATUM_T, RBR FROM {GRLA} WHERE IDG = :i"), QStringLiteral("CULLED")), QStringLiteral("5|7"));
}

// Each call turns Jutro into Veče and anything else into Jutro, as the owner without a value
// shows. The inactive owner 0004 keeps his value through both calls.
TEST_P(ShowRegisterBatchTest, MilkingSwitchesForActiveOwners)
{
    kravetest::Herd herd(*session);
    herd.owner(QStringLiteral("0001"), QStringLiteral("A"), QString(), [](VLASNICI &v) { v.POSLEDNJAMUZA = QStringLiteral("Jutro"); })
        .owner(QStringLiteral("0002"), QStringLiteral("B"), QString(), [](VLASNICI &v) { v.POSLEDNJAMUZA = QStringLiteral("Veče"); })
        .owner(QStringLiteral("0003"), QStringLiteral("C"), QString())
        .owner(QStringLiteral("0004"), QStringLiteral("D"), QString(), [](VLASNICI &v) {
            v.POSLEDNJAMUZA = QStringLiteral("Jutro");
            v.NEAKTIVAN = 1;
        });
    ASSERT_TRUE(switchMilking(*session).ok());
    const QString sql = QStringLiteral("SELECT SH_VLASNIKA, POSLEDNJAMUZA FROM {VLASNICI} ORDER BY SH_VLASNIKA");
    EXPECT_EQ(rows(sql), (QStringList{"0001|Veče", "0002|Jutro", "0003|Jutro", "0004|Jutro"}));
    ASSERT_TRUE(switchMilking(*session).ok());
    EXPECT_EQ(rows(sql), (QStringList{"0001|Jutro", "0002|Veče", "0003|Veče", "0004|Jutro"}));
}

TEST_P(ShowRegisterBatchTest, EvaluatorFillIn)
{
    const qint32 from = dayOf(2025, 1, 1), to = dayOf(2025, 1, 31);
    // NEW and HAD lie exactly on the first and the last day, so both ends of the period count.
    // LATER is one day past the end and NEVER has no date.
    cow(QStringLiteral("NEW"), [&](GRLA &g) { g.DATUMLO = from; });
    cow(QStringLiteral("HAD"), [&](GRLA &g) { g.DATUMLO = to; g.IMEOCENJIVACA = QStringLiteral("Stari"); });
    cow(QStringLiteral("LATER"), [&](GRLA &g) { g.DATUMLO = to + 1; });
    cow(QStringLiteral("NEVER"), [](GRLA &) {});
    const QString sql = QStringLiteral("SELECT IDG, IMEOCENJIVACA FROM {GRLA} ORDER BY IDG");
    // With the last argument false only empty names are filled, so HAD keeps the name it had. With
    // true, in the next call, existing names are replaced too.
    ASSERT_TRUE(fillEvaluator(*session, QStringLiteral("P1"), QStringLiteral("Novi"), from, to, false).ok());
    EXPECT_EQ(rows(sql), (QStringList{"HAD|Stari", "LATER|", "NEVER|", "NEW|Novi"}));
    ASSERT_TRUE(fillEvaluator(*session, QStringLiteral("P1"), QStringLiteral("Treći"), from, to, true).ok());
    EXPECT_EQ(rows(sql), (QStringList{"HAD|Treći", "LATER|", "NEVER|", "NEW|Treći"}));
    // An empty name combined with overwriting clears the names inside the period.
    ASSERT_TRUE(fillEvaluator(*session, QStringLiteral("P1"), QString(), from, to, true).ok());
    EXPECT_EQ(rows(sql), (QStringList{"HAD|", "LATER|", "NEVER|", "NEW|"}));
    // With the bounds swapped no day fits. The call still reports success and changes nothing.
    ASSERT_TRUE(fillEvaluator(*session, QStringLiteral("P1"), QStringLiteral("X"), to, from, true).ok());
    EXPECT_EQ(rows(sql), (QStringList{"HAD|", "LATER|", "NEVER|", "NEW|"}));
}

// Only the TEST_P cases repeat for each engine. The class rules above need no database and run
// once as a plain TEST.
INSTANTIATE_TEST_SUITE_P(Engines, ShowRegisterBatchTest, KRAVE_ENGINES);

} // namespace
