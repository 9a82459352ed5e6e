// Koze's commission records on every engine: the take-over of an owner's goats
// (the categories by kidding and age, the cut-off, the supplement, a failed
// add), the item of one goat for the form, the numbering with its write-back,
// and the hidden tools (made-up weights, weight and milk from the register,
// register numbers).

#include "showsfixture.h"

#include "families/flock/tests/shows/flockrecordsfixture.h"

#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/KZAPO_N_NS.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace koze_shows_test;
using flock::shows::FlockRecords;
using flock::shows::RecordKey;
using flock::shows::RecordRun;

struct RecordTraits
{
    using Item = KZAPO_NS;
    static flock::shows::FlockRecordProfile recordProfile() { return koze::recordProfile(); }
    static constexpr int itemNumber = 0;
    static constexpr std::optional<int> itemMark = 0;
};

class KozeRecords : public flockshowstest::RecordsFixture<ShowsTest, RecordTraits>
{
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<KZAPO_N_NS>(*session, [&](KZAPO_N_NS &h) {
            h.GODINA = 2024;
            h.SH_VLASNIKA = u"V1"_s;
            h.RASA = u"SANSKA"_s;
            h.DATUM = show;
        }));
    }

    const qint32 show = day(2024, 5, 10);
    const RecordKey record{2024, 0, u"V1"_s, u"SANSKA"_s};
};

TEST_P(KozeRecords, TakesTheOwnersGoatsOfTheBreedBornByTheCutOffWithTheirCategories)
{
    // Does: kidded before the record's day, on it, only after it; a young doe never kidded.
    addGoat(u"D1"_s, u"01"_s, u"V1"_s, [](Ovce &o) { o.DATUM = core::dayNumber(2020, 2, 1); });
    addKidding(u"D1"_s, u"V1"_s, u"01"_s, day(2021, 3, 1), u"1"_s);
    addGoat(u"D2"_s, u"02"_s, u"V1"_s, [](Ovce &o) { o.DATUM = core::dayNumber(2022, 2, 1); });
    addKidding(u"D2"_s, u"V1"_s, u"02"_s, day(2024, 5, 11), u"2"_s);
    addGoat(u"D3"_s, u"03"_s, u"V1"_s, [](Ovce &o) { o.DATUM = core::dayNumber(2022, 2, 1); });
    addKidding(u"D3"_s, u"V1"_s, u"03"_s, day(2024, 5, 10), u"3"_s);
    addGoat(u"D4"_s, u"04"_s, u"V1"_s, [](Ovce &o) { o.DATUM = core::dayNumber(2023, 6, 1); });
    // Bucks of 365 and 366 days on the record's day.
    addGoat(u"B1"_s, u"05"_s, u"V1"_s, [&](Ovce &o) {
        o.POL = u"M"_s;
        o.DATUM = show - 365;
    });
    addGoat(u"B2"_s, u"06"_s, u"V1"_s, [&](Ovce &o) {
        o.POL = u"M"_s;
        o.DATUM = show - 366;
    });
    // Born on the cut-off day and the day after.
    addGoat(u"C1"_s, u"07"_s, u"V1"_s, [](Ovce &o) { o.DATUM = core::dayNumber(2024, 3, 1); });
    addGoat(u"C2"_s, u"08"_s, u"V1"_s, [](Ovce &o) { o.DATUM = core::dayNumber(2024, 3, 2); });
    // Left out: another breed, culled, kept from shows, another owner's.
    addGoat(u"X1"_s, u"11"_s, u"V1"_s, [](Ovce &o) { o.RASA = u"ALPINA"_s; });
    addGoat(u"X2"_s, u"12"_s, u"V1"_s, [](Ovce &o) { o.DATUMIZL = core::dayNumber(2024, 1, 5); });
    addGoat(u"X3"_s, u"13"_s, u"V1"_s, [](Ovce &o) { o.IZBACISASMOTRE = 1; });
    addGoat(u"X4"_s, u"14"_s, u"V3"_s);

    const RecordRun run = records->takeOver(record, show, day(2024, 3, 1));
    ASSERT_TRUE(run.ok()) << run.message.toStdString();
    EXPECT_EQ(items(record), (QStringList{u"01 1 0"_s, u"02 2 0"_s, u"03 1 0"_s, u"04 2 0"_s, u"05 2 0"_s, u"06 3 0"_s,
                                          u"07 2 0"_s}));
    const KZAPO_NS d1 = item(u"01"_s);
    EXPECT_EQ(d1.DATUM_PJ, day(2021, 3, 1));
    EXPECT_EQ(d1.KLASA, u"I"_s) << "a goat without a class is class I";
    EXPECT_EQ(d1.BR_MLIST, u"V1-01"_s);
}

TEST_P(KozeRecords, ASupplementLeavesOutTheGoatsOnARecordOfTheYear)
{
    addGoat(u"D1"_s, u"01"_s, u"V1"_s);
    addGoat(u"D2"_s, u"02"_s, u"V1"_s, [&](Ovce &o) {
        // Shown this year without an item: a supplement takes her all the same.
        o.RBNASMOTRI = 4;
        o.DATUMSMOTRE = show;
    });
    addGoat(u"D3"_s, u"03"_s, u"V1"_s);
    addItem(record, u"01"_s, u"D1"_s, 1, day(2019, 3, 1));
    addItem({2023, 0, u"V1"_s, u"SANSKA"_s}, u"03"_s, u"D3"_s, 1, day(2019, 3, 1));
    const RecordKey supplement{2024, 1, u"V1"_s, u"SANSKA"_s};
    ASSERT_TRUE(records->takeOver(supplement, show, 0).ok());
    EXPECT_EQ(items(supplement), (QStringList{u"02 2 0"_s, u"03 2 0"_s}));
}

TEST_P(KozeRecords, AFailedAddKeepsNoItemOfTheTakeOver)
{
    // Two goats of one tattoo and category: the second add breaks the record's key.
    addGoat(u"D1"_s, u"01"_s, u"V1"_s);
    addGoat(u"D2"_s, u"01"_s, u"V1"_s);
    addGoat(u"D3"_s, u"02"_s, u"V1"_s);
    const RecordRun run = records->takeOver(record, show, show);
    EXPECT_FALSE(run.ok());
    EXPECT_FALSE(run.message.isEmpty());
    EXPECT_EQ(run.written, 0);
    EXPECT_TRUE(items(record).isEmpty());
}

TEST_P(KozeRecords, FillsAnItemFromTheGoatWithTheMilkOfTheRecordsYear)
{
    addGoat(u"M1"_s, u"31"_s, u"V1"_s, [](Ovce &o) {
        o.BROJ_REGISTRA = 125;
        o.GODREG = 2023;
        o.VUNA = 300;
        o.MLEKAKG = 280;
    });
    addLactation(u"M1"_s, 2023, 1, 500);
    addGoat(u"M2"_s, u"32"_s, u"V1"_s, [](Ovce &o) {
        o.VUNA = 300;
        o.MLEKAKG = 280;
    });
    addLactation(u"M2"_s, 2023, 1, 500);
    addLactation(u"M2"_s, 2024, 1, 610);
    addLactation(u"M2"_s, 2024, 2, 640);
    // Another owner's goat without an identifier is nobody's parent.
    addGoat(QString(), u"77"_s, u"V3"_s, [](Ovce &o) { o.HB = u"HB-NOBODY"_s; });
    ASSERT_TRUE(records->takeOver(record, show, show).ok());
    EXPECT_EQ(item(u"31"_s).REGBR, u"125 2023"_s);
    EXPECT_TRUE(item(u"31"_s).HB_O.isEmpty() && item(u"31"_s).HB_M.isEmpty()) << "no parent named, no parent's number";
    EXPECT_DOUBLE_EQ(item(u"31"_s).VUNA_MLEKO, 300) << "an earlier year's lactation: the register's milk";
    EXPECT_DOUBLE_EQ(item(u"32"_s).VUNA_MLEKO, 640) << "the year's last lactation";
    EXPECT_TRUE(item(u"31"_s).HID.isEmpty()) << "the numbering brings the holding";

    // The form takes the register's milk kilograms instead.
    auto value = [&](const QString &id, const QString &column) {
        for (const auto &[c, v] : records->itemFill(record, show, id))
            if (c == column)
                return v;
        return QVariant();
    };
    EXPECT_DOUBLE_EQ(value(u"M1"_s, u"VUNA_MLEKO"_s).toDouble(), 280);
    EXPECT_DOUBLE_EQ(value(u"M2"_s, u"VUNA_MLEKO"_s).toDouble(), 640);
}

TEST_P(KozeRecords, TheFormFindsTheDamsFirstKiddingByOwnerAndTattoo)
{
    // Her kiddings are registered under another owner code: a goat by identifier, a young doe by tattoo.
    addGoat(u"D1"_s, u"01"_s, u"V1"_s);
    addKidding(u"D1"_s, u"V3"_s, u"77"_s, day(2022, 3, 1), u"1"_s);
    ASSERT_TRUE(records->takeOver(record, show, show).ok());
    EXPECT_EQ(items(record), QStringList{u"01 1 0"_s});
    int category = 0;
    for (const auto &[c, v] : records->itemFill(record, show, u"D1"_s))
        if (c == u"VRSTA"_s)
            category = v.toInt();
    EXPECT_EQ(category, 2);
}

TEST_P(KozeRecords, NumbersByCategoryBirthAndTattooAndWritesTheShowBack)
{
    addGoat(u"G1"_s, u"20"_s, u"V1"_s, [](Ovce &o) {
        o.VUNA = 300;
        o.DATUMM1 = core::dayNumber(2021, 6, 1);
        o.DATUMM2 = core::dayNumber(2022, 6, 1);
        o.DATUMM3 = core::dayNumber(2023, 6, 1);
        o.VG3 = 66;
    });
    addGoat(u"G2"_s, u"10"_s, u"V1"_s);
    addGoat(u"G3"_s, u"30"_s, u"V1"_s);
    addItem(record, u"20"_s, u"G1"_s, 1, day(2019, 3, 1), [](KZAPO_NS &i) {
        i.MASA = 61.5;
        i.VUNA_MLEKO = 0;
        i.KLASA = u"E"_s;
        i.OCENATIP = 8;
        i.OCENAOBLIK = 7;
        i.VG1 = 71;
        i.ROGOVI1 = 1;
    });
    addItem(record, u"10"_s, u"G2"_s, 1, day(2019, 3, 1));
    addItem(record, u"30"_s, u"G3"_s, 3, day(2018, 3, 1));
    addItem(record, u"05"_s, u"G9"_s, 2, day(2023, 3, 1));   // no goat of the register

    RecordRun run = records->number(record, show, 0, 0);
    ASSERT_TRUE(run.ok()) << run.message.toStdString();
    EXPECT_EQ(items(record), (QStringList{u"05 2 3"_s, u"10 1 1"_s, u"20 1 2"_s, u"30 3 4"_s}));
    EXPECT_EQ(run.missing, QStringList{u"G9"_s});
    const Ovce g = storedAnimal(u"G1"_s);
    EXPECT_EQ(g.RBNASMOTRI, 2);
    EXPECT_EQ(g.DATUMSMOTRE, show);
    EXPECT_DOUBLE_EQ(g.MASA, 61.5);
    EXPECT_DOUBLE_EQ(g.VUNA, 0) << "the item's milk, 0 too";
    EXPECT_EQ(g.KLASA, u"E"_s);
    EXPECT_DOUBLE_EQ(g.OCENAOBLIK, 7);
    EXPECT_EQ(core::yearOf(g.DATUMM1), 2022);
    EXPECT_EQ(g.VG2, 66);
    EXPECT_EQ(g.DATUMM3, show);
    EXPECT_EQ(g.VG3, 71);
    EXPECT_EQ(g.ROGOVI3, 1);
    EXPECT_EQ(g.GOD1, 2024);
    EXPECT_EQ(g.KL1, u"E"_s);
    EXPECT_EQ(g.RBSMOTRA1, 2);
    data::Statement finished(*session, u"SELECT GOTOV FROM {KZAPO_N_NS} WHERE GODINA = 2024"_s);
    ASSERT_TRUE(finished.exec() && finished.next());
    EXPECT_EQ(finished.value(0).toInt(), 1);

    run = records->number(record, show, 0, 50);
    EXPECT_EQ(items(record), (QStringList{u"05 2 52"_s, u"10 1 50"_s, u"20 1 51"_s, u"30 3 53"_s}));
    run = records->number(record, show, 0, 65534);
    EXPECT_FALSE(run.ok()) << "a number above 65,535 is refused";
    EXPECT_EQ(items(record), (QStringList{u"05 2 52"_s, u"10 1 50"_s, u"20 1 51"_s, u"30 3 53"_s}));
}

TEST_P(KozeRecords, TheRebuildFromTheShowNumbersLeavesTheHoldingsAddressToTheHoldingFill)
{
    addHolding(u"V1"_s, u"H1"_s, u"Salaš 5"_s);
    addGoat(u"RS01"_s, u"01"_s, u"V1"_s, [&](Ovce &o) {
        o.RBNASMOTRI = 12;
        o.DATUMSMOTRE = day(2024, 4, 1);
        o.HID = u"H1"_s;
    });
    const RecordRun run = records->rebuildFromShows(record, show);
    ASSERT_EQ(run.written, 1) << run.message.toStdString();
    const KZAPO_NS rebuilt = item(u"01"_s);
    EXPECT_TRUE(rebuilt.HIDADRESA.trimmed().isEmpty()) << rebuilt.HIDADRESA.toStdString();
    EXPECT_TRUE(rebuilt.HIDMESTO.trimmed().isEmpty());
    // The holding fill brings them.
    ASSERT_TRUE(records->fillHoldings(record, false, u"N"_s).ok());
    EXPECT_EQ(item(u"01"_s).HIDMESTO, u"Kać"_s);
}

TEST_P(KozeRecords, MakesUpTheWeightsByGroupCategoryAndAge)
{
    struct Case
    {
        const char *tattoo;
        const char *breed;
        int category;
        int age;
        double weight;
        double expected;
    };
    const Case cases[] = {
        {"01", "SANSKA", 2, 75, 0, 32},        // group 4 young doe of 61..90 days: 24 + 0.1 x 75 = 31.5, rounded 32
        {"02", "WSANSKA", 2, 75, 0, 30},       // group 1: 22 + 7.5 = 29.5, rounded 30
        {"03", "WSANSKA", 2, 75, 24, 24},      // inside 22..25: kept
        {"04", "WSANSKA", 2, 30, 0, 0},        // 30 days: kept
        {"05", "WSANSKA", 4, 400, 0, 0},       // young stock: kept
        {"06", "ALPINA", 1, 1200, 0, 0},       // another group: kept
        {"07", "WSANSKA", 3, 800, 10, 125},    // a buck of 731..1095 days: the lowest draw
    };
    for (const Case &c : cases) {
        const RecordKey key{2024, 0, u"V1"_s, QString::fromLatin1(c.breed)};
        addItem(key, QString::fromLatin1(c.tattoo), QString::fromLatin1(c.tattoo), c.category, show - c.age,
                [&](KZAPO_NS &i) { i.MASA = c.weight; });
    }
    for (const char *breed : {"SANSKA", "WSANSKA", "ALPINA"})
        (void)records->fillShowData({2024, 0, u"V1"_s, QString::fromLatin1(breed)}, show,
                                    flock::shows::WeightFill::Every);
    for (const Case &c : cases) {
        const KZAPO_NS i = item(QString::fromLatin1(c.tattoo));
        EXPECT_DOUBLE_EQ(i.MASA, c.expected) << c.tattoo;
        EXPECT_DOUBLE_EQ(i.OCENATIP, 5) << c.tattoo;
        EXPECT_DOUBLE_EQ(i.VUNA_MLEKO, 0) << "no milk is made up";
    }
}

// A young doe born within two years grows from her weaning weight, or from
// her birth weight without one, and is held to a year-old's weight above 65;
// a year-old or two-year-old doe below her weight is raised. A breed of no
// group keeps what this estimate makes (draws at their lowest).
TEST_P(KozeRecords, EstimatesAYoungDoesWeightFromHerGrowth)
{
    const RecordKey other{2024, 0, u"V1"_s, u"ALPINA"_s};
    const auto goat = [&](const char *tattoo, qint32 born, qint32 weaned, double weaning, double birth) {
        addGoat(u"G"_s + QString::fromLatin1(tattoo), QString::fromLatin1(tattoo), u"V1"_s, [&](Ovce &o) {
            o.DATUM = born;
            o.DATUMZALUCENJA = weaned;
            o.TEZINAZALUC = weaning;
            o.TEZINAJAG = birth;
        });
    };
    struct Case
    {
        const char *tattoo;
        int category;
        qint32 born;
        double weight;
        double expected;
    };
    const qint32 twoYearsBefore = day(2022, 3, 1), yearBefore = day(2023, 3, 1);
    goat("21", twoYearsBefore, show - 100, 20, 3);   // weaned: 20 + 0.2 x 100 - 1
    goat("22", show - 50, 0, 0, 3);                  // not weaned: 3 + 0.3 x 50 - 1
    goat("23", show - 300, show - 100, 60, 3);       // 79 is above 65: 62.0
    goat("24", show - 50, 0, 20, 3);                 // a weaning weight without its day: from birth
    goat("27", day(2021, 12, 31), show - 100, 20, 3);  // born three years before: no estimate
    const Case cases[] = {
        {"21", 2, twoYearsBefore, 0, 39},
        {"22", 2, show - 50, 0, 17},
        {"23", 2, show - 300, 0, 62},
        {"24", 2, show - 50, 0, 17},
        {"25", 1, yearBefore, 60, 60},     // a year-old at 60.0 is kept
        {"26", 1, yearBefore, 59.9, 60},   // below 60: 600 tenths
        {"28", 1, twoYearsBefore, 65.9, 66},  // two years before, below 66: 660 tenths
        {"29", 1, twoYearsBefore, 66, 66},
        {"27", 2, day(2021, 12, 31), 0, 0},
        {"30", 2, show - 50, 12, 12},      // not in the register: kept
    };
    for (const Case &c : cases)
        addItem(other, QString::fromLatin1(c.tattoo), u"G"_s + QString::fromLatin1(c.tattoo), c.category, c.born,
                [&](KZAPO_NS &i) { i.MASA = c.weight; });
    ASSERT_TRUE(records->fillShowData(other, show, flock::shows::WeightFill::Every).ok());
    for (const Case &c : cases)
        EXPECT_NEAR(item(QString::fromLatin1(c.tattoo)).MASA, c.expected, 1e-9) << c.tattoo;
}

TEST_P(KozeRecords, TakesWeightMilkAndRegisterNumbersFromTheRegister)
{
    addGoat(u"G1"_s, u"01"_s, u"V1"_s, [](Ovce &o) {
        o.MASA = 50;
        o.VUNA = 300;
        o.DATUMM1 = core::dayNumber(2022, 6, 1);
        o.TEZ1 = 51;
        o.DATUMM3 = core::dayNumber(2023, 6, 1);
        o.TEZ3 = 53;
        o.BROJ_REGISTRA = 1234;
        o.GODREG = 2023;
    });
    addLactation(u"G1"_s, 2023, 1, 500);
    addItem(record, u"01"_s, u"g1"_s, 1, day(2019, 3, 1));
    (void)records->takeWeightAndWool(record);
    EXPECT_DOUBLE_EQ(item(u"01"_s).MASA, 53) << "the highest dated slot's weight";
    EXPECT_DOUBLE_EQ(item(u"01"_s).VUNA_MLEKO, 300);
    (void)records->takeRegisterNumbers(record);
    EXPECT_EQ(item(u"01"_s).REGBR, u"1,234 2023"_s);
    EXPECT_EQ(item(u"01"_s).ID, u"G1"_s) << "the identifier as the register spells it";
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeRecords, HB_ENGINES);

} // namespace
