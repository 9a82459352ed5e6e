// The engine over plan tables of other names and field numbers than any
// program's, and without the quarter-five rule: the plans made from the
// births, taking all the eligible females, the unplanned females and a print.

#include "families/flock/matingplans/matingplanprofile.h"
#include "families/flock/matingplans/plancreation.h"
#include "families/flock/matingplans/planfill.h"
#include "families/flock/matingplans/planprints.h"
#include "families/flock/registry/flocklayout.h"
#include "families/flock/registry/flockprofile.h"

#include "plantest_dict/dictionary.h"
#include "plantest_dict/tables/AStado.h"
#include "plantest_dict/tables/AVLASNICI.h"
#include "plantest_dict/tables/MESTA.h"
#include "plantest_dict/tables/PJAG.h"
#include "plantest_dict/tables/Periodi.h"
#include "plantest_dict/tables/Planirane.h"
#include "plantest_dict/tables/Rase.h"
#include "plantest_dict/tables/Sluzbe.h"
#include "plantest_dict/tables/Stado.h"
#include "plantest_dict/tables/T1.h"
#include "plantest_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <gtest/gtest.h>

namespace {

using namespace flock::matingplans;
using namespace Qt::StringLiterals;
namespace pt = plantest;

qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// Built once, on the first call, and kept until the program ends, so the pointer to this profile
// that plans() stores stays valid through all the tests.
const flock::FlockProfile &flock()
{
    static const flock::FlockProfile p = [] {
        flock::FlockProfile f;
        f.dictionary = &pt::dictionary();
        f.animals = &pt::Stado::def();
        f.animalsAgain = &pt::AStado::def();
        f.owners = &pt::VLASNICI::def();
        f.breeders = &pt::AVLASNICI::def();
        f.places = &pt::MESTA::def();
        f.offices = &pt::Sluzbe::def();
        f.breeds = &pt::Rase::def();
        f.births = &pt::PJAG::def();
        flock::takeLayoutFields(f);
        f.male = u"M"_s;
        f.female = u"Z"_s;
        f.litterTypes = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        return f;
    }();
    return p;
}

const MatingPlanProfile &plans()
{
    static const MatingPlanProfile p = [] {
        using N = pt::Periodi::Field;
        using L = pt::Planirane::Field;
        using W = pt::T1::Field;
        MatingPlanProfile m;
        m.flock = &flock();
        m.periods = &pt::Periodi::def();
        m.planned = &pt::Planirane::def();
        m.work = &pt::T1::def();
        // Filled by position, with the key last; the plan table's list below ends in three keys.
        // Two fields swapped would still compile, so keep the order of the struct.
        m.period = {N::MUZJAK, N::GOD, N::KV, N::PRVI, N::POSLEDNJI, N::VLASNIK, N::TEKST, N::SELO, pt::Periodi::Key::PO_KLJUCU};
        m.plan = {L::MUZJAK, L::GOD, L::KV, L::PRVI, L::ZENKA, L::VLASNIK, L::TETOVIR, L::BELESKA,
                  pt::Planirane::Key::PO_KLJUCU, pt::Planirane::Key::PO_ZENKI, pt::Planirane::Key::PO_KVARTALU};
        m.workFields = {W::RB, W::ID, W::TETOVIR, W::KATEGORIJA, W::HB, W::REGBR, W::SMOTRA, W::OVAN, W::DATUM, W::DATUMPJ,
                        pt::T1::Key::PO_ID};
        using S = pt::Stado::Field;
        // Also by position: two fields, then four with two-letter names, then eight with three
        // letters, the O side before the M side at every step.
        m.ancestors.fields = {S::TETOVIR_O, S::TETOVIR_M, S::OO,  S::OM,  S::MO,  S::MM,  S::OOO,
                              S::OOM,       S::OMO,       S::OMM, S::MOO, S::MOM, S::MMO, S::MMM};
        m.placeName = pt::MESTA::Field::NAZIV;
        // Plans go by the day of service, not of birth: the births of March 2025 in the first
        // test, with services in October 2024, land in quarter 1 of 2025.
        m.birthService = pt::PJAG::Field::DATUM_O;
        m.birthRegisterOwner = pt::PJAG::Field::REGVLASNIK;
        m.age = 250;
        m.overlapLookBack = 94;
        m.selectionTable = u"#pt_izbor"_s;
        m.unplannedTable = u"#pt_neplanirane"_s;
        m.creationTable = u"#pt_stvaranje"_s;
        m.names.ownerPrint = u"PlanVlasnika"_s;
        m.words.printMaleTattoo = u"TETOVIR MUZJAKA:"_s;
        m.words.lastBirthPrintColumn = u"POSLEDNJI POROD"_s;
        return m;
    }();
    return p;
}

// Each test starts from owner 0001, male M1 and females F1 to F4, and adds its own births and
// plans. The suite is parameterized, so SetUp() runs anew for each test and each parameter.
class PlanEngine : public datatest::DictionaryTest
{
protected:
    PlanEngine() : DictionaryTest(pt::dictionary(), {"pt_", "zzz_pt_"}) {}

    void SetUp() override
    {
        DictionaryTest::SetUp();
        // A skip or a fatal failure in the base SetUp() returns only from that function. Without
        // this check the inserts below would still run, with no session to count on.
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        ASSERT_TRUE(datatest::insertRow<pt::VLASNICI>(*session, [](pt::VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Prvi"_s;
        }));
        animal(u"M1"_s, u"T-M1"_s, u"M"_s, day(2020, 1, 1));
        for (const char *id : {"F1", "F2", "F3"})
            animal(QString::fromLatin1(id), u"T-"_s + QString::fromLatin1(id), u"Z"_s, day(2022, 1, 1));
        animal(u"F4"_s, u"T-F4"_s, u"Z"_s, day(2024, 6, 1));   // too young for taking all
    }

    void animal(const QString &id, const QString &tattoo, const QString &sex, qint32 born)
    {
        ASSERT_TRUE(datatest::insertRow<pt::Stado>(*session, [&](pt::Stado &a) {
            a.ACS = id;
            a.TETOVIR = tattoo;
            a.SH_VLASNIKA = u"0001"_s;
            a.POL = sex;
            a.DATUM = born;
            a.RASA = u"DOMACA"_s;
        }));
    }

    // The dam's tattoo is built from her number as in SetUp(), F1 giving T-F1. The helper doesn't
    // look up either parent in Stado, which lets a test name a sire from outside the flock.
    void birth(const QString &recno, const QString &dam, const QString &sire, qint32 service, qint32 born, const QString &type)
    {
        ASSERT_TRUE(datatest::insertRow<pt::PJAG>(*session, [&](pt::PJAG &b) {
            b.RECNO = recno;
            b.SH_VLASNIKA = u"0001"_s;
            b.REGVLASNIK = u"0001"_s;
            b.IDM = dam;
            b.IDO = sire;
            b.TETOVIR_M = u"T-"_s + dam;
            b.DATUM_O = service;
            b.DATUM = born;
            b.TIP = type;
        }));
    }

    QStringList rows(const QString &sql)
    {
        QStringList out;
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        while (st.next()) {
            QStringList row;
            // Trimming keeps column padding out of the comparison, so the expected rows can be
            // written plainly, as in F1|M1|2025.
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString().trimmed();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    std::unique_ptr<ui::AppState> state;
};

TEST_P(PlanEngine, TheBirthsMakeOneRowPerDamAndAPeriodPerKnownSire)
{
    // The first day of quarter 1 of plan year 2025, which both plan rows must carry in PRVI
    // whatever their day of service.
    const qint32 f = day(2024, 10, 1);
    birth(u"1"_s, u"F1"_s, u"M1"_s, day(2024, 10, 10), day(2025, 3, 1), u"2"_s);
    birth(u"2"_s, u"F1"_s, u"M1"_s, day(2024, 10, 10), day(2025, 3, 1), u"2"_s);
    birth(u"3"_s, u"F2"_s, u"M1"_s, day(2024, 10, 11), day(2025, 3, 2), u"1"_s);
    // F2 now has two sires in the same quarter. Her one row keeps X9, from the later birth, and as
    // X9 isn't in Stado he gets no row in Periodi. F1's two births differ only in RECNO and also
    // make one row.
    birth(u"4"_s, u"F2"_s, u"X9"_s, day(2024, 10, 12), day(2025, 3, 9), u"1"_s);
    // The second run meets the rows of the first and must end with the same result, so creating
    // the plans again may neither double nor drop a row.
    for (int run = 0; run < 2; ++run) {
        const CreationOutcome made = createFromBirths(*session, plans(), 2025, 1);
        ASSERT_TRUE(made.ok()) << made.failure.toStdString();
        EXPECT_EQ(rows(u"SELECT ZENKA, MUZJAK, GOD, KV, PRVI, BELESKA FROM {Planirane} ORDER BY ZENKA"_s),
                  (QStringList{u"F1|M1|2025|1|%1|#"_s.arg(f), u"F2|X9|2025|1|%1|#"_s.arg(f)}));
        EXPECT_EQ(rows(u"SELECT MUZJAK, PRVI, POSLEDNJI, VLASNIK, TEKST FROM {Periodi}"_s),
                  QStringList{u"M1|%1|%2|0001|#"_s.arg(f).arg(day(2024, 12, 31))});
    }
}

TEST_P(PlanEngine, TakingAllAndTheUnplannedCountEveryQuarter)
{
    const Period second{u"M1"_s, 2025, 2, day(2025, 1, 1), day(2025, 3, 31), u"0001"_s};
    int taken = 0;
    ASSERT_TRUE(takeAll(*session, plans(), second, &taken));
    // F4 is 214 days old on 1 January 2025 and 303 on 31 March, with the age in plans() at 250.
    // The count of three, F1 to F3, leaves her out, so her age isn't measured on the period's last
    // day.
    EXPECT_EQ(taken, 3);
    // Without the quarter-five rule, a plan taken over in quarter 5 counts.
    ASSERT_TRUE(datatest::insertRow<pt::Planirane>(*session, [](pt::Planirane &r) {
        r.MUZJAK = u"M1"_s;
        r.GOD = 2025;
        // Only KV puts this row outside quarter 2: its PRVI, 2 January 2025, lies within that
        // quarter's days.
        r.KV = 5;
        r.PRVI = day(2025, 1, 2);
        r.ZENKA = u"F4"_s;
        r.VLASNIK = u"0001"_s;
        r.TETOVIR = u"T-F4"_s;
    }));
    // Quarter 0 asks for the whole year. F1 to F3 have plans in quarter 2 and F4 has hers in
    // quarter 5, so T1 stays empty.
    EXPECT_TRUE(fillUnplanned(*session, plans(), u"0001"_s, 2025, 0).isEmpty());
    EXPECT_TRUE(rows(u"SELECT ID FROM {T1}"_s).isEmpty());
    // For quarter 2 alone, F4's plan in quarter 5 doesn't count and she is listed, although
    // takeAll() passed her over.
    EXPECT_TRUE(fillUnplanned(*session, plans(), u"0001"_s, 2025, 2).isEmpty());
    EXPECT_EQ(rows(u"SELECT ID FROM {T1}"_s), QStringList{u"F4"_s});
}

TEST_P(PlanEngine, APrintSpeaksTheProgramsWords)
{
    ASSERT_TRUE(takeAll(*session, plans(), {u"M1"_s, 2025, 2, day(2025, 1, 1), day(2025, 3, 31), u"0001"_s}));
    auto print = yearPrint(*session, plans(), 2025, 2, {u"0001"_s, u"Prvi"_s, QString()}, false);
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().contains(u"TETOVIR MUZJAKA: | T-M1"_s)) << text.text().toStdString();
    EXPECT_TRUE(text.text().contains(u"POSLEDNJI POROD"_s));
    // The females' tattoos begin with T-F and the male's with T-M, so this counts the female rows
    // alone: F1 to F3, with F4 left out again by her age.
    EXPECT_EQ(text.text().count(u"| T-F"_s), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, PlanEngine, HB_ENGINES);

} // namespace
