// Koze's yearlings on every engine: the female kids of the period with both
// parents' IDs, a tattoo and a kept use become yearlings (an empty sex too),
// with the dam's holding where it is the breeder's; males, dead, culled,
// slaughtered and flawed kids, kids without parents and goats already there
// are left; a second run adds none; a refused goat undoes the run; the window
// takes 365 days and refuses 366.

#include "goatrows.h"

#include "koze/registry/kozeyearlings.h"

#include "families/flock/reproductionreviews/registerbatchwindows.h"
#include "families/flock/reproductionreviews/yearlings.h"
#include "koze/dictionary/kozetables.h"

#include "platform/core/daynumber.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;

qint32 dayOf(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class KozeYearlings : public koze_registry_test::GoatRowsTest
{
protected:
    flock::reviews::RegisterBatchProgram p = yearlingsProgram();
    flock::YearlingsOutcome transfer()
    {
        return flock::transferYearlings(*session, {dayOf(2025, 1, 1), dayOf(2025, 3, 31)}, p.yearlingRules, dayOf(2025, 6, 1),
                                         p.yearlingTables, p.yearlingSelection);
    }
};

TEST_P(KozeYearlings, FemaleKidsBecomeYearlingsOfTheRegisterOnce)
{
    addAnimal(u"DAM1"_s, u"E1"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.HID = u"H1"_s; });
    addAnimal(u"DAM2"_s, u"E2"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.HID = u"H9"_s; });
    addAnimal(u"THERE"_s, u"X1"_s, u"0001"_s);
    for (const auto &[owner, holding] : {std::pair{u"0001"_s, u"H1"_s}, std::pair{u"0002"_s, u"H9"_s}})
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = owner;
            h.HID = holding;
        }));
    const struct { const char *acs, *tattoo, *sex, *use, *sire, *dam, *description, *type; qint32 on; } cases[] = {
        {"DOE", "K1", "Ž", "P", "BUCK", "DAM1", "bez mane", "B", dayOf(2025, 2, 1)},
        {"BLANK", "K2", "", "", "BUCK", "DAM2", "", "", dayOf(2025, 2, 2)},
        {"BUCK1", "K3", "M", "", "BUCK", "DAM1", "", "J", dayOf(2025, 2, 1)},
        {"NOSIRE", "K4", "Ž", "", "", "DAM1", "", "J", dayOf(2025, 2, 1)},
        {"NODAM", "K5", "Ž", "", "BUCK", "", "", "J", dayOf(2025, 2, 1)},
        {"NOTATTOO", "", "Ž", "", "BUCK", "DAM1", "", "J", dayOf(2025, 2, 1)},
        {"DIED", "K6", "Ž", "U", "BUCK", "DAM1", "", "J", dayOf(2025, 2, 1)},
        {"CULLED", "K7", "Ž", "I", "BUCK", "DAM1", "", "J", dayOf(2025, 2, 1)},
        {"EATEN", "K8", "Ž", "Z", "BUCK", "DAM1", "", "J", dayOf(2025, 2, 1)},
        {"FLAWED", "K9", "Ž", "", "BUCK", "DAM1", "sa manom", "J", dayOf(2025, 2, 1)},
        {"THERE", "X1", "Ž", "", "BUCK", "DAM1", "", "J", dayOf(2025, 2, 1)},
        {"LATE", "K10", "Ž", "", "BUCK", "DAM1", "", "J", dayOf(2025, 4, 1)},
    };
    for (const auto &c : cases)
        addBirth([&](PJAG &j) {
            j.ACS = QString::fromLatin1(c.acs);
            j.TETOVIR = QString::fromLatin1(c.tattoo);
            j.DATUM = c.on;
            j.POL = QString::fromUtf8(c.sex);
            j.UPOTREBA = QString::fromLatin1(c.use);
            j.IDO = QString::fromLatin1(c.sire);
            j.IDM = QString::fromLatin1(c.dam);
            j.OPIS1 = QString::fromLatin1(c.description);
            j.TIP = QString::fromLatin1(c.type);
            j.TEZINA = 3.5;
            j.TEZINA30 = 9.25;
            j.DATUMZ = c.on + 60;
            j.TEZINAZ = 14.5;
            j.RASA = u"SANSKA"_s;
            j.TETOVIR_M = u"E1"_s;
            j.TETOVIR_O = u"B1"_s;
            j.GODREG = 2025;
            j.BROJ_REGISTRA = 7;
            j.REGVLASNIK = u"0001"_s;
        });
    const flock::YearlingsOutcome out = transfer();
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.written, 2);
    EXPECT_TRUE(out.refused.isEmpty());
    EXPECT_EQ(rows(u"SELECT ACS, TETOVIR, POL, SH_VLASNIKA, ODGAJIVAC, HID, O_ID, M_ID, SILJEZE, BROJJAGNJADI, "
                   "RASA, GODREG, BROJ_REGISTRA FROM {Ovce} WHERE ACS IN ('DOE', 'BLANK') ORDER BY ACS"_s),
              (QStringList{u"BLANK/K2//0001/0001//BUCK/DAM2/1/0/SANSKA/2025/7"_s,
                           u"DOE/K1/Ž/0001/0001/H1/BUCK/DAM1/1/2/SANSKA/2025/7"_s}));
    // The kid's birth day, weights, weaning and parents' tattoos as the kidding row holds them.
    EXPECT_EQ(rows(u"SELECT DATUM, TEZINAJAG, TEZINA30, DATUMZALUCENJA, TEZINAZALUC, TETOVIR_M, TETOVIR_O FROM {Ovce} "
                   "WHERE ACS = 'DOE'"_s),
              QStringList{u"%1/3.5/9.25/%2/14.5/E1/B1"_s.arg(dayOf(2025, 2, 1)).arg(dayOf(2025, 2, 1) + 60)});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Ovce}"_s), QStringList{u"5"_s});
    EXPECT_EQ(transfer().written, 0);
}

// The run is one transaction: a refused goat undoes the goats written before
// it, and the failure is the run's result.
TEST_P(KozeYearlings, ARefusedGoatLeavesTheRegisterAsItWas)
{
    addAnimal(u"DAM"_s, u"E1"_s, u"0001"_s, u"Ž"_s);
    for (const char *acs : {"FIRST", "SECOND", "THIRD"})
        addBirth([&](PJAG &j) {
            j.ACS = QString::fromLatin1(acs);
            j.TETOVIR = u"T"_s + QString::fromLatin1(acs);
            j.DATUM = dayOf(2025, 2, 1);
            j.IDO = u"BUCK"_s;
            j.IDM = u"DAM"_s;
            j.REGVLASNIK = u"0001"_s;
        });
    failOn(u"Ovce"_s, u"INSERT"_s, u"NEW.ACS = 'SECOND'"_s);
    const flock::YearlingsOutcome out = transfer();
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.written, 0);
    EXPECT_EQ(rows(u"SELECT ACS FROM {Ovce}"_s), QStringList{u"DAM"_s});
}

// A period of 365 days between its ends runs; 366 is refused and the window
// stays. The run works under the small window "Obrada u toku...".
TEST_P(KozeYearlings, WindowTakes365DaysAndRefuses366)
{
    uitest::ProgressWindows progress;
    addBirth([](PJAG &j) {
        j.ACS = u"RS1"_s;
        j.TETOVIR = u"K1"_s;
        j.DATUM = dayOf(2025, 2, 1);
        j.IDO = u"BUCK"_s;
        j.IDM = u"DAM"_s;
    });
    bool stayed = false;
    callWindow<ui::WindowController>(u"KreirajSiljezadOvce"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"Kreiraj šilježad - koze"_s);
        auto *from = w.window()->findChild<QLineEdit *>(u"ODDATUMA"_s);
        auto *to = w.window()->findChild<QLineEdit *>(u"DODATUMA"_s);
        auto *ok = w.window()->findChild<QPushButton *>(u"ok"_s);
        ASSERT_TRUE(from && to && ok);
        from->setText(u"01.01.2025"_s);
        to->setText(u"02.01.2026"_s);
        ok->click();
        stayed = w.isOpen();
        to->setText(u"01.01.2026"_s);
        ok->click();
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(shownMessages(), (QStringList{u"Interval je prevelik!"_s, u"Kreirano je 1. koza u matičnoj evidenciji"_s}));
    EXPECT_EQ(rows(u"SELECT SILJEZE FROM {Ovce} WHERE ACS = 'RS1'"_s), QStringList{u"1"_s});
    EXPECT_EQ(progress.shownTitles(), QStringList{u"Obrada u toku..."_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeYearlings, HB_ENGINES);

} // namespace
