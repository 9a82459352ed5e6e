// The boars' counting on every engine, as form MUS 2 and the insemination
// centres' results use it: the mating and litter windows, each condition of
// the form, the sow-or-gilt test, the rates (above 100 % too) and litter
// sizes, the boars' list of a breed, and the results' print whole; a fill
// the database refuses is told in Serbian and opens no list.

#include "musfixture.h"

#include "reportgolden.h"

#include "svinje/testing/muswindow.h"

#include "svinje_dict/dictionary.h"

#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace svinje_testing_test;
using ui::RequestCode;

namespace {

using namespace svinje;

class SvinjeBoars : public MusFixture
{
protected:
    // A boar of breeder `breeder` (also his owner unless `owner` is given), licensed.
    void boar(const QString &breeder, const QString &tattoo, const QString &breed,
              const std::function<void(SVINJE &)> &more = {})
    {
        pig(breeder, tattoo, breed, u"M"_s, [&](SVINJE &p) {
            p.BROJDOZVOLE = u"D-"_s + tattoo;
            p.HB = u"HB12345678901"_s;
            if (more)
                more(p);
        });
    }

    // A mating at holding `owner` of its female `female` by boar `boar` of breeder `breeder`.
    void mating(const QString &owner, const QString &female, const QString &breeder, const QString &boar, qint32 day,
                const QString &kind = QString(), const QString &check = QString())
    {
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &m) {
            m.SH_V = owner;
            m.TETOVIR_K = female;
            m.SH_O = breeder;
            m.TETOVIR_O = boar;
            m.DATUM = day;
            m.VOPP = kind;
            m.KONTROLA = check;
        }));
    }

    // A litter of `owner`'s sow `sow` sired by boar `boar` of breeder `breeder`.
    void sired(const QString &owner, const QString &sow, const QString &breeder, const QString &boar, qint32 day,
               int parity, int alive = 10, int dead = 1)
    {
        litter(owner, sow, day, [&](SPRAS &l) {
            l.SH_VLAO = breeder;
            l.TETOVIRO = boar;
            l.LEGLO = quint8(parity);
            l.ZIVIH = quint8(alive);
            l.MRTVIH = quint8(dead);
        });
    }

    QStringList mus2(const QString &columns)
    {
        EXPECT_TRUE(fillMus2(*session, musSelection()));
        return values(u"SELECT RASA, %1 FROM {MUS2} ORDER BY RASA"_s.arg(columns));
    }

    QStringList results(const QString &columns)
    {
        EXPECT_TRUE(fillBoarResults(*session, kFrom, kTo));
        return values(u"SELECT TETOVIR, %1 FROM {VOREZ} ORDER BY TETOVIR"_s.arg(columns));
    }
};

TEST_P(SvinjeBoars, Mus2CountsTheHoldingsOwnLicensedBoarsInNaturalMatings)
{
    boar(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    boar(u"0001"_s, u"2"_s, u"LANDRAS"_s, [](SVINJE &p) { p.POL = u"Ž"_s; });
    boar(u"0001"_s, u"3"_s, u"LANDRAS"_s, [](SVINJE &p) { p.IZBACI = 1; });
    boar(u"0001"_s, u"4"_s, u"LANDRAS"_s, [](SVINJE &p) { p.SH_VLASNIKA = u"0002"_s; });
    boar(u"0001"_s, u"5"_s, u"LANDRAS"_s, [](SVINJE &p) { p.BROJDOZVOLE.clear(); });
    boar(u"0003"_s, u"6"_s, u"LANDRAS"_s);
    boar(u"0009"_s, u"7"_s, u"LANDRAS"_s);
    const qint32 d = kFrom;
    mating(u"0001"_s, u"s1"_s, u"0001"_s, u"1"_s, d - 120);            // the window's first day
    mating(u"0001"_s, u"s2"_s, u"0001"_s, u"1"_s, d - 121);            // before it
    mating(u"0001"_s, u"s3"_s, u"0001"_s, u"1"_s, kTo - 110);          // its last day
    mating(u"0001"_s, u"s4"_s, u"0001"_s, u"1"_s, kTo - 109);          // after it
    mating(u"0001"_s, u"s5"_s, u"0001"_s, u"1"_s, d - 60, u"VO"_s);    // an insemination
    mating(u"0001"_s, u"s6"_s, u"0001"_s, u"1"_s, d - 60, u"PP"_s, u"-"_s);   // checked negative
    mating(u"0001"_s, u"s7"_s, u"0001"_s, u"8"_s, d - 60);             // a boar not in the register
    for (const QString &b : {u"2"_s, u"3"_s, u"4"_s, u"5"_s})          // female, out, another's, no licence
        mating(u"0001"_s, u"t"_s + b, u"0001"_s, b, d - 60);
    mating(u"0003"_s, u"s8"_s, u"0003"_s, u"6"_s, d - 60);             // a holding of another organisation
    mating(u"0009"_s, u"s9"_s, u"0009"_s, u"7"_s, d - 60);             // an owner not in the register
    mating(u"0001"_s, u"s10"_s, u"0001"_s, u"1"_s, d - 60, u"PP"_s);
    EXPECT_EQ(mus2(u"BROJNERASTOVA, PRIPUSTENON, PRIPUSTENOK, PRIPUSTENOU"_s), QStringList{u"LANDRAS|1|3|0|3"_s});
    // Only the holding chosen.
    MusSelection other = musSelection();
    other.owner = u"0002"_s;
    setMusSelection(other);
    EXPECT_EQ(mus2(u"BROJNERASTOVA"_s), QStringList());
}

TEST_P(SvinjeBoars, ASowIsAFemaleWhoseEarliestLitterIsOnOrBeforeTheMating)
{
    boar(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    const qint32 d = kFrom - 60;
    litter(u"0001"_s, u"onTheDay"_s, d);
    litter(u"0001"_s, u"later"_s, d + 1);
    for (const QString &f : {u"onTheDay"_s, u"later"_s, u"never"_s})
        mating(u"0001"_s, f, u"0001"_s, u"1"_s, d);
    EXPECT_EQ(mus2(u"PRIPUSTENON, PRIPUSTENOK"_s), QStringList{u"LANDRAS|2|1"_s});
}

TEST_P(SvinjeBoars, Mus2RatesAndLitterSizesOfABreed)
{
    boar(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    boar(u"0001"_s, u"2"_s, u"PIETREN"_s);
    boar(u"0001"_s, u"3"_s, u"PIETREN"_s);   // sires, but has no counted mating
    for (int i = 0; i < 10; ++i)
        mating(u"0001"_s, u"g%1"_s.arg(i), u"0001"_s, u"1"_s, kFrom - 100);
    for (int i = 0; i < 8; ++i)
        sired(u"0001"_s, u"g%1"_s.arg(i), u"0001"_s, u"1"_s, kFrom + 15, 1, 9, 1);
    sired(u"0002"_s, u"x"_s, u"0001"_s, u"1"_s, kFrom + 15, 1);   // at another holding than the boar's
    mating(u"0001"_s, u"h"_s, u"0001"_s, u"2"_s, kFrom - 100);
    sired(u"0001"_s, u"h"_s, u"0001"_s, u"3"_s, kFrom + 15, 2);
    EXPECT_EQ(mus2(u"BROJNERASTOVA, PRIPUSTENON, OPRASENON, OPRASENOK, OPRASENOU, PROCN, PROCK, PROCU, ZIVO, MRTVO, "
                   "UKUPNO"_s),
              (QStringList{u"LANDRAS|1|10|8|0|8|80||80|9|1|10"_s,
                           u"PIETREN|1|1|0|0|0|0|0|0|||"_s}));
}

TEST_P(SvinjeBoars, TheMus2PrintSumsItsCounts)
{
    boar(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    boar(u"0002"_s, u"2"_s, u"PIETREN"_s);
    for (int i = 0; i < 4; ++i)
        mating(u"0001"_s, u"g%1"_s.arg(i), u"0001"_s, u"1"_s, kFrom - 100);
    litter(u"0001"_s, u"k"_s, kFrom - 300);
    mating(u"0001"_s, u"k"_s, u"0001"_s, u"1"_s, kFrom - 100);
    for (int i = 0; i < 3; ++i)
        sired(u"0001"_s, u"g%1"_s.arg(i), u"0001"_s, u"1"_s, kFrom + 15, 1, 9 + i, i);
    sired(u"0001"_s, u"k"_s, u"0001"_s, u"1"_s, kFrom + 15, 2, 12, 1);
    mating(u"0002"_s, u"h"_s, u"0002"_s, u"2"_s, kFrom - 90);
    ASSERT_TRUE(fillMus2(*session, musSelection()));
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    report::TextRenderer text;
    const auto print = mus2Print(*session, musSelection());
    EXPECT_EQ(print->controller().progressTitle(), u"Report MUS1"_s);   // the two forms' one report window
    print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/mus2.txt"));
}

TEST_P(SvinjeBoars, TheMus2WindowListsTheBoarsOfTheChosenBreed)
{
    boar(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    boar(u"0001"_s, u"2"_s, u"PIETREN"_s);
    boar(u"0002"_s, u"3"_s, u"PIETREN"_s);
    mating(u"0001"_s, u"a"_s, u"0001"_s, u"1"_s, kFrom - 100);
    mating(u"0001"_s, u"b"_s, u"0001"_s, u"2"_s, kFrom - 100);
    mating(u"0002"_s, u"c"_s, u"0002"_s, u"3"_s, kFrom - 100);
    state->setSetting(u"Godina"_s, u"2024"_s);
    callWindow(u"OOO_MUS2"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(column(w, 0), (QStringList{u"LANDRAS"_s, u"PIETREN"_s}));
        EXPECT_EQ(w.totalsBar()->shown().value(0), QVariant(qint64(3)));
        ASSERT_TRUE(moveTo(w, u"PIETREN"_s, 0));
        actOn(u"VidiMUS2Nerastove"_s, [&](ui::WindowController &b) {
            EXPECT_EQ(column(asList(b), 2), (QStringList{u"2"_s, u"3"_s}));
            EXPECT_EQ(column(asList(b), 1), (QStringList{u"Vlasnik 0001"_s, u"Vlasnik 0002"_s}));
        }, [&] { click(w, u"VidiMUS2Nerastove"_s); });
    });
}

TEST_P(SvinjeBoars, TheCentresBoarsInseminationsAndLitters)
{
    boar(u"0002"_s, u"1"_s, u"LANDRAS"_s);
    // The inseminations: the period's ends, other owners' sows, "VO" alone.
    mating(u"0001"_s, u"a"_s, u"0002"_s, u"1"_s, kFrom, u"VO"_s);
    mating(u"0001"_s, u"b"_s, u"0002"_s, u"1"_s, kTo, u"VO"_s);
    mating(u"0001"_s, u"c"_s, u"0002"_s, u"1"_s, kFrom - 1, u"VO"_s);
    mating(u"0001"_s, u"d"_s, u"0002"_s, u"1"_s, kTo + 1, u"VO"_s);
    mating(u"0001"_s, u"e"_s, u"0002"_s, u"1"_s, kFrom + 5, u"vo"_s);
    mating(u"0001"_s, u"f"_s, u"0002"_s, u"1"_s, kFrom + 5, u"PP"_s);
    mating(u"0002"_s, u"g"_s, u"0002"_s, u"1"_s, kFrom + 5, u"VO"_s);   // the centre's own sow
    litter(u"0001"_s, u"b"_s, kFrom - 200);                               // a sow at her insemination
    // The litters: from 110 days after the start to 120 after the end.
    sired(u"0001"_s, u"a"_s, u"0002"_s, u"1"_s, kFrom + 110, 1, 10, 1);
    sired(u"0001"_s, u"h"_s, u"0002"_s, u"1"_s, kTo + 120, 1, 8, 0);
    sired(u"0001"_s, u"i"_s, u"0002"_s, u"1"_s, kFrom + 109, 1);
    sired(u"0001"_s, u"j"_s, u"0002"_s, u"1"_s, kTo + 121, 1);
    EXPECT_EQ(results(u"K_OSEM, N_OSEM, UK_OSEM, N_OPR, N_PRASADI_Z, N_PRASADI_M, N_PRASADI_UK, N_LEGLO_Z, "
                      "N_LEGLO_M, N_LEGLO_UK, UK_LEGLO_UK, K_OPR, K_PRASADI_UK, K_LEGLO_Z, N_OPR_PROC, K_OPR_PROC"_s),
              QStringList{u"1|1|1|2|2|18|1|19|9|0.5|9.5|9.5|0|0||200|0"_s});
}

TEST_P(SvinjeBoars, ABoarWithMoreLittersThanInseminations)
{
    boar(u"0002"_s, u"1"_s, u"LANDRAS"_s);
    boar(u"0002"_s, u"2"_s, u"LANDRAS"_s);
    for (int i = 0; i < 4; ++i)
        mating(u"0001"_s, u"s%1"_s.arg(i), u"0002"_s, u"1"_s, kFrom + 10, u"VO"_s);
    for (int i = 0; i < 5; ++i)
        sired(u"0001"_s, u"s%1"_s.arg(i), u"0002"_s, u"1"_s, kFrom + 130, 1);
    mating(u"0001"_s, u"t"_s, u"0002"_s, u"2"_s, kFrom + 10, u"VO"_s);   // no litters: every figure 0
    EXPECT_EQ(results(u"UK_OSEM, UK_OPR, UK_OPR_PROC, UK_LEGLO_UK, K_OPR_PROC, K_LEGLO_UK"_s),
              (QStringList{u"1|4|5|125|11||"_s, u"2|1|0|0|0|0|0"_s}));
}

// A boar, a sow and a holding are found as the register's keys find them,
// letter case and trailing blanks aside: matings and litters that write them
// so count for the boar as registered, in one row with those written as he is.
TEST_P(SvinjeBoars, MatingsAndLittersInOtherLettersCountForTheirBoar)
{
    boar(u"0001"_s, u"B5"_s, u"LANDRAS"_s);
    boar(u"0002"_s, u"V7"_s, u"PIETREN"_s);
    litter(u"0001"_s, u"k"_s, kFrom - 300);   // a sow at her mating
    mating(u"0001"_s, u"g"_s, u"0001"_s, u"B5"_s, kFrom - 100);
    mating(u"0001"_s, u"k"_s, u"0001"_s, u"B5"_s, kFrom - 100);
    sired(u"0001"_s, u"g"_s, u"0001"_s, u"B5"_s, kFrom + 15, 1);
    sired(u"0001"_s, u"h"_s, u"0001"_s, u"B5"_s, kFrom + 15, 1);
    mating(u"0001"_s, u"a"_s, u"0002"_s, u"V7"_s, kFrom + 10, u"VO"_s);
    sired(u"0001"_s, u"a"_s, u"0002"_s, u"V7"_s, kFrom + 125, 1, 9, 1);
    // As older programs and takeovers wrote them.
    exec(u"UPDATE {PRIPUST} SET SH_V = '0001 ', TETOVIR_K = 'K ', SH_O = '0001 ', TETOVIR_O = 'b5 ' "
         "WHERE TETOVIR_K = 'k'"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAM = '0001 ', SH_VLAO = '0001 ', TETOVIRO = 'b5 ' WHERE TETOVIRM = 'h'"_s);
    exec(u"UPDATE {PRIPUST} SET SH_O = '0002 ', TETOVIR_O = 'v7 ' WHERE TETOVIR_K = 'a'"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0002 ', TETOVIRO = 'v7 ' WHERE TETOVIRM = 'a'"_s);
    EXPECT_EQ(mus2(u"BROJNERASTOVA, PRIPUSTENON, PRIPUSTENOK, PRIPUSTENOU, OPRASENON, OPRASENOU"_s),
              QStringList{u"LANDRAS|1|1|1|2|2|2"_s});
    EXPECT_EQ(values(u"SELECT VLAS, TET FROM {BILO}"_s), QStringList{u"0001|B5"_s});
    EXPECT_EQ(results(u"SH_ODG, UK_OSEM, UK_OPR, UK_PRASADI_UK"_s), QStringList{u"V7|0002|1|1|10"_s});
}

TEST_P(SvinjeBoars, TheResultsListAndItsPrintWithAQuery)
{
    boar(u"0002"_s, u"11"_s, u"LANDRAS"_s);
    boar(u"0003"_s, u"12"_s, u"DUROK"_s);
    mating(u"0001"_s, u"a"_s, u"0002"_s, u"11"_s, kFrom + 10, u"VO"_s);
    mating(u"0001"_s, u"b"_s, u"0003"_s, u"12"_s, kFrom + 10, u"VO"_s);
    mating(u"0001"_s, u"c"_s, u"0003"_s, u"12"_s, kFrom + 11, u"VO"_s);
    litter(u"0001"_s, u"c"_s, kFrom - 100);
    sired(u"0001"_s, u"a"_s, u"0002"_s, u"11"_s, kFrom + 125, 1, 11, 1);
    sired(u"0001"_s, u"c"_s, u"0003"_s, u"12"_s, kFrom + 125, 3, 12, 0);
    ASSERT_TRUE(fillBoarResults(*session, kFrom, kTo));
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30, 5)));
    core::Clock::setCurrent(&clock);
    report::TextRenderer text;
    auto print = boarResultsPrint(*session, kFrom, kTo, u"PO_RASI"_s, QString());
    print->runTo(text, print->request());
    report::TextRenderer one;
    print = boarResultsPrint(*session, kFrom, kTo, u"PO_VO"_s, u"UPPER(VOR:SH_ODG) = '0002'"_s);
    print->runTo(one, print->request());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/rezultati_vo.txt"));
    EXPECT_TRUE(one.text().contains(u"LANDRAS"_s));
    EXPECT_FALSE(one.text().contains(u"DUROK"_s));
    // The list over the same rows, after the period dialog.
    registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    state->setPeriod({kFrom, kTo, kTo, kTo, QString(), u"5"_s});
    uitest::ProgressWindows progress;
    callWindow(u"RezultatiNerastovaVO"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        // The results were computed under their progress window, closed before the list opened.
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"Obrada u toku...|"_s});
        EXPECT_EQ(column(w, 1), (QStringList{u"11"_s, u"12"_s}));
        EXPECT_EQ(column(w, 4), (QStringList{u"Vlasnik 0002"_s, u"Vlasnik 0003"_s}));
        EXPECT_EQ(column(w, 7), (QStringList{u"100.00"_s, u"50.00"_s}));
    });
}

// A boar's tattoo of six digits prints whole under "Redni broj", not as a
// grouped number too wide for its column.
TEST_P(SvinjeBoars, ASixDigitTattooPrintsWholeInTheResults)
{
    boar(u"0002"_s, u"123456"_s, u"LANDRAS"_s);
    mating(u"0001"_s, u"a"_s, u"0002"_s, u"123456"_s, kFrom + 10, u"VO"_s);
    sired(u"0001"_s, u"a"_s, u"0002"_s, u"123456"_s, kFrom + 125, 1, 9, 1);
    ASSERT_TRUE(fillBoarResults(*session, kFrom, kTo));
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30, 5)));
    core::Clock::setCurrent(&clock);
    report::TextRenderer text;
    auto print = boarResultsPrint(*session, kFrom, kTo, u"PO_VO"_s, QString());
    print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/rezultati_vo_tetovir.txt"));
}

// A form whose litters the database cannot read opens no list and says in
// Serbian what to do, before the engine's words.
TEST_P(SvinjeBoars, AFailedFillIsToldAndOpensNoList)
{
    registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    pig(u"0001"_s, u"9"_s, u"PIETREN"_s);
    litter(u"0001"_s, u"9"_s, kFrom + 5);
    exec(u"ALTER TABLE {SPRAS} DROP COLUMN ZIVIH"_s);
    const struct
    {
        const char *procedure;
        QString told;
    } cases[] = {
        {"OOO_MUS1", u"OBRADA U TOKU...: Obrazac nije izračunat. Proverite vezu sa bazom i otvorite obrazac ponovo.\n"_s},
        {"OOO_MUS2", u"OBRADA U TOKU...: Obrazac nije izračunat. Proverite vezu sa bazom i otvorite obrazac ponovo.\n"_s},
        {"RezultatiNerastovaVO", u"Obrada u toku...: Rezultati nerastova nisu izračunati. Proverite vezu sa bazom i "
                                 "otvorite pregled ponovo.\n"_s},
    };
    for (const auto &c : cases) {
        bool opened = false;
        callWindow(QString::fromLatin1(c.procedure), RequestCode::None, [&](ui::WindowController &) { opened = true; });
        EXPECT_FALSE(opened) << c.procedure;
        EXPECT_TRUE(shown().value(shown().size() - 1).startsWith(c.told)) << shown().join(u'\n').toStdString();
    }
}

TEST_P(SvinjeBoars, TwoFormsOfOneNameNeverMeet)
{
    boar(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    pig(u"0001"_s, u"9"_s, u"PIETREN"_s);
    litter(u"0001"_s, u"9"_s, kFrom + 5);
    mating(u"0001"_s, u"a"_s, u"0001"_s, u"1"_s, kFrom - 100);
    // MUS 1 in one window's session, MUS 2 in another's, both "#zzz_mus1".
    ASSERT_TRUE(fillMus1(*session, musSelection()));
    ASSERT_TRUE(fillMus2(*windows, musSelection()));
    EXPECT_EQ(values(u"SELECT RASA, BROJLEGALA FROM {MUS1}"_s), QStringList{u"PIETREN|1"_s});
    data::Statement other(*windows, u"SELECT RASA, PRIPUSTENOU FROM {MUS2}"_s);
    ASSERT_TRUE(other.exec());
    ASSERT_TRUE(other.next());
    EXPECT_EQ(other.value(0).toString(), u"LANDRAS"_s);
    EXPECT_FALSE(other.next());
}

// A form's print is handed the selection its window's tables were filled
// for: a period and organisation set meanwhile by another window head no
// print of rows that are not theirs.
TEST_P(SvinjeBoars, APrintKeepsTheSelectionItsWindowWasFilledFor)
{
    boar(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    boar(u"0002"_s, u"11"_s, u"LANDRAS"_s);
    pig(u"0001"_s, u"9"_s, u"PIETREN"_s);
    litter(u"0001"_s, u"9"_s, kFrom + 5);
    mating(u"0001"_s, u"a"_s, u"0001"_s, u"1"_s, kFrom - 100);
    mating(u"0001"_s, u"b"_s, u"0002"_s, u"11"_s, kFrom + 10, u"VO"_s);
    registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    const struct
    {
        const char *window;
        const char *print;
    } cases[] = {{"OOO_MUS1", "IspisMUS1"}, {"OOO_MUS1", "IspisMUS1odg"}, {"OOO_MUS2", "IspisMUS2"},
                 {"RezultatiNerastovaVO", "IspisRezultataVO"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.print);
        const QString print = QString::fromLatin1(c.print);
        std::optional<MusSelection> printed;
        registry.remove(print);
        registry.add(print, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &call) {
            if (const MusSelection *handed = call.handed.valueAs<MusSelection>())
                printed = *handed;
            return ui::ResponseCode::Completed;
        });
        setMusSelection({kFrom, kTo, 5, QString()});
        callWindow(QString::fromLatin1(c.window), RequestCode::None, [&](ui::WindowController &w) {
            setMusSelection({kFrom + 1, kTo - 1, 6, QString()});
            QPushButton *button = asList(w).button(print);
            ASSERT_TRUE(button && button->isEnabled());
            button->click();
        });
        ASSERT_TRUE(printed.has_value());
        EXPECT_EQ(std::pair(printed->from, printed->to), std::pair(kFrom, kTo));
        if (QByteArray(c.window) != "RezultatiNerastovaVO")
            EXPECT_EQ(printed->office, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeBoars, HB_ENGINES);

} // namespace
