// The test results' transfer on every engine: a result makes its pig with
// the register data of its litter, its parents and test values; one already
// there is counted and completed; an unknown dam is told once, makes no pig
// and marks the row; a refused write leaves the result's rows as they were.
// And the form's breed, the day dialog and the list closing into the transfer.

#include "musfixture.h"

#include "svinje/testing/results.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/REZTEST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/totalsbar.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace svinje_testing_test;
using ui::RequestCode;

namespace {

using namespace svinje;

const qint32 kBorn = core::dayNumber(2024, 2, 10);
const qint32 kTested = core::dayNumber(2024, 8, 1);

class SvinjeResults : public MusFixture
{
protected:
    void SetUp() override
    {
        MusFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        pig(u"0001"_s, u"101"_s, u"LANDRAS"_s, u"Ž"_s, [](SVINJE &p) {
            p.SH_ODG = u"0005"_s;
            p.HB = u"HB-101"_s;
            p.OTAC = u"11"_s;
            p.MAJKA = u"12"_s;
            p.ODG_OO = u"0006"_s;
            p.OO = u"21"_s;
            p.MM = u"24"_s;
        });
        pig(u"0002"_s, u"103"_s, u"PIETREN"_s, u"M"_s, [](SVINJE &p) {
            p.HB = u"HB-103"_s;
            p.ODG_OTAC = u"0007"_s;
            p.OTAC = u"31"_s;
            p.MAJKA = u"32"_s;
            p.OM = u"33"_s;
        });
        litter(u"0001"_s, u"101"_s, kBorn, [](SPRAS &l) {
            l.KNJIGA = u"RP"_s;
            l.REGPRAS = 55;
            l.GODINA = 2024;
        });
        setTestDay(kTested);
    }

    void TearDown() override
    {
        setTestDay(0);
        MusFixture::TearDown();
    }

    void young(int tattoo, const QString &dam = u"101"_s, qint32 start = kBorn + 70)
    {
        ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [&](ODABRANO &a) {
            a.SH_VLAM = u"0001"_s;
            a.TETOVIRM = dam;
            a.DATUM = kBorn;
            a.TETOVIR = tattoo;
            a.ID = u"RS%1"_s.arg(tattoo);
            a.POL = u"M"_s;
            a.ORASA = u"PIETREN"_s;
            a.MRASA = u"LANDRAS"_s;
            a.SH_VLAO = u"0002"_s;
            a.TETOVIRO = u"103"_s;
            a.POCETAKD = start;
            a.KRAJD = kBorn + 150;
            a.MASAP = 30;
        }));
    }

    void result(int tattoo, double index, const QString &dam = u"101"_s)
    {
        ASSERT_TRUE(datatest::insertRow<REZTEST>(*session, [&](REZTEST &r) {
            r.SH_VLAM = u"0001"_s;
            r.DATUM_T = kTested;
            r.TETOVIRM = dam;
            r.TETOVIR = tattoo;
            r.DATUM = kBorn;
            r.RASA = resultBreed(u"PIETREN"_s, u"LANDRAS"_s);
            r.PRIRAST = 850;
            r.BOCNA = 11;
            r.LEDJNA = 12;
            r.EKSTERIJER = 4;
            r.KRAJNJA_MASA = 102;
            r.UDEO_MESA = 58.25;
            r.SI = index;
        }));
    }

    TransferOutcome transfer() { return transferResults(*session, {u"0001"_s, u"11000"_s, kTested}); }

    QStringList marked()
    {
        return values(u"SELECT TETOVIR, SALIRAN, SI, UDEO_MESA FROM {ODABRANO} ORDER BY TETOVIR"_s);
    }
};

TEST(ResultBreed, TheDamsWhenBothAreTheSameElseBothJoinedAndCut)
{
    EXPECT_EQ(resultBreed(u"LANDRAS "_s, u"LANDRAS"_s), u"LANDRAS"_s);
    EXPECT_EQ(resultBreed(u"PIETREN"_s, u"LANDRAS"_s), u"PIETRENLANDRAS"_s);
    EXPECT_EQ(resultBreed(u"VELIKI JORKSIR"_s, u"NEMACKI LANDRAS"_s), u"VELIKI JORKSIRNEMACK"_s);
}

TEST_P(SvinjeResults, AResultMakesItsPigAndMarksItsAnimal)
{
    young(7);
    young(8, u"101"_s, kBorn - 5);   // started before its birth: age 0
    young(9);
    result(7, 112);
    result(8, 98);
    result(9, 0);                    // no index: passed over
    QList<int> told;   // the window's counter, after each result taken up
    const TransferOutcome out =
        transferResults(*session, {u"0001"_s, u"11000"_s, kTested, [&told](int n) { told << n; }});
    EXPECT_EQ(told, (QList<int>{1, 2}));
    EXPECT_EQ(out.counted, 2);
    EXPECT_EQ(out.created, 2);
    EXPECT_EQ(out.messages, QStringList());
    EXPECT_EQ(values(u"SELECT TETOVIR, ID, SH_VLASNIKA, SH_ODG, SH_SLUZBE, RASA, POL, DATUM, STATUS, KNJIGA, REGBR, "
                     "GODREG, ODG_OTAC, OTAC, ODG_MAJKA, MAJKA, OO, MO, MM, HBOCA, HBMAJKE, SI, UZRAST_P, UZRAST_K, "
                     "MASA_K, PRIRAST_D, LEDJNA, BOCNA, UDEOMESA, OCENAEXT FROM {SVINJE} WHERE TETOVIR IN ('7', '8') "
                     "ORDER BY TETOVIR"_s),
              (QStringList{u"7|RS7|0001|0001|5|PIETRENLANDRAS|M|%1|Ž|RP|55|2024|0002|103|0005|101|31|11|12|HB-103|HB-101|112|70|150|102|850|12|11|58.25|4"_s.arg(kBorn),
                           u"8|RS8|0001|0001|5|PIETRENLANDRAS|M|%1|Ž|RP|55|2024|0002|103|0005|101|31|11|12|HB-103|HB-101|98|0|150|102|850|12|11|58.25|4"_s.arg(kBorn)}));
    EXPECT_EQ(marked(), (QStringList{u"7|1|112|58.25"_s, u"8|1|98|58.25"_s, u"9|0|0|0"_s}));
    // The sire's parents and grandparents, and the dam's, each by its place from the pig.
    EXPECT_EQ(values(u"SELECT ODG_OO, OO, OM, OOM, ODG_MOO, MOO, MMM FROM {SVINJE} WHERE TETOVIR = '7'"_s),
              QStringList{u"0007|31|32|33|0006|21|24"_s});
}

// The pig is born on its result's day, its ages at the test counted from
// it, and on its young animal's when the result holds none; its register
// data are its litter's either way.
TEST_P(SvinjeResults, APigIsBornOnItsResultsDay)
{
    const struct
    {
        qint32 resultBorn;
        qint32 pigBorn;
        int startAge;
        int endAge;
    } cases[] = {{kBorn + 3, kBorn + 3, 67, 147}, {0, kBorn, 70, 150}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.resultBorn);
        exec(u"DELETE FROM {SVINJE} WHERE ID = 'RS7'"_s);
        exec(u"DELETE FROM {ODABRANO}"_s);
        exec(u"DELETE FROM {REZTEST}"_s);
        young(7);
        result(7, 112);
        exec(u"UPDATE {REZTEST} SET DATUM = :born"_s, {{u"born"_s, c.resultBorn}});
        EXPECT_EQ(transfer().created, 1);
        EXPECT_EQ(values(u"SELECT DATUM, UZRAST_P, UZRAST_K, KNJIGA, REGBR FROM {SVINJE} WHERE ID = 'RS7'"_s),
                  QStringList{u"%1|%2|%3|RP|55"_s.arg(c.pigBorn).arg(c.startAge).arg(c.endAge)});
    }
}

// One owner's tattoo 7 on the young of sows 101 and 102: each result finds
// the young animal of its own dam; a result whose dam has no such young is
// listed as not taken over and counts for nothing.
TEST_P(SvinjeResults, AResultFindsTheYoungAnimalOfItsDam)
{
    pig(u"0001"_s, u"102"_s, u"LANDRAS"_s);
    young(7);
    ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [&](ODABRANO &a) {
        a.SH_VLAM = u"0001"_s;
        a.TETOVIRM = u"102"_s;
        a.DATUM = kBorn;
        a.TETOVIR = 7;
        a.ID = u"RS7B"_s;
        a.SH_VLAO = u"0002"_s;
        a.TETOVIRO = u"103"_s;
    }));
    result(7, 105, u"102"_s);
    result(7, 99, u"104"_s);
    const TransferOutcome out = transfer();
    EXPECT_EQ(out.counted, 1);
    EXPECT_EQ(out.created, 1);
    EXPECT_EQ(out.messages, QStringList{u"Za tetovir:7 majka:104 nema odabranog grla, rezultat nije prenet."_s});
    EXPECT_EQ(values(u"SELECT ID, MAJKA, SI FROM {SVINJE} WHERE TETOVIR = '7'"_s), QStringList{u"RS7B|102|105"_s});
    EXPECT_EQ(values(u"SELECT TETOVIRM, SALIRAN, SI FROM {ODABRANO} ORDER BY TETOVIRM"_s),
              (QStringList{u"101|0|0"_s, u"102|1|105"_s}));
}

TEST_P(SvinjeResults, APigAlreadyThereIsCountedAndCompleted)
{
    young(7);
    result(7, 112);
    pig(u"0003"_s, u"77"_s, u"LANDRAS"_s, u"M"_s, [](SVINJE &p) { p.ID = u"RS7"_s; });   // the same identifier
    const TransferOutcome out = transfer();
    EXPECT_EQ(std::pair(out.created, out.existing), std::pair(0, 1));
    EXPECT_EQ(values(u"SELECT TETOVIR, KNJIGA, GODREG, REGBR FROM {SVINJE} WHERE ID = 'RS7'"_s),
              QStringList{u"77|RP|2024|55"_s});
    EXPECT_EQ(marked(), QStringList{u"7|1|112|58.25"_s});
    // Again: counted as there, its register data kept.
    exec(u"UPDATE {SVINJE} SET REGBR = 9 WHERE ID = 'RS7'"_s);
    EXPECT_EQ(transfer().existing, 1);
    EXPECT_EQ(values(u"SELECT REGBR FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"9"_s});
}

// A young animal whose tattoo another pig of the owner holds (under another
// identifier) makes no pig and is told with the pig that holds it, not
// counted as one already there; once its tattoo is mended it is made.
TEST_P(SvinjeResults, ATattooInUseIsToldNotCountedAsThere)
{
    young(7);
    result(7, 112);
    pig(u"0001"_s, u"7"_s, u"LANDRAS"_s, u"M"_s);   // RS00017
    const TransferOutcome out = transfer();
    EXPECT_EQ(std::pair(out.created, out.existing), std::pair(0, 0));
    EXPECT_EQ(out.messages,
              QStringList{u"Za tetovir:7 ID:RS7 grlo nije kreirano u matičnoj evidenciji: vlasnik 0001 već ima grlo sa "
                          u"tim tetovirom (ID RS00017). Ispravite tetovir odabranog grla i rezultata, pa zatvorite "
                          u"rezultate ponovo."_s});
    EXPECT_EQ(values(u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"0"_s});
    EXPECT_EQ(marked(), QStringList{u"7|1|112|58.25"_s});
    exec(u"UPDATE {ODABRANO} SET TETOVIR = 8"_s);
    exec(u"UPDATE {REZTEST} SET TETOVIR = 8"_s);
    const TransferOutcome again = transfer();
    EXPECT_EQ(std::pair(again.created, again.existing), std::pair(1, 0));
    EXPECT_EQ(values(u"SELECT TETOVIR FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"8"_s});
}

// An unknown parent is told once each (the dam by her owner, the sire by his
// breeder) and makes no pig; the young animal is marked measured all the same.
TEST_P(SvinjeResults, AnUnknownParentIsToldOnceEachAndMakesNoPig)
{
    const struct
    {
        const char *dam;
        const char *sire;
        QStringList told;
    } cases[] = {
        {"999", "103", {u"Za tetovir:7 nepoznata majka:0001 999"_s}},
        {"101", "998", {u"Za tetovir:7 nepoznat otac:0002 998"_s}},
        {"999", "998", {u"Za tetovir:7 nepoznata majka:0001 999"_s, u"Za tetovir:7 nepoznat otac:0002 998"_s}},
    };
    for (const auto &c : cases) {
        exec(u"DELETE FROM {ODABRANO}"_s);
        exec(u"DELETE FROM {REZTEST}"_s);
        young(7, QString::fromLatin1(c.dam));
        exec(u"UPDATE {ODABRANO} SET TETOVIRO = :sire"_s, {{u"sire"_s, QString::fromLatin1(c.sire)}});
        result(7, 112, QString::fromLatin1(c.dam));
        const TransferOutcome out = transfer();
        EXPECT_EQ(out.messages, c.told) << c.dam << ' ' << c.sire;
        EXPECT_EQ(out.created, 0) << c.dam << ' ' << c.sire;
        EXPECT_EQ(values(u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"0"_s});
        EXPECT_EQ(marked(), QStringList{u"7|1|112|58.25"_s}) << c.dam << ' ' << c.sire;
    }
}

TEST_P(SvinjeResults, ARefusedWriteLeavesTheResultsRowsAsTheyWere)
{
    young(7);
    result(7, 112);
    refuseStatements(u"ODABRANO"_s, u"UPDATE"_s);
    const TransferOutcome out = transfer();
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_TRUE(out.messages.first().startsWith(
        u"Rezultat za tetovir:7 nije prenet u matičnu evidenciju, odabrano grlo nije označeno kao šalirano. "_s))
        << out.messages.first().toStdString();
    EXPECT_TRUE(out.messages.first().section(u'\n', 1).startsWith(u"Error:"_s)) << out.messages.first().toStdString();
    EXPECT_TRUE(out.messages.first().endsWith(u" Tetovir:7 ID:RS7"_s)) << out.messages.first().toStdString();
    EXPECT_EQ(out.created, 0);
    EXPECT_EQ(values(u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"0"_s});
    allowStatements(u"ODABRANO"_s);
    EXPECT_EQ(marked(), QStringList{u"7|0|0|0"_s});
}

TEST_P(SvinjeResults, ResultsThatCannotBeReadAreToldNotCountedAsNone)
{
    young(7);
    result(7, 112);
    exec(u"DROP TABLE {REZTEST}"_s);
    const TransferOutcome out = transfer();
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_TRUE(out.messages.first().startsWith(u"Rezultati testa nisu pročitani, pa nijedan nije prenet"_s));
    EXPECT_EQ(out.counted, 0);
    EXPECT_EQ(marked(), QStringList{u"7|0|0|0"_s});
}

// One result of the day that cannot be read transfers none of them (closing
// the list again transfers them whole once it is mended), and the user is
// told so with the engine's words.
TEST_P(SvinjeResults, AResultThatCannotBeReadTransfersNone)
{
    young(7);
    young(8);
    result(7, 112);
    result(8, 105);
    unreadable(u"REZTEST"_s, u"BOCNA"_s, u"TETOVIR = 8"_s);
    const TransferOutcome out = transfer();
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_TRUE(out.messages.first().startsWith(u"Rezultati testa nisu pročitani, pa nijedan nije prenet"_s));
    EXPECT_FALSE(out.messages.first().section(u'\n', 1).trimmed().isEmpty()) << out.messages.first().toStdString();
    EXPECT_EQ(out.counted, 0);
    EXPECT_EQ(out.created, 0);
    EXPECT_EQ(values(u"SELECT COUNT(*) FROM {SVINJE} WHERE ID IN ('RS7', 'RS8')"_s), QStringList{u"0"_s});
    EXPECT_EQ(marked(), (QStringList{u"7|0|0|0"_s, u"8|0|0|0"_s}));
}

// A young animal's row that cannot be read is told as a failure, what to do
// and the engine's words, not as an animal that is missing, and makes no pig.
TEST_P(SvinjeResults, AnAnimalThatCannotBeReadIsToldAsAFailure)
{
    young(7);
    result(7, 112);
    unreadable(u"ODABRANO"_s, u"DUBINA_S"_s, u"TETOVIR = 7"_s);
    const TransferOutcome out = transfer();
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_TRUE(out.messages.first().startsWith(u"Rezultat za tetovir:7 nije prenet u matičnu evidenciju"_s))
        << out.messages.first().toStdString();
    EXPECT_TRUE(out.messages.first().contains(u"Odabrano grlo nije pročitano.\n"_s)) << out.messages.first().toStdString();
    EXPECT_EQ(out.counted, 0);
    EXPECT_EQ(values(u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"0"_s});
    EXPECT_EQ(marked(), QStringList{u"7|0|0|0"_s});
}

// What a result needs and cannot read (its parents, the owner's place, its
// litter) is told as a failure, never as an unknown parent or as nothing:
// no pig is made and its young animal is not marked, so that closing the
// results again takes it over.
TEST_P(SvinjeResults, WhatAResultNeedsAndCannotReadLeavesItAsItWas)
{
    young(7);
    result(7, 112);
    for (const data::TableDef *away : {&SVINJE::def(), &MESTA::def(), &SPRAS::def()}) {
        SCOPED_TRACE(away->label);
        TransferOutcome out;
        {
            datatest::TableAway gone(*session, *away);
            out = transfer();
        }
        ASSERT_EQ(out.messages.size(), 1) << out.messages.join(u"\n"_s).toStdString();
        EXPECT_TRUE(out.messages.first().startsWith(u"Rezultat za tetovir:7 nije prenet u matičnu evidenciju"_s))
            << out.messages.first().toStdString();
        EXPECT_EQ(out.created, 0);
        EXPECT_EQ(values(u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"0"_s});
        EXPECT_EQ(marked(), QStringList{u"7|0|0|0"_s});
    }
    // Once it can be read, the result goes over whole.
    EXPECT_EQ(transfer().created, 1);
    EXPECT_EQ(values(u"SELECT SH_SLUZBE, KNJIGA, REGBR FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"5|RP|55"_s});
    EXPECT_EQ(marked(), QStringList{u"7|1|112|58.25"_s});
}

TEST_P(SvinjeResults, TheListClosesIntoTheTransfer)
{
    young(7);
    result(7, 112);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<VLASNICI>().SH_MESTA = u"11000"_s;
    windows->record<VLASNICI>().IME = u"Vlasnik 0001"_s;
    registry.remove(u"IzaberiDatumTesta"_s);
    registry.add(u"IzaberiDatumTesta"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    callWindow(u"RezultatiTestaV"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(column(w, 1), QStringList{u"7"_s});
        EXPECT_EQ(w.totalsBar()->shown(), QVariantList{qint64(1)});
        // The count always stands: no box switches it off.
        EXPECT_TRUE(w.totalsBar()->box()->isHidden());
    });
    EXPECT_TRUE(shown().last().endsWith(u"U maticnoj evidenciji kreirano je    1 grla. Od pre je bilo kreirano    0 grla!"_s));
}

// A test day not chosen (the dialog cancelled): no list, and so no transfer.
TEST_P(SvinjeResults, ACancelledTestDayOpensNoListAndTransfersNothing)
{
    young(7);
    result(7, 112);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<VLASNICI>().SH_MESTA = u"11000"_s;
    registry.remove(u"IzaberiDatumTesta"_s);
    registry.add(u"IzaberiDatumTesta"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Cancelled; });
    bool opened = false;
    callWindow(u"RezultatiTestaV"_s, RequestCode::None, [&](ui::WindowController &) { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(marked(), QStringList{u"7|0|0|0"_s});
    EXPECT_EQ(values(u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = 'RS7'"_s), QStringList{u"0"_s});
}

// One owner's tattoo 7 on the young of sows 101 and 102: a new result takes
// the birth date and breeds of its own dam's young (the breed the dam's when
// both parents' are the same, else both joined).
TEST_P(SvinjeResults, ANewResultTakesItsDamsYoungsBirthAndBreeds)
{
    young(7);
    ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [&](ODABRANO &a) {
        a.SH_VLAM = u"0001"_s;
        a.TETOVIRM = u"102"_s;
        a.DATUM = kBorn + 20;
        a.TETOVIR = 7;
        a.ORASA = u"DUROK"_s;
        a.MRASA = u"DUROK"_s;
    }));
    for (const char *breed : {"PIETRENLANDRAS", "DUROK"})
        ASSERT_TRUE(datatest::insertRow<Rase>(*session, [&](Rase &b) { b.RASA = QString::fromLatin1(breed); }));
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    for (const QString &dam : {u"101"_s, u"102"_s})
        callWindow(u"UpdateREZTEST"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &f = asForm(c);
            EXPECT_TRUE(enter(f, REZTEST::Field::TETOVIRM, dam));
            EXPECT_TRUE(enter(f, REZTEST::Field::TETOVIR, u"7"_s));
            EXPECT_TRUE(enter(f, REZTEST::Field::SI, u"110"_s));
            EXPECT_TRUE(f.pressOk());
        });
    EXPECT_EQ(values(u"SELECT TETOVIRM, TETOVIR, DATUM, RASA, SI FROM {REZTEST} ORDER BY TETOVIRM"_s),
              (QStringList{u"101|7|%1|PIETRENLANDRAS|110"_s.arg(kBorn), u"102|7|%1|DUROK|110"_s.arg(kBorn + 20)}));
}

// A young animal's tattoo of six digits is typed into a result, stored
// whole, and listed as typed.
TEST_P(SvinjeResults, AResultTakesATattooOfSixDigits)
{
    young(123456);
    ASSERT_TRUE(datatest::insertRow<Rase>(*session, [](Rase &b) { b.RASA = u"PIETRENLANDRAS"_s; }));
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow(u"UpdateREZTEST"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = asForm(c);
        EXPECT_TRUE(enter(f, REZTEST::Field::TETOVIRM, u"101"_s));
        EXPECT_TRUE(enter(f, REZTEST::Field::TETOVIR, u"123456"_s));
        EXPECT_TRUE(f.pressOk()) << shown().join(u'\n').toStdString();
    });
    EXPECT_EQ(values(u"SELECT TETOVIR, DATUM FROM {REZTEST}"_s), QStringList{u"123456|%1"_s.arg(kBorn)});
}

// A tattoo whose chosen animals cannot be read is told with the engine's
// words and keeps the cursor in the entry, without the picker.
TEST_P(SvinjeResults, ATattooThatCannotBeCheckedIsToldNotPicked)
{
    young(7);
    int picked = 0;
    registry.remove(u"SelectOdabrano"_s);
    registry.add(u"SelectOdabrano"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++picked;
                     return ui::ResponseCode::Cancelled;
                 });
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    callWindow(u"UpdateREZTEST"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = asForm(c);
        EXPECT_TRUE(enter(f, REZTEST::Field::TETOVIRM, u"101"_s));
        exec(u"ALTER TABLE {ODABRANO} RENAME COLUMN ORASA TO ORASA_X"_s);
        EXPECT_FALSE(enter(f, REZTEST::Field::TETOVIR, u"7"_s));
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_TRUE(shown().last().contains(u"Odabrana grla vlasnika nisu pročitana, pa tetovir nije proveren."_s))
            << shown().last().toStdString();
        EXPECT_EQ(picked, 0);
    });
}

TEST_P(SvinjeResults, TheTestDayStartsTodayAndKeepsTheOneChosen)
{
    setTestDay(0);
    core::FixedClock clock(QDateTime(QDate(2024, 8, 2), QTime(9, 0)));
    core::Clock::setCurrent(&clock);
    callWindow(u"IzaberiDatumTesta"_s, RequestCode::None, [&](ui::WindowController &c) {
        auto *day = c.widget()->findChild<QLineEdit *>(u"day"_s);
        EXPECT_EQ(day->text(), u"02/08/24"_s);
        day->setText(u"01/08/24"_s);
        c.widget()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    core::Clock::setCurrent(nullptr);
    EXPECT_EQ(testDay(), kTested);
}

// A day typed before Cancel stays the program's test day; the answer is cancelled.
TEST_P(SvinjeResults, TheTestDayTypedBeforeCancelStays)
{
    setTestDay(kTested);
    const ui::ResponseCode response = callWindow(u"IzaberiDatumTesta"_s, RequestCode::None, [&](ui::WindowController &c) {
        c.widget()->findChild<QLineEdit *>(u"day"_s)->setText(u"05/08/24"_s);
        c.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    EXPECT_EQ(testDay(), core::dayNumber(2024, 8, 5));
}

// A test day that does not read, or none, is refused naming the entry; the
// dialog stays, and the day chosen before stays the program's.
TEST_P(SvinjeResults, TheTestDayRefusesADayThatDoesNotReadOrNone)
{
    for (const QString &typed : {u"32/13/24"_s, QString()}) {
        SCOPED_TRACE(typed.toStdString());
        const qsizetype told = shown().size();
        const ui::ResponseCode response = callWindow(u"IzaberiDatumTesta"_s, RequestCode::None, [&](ui::WindowController &c) {
            c.widget()->findChild<QLineEdit *>(u"day"_s)->setText(typed);
            c.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            ASSERT_EQ(shown().size(), told + 1);
            EXPECT_TRUE(shown().last().contains(u"DATUM"_s)) << shown().last().toStdString();
            c.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        EXPECT_EQ(response, ui::ResponseCode::Cancelled);
        EXPECT_EQ(testDay(), kTested);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeResults, HB_ENGINES);

} // namespace
