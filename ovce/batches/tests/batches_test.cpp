// Ovce's register batches on each engine, over a small register and a seeded
// random source: the scores and the classes with their different conditions,
// the made-up weaning values, the four corrections, the wool of the
// commission records, the weights into the sheep register and the yearlings;
// a statement that fails is told with its mark and the next ones still run;
// a refused row write is told and not counted.

#include "batchfixture.h"

#include "common/reproductionreviews/reviewstatements.h"
#include "families/flock/reproductionreviews/showtakeover.h"
#include "ovce_dict/tables/AOVCE.h"

#include <cmath>

namespace {

using namespace ovce_batches_test;
namespace rv = common::reviews;
using ovce::Ovce;
using ovce::PJAG;

// Common ground of the suites below: runs lists of labelled statements on the session of the
// engine under test and fixes one period for the tests that need it.
class OvceBatches : public BatchTest
{
protected:
    // Gives back one text for each refused statement, so an empty list means that the whole batch
    // went through.
    QStringList run(const QList<rv::LabelledStatement> &statements) { return rv::runEach(*session, statements); }
    // Both days are stored as day numbers. The last day belongs to the period: a lamb of 31 March
    // is scored, one of 1 April is not.
    flock::reviews::BatchPeriod period() const { return {day(2025, 1, 1), day(2025, 3, 31)}; }
};

// GoogleTest instantiates by suite name, so the fixtures derived from this one need an
// instantiation of their own further down.
INSTANTIATE_TEST_SUITE_P(Engines, OvceBatches, HB_ENGINES);

// Each lamb's birth score, weaning score and class after the scores' batch,
// then after the classes' batch: the scores want a tattoo and a weaned lamb,
// the classes a lamb weighed at birth and at a month; class "I" follows the
// weaning score 5 given in the same run.
TEST_P(OvceBatches, ScoresAndClassesFillOnlyWhatIsEmptyUnderTheirOwnConditions)
{
    // Rows 1 to 3 differ in tattoo and weaning, where "-" counts as no tattoo; 4 to 6 carry the
    // uses that both batches leave out; 7 and 8 hold values that must stay; 10 and 11 lie a day
    // outside the period. In these columns 0 means no score, no weight or no date.
    const struct Case
    {
        const char *recno, *tattoo, *use;
        qint32 on;
        double weight, weight30, weaningWeight;
        qint32 weaned;
        int birthScore, weaningScore;
        const char *grade;
        // Row 2 shows the two birth scores apart: the scores' batch skips it for want of a tattoo,
        // then the classes' batch gives it 3, not 5. Row 7 gets no class because its weaning score
        // is 4. Row 12 was not weighed at birth and still gets class "I", as its weaning score is
        // already 5.
        const char *afterScores, *afterClasses;   // OCENAJAG|OCENAZAL|KLASA
    } cases[] = {
        {"1", "A1", "P", day(2025, 2, 1), 4, 12, 30, day(2025, 5, 1), 0, 0, "", "5|5|", "5|5|I"},
        {"2", "-", "P", day(2025, 2, 1), 4, 12, 30, day(2025, 5, 1), 0, 0, "", "0|0|", "3|5|I"},
        {"3", "", "", day(2025, 2, 1), 4, 12, 0, 0, 0, 0, "", "0|0|", "3|5|I"},
        {"4", "A4", "U", day(2025, 2, 1), 4, 12, 30, day(2025, 5, 1), 0, 0, "", "0|0|", "0|0|"},
        {"5", "A5", "I", day(2025, 2, 1), 4, 12, 30, day(2025, 5, 1), 0, 0, "", "0|0|", "0|0|"},
        {"6", "A6", "Z", day(2025, 2, 1), 4, 12, 30, day(2025, 5, 1), 0, 0, "", "0|0|", "0|0|"},
        {"7", "A7", "P", day(2025, 2, 1), 4, 12, 30, day(2025, 5, 1), 0, 4, "", "5|4|", "5|4|"},
        {"8", "A8", "P", day(2025, 2, 1), 4, 12, 30, day(2025, 5, 1), 2, 3, "II", "2|3|II", "2|3|II"},
        {"9", "A9", "P", day(2025, 2, 1), 4, 12, 0, 0, 0, 0, "", "5|0|", "5|5|I"},
        {"10", "A10", "P", day(2024, 12, 31), 4, 12, 30, day(2025, 4, 1), 0, 0, "", "0|0|", "0|0|"},
        {"11", "A11", "P", day(2025, 4, 1), 4, 12, 30, day(2025, 6, 1), 0, 0, "", "0|0|", "0|0|"},
        {"12", "A12", "P", day(2025, 3, 31), 0, 12, 30, day(2025, 5, 1), 0, 0, "", "5|5|", "5|5|I"},
    };
    for (const Case &c : cases)
        ASSERT_TRUE(lamb(QString::fromLatin1(c.recno), c.on, [&](PJAG &p) {
            p.TETOVIR = QString::fromLatin1(c.tattoo);
            p.UPOTREBA = QString::fromLatin1(c.use);
            p.TEZINA = c.weight;
            p.TEZINA30 = c.weight30;
            p.TEZINAZ = c.weaningWeight;
            p.DATUMZ = c.weaned;
            p.OCENAJAG = c.birthScore;
            p.OCENAZAL = c.weaningScore;
            p.KLASA = QString::fromLatin1(c.grade);
        }));
    // The three columns come back as one text joined by "|", which is the form of the expected
    // values in the table.
    const QString state = u"SELECT OCENAJAG, OCENAZAL, KLASA FROM {PJAG} WHERE RECNO = :r"_s;
    EXPECT_EQ(run(flock::reviews::birthScores(session->dialect(), period(), program.tables, program.rules)), QStringList());
    for (const Case &c : cases)
        EXPECT_EQ(one(state, {{u"r"_s, QString::fromLatin1(c.recno)}}), QString::fromLatin1(c.afterScores)) << c.recno;
    // Runs on the rows as the scores' batch left them, so the order of the two batches is part of
    // the expectation: row 1 keeps its birth score 5 and does not get the 3.
    EXPECT_EQ(run(flock::reviews::classes(session->dialect(), period(), program.tables, program.rules)), QStringList());
    for (const Case &c : cases)
        EXPECT_EQ(one(state, {{u"r"_s, QString::fromLatin1(c.recno)}}), QString::fromLatin1(c.afterClasses)) << c.recno;
}

// A statement the database refuses is told with its mark; the next ones run.
TEST_P(OvceBatches, RefusedStatementIsToldWithItsMarkAndTheRestRuns)
{
    ASSERT_TRUE(lamb(u"1"_s, day(2025, 2, 1), [](PJAG &p) {
        p.TEZINA = 4;
        p.TEZINA30 = 12;
    }));
    // Only the statement that writes the birth score 3 meets this condition. The later updates of
    // the same lamb still carry OCENAJAG 0 and pass.
    failOn(u"PJAG"_s, u"UPDATE"_s, u"NEW.OCENAJAG = 3"_s);
    const QStringList failures = run(flock::reviews::classes(session->dialect(), period(), program.tables, program.rules));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.at(0).contains(u"#A1 "_s)) << failures.at(0).toStdString();
    EXPECT_TRUE(failures.at(0).contains(u"odbijeno"_s)) << failures.at(0).toStdString();
    // The refused birth score stays 0, while the weaning score and the class that follows from it
    // are written.
    EXPECT_EQ(one(u"SELECT OCENAJAG, OCENAZAL, KLASA FROM {PJAG}"_s), u"0|5|I"_s);
}

// The weaning values by the birth type, 85 days after birth at the earliest.
TEST_P(OvceBatches, WeaningValuesFollowTheBirthTypeAndTheAge)
{
    // A hundred days old is past the earliest weaning age of 85 days, so the rows at this date are
    // left out only for their own reasons.
    const qint32 old = kToday - 100;
    // "young" is one day short of the age and "edge" exactly on it. "defect", "unweighed",
    // "weaned" and "before" each fail one other condition. "kept" and "unknown" come with a
    // weaning weight already there.
    const struct { const char *recno; qint32 on; const char *type; double weight, weaningWeight, weight30; const char *defect; qint32 weaned; } rows[] = {
        {"young", kToday - 84, "J", 4.5, 0, 0, "", 0},
        {"edge", kToday - 85, "J", 4.5, 0, 0, "", 0},
        {"s1", old, "J", 4.5, 0, 0, "", 0},
        {"s2", old, "J", 4.5, 0, 0, "", 0},
        {"s3", old, "J", 4.5, 0, 0, "", 0},
        {"s4", old, "J", 4.5, 0, 0, "", 0},
        {"tw1", old - 1, "B", 4, 0, 0, "", 0},
        {"tw2", old - 1, "B", 3, 0, 0, "", 0},
        {"kept", old - 2, "J", 4, 30, 0, "", 0},
        {"unknown", old - 3, "", 4, 21, 0, "", 0},
        {"defect", old, "J", 4, 0, 0, "slep", 0},
        {"unweighed", old, "J", 0, 0, 0, "", 0},
        {"weaned", old, "J", 4, 0, 0, "", old + 90},
        {"before", day(2024, 12, 31), "J", 4, 0, 0, "", 0},
    };
    for (const auto &r : rows)
        ASSERT_TRUE(lamb(QString::fromLatin1(r.recno), r.on, [&](PJAG &p) {
            p.TIP = QString::fromLatin1(r.type);
            p.TEZINA = r.weight;
            p.TEZINAZ = r.weaningWeight;
            p.TEZINA30 = r.weight30;
            p.MANA = QString::fromLatin1(r.defect);
            p.DATUMZ = r.weaned;
            // The identifier ties a lamb to its sheep: "s1" becomes RSs1, the ACS of the sheep
            // entered below. The other lambs but "s2" have no sheep.
            p.ACS = u"RS"_s + QString::fromLatin1(r.recno);
        }));
    // The sheep of "s1" keeps its weaning weight and takes the date.
    ASSERT_TRUE(sheep(u"RSs1"_s, u"Y1"_s, u"0001"_s, [](Ovce &o) { o.TEZINAZALUC = 7; }));
    // The opposite case to RSs1: the date is there and must stay, the weight is missing and must
    // come.
    ASSERT_TRUE(sheep(u"RSs2"_s, u"Y2"_s, u"0001"_s, [](Ovce &o) { o.DATUMZALUCENJA = day(2025, 1, 2); }));

    // The period runs to today, so the youngest lambs are held back by their age and not by the
    // period.
    const flock::reviews::RowBatchOutcome out =
        flock::reviews::fillWeaning(*session, {day(2025, 1, 1), kToday}, program.tables, program.rules, *clock);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    // The five singles "edge" and "s1" to "s4", the two twins, "kept" and "unknown".
    EXPECT_EQ(out.written, 9);
    EXPECT_TRUE(out.refused.isEmpty());

    // Splits a lamb's row into its columns: 0 birth day, 1 weaning day, 2 weaning weight, 3 month
    // weight, 4 weaning score.
    const auto row = [&](const char *recno) {
        return column(u"SELECT DATUM, DATUMZ, TEZINAZ, TEZINA30, OCENAZAL FROM {PJAG} WHERE RECNO = :r"_s,
                      {{u"r"_s, QString::fromLatin1(recno)}})
            .value(0)
            .split(u'|');
    };
    for (const char *untouched : {"young", "defect", "unweighed", "before"})
        EXPECT_EQ(row(untouched).value(1), u"0"_s) << untouched;
    // Already weaned, so its date stays as entered and the row is not among the nine written.
    EXPECT_EQ(row("weaned").value(1), QString::number(old + 90));
    // A single of 4.5 kg: 29 to 33 kg in whole kilograms, 85 to 95 days, score 5, half the weight cut.
    for (const char *single : {"edge", "s1", "s2", "s3", "s4"}) {
        // The values are drawn at random, hence ranges instead of fixed numbers, and several
        // singles to widen the sample.
        const QStringList r = row(single);
        const double weight = r.value(2).toDouble();
        const int days = r.value(1).toInt() - r.value(0).toInt();
        EXPECT_TRUE(weight >= 29 && weight <= 33 && weight == std::trunc(weight)) << single << " " << weight;
        EXPECT_TRUE(days >= 85 && days <= 95) << single << " " << days;
        // A weaning weight of 31 has to give a month weight of 15, the half of 15.5 cut to whole
        // kilograms.
        EXPECT_EQ(r.value(3).toDouble(), std::trunc(weight / 2)) << single;
        EXPECT_EQ(r.value(4), u"5"_s) << single;
    }
    // Twins share their weaning day, each with a weight of its own range.
    const QStringList tw1 = row("tw1"), tw2 = row("tw2");
    // The birth weights 4 and 3 lead to different ranges, 26 to 29 and 25 to 28, but the day is
    // drawn once for both.
    EXPECT_EQ(tw1.value(1), tw2.value(1));
    EXPECT_TRUE(tw1.value(2).toDouble() >= 26 && tw1.value(2).toDouble() <= 29) << tw1.value(2).toStdString();
    EXPECT_TRUE(tw2.value(2).toDouble() >= 25 && tw2.value(2).toDouble() <= 28) << tw2.value(2).toStdString();
    // A kept weight gets a date and half of it; an unknown type keeps no date.
    const QStringList kept = row("kept"), unknown = row("unknown");
    // From the weight on: 30 is kept, 15 is its half and 5 the score. The date is drawn, so only
    // its presence is checked.
    EXPECT_EQ(kept.mid(2), (QStringList{u"30"_s, u"15"_s, u"5"_s}));
    EXPECT_NE(kept.value(1), u"0"_s);
    // The half of 21 is 10.5 and is cut to 10. Weight and score are completed although no date is
    // given.
    EXPECT_EQ(unknown.mid(1), (QStringList{u"0"_s, u"21"_s, u"10"_s, u"5"_s}));
    // The sheep register takes what it had not.
    EXPECT_EQ(one(u"SELECT TEZINAZALUC FROM {Ovce} WHERE ACS = 'RSs1'"_s), u"7"_s);
    // The sheep gets the very date drawn for its lamb, not one of its own, so the value is read
    // back from the lamb's row.
    EXPECT_EQ(one(u"SELECT DATUMZALUCENJA FROM {Ovce} WHERE ACS = 'RSs1'"_s), row("s1").value(1));
    EXPECT_EQ(one(u"SELECT DATUMZALUCENJA FROM {Ovce} WHERE ACS = 'RSs2'"_s), QString::number(day(2025, 1, 2)));
    EXPECT_EQ(one(u"SELECT TEZINAZALUC FROM {Ovce} WHERE ACS = 'RSs2'"_s), row("s2").value(2));
}

// The two lambs differ only in RECNO, so the refusal of "b" is the only cause of a different
// result.
TEST_P(OvceBatches, RefusedWeaningWriteIsToldAndNotCounted)
{
    for (const char *recno : {"a", "b"})
        ASSERT_TRUE(lamb(QString::fromLatin1(recno), kToday - 100, [](PJAG &p) {
            p.TIP = u"J"_s;
            p.TEZINA = 4;
        }));
    // The condition names the row and not a value, as the written values are random and could not
    // be matched.
    failOn(u"PJAG"_s, u"UPDATE"_s, u"NEW.RECNO = 'b'"_s);
    const flock::reviews::RowBatchOutcome out =
        flock::reviews::fillWeaning(*session, {day(2025, 1, 1), kToday}, program.tables, program.rules, *clock);
    EXPECT_EQ(out.written, 1);
    ASSERT_EQ(out.refused.size(), 1);
    EXPECT_TRUE(out.refused.at(0).contains(u"odbijeno"_s)) << out.refused.at(0).toStdString();
    // The refusal of "b" does not take back the row written for "a".
    EXPECT_EQ(column(u"SELECT RECNO FROM {PJAG} WHERE DATUMZ <> 0"_s), QStringList{u"a"_s});
}

// The sire's identifier by his tattoo within the owner, for the period only;
// a tattoo two rams of the owner share leaves the row and is counted.
TEST_P(OvceBatches, SireIdentifiersComeFromTheOwnersRamOfTheTattoo)
{
    // R1 stands once with owner 0001, R2 only with owner 0002, and R5 twice with owner 0001.
    ASSERT_TRUE(sheep(u"RS10"_s, u"R1"_s, u"0001"_s));
    ASSERT_TRUE(sheep(u"RS11"_s, u"R2"_s, u"0002"_s));
    ASSERT_TRUE(sheep(u"RS12"_s, u"R5"_s, u"0001"_s));
    ASSERT_TRUE(sheep(u"RS13"_s, u"R5"_s, u"0001"_s));
    // Only "own" may change. The others fail one by one: the ram belongs to another owner, the
    // tattoo is shared, the birth lies after the period, or no ram has the tattoo.
    const struct { const char *recno, *sireTattoo; qint32 on; const char *after; } cases[] = {
        {"own", "R1", day(2025, 2, 1), "RS10"},
        {"otherOwner", "R2", day(2025, 2, 1), "OLD"},
        {"shared", "R5", day(2025, 2, 1), "OLD"},
        {"outside", "R1", day(2025, 4, 1), "OLD"},
        {"unknown", "R9", day(2025, 2, 1), "OLD"},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(lamb(QString::fromLatin1(c.recno), c.on, [&](PJAG &p) {
            p.TETOVIR_O = QString::fromLatin1(c.sireTattoo);
            // A value stands there from the start, so the test shows both that a found ram
            // replaces an identifier and that a failed search does not empty it.
            p.IDO = u"OLD"_s;
        }));
    EXPECT_EQ(run(flock::reviews::sireIdentifiers(session->dialect(), period(), program.tables)), QStringList());
    // Counted after the update, which is possible because the update leaves the ambiguous row as
    // it was. Only "shared" counts; the tattoos without a ram of the owner do not.
    EXPECT_EQ(flock::reviews::ambiguousSires(*session, period(), program.tables), 1);
    for (const auto &c : cases)
        EXPECT_EQ(one(u"SELECT IDO FROM {PJAG} WHERE RECNO = :r"_s, {{u"r"_s, QString::fromLatin1(c.recno)}}),
                  QString::fromLatin1(c.after))
            << c.recno;
}

// The statements take no period, so they go over the whole register. The blank inside " 4 5" has
// to survive.
TEST_P(OvceBatches, TattoosLoseTheirLeadingBlanks)
{
    ASSERT_TRUE(lamb(u"1"_s, day(2025, 2, 1), [](PJAG &p) { p.TETOVIR = u"  123"_s; }));
    ASSERT_TRUE(lamb(u"2"_s, day(2025, 2, 1), [](PJAG &p) { p.TETOVIR = u" 4 5"_s; }));
    ASSERT_TRUE(lamb(u"3"_s, day(2025, 2, 1), [](PJAG &p) { p.TETOVIR = u"678"_s; }));
    EXPECT_EQ(run(flock::reviews::alignedTattoos(program.tables)), QStringList());
    EXPECT_EQ(column(u"SELECT TETOVIR FROM {PJAG} ORDER BY RECNO"_s), (QStringList{u"123"_s, u"4 5"_s, u"678"_s}));
    // Compares in the database too, since a search by the tattoo has to find the stored value.
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM {PJAG} WHERE TETOVIR = '123'"_s), u"1"_s);
}

// The parents' keys where none was; a parent without a key leaves 0; a second
// run changes nothing.
TEST_P(OvceBatches, ParentsKeysAreWrittenWhereNoneWas)
{
    ASSERT_TRUE(sheep(u"RSE1"_s, u"E1"_s, u"0001"_s, [](Ovce &o) { o.KLJUC = 101; }));
    ASSERT_TRUE(sheep(u"RSE2"_s, u"E2"_s, u"0001"_s));
    ASSERT_TRUE(sheep(u"RSR1"_s, u"R1"_s, u"0001"_s, [](Ovce &o) { o.KLJUC = 201; }));
    // Lamb 3 has a dam's key of 5 that differs from the 101 of its dam, so overwriting it would
    // show. RSX is an identifier that no sheep has.
    const struct { const char *recno, *dam, *sire; int damKey; } cases[] = {
        {"1", "RSE1", "RSR1", 0}, {"2", "RSE2", "RSR1", 0}, {"3", "RSE1", "RSX", 5}, {"4", "RSX", "", 0}};
    for (const auto &c : cases)
        ASSERT_TRUE(lamb(QString::fromLatin1(c.recno), day(2025, 2, 1), [&](PJAG &p) {
            p.IDM = QString::fromLatin1(c.dam);
            p.IDO = QString::fromLatin1(c.sire);
            p.MKLJUC = c.damKey;
        }));
    // Each text is RECNO, the dam's key and the sire's key. Lamb 2 has 0 for the dam because RSE2
    // is in the register without a key.
    const QStringList expected{u"1|101|201"_s, u"2|0|201"_s, u"3|5|0"_s, u"4|0|0"_s};
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(run(flock::reviews::parentKeys(session->dialect(), program.tables)), QStringList());
        EXPECT_EQ(column(u"SELECT RECNO, MKLJUC, OKLJUC FROM {PJAG} ORDER BY RECNO"_s), expected) << pass;
    }
}

// Day 40000 without a service day gets one from 39848 to 39852.
TEST_P(OvceBatches, ServiceDaysAreFilledWhereNoneWas)
{
    // The day is drawn at random from 148 to 152 days before the birth; six lambs give several
    // draws to check against the range.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(lamb(u"n%1"_s.arg(i), 40000));
    // 39000 lies far outside the range drawn for day 40000, so a value written over it could not
    // pass unnoticed.
    ASSERT_TRUE(lamb(u"kept"_s, 40000, [](PJAG &p) { p.DATUM_O = 39000; }));
    const flock::reviews::RowBatchOutcome out = flock::reviews::fillServiceDays(*session, program.tables, program.rules, *clock);
    // The loop below would also pass on an empty list; this count makes sure that there are six
    // filled rows.
    EXPECT_EQ(out.written, 6);
    for (const QString &d : column(u"SELECT DATUM_O FROM {PJAG} WHERE RECNO <> 'kept'"_s))
        EXPECT_TRUE(d.toInt() >= 39848 && d.toInt() <= 39852) << d.toStdString();
    EXPECT_EQ(one(u"SELECT DATUM_O FROM {PJAG} WHERE RECNO = 'kept'"_s), u"39000"_s);
}

// Builds the commission lines, their headers and the production rows, runs the wool statements of
// a year and reads the result back. The helpers that insert return void because ASSERT_TRUE needs
// it; a failed insert ends the helper, not the test.
class OvceWool : public OvceBatches
{
protected:
    void line(const char *acs, const char *owner, int year, double wool, int serial)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::KZAPO_NS>(*session, [&](ovce::KZAPO_NS &k) {
            k.GODINA = year;
            k.ID = QString::fromLatin1(acs);
            k.SH_VLASNIKA = QString::fromLatin1(owner);
            // A tattoo known only from the line: production rows made by the merge carry it, those
            // entered by production() do not, which tells the two apart in the results.
            k.TETOVIR = u"T-"_s + QString::fromLatin1(acs);
            k.VUNA_MLEKO = wool;
            k.REDBR = serial;
            k.OZNAKA = serial;   // two lines of one sheep on two records
        }));
    }
    // One owner may have several headers in a year, told apart by the mark. The latest shearing
    // day among them dates his production rows.
    void head(const char *owner, int year, int mark, qint32 shearing)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::KZAPO_N_NS>(*session, [&](ovce::KZAPO_N_NS &h) {
            h.GODINA = year;
            h.OZNAKA = mark;
            h.SH_VLASNIKA = QString::fromLatin1(owner);
            h.RASA = u"PRAMENKA"_s;
            h.DATUMSTRIZE = shearing;
        }));
    }
    void production(const char *acs, int year, qint32 on, double wool)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::OPROIZ>(*session, [&](ovce::OPROIZ &p) {
            p.ACS = QString::fromLatin1(acs);
            p.SH_VLASNIKA = u"0001"_s;
            p.GODINA = year;
            p.DATUM = on;
            p.SVEGA = wool;
            // A measure the merge does not know. It must still be 2 on an updated row, while a new
            // row has none.
            p.POSTRIGE = 2;
        }));
    }
    QStringList productionRows()
    {
        // COALESCE makes the missing POSTRIGE of a new row read as 0. The order is fixed so that
        // whole lists can be compared on each engine.
        return column(u"SELECT ACS, GODINA, DATUM, SVEGA, COALESCE(POSTRIGE, 0), TETOVIR FROM {OPROIZ} ORDER BY ACS, GODINA, DATUM"_s);
    }
    QStringList wool(int year)
    {
        // The tables come from Ovce's own program, so its declaration is tested together with the
        // shared statements.
        return run(flock::reviews::showYieldStatements(session->dialect(), year, ovce::showYieldProgram().tables));
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, OvceWool, HB_ENGINES);

// The year's wool into the production rows, dated by the owner's latest
// shearing (a new row's other measures empty); wool 0 is no source; an owner without a header keeps the mark 1
// until a later run after his header exists; other years stay.
TEST_P(OvceWool, WoolOfTheYearIsWrittenAndDatedTheSameByEveryRun)
{
    // All four sheep are registered with owner 0001, but the line of S4 names owner 0002. Its row
    // stays undated although 0001 has headers, so the line's owner counts here.
    for (const char *acs : {"S1", "S2", "S3", "S4"})
        ASSERT_TRUE(sheep(QString::fromLatin1(acs), u"T-"_s + QString::fromLatin1(acs), u"0001"_s));
    line("S1", "0001", 2025, 4.5, 1);
    line("S2", "0001", 2025, 3, 2);
    line("S3", "0001", 2025, 0, 3);
    line("S4", "0002", 2025, 2, 4);
    line("S1", "0001", 2024, 9, 5);
    // Two headers of one owner, ten days apart; the rows have to take 20 May, the later one.
    head("0001", 2025, 0, day(2025, 5, 10));
    head("0001", 2025, 1, day(2025, 5, 20));
    production("S1", 2025, day(2025, 5, 1), 1);
    production("S3", 2025, day(2025, 5, 1), 1);
    production("S1", 2024, day(2024, 5, 1), 8);
    const QString d20 = QString::number(day(2025, 5, 20));
    // S1 of 2025 goes from 1 to 4.5 in its old row and keeps POSTRIGE 2. S2 and S4 are new rows
    // with the line's tattoo. S3 had wool 0 on its line and keeps both its value and its day. The
    // line of 2024 with 9 leaves the 8 alone.
    const QStringList once{u"S1|2024|%1|8|2|"_s.arg(day(2024, 5, 1)), u"S1|2025|%1|4.5|2|"_s.arg(d20),
                           u"S2|2025|%1|3|0|T-S2"_s.arg(d20), u"S3|2025|%1|1|2|"_s.arg(day(2025, 5, 1)),
                           u"S4|2025|1|2|0|T-S4"_s};
    EXPECT_EQ(wool(2025), QStringList());
    EXPECT_EQ(productionRows(), once);
    // A date changed by hand goes back; the same rows again.
    exec(u"UPDATE {OPROIZ} SET DATUM = 400 WHERE ACS = 'S2'"_s);
    // S2 now has a production row, so this run has to update it and not add a second. S4 still has
    // no header and has to come out with the mark 1 again.
    EXPECT_EQ(wool(2025), QStringList());
    EXPECT_EQ(productionRows(), once);
    // The owner's header makes a later run date his rows.
    head("0002", 2025, 0, day(2025, 5, 15));
    EXPECT_EQ(wool(2025), QStringList());
    // Index 4 is S4, the last row in the order of the query. Only its day changes, to the shearing
    // day of owner 0002.
    EXPECT_EQ(productionRows().value(4), u"S4|2025|%1|2|0|T-S4"_s.arg(day(2025, 5, 15)));
}

// Two lines of one sheep, or two production rows of a sheep with a line,
// refuse the merge whole with " #A "; the dating of marked rows still runs.
TEST_P(OvceWool, AnAnimalTwiceRefusesTheMergeWhole)
{
    for (const char *acs : {"S1", "S2", "S3"})
        ASSERT_TRUE(sheep(QString::fromLatin1(acs), u"T-"_s + QString::fromLatin1(acs), u"0001"_s));
    head("0001", 2025, 0, day(2025, 5, 20));
    // A row an earlier run left marked.
    production("S3", 2025, 1, 5);
    // The lambdas only describe the doubling; they are called in the loop, after the tables have
    // been cleared for the case.
    const struct { const char *name; std::function<void()> twice; } cases[] = {
        {"two lines", [&] { line("S1", "0001", 2025, 4, 1); line("S1", "0001", 2025, 5, 2); }},
        {"two production rows", [&] { line("S1", "0001", 2025, 4, 1); production("S1", 2025, 100, 1); production("S1", 2025, 200, 1); }},
    };
    for (const auto &c : cases) {
        exec(u"DELETE FROM {KZAPO_NS}"_s);
        // S3 is spared because its marked row shows, in each case, whether the dating ran.
        exec(u"DELETE FROM {OPROIZ} WHERE ACS <> 'S3'"_s);
        // The case before has dated S3, so the mark has to be put back. It is done before twice()
        // adds rows, whose days 100 and 200 must stay.
        exec(u"UPDATE {OPROIZ} SET DATUM = 1"_s);
        // A correct line beside the doubled one. A merge that took the good lines would create a
        // row for S2 and so differ from the rows read before.
        line("S2", "0001", 2025, 3, 9);
        c.twice();
        // Empty for the two lines, and the two rows of S1 for the other case; S2 must appear in
        // neither.
        const QStringList before = column(u"SELECT ACS, DATUM, SVEGA FROM {OPROIZ} WHERE ACS <> 'S3' ORDER BY ACS, DATUM"_s);
        const QStringList failures = wool(2025);
        // Exactly one failure: the merge is refused, and the statements after it report nothing.
        ASSERT_EQ(failures.size(), 1) << c.name;
        EXPECT_TRUE(failures.at(0).contains(u" #A "_s)) << c.name << ": " << failures.at(0).toStdString();
        EXPECT_EQ(column(u"SELECT ACS, DATUM, SVEGA FROM {OPROIZ} WHERE ACS <> 'S3' ORDER BY ACS, DATUM"_s), before) << c.name;
        EXPECT_EQ(one(u"SELECT DATUM FROM {OPROIZ} WHERE ACS = 'S3'"_s), QString::number(day(2025, 5, 20))) << c.name;
    }
}

// Only a zero value is filled, from the sheep's own lambing row; an ID that
// stands in two lambing rows leaves the sheep and is counted.
TEST_P(OvceBatches, WeightsFromTheRegisterNeverOverwriteAValue)
{
    // RS1 is empty and takes everything, RS2 is partly filled, RS3 will have two lambing rows, and
    // RS4 has none.
    ASSERT_TRUE(sheep(u"RS1"_s, u"Y1"_s, u"0001"_s));
    ASSERT_TRUE(sheep(u"RS2"_s, u"Y2"_s, u"0001"_s, [](Ovce &o) {
        o.TEZINAJAG = 5;
        o.DATUMZALUCENJA = 1000;
    }));
    ASSERT_TRUE(sheep(u"RS3"_s, u"Y3"_s, u"0001"_s));
    ASSERT_TRUE(sheep(u"RS4"_s, u"Y4"_s, u"0001"_s));
    const auto weighed = [](const char *acs, double w) {
        // Captures by value, as the inner lambda is used after weighed() has returned and a
        // reference to its parameters would no longer be valid.
        return [=](PJAG &p) {
            p.ACS = QString::fromLatin1(acs);
            p.TEZINA = w;
            p.TEZINA30 = 11;
            p.TEZINAZ = 0;
            p.DATUMZ = 2000;
        };
    };
    ASSERT_TRUE(lamb(u"1"_s, day(2025, 1, 1), weighed("RS1", 4)));
    ASSERT_TRUE(lamb(u"2"_s, day(2025, 1, 1), weighed("RS2", 4)));
    ASSERT_TRUE(lamb(u"3"_s, day(2025, 1, 1), weighed("RS3", 4)));
    ASSERT_TRUE(lamb(u"4"_s, day(2025, 1, 2), weighed("RS3", 3)));
    EXPECT_EQ(run(flock::reviews::weightsFromRegister(session->dialect(), program.tables)), QStringList());
    // Counts sheep and not register rows: the two rows of RS3 make 1.
    EXPECT_EQ(flock::reviews::ambiguousWeights(*session, program.tables), 1);
    // RS2 keeps its birth weight 5 and its day 1000 and takes only the month weight 11, so each
    // column is decided by itself. RS3 gets nothing, not even the 11 on which both its rows agree.
    EXPECT_EQ(column(u"SELECT ACS, TEZINAJAG, TEZINA30, TEZINAZALUC, DATUMZALUCENJA FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"RS1|4|11|0|2000"_s, u"RS2|5|11|0|1000"_s, u"RS3|0|0|0|0"_s, u"RS4|0|0|0|0"_s}));
}

// Runs the transfer with the tables, rules and selection that Ovce's program declares, so the
// tests cover that declaration as well.
class OvceYearlings : public OvceBatches
{
protected:
    flock::reviews::RegisterBatchProgram p = ovce::registerBatchProgram();
    flock::YearlingsOutcome transfer()
    {
        return flock::transferYearlings(*session, {day(2025, 1, 1), day(2025, 3, 31)}, p.yearlingRules, kToday,
                                         p.yearlingTables, p.yearlingSelection);
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, OvceYearlings, HB_ENGINES);

// The ewe lambs with both parents' IDs and a kept use become yearlings, with
// the dam's holding where it is the owner's; the others are left.
TEST_P(OvceYearlings, EweLambsBecomeYearlingsOfTheRegister)
{
    // The holding H1 of DAM1 is listed for owner 0001, the H9 of DAM2 only for owner 0002. All
    // lambs belong to 0001, so only a lamb of DAM1 may take over a holding.
    ASSERT_TRUE(sheep(u"DAM1"_s, u"E1"_s, u"0001"_s, [](Ovce &o) { o.HID = u"H1"_s; }));
    ASSERT_TRUE(sheep(u"DAM2"_s, u"E2"_s, u"0001"_s, [](Ovce &o) { o.HID = u"H9"_s; }));
    // Already in the register, so the lamb with the same ACS must not be entered again.
    ASSERT_TRUE(sheep(u"THERE"_s, u"X1"_s, u"0001"_s));
    ASSERT_TRUE(datatest::insertRow<ovce::HIDOVI>(*session, [](ovce::HIDOVI &h) {
        h.SH_VLASNIKA = u"0001"_s;
        h.HID = u"H1"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<ovce::HIDOVI>(*session, [](ovce::HIDOVI &h) {
        h.SH_VLASNIKA = u"0002"_s;
        h.HID = u"H9"_s;
    }));
    // Each lamb that is left out fails in one point: sex, missing sire, use, description, an ACS
    // already present, or a birth after the period. "bez mane" on EWE shows that a description as
    // such does not exclude.
    const struct { const char *acs, *sex, *use, *sire, *dam, *description; qint32 on; bool entered; } cases[] = {
        {"EWE", "Ž", "P", "RAM", "DAM1", "bez mane", day(2025, 2, 1), true},
        {"BLANK", "", "", "RAM", "DAM2", "", day(2025, 2, 2), true},
        {"NODAM", "Ž", "", "RAM", "GONE", "", day(2025, 2, 3), true},
        {"RAM1", "M", "", "RAM", "DAM1", "", day(2025, 2, 1), false},
        {"NOSIRE", "Ž", "", "", "DAM1", "", day(2025, 2, 1), false},
        {"DIED", "Ž", "U", "RAM", "DAM1", "", day(2025, 2, 1), false},
        {"CULLED", "Ž", "I", "RAM", "DAM1", "", day(2025, 2, 1), false},
        {"EATEN", "Ž", "Z", "RAM", "DAM1", "", day(2025, 2, 1), false},
        {"FLAWED", "Ž", "", "RAM", "DAM1", "sa manom", day(2025, 2, 1), false},
        {"THERE", "Ž", "", "RAM", "DAM1", "", day(2025, 2, 1), false},
        {"LATE", "Ž", "", "RAM", "DAM1", "", day(2025, 4, 1), false},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(lamb(QString::fromLatin1(c.acs), c.on, [&](PJAG &j) {
            j.ACS = QString::fromLatin1(c.acs);
            // The sex is read as UTF-8 because "Ž" takes two bytes there; read as Latin-1 it would
            // become two characters.
            j.POL = QString::fromUtf8(c.sex);
            j.UPOTREBA = QString::fromLatin1(c.use);
            j.IDO = QString::fromLatin1(c.sire);
            j.IDM = QString::fromLatin1(c.dam);
            j.OPIS1 = QString::fromLatin1(c.description);
            j.TIP = u"B"_s;
            j.TEZINA = 3.5;
            j.TEZINA30 = 10;
            j.TEZINAZ = 25;
            j.DATUMZ = c.on + 90;
            j.RASA = u"PRAMENKA"_s;
            j.TETOVIR_M = u"E1"_s;
            j.TETOVIR_O = u"R1"_s;
            j.GODREG = 2025;
            j.BROJ_REGISTRA = 7;
            // The register's owner has to appear twice in the new row, as SH_VLASNIKA and as
            // ODGAJIVAC.
            j.REGVLASNIK = u"0001"_s;
        }));
    const flock::YearlingsOutcome out = transfer();
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.written, 3);
    EXPECT_TRUE(out.refused.isEmpty());
    // The type "B" shows as 2 in BROJJAGNJADI, and each new row carries 1 in SILJEZE. HID is H1
    // for EWE only: BLANK's dam has a holding of another owner, and NODAM's dam is not in the
    // register, which does not stop the lamb.
    EXPECT_EQ(column(u"SELECT ACS, POL, SH_VLASNIKA, ODGAJIVAC, HID, O_ID, M_ID, TETOVIR_O, TETOVIR_M, SILJEZE, "
                     "BROJJAGNJADI, TEZINAJAG, TEZINA30, TEZINAZALUC, RASA, GODREG, BROJ_REGISTRA FROM {Ovce} "
                     "WHERE ACS IN ('EWE', 'BLANK', 'NODAM') ORDER BY ACS"_s),
              (QStringList{u"BLANK||0001|0001||RAM|DAM2|R1|E1|1|2|3.5|10|25|PRAMENKA|2025|7"_s,
                           u"EWE|Ž|0001|0001|H1|RAM|DAM1|R1|E1|1|2|3.5|10|25|PRAMENKA|2025|7"_s,
                           u"NODAM|Ž|0001|0001||RAM|GONE|R1|E1|1|2|3.5|10|25|PRAMENKA|2025|7"_s}));
    // The three sheep entered at the start and the three new yearlings.
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM {Ovce}"_s), u"6"_s);
    // A second run enters nothing twice.
    EXPECT_EQ(transfer().written, 0);
}

TEST_P(OvceYearlings, RefusedInsertIsToldAndNotCounted)
{
    // Neither parent stands in the sheep register; their identifiers on the lamb are enough for
    // the transfer.
    for (const char *acs : {"A", "B"})
        ASSERT_TRUE(lamb(QString::fromLatin1(acs), day(2025, 2, 1), [&](PJAG &j) {
            j.ACS = QString::fromLatin1(acs);
            j.IDO = u"RAM"_s;
            j.IDM = u"DAM"_s;
        }));
    failOn(u"Ovce"_s, u"INSERT"_s, u"NEW.ACS = 'B'"_s);
    const flock::YearlingsOutcome out = transfer();
    // A is entered although B is refused in the same run, so one refusal does not undo the other
    // insert.
    EXPECT_EQ(out.written, 1);
    ASSERT_EQ(out.refused.size(), 1);
    EXPECT_TRUE(out.refused.at(0).contains(u"odbijeno"_s)) << out.refused.at(0).toStdString();
}

} // namespace
