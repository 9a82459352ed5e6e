// The show engine over Goveda's tables on each engine. Regional organisation 1
// (place P1) with owners 0001 to 0003, organisation 2 (place P2) with owner
// 0009. Owner 0001 has a fattening bull with natural matings, a suckler cow
// with calvings, a heifer, an autochthonous cow shown earlier in the working
// year, cows culled before and after the visit of 15 May 2025, and an animal
// without a dam identifier but with a second one.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/shows/govedashows.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/SMOTRAN.h"
#include "goveda_dict/tables/SMOTRAO.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/SMOTRAZB.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/shows/showengine.h"
#include "platform/core/daynumber.h"

#include <functional>
#include <ostream>

#include "showtestsupport.h"

namespace {

using namespace Qt::StringLiterals;
using common::shows::LastNumber;
using common::shows::OrderKey;
using common::shows::ShowEngine;
using common::shows::TakeOverScope;

qint32 showDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

const qint32 kVisit = showDay(2025, 5, 15);

class GovedaShowEngineTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int office : {1, 2})
            datatest::insertRow<goveda::Sluzbe>(*session, [office](goveda::Sluzbe &s) {
                s.SH_SLUZBE = qint16(office);
                s.NAZIV1 = u"ROO %1"_s.arg(office);
                s.GODINA = 2025;
            });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
            m.SH_MESTA = u"P1"_s;
            m.NAZIV = u"Bogatić"_s;
            m.SH_SLUZBE = 1;
        });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
            m.SH_MESTA = u"P2"_s;
            m.SH_SLUZBE = 2;
        });
        for (const auto &[code, place] : {std::pair{u"0001"_s, u"P1"_s}, {u"0002"_s, u"P1"_s}, {u"0003"_s, u"P1"_s},
                                          {u"0009"_s, u"P2"_s}})
            datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
                v.SH_VLASNIKA = code;
                v.SH_MESTA = place;
                v.IME = u"Vlasnik "_s + code;
            });
        datatest::insertRow<goveda::HIDOVI>(*session, [](goveda::HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = u"H1"_s;
            h.HIDADRESA = u"Glavna 1"_s;
            h.HIDMESTO = u"Bogatić"_s;
        });
        datatest::insertRow<goveda::BIKOVI>(*session, [](goveda::BIKOVI &b) {
            b.HB = u"HB7"_s;
            b.IME_BIKA = u"Bor"_s;
            b.ID = u"RS77"_s;
        });
        animal(u"B1"_s, [](goveda::GRLA &g) {
            g.POL = u"M"_s;
            g.VRSTA = u"Tovne"_s;
            g.OTAC = u"HB7"_s;
            g.HID = u"H1"_s;
            g.DATUMUNOSA = 123;
        });
        mating(u"B1"_s, showDay(2025, 3, 1));
        mating(u"B1"_s, showDay(2025, 6, 1));   // after the visit
        animal(u"C1"_s, [](goveda::GRLA &g) {
            g.VRSTA = u"Dojilje"_s;
            g.IDM = u"B1"_s;
            g.NAPOMRASA = u"X"_s;
        });
        calving(u"C1"_s, showDay(2024, 4, 2));
        calving(u"C1"_s, showDay(2025, 4, 2));
        calving(u"C1"_s, showDay(2025, 5, 16));   // after the visit
        animal(u"H1"_s, [](goveda::GRLA &g) {
            g.JUNICA = 1;
            g.IDM2 = u"D2"_s;
        });
        animal(u"A1"_s, [](goveda::GRLA &g) {
            g.VRSTA = u"Autohtone"_s;
            g.DATUMSMOTRE = showDay(2024, 11, 20);   // shown in working year 2025
        });
        animal(u"X1"_s, [](goveda::GRLA &g) {
            g.STATUS = u"I"_s;
            g.DATIM_IZLUCENJA = kVisit - 1;
        });
        animal(u"X2"_s, [](goveda::GRLA &g) {
            g.STATUS = u"I"_s;
            g.DATIM_IZLUCENJA = kVisit + 1;
        });
        animal(u"Z1"_s, [](goveda::GRLA &g) { g.SH_VLASNIKA = u"0009"_s; });
        ASSERT_TRUE(engine().open());
    }

    void animal(const QString &idg, const std::function<void(goveda::GRLA &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = idg;
            g.SH_VLASNIKA = u"0001"_s;
            g.RASA = u"ANGUS"_s;
            g.POL = u"Z"_s;
            g.DATUM = showDay(2020, 1, 1);
            g.DATUMUNOSA = 70000;
            if (fill)
                fill(g);
        }));
    }
    void calving(const QString &idg, qint32 on)
    {
        ASSERT_TRUE(datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.RECID = QString::number(++m_events);
            p.IDG = idg;
            p.DATUM_T = on;
        }));
    }
    void mating(const QString &idg, qint32 on)
    {
        ASSERT_TRUE(datatest::insertRow<goveda::PRIPUST>(*session, [&](goveda::PRIPUST &p) {
            p.IDG = idg;
            p.ID_KRAVE = u"C1"_s;
            p.DATUM = on;
        }));
    }
    int m_events = 0;
    ShowEngine engine() { return ShowEngine(*session, goveda::GovedaShows::profile()); }

    // Lines of a show for owner/office with numbers: "IDG|REDBR", by IDG.
    QStringList numbers(int mark, const QString &where = QString())
    {
        return rows(u"SELECT IDG, REDBR FROM {SMOTRAS} WHERE GODINA = 2025 AND OZNAKA = :m%1 ORDER BY IDG"_s.arg(where),
                    {{u"m"_s, mark}});
    }
    // `count` fattening ANGUS lines of owner `owner` at show `mark`, born a day apart.
    void lines(int mark, const QString &owner, int count, const QString &prefix, const QString &kind = u"Tovne"_s)
    {
        for (int i = 0; i < count; ++i)
            exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, REDBR, SH_SLUZBE, SH_VLASNIKA, IDG, RASA, VRSTA, DATUM, "
                 "DATUMSMOTRE, OKVIR, FORMA, MUSKULOZ, VIME) VALUES (2025, :m, 0, 1, :o, :idg, 'ANGUS', :k, :d, :v, 0, 0, 0, 0)"_s,
                 {{u"m"_s, mark}, {u"o"_s, owner}, {u"idg"_s, prefix + QString::number(i).rightJustified(3, u'0')},
                  {u"k"_s, kind}, {u"d"_s, showDay(2020, 1, 1) + count - i}, {u"v"_s, kVisit}});
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaShowEngineTest, HB_ENGINES);

TEST_P(GovedaShowEngineTest, TakeOverCompletesTheNewLinesFromTheRegister)
{
    ShowEngine e = engine();
    const common::shows::StepResult r = e.takeOver({2025, 0, u"0001"_s}, kVisit, TakeOverScope::AllAnimals);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.rows, 5);   // B1, C1, H1, A1 and X2 culled after the visit
    EXPECT_EQ(rows(u"SELECT IDG, SH_SLUZBE, SH_MESTA, VRSTA, RASA, PRAVARASA, IME, HID, HIDADRESA, IME_BIKA, ID_BIKA, "
                   "DATUM_T, IDM, REDBR FROM {SMOTRAS} ORDER BY IDG"_s),
              (QStringList{u"A1|1|P1|Autohtone|ANGUS|ANGUS|70000|||||0||0"_s,
                           u"B1|1|P1|Tovne|ANGUS|ANGUS|123|H1|Glavna 1|Bor|RS77|%1||0"_s.arg(showDay(2025, 3, 1)),
                           u"C1|1|P1|Dojilje|ANGUS|ANGUS|70000|||||%1|B1|0"_s.arg(showDay(2025, 4, 2)),
                           u"H1|1|P1||ANGUS|ANGUS|70000|||||0|D2|0"_s,
                           u"X2|1|P1||ANGUS|ANGUS|70000|||||0||0"_s}));
}

TEST_P(GovedaShowEngineTest, SupplementTakesOnlyAnimalsNotShownInTheWorkingYear)
{
    // Last shown on 30 September of the year before: another working year; on 1 October: this one.
    exec(u"UPDATE {GRLA} SET DATUMSMOTRE = :d WHERE IDG = 'C1'"_s, {{u"d"_s, showDay(2024, 9, 30)}});
    exec(u"UPDATE {GRLA} SET DATUMSMOTRE = :d WHERE IDG = 'H1'"_s, {{u"d"_s, showDay(2024, 10, 1)}});
    ShowEngine e = engine();
    ASSERT_TRUE(e.takeOver({2025, 1, u"0001"_s}, kVisit, TakeOverScope::NotShownThisYear).ok());
    EXPECT_EQ(rows(u"SELECT IDG FROM {SMOTRAS} ORDER BY IDG"_s), (QStringList{u"B1"_s, u"C1"_s, u"X2"_s}));
    // "Ne (preuzmi sva grla)": every one of them.
    exec(u"DELETE FROM {SMOTRAS}"_s);
    ASSERT_TRUE(e.takeOver({2025, 1, u"0001"_s}, kVisit, TakeOverScope::AllAnimals).ok());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAS}"_s), QStringList{u"5"_s});
}

TEST_P(GovedaShowEngineTest, FailedTakeOverStoresNothing)
{
    // A line of the same animal already in the order: the insert fails on the key.
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, RASA) VALUES (2025, 0, '0001', 'C1', 'ANGUS')"_s);
    ShowEngine e = engine();
    const common::shows::StepResult r = e.takeOver({2025, 0, u"0001"_s}, kVisit, TakeOverScope::AllAnimals);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.mark, u"A"_s);
    EXPECT_TRUE(r.message.contains(u"#A "_s)) << r.message.toStdString();
    EXPECT_EQ(rows(u"SELECT IDG FROM {SMOTRAS}"_s), QStringList{u"C1"_s});
}

// The take-over fills every score still 0, on a line scored for good too,
// and leaves every score given as it is.
TEST_P(GovedaShowEngineTest, ScoreTakeOverFillsTheUnscoredLinesScoredForGoodToo)
{
    exec(u"UPDATE {GRLA} SET OKVIR = 0, O1 = 6.5, VIME = 0, O2 = 4, FORMA = 7 WHERE IDG IN ('C1', 'H1')"_s);
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, RASA, OKVIR, FORMA, MUSKULOZ, VIME, OCENJENO) VALUES "
         "(2025, 0, '0001', 'C1', 'ANGUS', 0, 0, 0, 0, 0), (2025, 0, '0001', 'H1', 'ANGUS', 0, 3, 0, 0, 1)"_s);
    ShowEngine e = engine();
    EXPECT_TRUE(e.takeOverScores({2025, 0, u"0001"_s}).isEmpty());
    EXPECT_EQ(rows(u"SELECT IDG, OKVIR, FORMA, VIME FROM {SMOTRAS} ORDER BY IDG"_s),
              (QStringList{u"C1|6.5|7|4"_s, u"H1|6.5|3|4"_s}));
}

TEST_P(GovedaShowEngineTest, LastNumbersCountThisShowAsZeroAndAnEmptyKindAsFattening)
{
    lines(1, u"0001"_s, 3, u"S"_s);
    lines(0, u"0002"_s, 2, u"M"_s, QString());
    lines(0, u"0003"_s, 1, u"D"_s, u"Dojilje"_s);
    exec(u"UPDATE {SMOTRAS} SET REDBR = 40 WHERE IDG = 'S000'"_s);
    const QList<LastNumber> last = engine().lastNumbersByKind({2025, 0}, 1).rows;
    QStringList shown;
    for (const LastNumber &n : last)
        shown << u"%1|%2|%3|%4"_s.arg(n.office).arg(n.breed, n.kind).arg(n.last);
    EXPECT_EQ(shown, (QStringList{u"1|ANGUS|Dojilje|0"_s, u"1|ANGUS|Tovne|40"_s}));
}

// Two shows of a year: 40 then 25 fattening animals (41 to 65), the first
// numbered again afterwards (66 to 105); other kinds per owner from 1, and
// another breed its own sequence.
TEST_P(GovedaShowEngineTest, FatteningContinuesTheYearOtherKindsStartPerOwner)
{
    lines(0, u"0001"_s, 20, u"F"_s);
    lines(0, u"0002"_s, 20, u"G"_s);
    lines(1, u"0003"_s, 25, u"S"_s);
    lines(1, u"0001"_s, 2, u"D"_s, u"Dojilje"_s);
    lines(1, u"0002"_s, 3, u"E"_s, u"Dojilje"_s);
    lines(1, u"0001"_s, 1, u"K"_s, QString());   // no kind: numbered with the fattening animals
    exec(u"UPDATE {SMOTRAS} SET RASA = 'SIMENTALAC' WHERE IDG = 'K000'"_s);
    ShowEngine e = engine();
    auto number = [&](int mark) {
        const common::shows::StepResult r = e.numberByKind({2025, mark}, 1, e.lastNumbersByKind({2025, mark}, 1).rows);
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
        return r.rows;
    };
    EXPECT_EQ(number(0), 40);
    EXPECT_EQ(rows(u"SELECT MIN(REDBR), MAX(REDBR) FROM {SMOTRAS} WHERE OZNAKA = 0"_s), QStringList{u"1|40"_s});
    // Owner order, then the birth date (the later index was born earlier).
    EXPECT_EQ(rows(u"SELECT REDBR FROM {SMOTRAS} WHERE IDG IN ('F019', 'F000', 'G019') ORDER BY IDG"_s),
              (QStringList{u"20"_s, u"1"_s, u"21"_s}));
    EXPECT_EQ(number(1), 31);
    EXPECT_EQ(rows(u"SELECT MIN(REDBR), MAX(REDBR), COUNT(*) FROM {SMOTRAS} WHERE OZNAKA = 1 AND VRSTA = 'Tovne' "
                   "AND RASA = 'ANGUS'"_s),
              QStringList{u"41|65|25"_s});
    EXPECT_EQ(rows(u"SELECT VRSTA, REDBR FROM {SMOTRAS} WHERE IDG = 'K000'"_s), QStringList{u"Tovne|1"_s});
    EXPECT_EQ(rows(u"SELECT IDG, REDBR FROM {SMOTRAS} WHERE VRSTA = 'Dojilje' ORDER BY IDG"_s),
              (QStringList{u"D000|2"_s, u"D001|1"_s, u"E000|3"_s, u"E001|2"_s, u"E002|1"_s}));
    EXPECT_EQ(number(0), 40);
    EXPECT_EQ(rows(u"SELECT MIN(REDBR), MAX(REDBR) FROM {SMOTRAS} WHERE OZNAKA = 0"_s), QStringList{u"66|105"_s});
}

TEST_P(GovedaShowEngineTest, NumberingLeavesKindsNotReviewedAtZeroAndWritesBackScoredLinesOnly)
{
    exec(u"UPDATE {GRLA} SET OKVIR = 8, FORMA = 8, MUSKULOZ = 8, VIME = 8, O1 = 4, O2 = 4, DATUMOCENE = 100 "
         "WHERE IDG IN ('B1', 'C1', 'A1')"_s);
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_SLUZBE, SH_VLASNIKA, IDG, RASA, VRSTA, DATUM, DATUMSMOTRE, OKVIR, FORMA, "
         "MUSKULOZ, VIME) VALUES (2025, 0, 1, '0001', 'B1', 'ANGUS', 'Tovne', 1, :v, 6, 5, 0, 0), "
         "(2025, 0, 1, '0001', 'C1', 'ANGUS', 'Tovne', 2, :v, 0, 0, 0, 0), "
         "(2025, 0, 1, '0001', 'A1', 'ANGUS', 'Autohtone', 3, :v, 7, 7, 7, 7)"_s,
         {{u"v"_s, kVisit}});
    ShowEngine e = engine();
    // The autochthonous row deleted in the review: its line keeps 0.
    const common::shows::StepResult r = e.numberByKind({2025, 0}, 1, {{1, u"angus"_s, u"TOVNE"_s, 100}});
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(rows(u"SELECT IDG, RBNASMOTRI, DATUMSMOTRE, DATUMOCENE, OKVIR, FORMA, VIME, O1, O2 FROM {GRLA} "
                   "WHERE IDG IN ('A1', 'B1', 'C1') ORDER BY IDG"_s),
              (QStringList{u"A1|0|%1|%1|7|7|7|0|0"_s.arg(kVisit), u"B1|101|%1|%1|6|5|0|0|0"_s.arg(kVisit),
                           u"C1|102|%1|100|8|8|8|4|4"_s.arg(kVisit)}));
}

TEST_P(GovedaShowEngineTest, NumberingReviewsTheLastNumbersInAWorkTableOfTheRun)
{
    lines(0, u"0001"_s, 3, u"F"_s);
    lines(1, u"0001"_s, 2, u"S"_s);
    exec(u"UPDATE {SMOTRAS} SET REDBR = 4 WHERE OZNAKA = 1"_s);
    QStringList reviewed;
    QString workTable;
    const common::shows::StepResult r = goveda::numberShow(*session, {2025, 0}, 1, [&] {
        workTable = session->name(goveda::names::SmotrazbName);
        reviewed = rows(u"SELECT SH_SLUZBE, RASA, VRSTA, POSLEDNJI FROM {SMOTRAZB}"_s);
        exec(u"UPDATE {SMOTRAZB} SET POSLEDNJI = 100"_s);
    });
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(workTable, u"#zzz_smotra_rb"_s);
    EXPECT_EQ(reviewed, QStringList{u"1|ANGUS|Tovne|4"_s});
    EXPECT_EQ(rows(u"SELECT MIN(REDBR), MAX(REDBR) FROM {SMOTRAS} WHERE OZNAKA = 0"_s), QStringList{u"101|103"_s});
    EXPECT_TRUE(rows(u"SELECT * FROM {SMOTRAZB}"_s).isEmpty());
}

// A last number that cannot be put into the review numbers nothing: the run
// says so, the review does not open and the show keeps its numbers.
TEST_P(GovedaShowEngineTest, NumberingStopsWhenALastNumberCannotBeReviewed)
{
    lines(0, u"0001"_s, 2, u"F"_s);
    lines(0, u"0001"_s, 2, u"D"_s, u"Dojilje"_s);
    exec(u"UPDATE {SMOTRAS} SET REDBR = 7"_s);
    session->setName(goveda::names::SmotrazbName, u"#zzz_smotra_rb"_s);
    ASSERT_TRUE(session->access<goveda::SMOTRAZB>().open());
    refuseStatements(u"SMOTRAZB"_s, u"INSERT"_s, u"NEW.VRSTA = 'Dojilje'"_s, u"pun disk"_s);
    bool reviewed = false;
    const common::shows::StepResult r = goveda::numberShow(*session, {2025, 0}, 1, [&] { reviewed = true; });
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(reviewed);
    EXPECT_TRUE(r.message.startsWith(u"Poslednji redni brojevi nisu prikupljeni, pa redni brojevi nisu kreirani (ostali "
                                     "su kakvi su bili). Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s))
        << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(u"pun disk"_s)) << r.message.toStdString();
    EXPECT_EQ(rows(u"SELECT DISTINCT REDBR FROM {SMOTRAS}"_s), QStringList{u"7"_s});
}

// Last numbers that cannot be read number nothing: the run says so with the
// engine's words, the review does not open and the show keeps its numbers
// (numbered from no last numbers, every number would go back to 0).
TEST_P(GovedaShowEngineTest, NumberingStopsWhenTheLastNumbersCannotBeRead)
{
    lines(0, u"0001"_s, 2, u"F"_s);
    exec(u"UPDATE {SMOTRAS} SET REDBR = 7"_s);
    ASSERT_TRUE(engine().open());
    // The breed column gone under the read: the statement of the last numbers fails.
    exec(u"ALTER TABLE {SMOTRAS} RENAME COLUMN RASA TO RASA_X"_s);
    const common::shows::LastNumbers last = engine().lastNumbersByKind({2025, 0}, 1);
    EXPECT_FALSE(last.ok());
    EXPECT_TRUE(last.rows.isEmpty());
    bool reviewed = false;
    const common::shows::StepResult r = goveda::numberShow(*session, {2025, 0}, 1, [&] { reviewed = true; });
    exec(u"ALTER TABLE {SMOTRAS} RENAME COLUMN RASA_X TO RASA"_s);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(reviewed);
    EXPECT_TRUE(r.message.startsWith(u"Poslednji redni brojevi smotre nisu pročitani, pa redni brojevi nisu kreirani "
                                     "(ostali su kakvi su bili). Pokušajte ponovo; ako se greška ponovi, javite je "
                                     "podršci.\n"_s))
        << r.message.toStdString();
    EXPECT_TRUE(r.message.endsWith(last.result.error().engineWords())) << r.message.toStdString();
    EXPECT_EQ(rows(u"SELECT DISTINCT REDBR FROM {SMOTRAS}"_s), QStringList{u"7"_s});
}

// The lines' serial number holds up to 32767: a run that would go past it is
// refused before a number is written, and tells the breed and kind to mend.
TEST_P(GovedaShowEngineTest, NumbersPastTheColumnsRangeAreRefusedBeforeAnyIsWritten)
{
    lines(0, u"0001"_s, 3, u"F"_s);
    exec(u"UPDATE {SMOTRAS} SET REDBR = 7"_s);
    const struct
    {
        int last;
        qint64 past;      // the first number refused; 0: none is
        QString numbers;  // the lowest and highest number afterwards
    } cases[] = {{32764, 0, u"32765|32767"_s}, {32765, 32768, u"7|7"_s}, {40000, 40001, u"7|7"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.last);
        exec(u"UPDATE {SMOTRAS} SET REDBR = 7"_s);
        const common::shows::StepResult r = engine().numberByKind({2025, 0}, 1, {{1, u"ANGUS"_s, u"Tovne"_s, c.last}});
        EXPECT_EQ(r.ok(), c.past == 0) << r.message.toStdString();
        EXPECT_EQ(rows(u"SELECT MIN(REDBR), MAX(REDBR) FROM {SMOTRAS}"_s), QStringList{c.numbers});
        if (c.past == 0)
            continue;
        EXPECT_EQ(r.rows, 0);
        EXPECT_EQ(r.message, u"Redni brojevi nisu kreirani (ostali su kakvi su bili): grlo rase ANGUS, vrste Tovne "
                             "dobilo bi redni broj %1, a najveći redni broj u komisijskom zapisniku je 32767. Smanjite "
                             "poslednji redni broj rase ANGUS, vrste Tovne, pa pokušajte ponovo."_s.arg(c.past));
    }
}

} // namespace
