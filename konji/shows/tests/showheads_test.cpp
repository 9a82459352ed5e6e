// A show's heads over Rudiv's tables on every engine: the fill of a head from
// the register (ages at the head's day, breeding animals, the culled on and
// before the day, another breed and another owner left out, a horse on another
// head of the show left out and named, the holding by
// owner and identifier, parents without an origin record, the earliest
// permanent grade), the numbering of a head with a row left out, the
// show-wide numbering of the main show and of a supplement with the
// write-back, and a failure in the second breed changing nothing.

#include "konji/dictionary/tests/rudivenginetest.h"
#include "konji/shows/rudivshowprofile.h"

#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/OCENE.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/SMOTRAS.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "platform/core/daynumber.h"

#include <QtCore/QUuid>

using namespace Qt::StringLiterals;

namespace rudiv_showheads_test {
namespace {

using namespace rudiv;

const qint32 kDay = core::dayNumber(2024, 6, 3);
const QString kLip = u"LIPICANER"_s;
const QString kNon = u"NONIUS"_s;

class RudivShowHeads : public rudivtest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [code, name] : {std::pair{1, "ROO Beograd"}, std::pair{2, "ROO Novi Sad"}})
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &s) {
                s.SH_SLUZBE = qint16(code);
                s.NAZIV1 = QString::fromLatin1(name);
            }));
        for (auto [code, office] : {std::pair{"11000", 1}, std::pair{"21000", 2}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(code);
                m.SH_SLUZBE = qint16(office);
            }));
        for (auto [code, place] : {std::pair{"0001", "11000"}, std::pair{"0002", "11000"}, std::pair{"0003", "21000"}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.SH_MESTA = QString::fromLatin1(place);
            }));
        // Owner 0002 has the holding RS01 too: the fill must take owner 0001's.
        for (auto [owner, hid, address] : {std::tuple{"0001", "RS01", "Salaš 1"}, std::tuple{"0002", "RS01", "Tuđa 9"}})
            ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
                h.SH_VLASNIKA = QString::fromLatin1(owner);
                h.HID = QString::fromLatin1(hid);
                h.HIDADRESA = QString::fromUtf8(address);
                h.HIDMESTO = u"Mesto "_s + QString::fromLatin1(owner);
            }));
        for (const QString &breed : {kLip, kNon, u"ARAPSKI"_s})
            ASSERT_TRUE(datatest::insertRow<RASE>(*session, [&](RASE &r) { r.RASA = breed; }));
        ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [](POREKLO &o) {
            o.IME_GRLA = u"Kobila Mara"_s;
            o.MIKROCIP = u"M-777"_s;
            o.GME = u"GME-7"_s;
            o.DEO = u"A"_s;
        }));
    }

    void horse(const QString &chip, int ageDays, const QString &sex = u"Ž"_s, const QString &breed = kLip,
               const QString &owner = u"0001"_s, const QString &status = u"Ž"_s, qint32 culled = 0)
    {
        ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
            k.MIKROCIP = chip;
            k.IME_GRLA = u"Ime "_s + chip;
            k.DATUM = ageDays < 0 ? 0 : kDay - ageDays;
            k.POL = sex;
            k.RASA = breed;
            k.SH_VLASNIKA = owner;
            k.STATUS_GRLA = status;
            k.DATUM_IZLUCENJA = culled;
            k.HID = u"RS01"_s;
            k.MAJKA_IME = u"Kobila Mara"_s;
            k.OTAC_IME = u"Pastuv Bez Porekla"_s;
            k.BOJE_OZNAKE = u"Sivac"_s;
        }));
    }

    // A show row of `owner`'s head of `breed` in office `office`.
    void showRow(int mark, const QString &owner, const QString &breed, const QString &chip, int office, int number = 0,
                 const QString &sex = u"M"_s, qint32 born = 0)
    {
        ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
            s.GODINA = 2024;
            s.OZNAKA = qint16(mark);
            s.SH_VLASNIKA = owner;
            s.RASA = breed;
            s.MIKROCIP = chip;
            s.SH_SLUZBE = qint16(office);
            s.RED_BR = qint16(number);
            s.POL = sex;
            s.DATUM_R = born;
            s.DATUMSMOTRE = kDay;
            s.KLASA = u"I"_s;
        }));
    }

    void head(int mark, const QString &owner, const QString &breed)
    {
        ASSERT_TRUE(datatest::insertRow<SMOTRAN>(*session, [&](SMOTRAN &n) {
            n.GODINA = 2024;
            n.OZNAKA = qint16(mark);
            n.SH_VLASNIKA = owner;
            n.RASA = breed;
            n.DATUM = kDay;
        }));
    }

    // "chip|value" of the show rows of mark `mark`, by chip.
    QStringList rowValues(const QString &column, int mark = 0)
    {
        return rows(u"SELECT MIKROCIP, %1 FROM {SMOTRAS} WHERE OZNAKA = :m ORDER BY MIKROCIP"_s.arg(column), {{u"m"_s, mark}});
    }

    OwnerHeads engine()
    {
        OwnerHeads e(*session, showProfile());
        EXPECT_TRUE(e.open());
        return e;
    }
};

TEST_P(RudivShowHeads, FillsAHeadFromTheRegisterByAgeBreedingAndCulling)
{
    horse(u"A0100"_s, 100);
    horse(u"A0181"_s, 181);
    horse(u"A0182"_s, 182);
    horse(u"A0364"_s, 364);
    horse(u"A0365"_s, 365);
    horse(u"A1094"_s, 1094);
    horse(u"A1095"_s, 1095);
    horse(u"ANONE"_s, -1);   // no birth day
    horse(u"BMARE"_s, 730);
    horse(u"BSTAL"_s, 730, u"M"_s);
    horse(u"CTODAY"_s, 2000, u"Ž"_s, kLip, u"0001"_s, u"I"_s, kDay);
    horse(u"CBEFORE"_s, 2000, u"Ž"_s, kLip, u"0001"_s, u"I"_s, kDay - 1);
    horse(u"DOTHER"_s, 2000, u"Ž"_s, kNon);
    horse(u"EOWNER"_s, 2000, u"Ž"_s, kLip, u"0002"_s);
    ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [](ZDREBLJ &z) {
        z.RECNO = u"1"_s;
        z.MAJKA_CIP = u"BMARE"_s;
        z.DATUM_R = kDay - 40;
    }));
    // A stallion's mating counts, a mare's own mating does not make her bred.
    for (auto [key, chip, mare, day] : {std::tuple{"1", "BSTAL", "X", kDay - 20}, std::tuple{"2", "A0365", "A0365", kDay - 5}})
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.REC_NO = QString::fromLatin1(key);
            p.MIKROCIP = QString::fromLatin1(chip);
            p.CIP_KOBILA = QString::fromLatin1(mare);
            p.DATUM_P = day;
        }));
    // Permanent grades of two years: the earliest counts; a later one that is not permanent does not.
    for (auto [year, permanent, total] : {std::tuple{2021, 1, 80.5}, std::tuple{2019, 1, 70.25}, std::tuple{2018, 0, 60.0}})
        ASSERT_TRUE(datatest::insertRow<OCENE>(*session, [&](OCENE &o) {
            o.MIKROCIP = u"A1095"_s;
            o.GODINA = qint16(year);
            o.TRAJNO = quint8(permanent);
            o.UKBODOVA = total;
        }));
    head(0, u"0001"_s, kLip);

    const common::shows::StepResult r = engine().fill({2024, 0, u"0001"_s, kLip}, kDay);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.rows, 11);
    EXPECT_EQ(rowValues(u"KATEGORIJA"_s),
              (QStringList{u"A0100|"_s, u"A0181|"_s, u"A0182|Podmladak od 6 mes."_s, u"A0364|Podmladak od 6 mes."_s,
                           u"A0365|Podmladak 1-3 god."_s, u"A1094|Podmladak 1-3 god."_s, u"A1095|Grlo"_s, u"ANONE|Grlo"_s,
                           u"BMARE|Priplodno grlo"_s, u"BSTAL|Priplodno grlo"_s, u"CTODAY|Grlo"_s}));
    EXPECT_EQ(rows(u"SELECT DATUM_P_PUNJENJA FROM {SMOTRAS} WHERE MIKROCIP IN ('BMARE', 'BSTAL', 'A0365') ORDER BY MIKROCIP"_s),
              (QStringList{u"0"_s, QString::number(kDay - 40), QString::number(kDay - 20)}));
    EXPECT_EQ(rows(u"SELECT SH_SLUZBE, SH_MESTA, HID, HIDADRESA, HIDMESTO, MAJKA_CIP, MAJKA_BROJ_GME, MAJKA_DEO, OTAC_CIP, "
                   "OTAC_DEO, BOJA_GRLA, IME_GRLA, DATUMSMOTRE, TRAJNO, BROJ_BODOVA FROM {SMOTRAS} WHERE MIKROCIP = 'A1095'"_s),
              (QStringList{u"1|11000|RS01|Salaš 1|Mesto 0001|M-777|GME-7|A|||Sivac|Ime A1095|%1|1|70.25"_s.arg(kDay)}));
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"11"_s});

    // A second fill adds nothing: every horse is already on the head.
    const common::shows::StepResult again = engine().fill({2024, 0, u"0001"_s, kLip}, kDay);
    ASSERT_TRUE(again.ok()) << again.message.toStdString();
    EXPECT_EQ(again.rows, 0);
    EXPECT_EQ(count<SMOTRAS>(SMOTRAS::F::OZNAKA.index, 0), 11);
}

// A horse is shown once a show: the owner's horse that already stands on
// another owner's head of the same year and mark (sold since), or on the
// owner's head of another breed, is left out of the fill and named; one on a
// head of another mark of the year is taken.
TEST_P(RudivShowHeads, AFillLeavesOutTheHorsesOnTheShowsOtherHeads)
{
    for (const char *chip : {"AFREE", "ASOLD", "ABREED", "ASUPPL"})
        horse(QString::fromLatin1(chip), 2000);
    head(0, u"0002"_s, kLip);
    showRow(0, u"0002"_s, kLip, u"asold"_s, 1);   // the chip as another user typed it
    head(0, u"0001"_s, kNon);
    showRow(0, u"0001"_s, kNon, u"ABREED"_s, 1);
    head(1, u"0003"_s, kLip);
    showRow(1, u"0003"_s, kLip, u"ASUPPL"_s, 2);
    head(0, u"0001"_s, kLip);

    QStringList elsewhere{u"left from before"_s};
    const common::shows::StepResult r = engine().fill({2024, 0, u"0001"_s, kLip}, kDay, &elsewhere);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(elsewhere, (QStringList{u"ABREED"_s, u"ASOLD"_s}));
    EXPECT_EQ(rows(u"SELECT MIKROCIP FROM {SMOTRAS} WHERE OZNAKA = 0 AND SH_VLASNIKA = '0001' AND RASA = :b ORDER BY MIKROCIP"_s,
                   {{u"b"_s, kLip}}),
              (QStringList{u"AFREE"_s, u"ASUPPL"_s}));
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN} WHERE OZNAKA = 0 AND SH_VLASNIKA = '0001' AND RASA = :b"_s, {{u"b"_s, kLip}}),
              QStringList{u"2"_s});
    // The other heads keep their rows.
    EXPECT_EQ(count<SMOTRAS>(SMOTRAS::F::OZNAKA.index, 0), 4);
}

// A horse whose grades cannot be read is not stored without its permanent
// grade: the fill fails whole, the head keeps no row and its count.
TEST_P(RudivShowHeads, AFillThatCannotReadAHorsesGradesStoresNothing)
{
    horse(u"A1095"_s, 1095);
    horse(u"A2000"_s, 2000);
    head(0, u"0001"_s, kLip);
    OwnerHeads heads = engine();
    exec(u"ALTER TABLE {OCENE} RENAME COLUMN UKBODOVA TO UKBODOVA_GONE"_s);
    const common::shows::StepResult r = heads.fill({2024, 0, u"0001"_s, kLip}, kDay);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.message.contains(u"#A "_s)) << r.message.toStdString();
    EXPECT_EQ(count<SMOTRAS>(SMOTRAS::F::OZNAKA.index, 0), 0);
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"0"_s});
}

TEST_P(RudivShowHeads, CategoryBandsHoldForBothWindowsAtTheirEdges)
{
    const QList<AgeCategory> ages = showProfile().ages;
    const struct
    {
        int age;
        const char *category;
    } cases[] = {{100, ""},
                 {181, ""},
                 {182, "Podmladak od 6 mes."},
                 {364, "Podmladak od 6 mes."},
                 {365, "Podmladak 1-3 god."},
                 {1094, "Podmladak 1-3 god."},
                 {1095, "Grlo"},
                 {5000, "Grlo"}};
    for (const auto &c : cases)
        EXPECT_EQ(categoryByAge(ages, kDay, kDay - c.age), QString::fromUtf8(c.category)) << c.age;
    EXPECT_EQ(categoryByAge(ages, kDay, 0), u"Grlo"_s);
}

TEST_P(RudivShowHeads, NumbersAHeadBySexAndBirthLeavingARemovedRowAndFinishesIt)
{
    head(0, u"0001"_s, kLip);
    showRow(0, u"0001"_s, kLip, u"C1"_s, 1, 0, u"Ž"_s, 900);
    showRow(0, u"0001"_s, kLip, u"C2"_s, 1, 0, u"M"_s, 950);
    showRow(0, u"0001"_s, kLip, u"C3"_s, 1, 0, u"M"_s, 800);
    showRow(0, u"0002"_s, kLip, u"C4"_s, 1, 0, u"M"_s, 100);   // another head
    exec(u"UPDATE {SMOTRAS} SET RED_BR_O = 9, UKLONISAPOJEDINACNOG = 1 WHERE MIKROCIP = 'C3'"_s);
    exec(u"UPDATE {SMOTRAS} SET RED_BR_O = 7, UKLONISAPOJEDINACNOG = NULL WHERE MIKROCIP = 'C4'"_s);

    const common::shows::StepResult r = engine().numberHead({2024, 0, u"0001"_s, kLip});
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(rowValues(u"RED_BR_O"_s), (QStringList{u"C1|2"_s, u"C2|1"_s, u"C3|9"_s, u"C4|7"_s}));
    EXPECT_EQ(rowValues(u"UKLONISAPOJEDINACNOG"_s), (QStringList{u"C1|0"_s, u"C2|0"_s, u"C3|1"_s, u"C4|0"_s}));
    EXPECT_EQ(rows(u"SELECT ZAVRSEN FROM {SMOTRAN}"_s), QStringList{u"1"_s});
}

TEST_P(RudivShowHeads, NumbersTheMainShowPerBreedAndWritesTheRegisterTheSameTwice)
{
    for (const QString &chip : {u"H1"_s, u"H2"_s, u"H3"_s, u"H9"_s})
        horse(chip, 2000);
    // Breed A: three rows of two owners in office 1; breed B none; office 2's row stays.
    showRow(0, u"0002"_s, kLip, u"H1"_s, 1, 0, u"M"_s, 500);
    showRow(0, u"0001"_s, kLip, u"H2"_s, 1, 0, u"Ž"_s, 500);
    showRow(0, u"0001"_s, kLip, u"H3"_s, 1, 0, u"M"_s, 700);
    showRow(0, u"0003"_s, kLip, u"H9"_s, 2, 44);
    exec(u"UPDATE {SMOTRAS} SET KLASA = 'E' WHERE MIKROCIP = 'H3'"_s);
    // H2's show row has no class: the class the horse has stays.
    exec(u"UPDATE {SMOTRAS} SET KLASA = '' WHERE MIKROCIP = 'H2'"_s);
    exec(u"UPDATE {KONJI} SET KLASA = 'II' WHERE MIKROCIP = 'H2'"_s);
    OwnerHeads heads = engine();
    const QList<BreedNumbers> starts = heads.startNumbers({2024, 0}, 1);
    ASSERT_EQ(starts.size(), 3);
    EXPECT_EQ(starts[0].breed, u"ARAPSKI"_s);
    EXPECT_EQ(starts[0].rows, 0);
    EXPECT_EQ(starts[1].breed, kLip);
    EXPECT_EQ(starts[1].rows, 3);
    EXPECT_EQ(starts[1].last, 0);

    for (int run = 0; run < 2; ++run) {
        const common::shows::StepResult r = heads.numberShow({2024, 0}, 1, starts);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(r.rows, 3);
        EXPECT_EQ(rowValues(u"RED_BR"_s), (QStringList{u"H1|3"_s, u"H2|2"_s, u"H3|1"_s, u"H9|44"_s})) << run;
        EXPECT_EQ(rows(u"SELECT MIKROCIP, RB_SMOTRA, DATUM_SMOTRE, KLASA FROM {KONJI} ORDER BY MIKROCIP"_s),
                  (QStringList{u"H1|3|%1|I"_s.arg(kDay), u"H2|2|%1|II"_s.arg(kDay), u"H3|1|%1|E"_s.arg(kDay), u"H9|0|0|"_s}));
    }
}

TEST_P(RudivShowHeads, ASupplementContinuesTheYearsOtherMarksOfItsOffice)
{
    // Numbers up to 57 at the main show and 60 at supplement 1 in office 1; 90 in office 2.
    showRow(0, u"0001"_s, kLip, u"S1"_s, 1, 57);
    showRow(1, u"0001"_s, kLip, u"S2"_s, 1, 60);
    showRow(1, u"0003"_s, kLip, u"S3"_s, 2, 90);
    showRow(2, u"0002"_s, kLip, u"S4"_s, 1, 0, u"Ž"_s);
    showRow(2, u"0001"_s, kLip, u"S5"_s, 1, 0, u"M"_s);
    showRow(2, u"0001"_s, kNon, u"S6"_s, 1, 0);   // first seen in this supplement
    OwnerHeads heads = engine();
    const QList<BreedNumbers> starts = heads.startNumbers({2024, 2}, 1);
    QStringList seen;
    for (const BreedNumbers &b : starts)
        seen << u"%1|%2|%3"_s.arg(b.breed).arg(b.last).arg(b.rows);
    EXPECT_EQ(seen, (QStringList{u"ARAPSKI|0|0"_s, u"LIPICANER|60|2"_s, u"NONIUS|0|1"_s}));

    const common::shows::StepResult r = heads.numberShow({2024, 2}, 1, starts);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(rowValues(u"RED_BR"_s, 2), (QStringList{u"S4|62"_s, u"S5|61"_s, u"S6|1"_s}));
}

TEST_P(RudivShowHeads, AFailureInTheSecondBreedLeavesNumbersAndHorsesAsTheyWere)
{
    for (const QString &chip : {u"F1"_s, u"F2"_s, u"G1"_s})
        horse(chip, 2000);
    showRow(0, u"0001"_s, kLip, u"F1"_s, 1);
    showRow(0, u"0001"_s, kLip, u"F2"_s, 1);
    showRow(0, u"0001"_s, kNon, u"G1"_s, 1);
    exec(u"UPDATE {KONJI} SET RB_SMOTRA = 100 WHERE MIKROCIP = 'F1'"_s);
    exec(u"UPDATE {KONJI} SET RB_SMOTRA = 200 WHERE MIKROCIP = 'F2'"_s);
    exec(u"UPDATE {KONJI} SET RB_SMOTRA = 300 WHERE MIKROCIP = 'G1'"_s);
    // The register holds one number once: the second breed's 1 meets the first breed's.
    const QString index = u"ux_"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
    exec(u"CREATE UNIQUE INDEX %1 ON {KONJI} (RB_SMOTRA)"_s.arg(index));

    OwnerHeads heads = engine();
    const common::shows::StepResult r = heads.numberShow({2024, 0}, 1, heads.startNumbers({2024, 0}, 1));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.mark, u"C"_s);
    EXPECT_TRUE(r.message.contains(u"#C "_s)) << r.message.toStdString();
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(rowValues(u"RED_BR"_s), (QStringList{u"F1|0"_s, u"F2|0"_s, u"G1|0"_s}));
    EXPECT_EQ(rows(u"SELECT MIKROCIP, RB_SMOTRA FROM {KONJI} ORDER BY MIKROCIP"_s),
              (QStringList{u"F1|100"_s, u"F2|200"_s, u"G1|300"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivShowHeads, HB_ENGINES);

} // namespace
} // namespace rudiv_showheads_test
