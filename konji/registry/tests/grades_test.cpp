// A horse's grades and measures driven from its list, on every engine: the
// total of a grading (the exact sum, or the total typed when every grade is
// zero), a year graded twice refused, the rows of the horse alone by year,
// a new row the horse's.

#include "horsefixture.h"

#include "konji/registry/grades.h"
#include "konji/registry/registryprocedures.h"

#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;
using G = OCENE::Field;

class RudivGrades : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }

    void SetUp() override
    {
        HorseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        horse = fortyHorses()[3].chip;
        windows->record<KONJI>().MIKROCIP = horse;
    }

    // Grades a year through the list's Insert: the ten grades and the total typed; whether it was saved.
    bool grade(int year, const QList<QString> &tenGrades, const QString &total)
    {
        bool saved = false;
        callWindow(u"BrowseOcene"_s, RequestCode::None, [&](ui::WindowController &c) {
            uitest::withForm(uitest::asList(c), u"insert"_s, u"UpdateOCENE"_s, [&](ui::FormWindow &f) {
                uitest::enter(f, G::GODINA, QString::number(year));
                const int fields[] = {G::RASNI_TIP, G::GLAVA, G::VRAT, G::PREDNJI_DEO, G::SREDNJI_DEO,
                                      G::ZADNJI_DEO, G::PREDNJE_NOGE, G::ZADNJE_NOGE, G::ISPRAVNOST, G::IZDASNOST};
                for (int i = 0; i < 10; ++i)
                    uitest::enter(f, fields[i], tenGrades.value(i));
                uitest::enter(f, G::UKBODOVA, total);
                saved = f.pressOk();
            });
        });
        return saved;
    }

    double totalOf(int year)
    {
        return rows(u"SELECT UKBODOVA FROM {OCENE} WHERE MIKROCIP = :c AND GODINA = :y"_s,
                    {{u"c"_s, horse}, {u"y"_s, year}})
            .value(0)
            .toDouble();
    }

    QString horse;
};

TEST_P(RudivGrades, TheTotalIsTheGradesSumOrTheTotalTypedWhenEveryGradeIsZero)
{
    struct Case { int year; QList<QString> grades; QString typed; double total; };
    const QList<QString> tenEights(10, u"8"_s);
    QList<QString> oneHalf = tenEights;
    oneHalf[0] = u"7.5"_s;
    const Case cases[] = {{2021, tenEights, u"12"_s, 80}, {2022, oneHalf, QString(), 79.5},
                          {2023, QList<QString>(10, u"0"_s), u"65"_s, 65}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.year);
        EXPECT_TRUE(grade(k.year, k.grades, k.typed));
        EXPECT_DOUBLE_EQ(totalOf(k.year), k.total);
    }
    // A year graded twice is refused; the first grading stays.
    EXPECT_FALSE(grade(2021, QList<QString>(10, u"5"_s), QString()));
    EXPECT_FALSE(shown().isEmpty());
    EXPECT_DOUBLE_EQ(totalOf(2021), 80);
    EXPECT_EQ(rows(u"SELECT GODINA FROM {OCENE} WHERE MIKROCIP = :c ORDER BY GODINA"_s, {{u"c"_s, horse}}),
              (QStringList{u"2021"_s, u"2022"_s, u"2023"_s}));
}

// The lists show the horse's rows alone, by year; a new measure is the horse's.
TEST_P(RudivGrades, TheListsHoldTheHorsesRowsByYear)
{
    for (const auto &[chip, year] : {std::pair{horse, 2024}, std::pair{fortyHorses()[5].chip, 2020}, std::pair{horse, 2019}})
        ASSERT_TRUE(datatest::insertRow<MERE>(*session, [&](MERE &m) {
            m.MIKROCIP = chip;
            m.GODINA = qint16(year);
            m.VG = 160;
        }));
    callWindow(u"BrowseMere"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        EXPECT_EQ(uitest::column(w, 0), (QStringList{u"2019"_s, u"2024"_s}));
        uitest::withForm(w, u"insert"_s, u"UpdateMERE"_s, [&](ui::FormWindow &f) {
            uitest::enter(f, MERE::Field::GODINA, u"2025"_s);
            uitest::enter(f, MERE::Field::OG, u"-3"_s);
            EXPECT_TRUE(f.pressOk());
        });
        EXPECT_EQ(uitest::column(w, 0), (QStringList{u"2019"_s, u"2024"_s, u"2025"_s}));
        EXPECT_EQ(uitest::column(w, 3).last(), u"-3"_s);
    });
    EXPECT_EQ(count<MERE>(MERE::Field::MIKROCIP, horse), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivGrades, HB_ENGINES);

} // namespace
