// The show windows driven as a user drives them, on every engine: the heads'
// numbering button only while every head of the chosen organisation is
// finished and its record is open for the show's year; a new head taking the
// owner's horses; an open head of the working year numbered and finished from
// its form, a finished or another year's head not offered it; an owner of
// another organisation told; the commission record started by the breed's
// form code; a supplement's numbering cancelled in its start numbers; each
// numbering under its progress window.

#include "konji/registry/tests/horsefixture.h"
#include "common/frame/workingyear.h"
#include "konji/shows/showprocedures.h"

#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/SMOTRAO.h"
#include "rudiv_dict/tables/SMOTRAS.h"
#include "rudiv_dict/tables/Sluzbe.h"

#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QEvent>
#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace rudiv_showwindows_test {
namespace {

using namespace rudiv;

const qint32 kDay = core::dayNumber(2024, 6, 3);

class RudivShowWindows : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerShowProcedures(r); }

    void SetUp() override
    {
        HorseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"GODINA"_s, u"2024"_s);
        // What the heads' buttons start.
        for (const char *name : {"ObradaZapisnika", "IspisNalogaSmotre", "Ispis_KZ_LIP_V", "Ispis_KZ_BM_V"})
            stubOut(QString::fromLatin1(name));
        for (auto [code, year, done] : {std::tuple{1, 2024, 0}, std::tuple{2, 2024, 1}})
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &s) {
                s.SH_SLUZBE = qint16(code);
                s.NAZIV1 = u"ROO %1"_s.arg(code);
                s.GODINA = qint16(year);
                s.GOTOVO = quint8(done);
            }));
        for (auto [code, office] : {std::pair{"11000", 1}, std::pair{"21000", 2}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(code);
                m.NAZIV = u"Mesto "_s + QString::fromLatin1(code);
                m.SH_SLUZBE = qint16(office);
            }));
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '11000' WHERE SH_VLASNIKA IN ('0001', '0002')"_s);
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '21000' WHERE SH_VLASNIKA = '0003'"_s);
        exec(u"UPDATE {KONJI} SET DATUM = :born"_s, {{u"born"_s, kDay - 2000}});
        ASSERT_TRUE(datatest::insertRow<SMOTRAO>(*session, [](SMOTRAO &o) {
            o.GODINA = 2024;
            o.OPIS = u"Glavna smotra"_s;
        }));
    }

    void head(const QString &owner, const QString &breed, int finished, int year = 2024)
    {
        ASSERT_TRUE(datatest::insertRow<SMOTRAN>(*session, [&](SMOTRAN &n) {
            n.GODINA = qint16(year);
            n.SH_VLASNIKA = owner;
            n.RASA = breed;
            n.DATUM = kDay;
            n.ZAVRSEN = quint8(finished);
        }));
    }

    // The show of `mark` in the windows' buffer, as the show list leaves it.
    void showInBuffer(int mark = 0)
    {
        SMOTRAO &o = windows->record<SMOTRAO>();
        o = SMOTRAO();
        o.GODINA = 2024;
        o.OZNAKA = qint16(mark);
        o.OPIS = u"Smotra"_s;
    }

    // The heads of the show of `mark` for `office`, acted on.
    void withHeads(int office, const std::function<void(ui::ListWindow &)> &act, int mark = 0)
    {
        showInBuffer(mark);
        callWindow(u"BrowseSmotreN"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = uitest::asList(c);
            auto *combo = w.window()->findChild<QComboBox *>(u"offices"_s);
            ASSERT_TRUE(combo);
            combo->setCurrentIndex(combo->findData(office));
            emit combo->activated(combo->currentIndex());
            uitest::settle();
            act(w);
        });
    }

    // A finished head of supplement 1 with one row of organisation 1, numbered 5.
    void supplementHead()
    {
        head(u"0001"_s, u"LIPICANER"_s, 1);
        exec(u"UPDATE {SMOTRAN} SET OZNAKA = 1"_s);
        ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
            s.GODINA = 2024;
            s.OZNAKA = 1;
            s.SH_VLASNIKA = u"0001"_s;
            s.RASA = u"LIPICANER"_s;
            s.MIKROCIP = u"S1"_s;
            s.SH_SLUZBE = 1;
            s.RED_BR = 5;
        }));
    }

    // The head of `owner` in the windows' buffer, as the head list leaves it.
    void headInBuffer(const QString &owner, const QString &breed, int year = 2024)
    {
        SMOTRAN &n = windows->record<SMOTRAN>();
        n = SMOTRAN();
        n.GODINA = qint16(year);
        n.SH_VLASNIKA = owner;
        n.RASA = breed;
        ASSERT_TRUE(windows->access<SMOTRAN>().open());
        ASSERT_TRUE(windows->access<SMOTRAN>().fetch(SMOTRAN::Key::PO_OZNACI));
        Sluzbe &s = windows->record<Sluzbe>();
        s = Sluzbe();
        s.SH_SLUZBE = 1;
    }
};

TEST_P(RudivShowWindows, TheNumberingWaitsForEveryHeadFinishedAndAnOpenOrganisationYear)
{
    auto numberingEnabled = [&](int office) {
        bool enabled = true;
        withHeads(office, [&](ui::ListWindow &w) { enabled = w.button(u"number"_s)->isEnabled(); });
        return enabled;
    };
    EXPECT_FALSE(numberingEnabled(1));   // no heads
    head(u"0001"_s, u"LIPICANER"_s, 1);
    head(u"0002"_s, u"LIPICANER"_s, 0);
    head(u"0003"_s, u"LIPICANER"_s, 1);
    EXPECT_FALSE(numberingEnabled(1));   // one open
    exec(u"UPDATE {SMOTRAN} SET ZAVRSEN = 1"_s);
    EXPECT_TRUE(numberingEnabled(1));
    EXPECT_FALSE(numberingEnabled(2));   // its record is finished
    exec(u"UPDATE {SLUZBE} SET GODINA = 2023 WHERE SH_SLUZBE = 1"_s);
    EXPECT_FALSE(numberingEnabled(1));   // another show year
}

// Below the heads stand their three counts: all, finished and open; the
// horses of the heads are in their own column, not among the counts.
TEST_P(RudivShowWindows, TheHeadsCountsAreAllFinishedAndOpen)
{
    head(u"0001"_s, u"LIPICANER"_s, 1);
    head(u"0002"_s, u"LIPICANER"_s, 0);
    exec(u"UPDATE {SMOTRAN} SET UKGRLA = 3"_s);
    QString totals;
    withHeads(1, [&](ui::ListWindow &w) {
        auto *label = w.window()->findChild<QLabel *>(u"totals"_s);
        ASSERT_TRUE(label);
        totals = label->text();
    });
    EXPECT_EQ(totals, u"UKUPNO: 2   GOTOVO: 1   U OBRADI: 1"_s);
}

TEST_P(RudivShowWindows, ANewHeadTakesTheOwnersHorsesOfItsBreed)
{
    showInBuffer();
    windows->record<Sluzbe>().SH_SLUZBE = 1;
    EXPECT_EQ(callWindow(u"UpdateSMOTRAN"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  EXPECT_TRUE(uitest::enter(f, SMOTRAN::F::SH_VLASNIKA.index, u"0001"_s));
                  EXPECT_TRUE(uitest::enter(f, SMOTRAN::F::RASA.index, u"LIPICANER"_s));
                  auto *take = f.window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s);
                  ASSERT_TRUE(take && take->isVisibleTo(f.window()));
                  EXPECT_FALSE(f.window()->findChild<QCheckBox *>(u"KREIRAJRB"_s)->isVisibleTo(f.window()));
                  take->setChecked(true);
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    // Owner 0001.s living LIPICANER horses of the forty: 4, 8, 12 and 16 (20 is culled).
    EXPECT_EQ(rows(u"SELECT MIKROCIP, DATUMSMOTRE, SH_SLUZBE FROM {SMOTRAS} ORDER BY MIKROCIP"_s).size(), 4);
    EXPECT_EQ(rows(u"SELECT UKGRLA, DATUM FROM {SMOTRAN}"_s),
              QStringList{u"4|%1"_s.arg(state->today())});
}

// The owner's horse that stands on another owner's head of the show is left
// out of the new head, and the user is told how many and why.
TEST_P(RudivShowWindows, ANewHeadLeavesOutAndTellsTheHorsesOnAnotherHeadOfTheShow)
{
    head(u"0002"_s, u"LIPICANER"_s, 0);
    // Owner 0001's living LIPICANER horses 4 and 12 already stand on owner 0002's head.
    for (const int i : {4, 12}) {
        const QString horse = fortyHorses()[i - 1].chip;
        ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
            s.GODINA = 2024;
            s.SH_VLASNIKA = u"0002"_s;
            s.RASA = u"LIPICANER"_s;
            s.MIKROCIP = horse;
        }));
    }
    showInBuffer();
    windows->record<Sluzbe>().SH_SLUZBE = 1;
    EXPECT_EQ(callWindow(u"UpdateSMOTRAN"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  EXPECT_TRUE(uitest::enter(f, SMOTRAN::F::SH_VLASNIKA.index, u"0001"_s));
                  EXPECT_TRUE(uitest::enter(f, SMOTRAN::F::RASA.index, u"LIPICANER"_s));
                  f.window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s)->setChecked(true);
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAS} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"2"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAS} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"2"_s});
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"2"_s});
    ASSERT_EQ(shown().size(), 1);
    for (const QString &part : {u"sačuvano sa 2 grla"_s, u"Nije preuzeto grla: 2"_s, u"(2024, oznaka 0)"_s,
                                u"drugog vlasnika ili druge rase"_s})
        EXPECT_TRUE(shown().first().contains(part)) << part.toStdString() << "\n" << shown().first().toStdString();
}

TEST_P(RudivShowWindows, AnOpenHeadOfTheWorkingYearIsNumberedAndFinishedFromItsForm)
{
    head(u"0001"_s, u"LIPICANER"_s, 0);
    head(u"0002"_s, u"LIPICANER"_s, 1);
    head(u"0001"_s, u"NONIUS"_s, 0, 2023);
    for (auto [chip, sex, born] : {std::tuple{"X1", "Ž", 100}, std::tuple{"X2", "M", 300}, std::tuple{"X3", "M", 200}})
        ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
            s.GODINA = 2024;
            s.SH_VLASNIKA = u"0001"_s;
            s.RASA = u"LIPICANER"_s;
            s.MIKROCIP = QString::fromLatin1(chip);
            s.POL = QString::fromUtf8(sex);
            s.DATUM_R = born;
        }));
    const auto offered = [&](const QString &owner, const QString &breed, int year) {
        bool shown = false;
        showInBuffer();
        headInBuffer(owner, breed, year);
        callWindow(u"UpdateSMOTRAN"_s, RequestCode::Change, [&](ui::WindowController &c) {
            QWidget *w = c.window();
            shown = w->findChild<QCheckBox *>(u"KREIRAJRB"_s)->isVisibleTo(w);
        });
        return shown;
    };
    EXPECT_FALSE(offered(u"0002"_s, u"LIPICANER"_s, 2024));   // finished
    EXPECT_FALSE(offered(u"0001"_s, u"NONIUS"_s, 2023));      // another year

    showInBuffer();
    headInBuffer(u"0001"_s, u"LIPICANER"_s);
    EXPECT_EQ(callWindow(u"UpdateSMOTRAN"_s, RequestCode::Change, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  auto *number = f.window()->findChild<QCheckBox *>(u"KREIRAJRB"_s);
                  ASSERT_TRUE(number && number->isVisibleTo(f.window()));
                  number->setChecked(true);
                  EXPECT_FALSE(f.field(SMOTRAN::F::ZAVRSEN.index)->isVisible());
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT MIKROCIP, RED_BR_O FROM {SMOTRAS} ORDER BY MIKROCIP"_s),
              (QStringList{u"X1|3"_s, u"X2|2"_s, u"X3|1"_s}));
    EXPECT_EQ(rows(u"SELECT ZAVRSEN FROM {SMOTRAN} WHERE SH_VLASNIKA = '0001' AND RASA = 'LIPICANER'"_s), QStringList{u"1"_s});
}

// An open head is offered its numbering only in a working year that is a
// year: one left empty or mistyped is told with where to set it, and a
// finished head, which is never numbered, asks for none.
TEST_P(RudivShowWindows, AnOpenHeadInAWorkingYearThatIsNoYearIsToldAndNotNumbered)
{
    head(u"0001"_s, u"LIPICANER"_s, 0);
    head(u"0002"_s, u"LIPICANER"_s, 1);
    const struct
    {
        const char *setting, *owner;
        bool offered, told;
    } cases[] = {{"", "0001", false, true},      {"2O25", "0001", false, true}, {"20 24", "0001", false, true},
                 {" 2024 ", "0001", true, false}, {"2O25", "0002", false, false}};
    for (const auto &c : cases) {
        state->setSetting(u"GODINA"_s, QString::fromUtf8(c.setting));
        answerMessages();
        bool offered = true;
        showInBuffer();
        headInBuffer(QString::fromLatin1(c.owner), u"LIPICANER"_s);
        EXPECT_EQ(callWindow(u"UpdateSMOTRAN"_s, RequestCode::Change, [&](ui::WindowController &w) {
                      offered = w.window()->findChild<QCheckBox *>(u"KREIRAJRB"_s)->isVisibleTo(w.window());
                      EXPECT_TRUE(uitest::asForm(w).pressOk());
                  }),
                  ResponseCode::Completed);
        EXPECT_EQ(offered, c.offered) << c.setting << c.owner;
        EXPECT_EQ(shown(), c.told ? QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromUtf8(c.setting))}
                                  : QStringList{})
            << c.setting << c.owner;
    }
    // Nothing numbered, nothing finished.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, ZAVRSEN FROM {SMOTRAN} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|0"_s, u"0002|1"_s}));
}

// "OBRADA SMOTRE" lists the heads of the organisation chosen: before one is
// chosen a new head is refused (it would not be listed), whatever organisation
// an earlier window left in the buffer (a chosen one's form opens: the tests
// of a new head above).
TEST_P(RudivShowWindows, ANewHeadWaitsForAnOrganisationChosen)
{
    windows->record<Sluzbe>().SH_SLUZBE = 2;
    showInBuffer();
    EXPECT_EQ(callWindow(u"BrowseSmotreN"_s, RequestCode::None, [&](ui::WindowController &c) {
                  ui::ListWindow &w = uitest::asList(c);
                  EXPECT_EQ(w.callUpdate(RequestCode::Insert), ResponseCode::Cancelled);
                  ASSERT_EQ(shown().size(), 1);
                  EXPECT_TRUE(shown().first().startsWith(u": ROO nije odabrana, pa zaglavlje nije dodato."_s))
                      << qPrintable(shown().first());
                  EXPECT_EQ(windows->record<Sluzbe>().SH_SLUZBE, 0);
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAN}"_s), QStringList{u"0"_s});
}

// The organisations of the drop-down that cannot be read keep the window
// closed, told, rather than opening it as if there were none.
TEST_P(RudivShowWindows, OrganisationsThatCannotBeReadAreToldAndTheHeadsStayClosed)
{
    ASSERT_TRUE(windows->access<Sluzbe>().open());
    exec(u"ALTER TABLE {SLUZBE} RENAME COLUMN NAZIV1 TO NAZIV1_GONE"_s);
    showInBuffer();
    bool opened = false;
    EXPECT_NE(callWindow(u"BrowseSmotreN"_s, RequestCode::None, [&](ui::WindowController &) { opened = true; }),
              ResponseCode::Completed);
    EXPECT_FALSE(opened);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u": Regionalne organizacije nisu pročitane, pa prozor sa nalozima smotre nije "
                                           u"otvoren (nalozi se biraju po ROO). Pokušajte ponovo"_s))
        << qPrintable(shown().first());
    EXPECT_GT(shown().first().count(u'\n'), 0);   // the engine's code and words on a line of their own
}

TEST_P(RudivShowWindows, AnOwnerOfAnotherOrganisationIsToldAndKeptInTheField)
{
    showInBuffer();
    windows->record<Sluzbe>().SH_SLUZBE = 1;
    callWindow(u"UpdateSMOTRAN"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        EXPECT_FALSE(uitest::enter(f, SMOTRAN::F::SH_VLASNIKA.index, u"0003"_s));
        EXPECT_EQ(f.record<SMOTRAN>().SH_VLASNIKA, u"0003"_s);
    });
    EXPECT_EQ(shown(), QStringList{u": VLASNIK NIJE U ODABRANOJ ROO !"_s});
}

// An owner whose place cannot be read (another user's work holds the places)
// is not told as one of another organisation: the user learns the check was
// not made, and the code stays in the field.
TEST_P(RudivShowWindows, AnOwnersPlaceHeldByAnotherUserIsNotToldAsAnotherOrganisation)
{
    if (std::string(GetParam()) == "sqlite")
        GTEST_SKIP() << "a lock of the places alone needs a server";
    ASSERT_TRUE(data::exec(*windows, u"SET lock_timeout = 200"_s));
    showInBuffer();
    windows->record<Sluzbe>().SH_SLUZBE = 1;
    answerMessages();
    callWindow(u"UpdateSMOTRAN"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        ASSERT_TRUE(data::exec(*session, u"BEGIN"_s));
        ASSERT_TRUE(data::exec(*session, u"LOCK TABLE {MESTA} IN ACCESS EXCLUSIVE MODE"_s));
        EXPECT_FALSE(uitest::enter(f, SMOTRAN::F::SH_VLASNIKA.index, u"0001"_s));
        ASSERT_TRUE(data::exec(*session, u"ROLLBACK"_s));
        EXPECT_EQ(f.record<SMOTRAN>().SH_VLASNIKA, u"0001"_s);
    });
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u": Vlasnik ili njegovo mesto nisu pročitani, pa nije provereno da li je u "
                                           u"odabranoj ROO; šifra vlasnika je ostala u polju.\n"_s))
        << shown().first().toStdString();
}

TEST_P(RudivShowWindows, TheCommissionRecordFollowsTheBreedsFormCode)
{
    for (const char *breed : {"LIPICANER", "BALKANSKI MAGARAC", "NONIUS", "ARAPSKI"})
        head(u"0001"_s, QString::fromLatin1(breed), 0);
    const struct
    {
        const char *breed;
        const char *started;
        const char *told;
    } cases[] = {{"LIPICANER", "Ispis_KZ_LIP_V", ""},
                 {"BALKANSKI MAGARAC", "Ispis_KZ_BM_V", ""},
                 {"NONIUS", "", "Za izabranu rasu nije definisan obrazac komisijskog zapisnika!"},
                 {"ARAPSKI", "", "Izabrana rasa nije definisana!"}};
    for (const auto &c : cases) {
        started.clear();
        answerMessages();
        withHeads(1, [&](ui::ListWindow &w) {
            ASSERT_TRUE(uitest::moveTo(w, QString::fromLatin1(c.breed), 5));
            uitest::click(w, u"recordPrint"_s);
        });
        EXPECT_EQ(started.join(u','), QString::fromLatin1(c.started)) << c.breed;
        EXPECT_EQ(shown().join(u','), *c.told ? u": "_s + QString::fromLatin1(c.told) : QString()) << c.breed;
    }
}

// A numbering the database refuses (here a show number the register may
// hold once) is told in Serbian first, saying nothing changed and what to
// do, and the database's words after.
TEST_P(RudivShowWindows, AFailedNumberingIsToldWithWhatItLeft)
{
    head(u"0001"_s, u"LIPICANER"_s, 1);
    for (const char *chip : {"X1", "X2"})
        ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
            s.GODINA = 2024;
            s.SH_VLASNIKA = u"0001"_s;
            s.RASA = u"LIPICANER"_s;
            s.MIKROCIP = QString::fromLatin1(chip);
            s.SH_SLUZBE = 1;
        }));
    exec(u"UPDATE {KONJI} SET MIKROCIP = 'X1' WHERE MIKROCIP = :c"_s, {{u"c"_s, fortyHorses().at(0).chip}});
    exec(u"UPDATE {KONJI} SET MIKROCIP = 'X2' WHERE MIKROCIP = :c"_s, {{u"c"_s, fortyHorses().at(1).chip}});
    exec(u"UPDATE {KONJI} SET RB_SMOTRA = 1 WHERE MIKROCIP = :c"_s, {{u"c"_s, fortyHorses().at(2).chip}});
    const QString index = u"ux_"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
    exec(u"CREATE UNIQUE INDEX %1 ON {KONJI} (RB_SMOTRA) WHERE RB_SMOTRA > 0"_s.arg(index));
    answerMessages(1);
    withHeads(1, [&](ui::ListWindow &w) {
        ASSERT_TRUE(w.button(u"number"_s)->isEnabled());
        uitest::click(w, u"number"_s);
    });
    ASSERT_FALSE(shown().isEmpty());
    const QString told = shown().last();
    EXPECT_TRUE(told.startsWith(u": Redni brojevi smotre nisu kreirani: ni redni brojevi ni podaci smotre u matičnoj "
                                u"evidenciji nisu izmenjeni.\n"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"#C "_s)) << told.toStdString();
    EXPECT_EQ(rows(u"SELECT RED_BR FROM {SMOTRAS} ORDER BY MIKROCIP"_s), (QStringList{u"0"_s, u"0"_s}));
}

// The show's rows per breed that cannot be read for the numbering (another
// user's work holds them) are told under their mark "A# " (the driver's code,
// the mark, its text), after what was left and what to do; nothing is numbered.
TEST_P(RudivShowWindows, StartNumbersThatCannotBeReadAreToldUnderTheirMark)
{
    if (std::string(GetParam()) == "sqlite")
        GTEST_SKIP() << "a lock of the show rows alone needs a server";
    head(u"0001"_s, u"LIPICANER"_s, 1);
    ASSERT_TRUE(data::exec(*windows, u"SET lock_timeout = 200"_s));
    answerMessages(1);
    withHeads(1, [&](ui::ListWindow &w) {
        ASSERT_TRUE(w.button(u"number"_s)->isEnabled());
        ASSERT_TRUE(data::exec(*session, u"BEGIN"_s));
        ASSERT_TRUE(data::exec(*session, u"LOCK TABLE {SMOTRAS} IN ACCESS EXCLUSIVE MODE"_s));
        uitest::click(w, u"number"_s);
        ASSERT_TRUE(data::exec(*session, u"ROLLBACK"_s));
    });
    ASSERT_EQ(shown().size(), 2) << shown().join(u'\n').toStdString();   // the question, then what failed
    const QString told = shown().last();
    EXPECT_TRUE(told.startsWith(u": Redni brojevi smotre nisu kreirani"_s)) << told.toStdString();
    static const QRegularExpression mark(u"\\dA# "_s);
    EXPECT_TRUE(mark.match(told).hasMatch()) << told.toStdString();
    EXPECT_FALSE(told.contains(u"#A "_s)) << told.toStdString();
}

// A breed that cannot be read (another user's work holds its table locked)
// is not told as one that is not defined: the user learns that the read
// failed and what to do, and nothing is printed.
TEST_P(RudivShowWindows, ABreedHeldByAnotherUserIsNotToldAsMissing)
{
    // The embedded engine locks a whole file: the head's own row would be held too.
    if (std::string(GetParam()) == "sqlite")
        GTEST_SKIP() << "a lock of the breeds alone needs a server";
    head(u"0001"_s, u"LIPICANER"_s, 0);
    // The windows wait a moment for the lock, not the ten seconds of a user.
    ASSERT_TRUE(data::exec(*windows, u"SET lock_timeout = 200"_s));
    answerMessages();
    withHeads(1, [&](ui::ListWindow &w) {
        // The other user: a write held open on the breeds.
        ASSERT_TRUE(data::exec(*session, u"BEGIN"_s));
        ASSERT_TRUE(data::exec(*session, u"LOCK TABLE {RASE} IN ACCESS EXCLUSIVE MODE"_s));
        uitest::click(w, u"recordPrint"_s);
        ASSERT_TRUE(data::exec(*session, u"ROLLBACK"_s));
    });
    EXPECT_TRUE(started.isEmpty()) << started.join(u',').toStdString();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u": Rasa zaglavlja nije pročitana, pa komisijski zapisnik nije odštampan.\n"_s))
        << shown().first().toStdString();
}

TEST_P(RudivShowWindows, ACancelledSupplementsStartNumbersNumberNothing)
{
    supplementHead();
    for (const bool accept : {false, true}) {
        withHeads(1, [&](ui::ListWindow &w) {
            uitest::actOn(u"OdrediPrviRB"_s, [&](ui::WindowController &starts) {
                auto *table = starts.window()->findChild<QTableWidget *>(u"starts"_s);
                ASSERT_TRUE(table);
                EXPECT_EQ(table->rowCount(), 1);
                starts.window()->findChild<QPushButton *>(accept ? u"ok"_s : u"cancel"_s)->click();
            }, [&] { uitest::click(w, u"number"_s); });
        }, 1);
        EXPECT_EQ(rows(u"SELECT RED_BR FROM {SMOTRAS}"_s), QStringList{accept ? u"1"_s : u"5"_s}) << accept;
    }
}

// A supplement's start numbers that cannot be read (another user's work holds
// the show rows) number nothing: the user is told, and no list of start
// numbers read in part is offered for confirmation.
TEST_P(RudivShowWindows, StartNumbersHeldByAnotherUserNumberNothing)
{
    if (std::string(GetParam()) == "sqlite")
        GTEST_SKIP() << "a lock of the show rows alone needs a server";
    supplementHead();
    ASSERT_TRUE(data::exec(*windows, u"SET lock_timeout = 200"_s));
    answerMessages();
    bool offered = false;
    withHeads(1, [&](ui::ListWindow &w) {
        ASSERT_TRUE(data::exec(*session, u"BEGIN"_s));
        ASSERT_TRUE(data::exec(*session, u"LOCK TABLE {SMOTRAS} IN ACCESS EXCLUSIVE MODE"_s));
        uitest::actOn(u"OdrediPrviRB"_s, [&](ui::WindowController &starts) {
            offered = true;
            starts.window()->findChild<QPushButton *>(u"ok"_s)->click();
        }, [&] { uitest::click(w, u"number"_s); });
        ASSERT_TRUE(data::exec(*session, u"ROLLBACK"_s));
    }, 1);
    EXPECT_FALSE(offered);
    ASSERT_EQ(shown().size(), 2);   // the question, then what failed
    EXPECT_TRUE(shown().last().startsWith(u": Poslednji dati redni brojevi godine nisu pročitani, pa redni brojevi dopune "
                                           u"nisu kreirani: ništa nije izmenjeno.\n"_s))
        << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().last().contains(QRegularExpression(u"\\dA# "_s))) << shown().last().toStdString();
    EXPECT_EQ(rows(u"SELECT RED_BR FROM {SMOTRAS}"_s), QStringList{u"5"_s});
}

// "&UPIT" narrows the heads' list by any of its columns.
TEST_P(RudivShowWindows, TheHeadsOfferTheirQuery)
{
    head(u"0001"_s, u"LIPICANER"_s, 0);
    withHeads(1, [&](ui::ListWindow &w) {
        QPushButton *query = w.button(u"query"_s);
        ASSERT_TRUE(query);
        EXPECT_EQ(query->text(), u"&UPIT"_s);
        EXPECT_TRUE(query->isEnabled());
    });
}

// The titles of the progress windows shown while it lives.
class ProcessTitles : public QObject
{
public:
    ProcessTitles() { qApp->installEventFilter(this); }
    ~ProcessTitles() override { qApp->removeEventFilter(this); }
    QStringList titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *w = qobject_cast<ui::ProcessWindow *>(watched))
                titles << w->windowTitle();
        return false;
    }
};

// Each numbering runs under its progress window: a head's "Obrada u toku...",
// a supplement's start numbers "Executing query..." and the show-wide
// numbering "OBRADA U TOKU".
TEST_P(RudivShowWindows, TheNumberingsRunUnderTheirProgressWindows)
{
    head(u"0001"_s, u"LIPICANER"_s, 0);
    ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
        s.GODINA = 2024;
        s.SH_VLASNIKA = u"0001"_s;
        s.RASA = u"LIPICANER"_s;
        s.MIKROCIP = u"S1"_s;
        s.SH_SLUZBE = 1;
    }));
    {
        ProcessTitles shownWindows;
        showInBuffer();
        headInBuffer(u"0001"_s, u"LIPICANER"_s);
        EXPECT_EQ(callWindow(u"UpdateSMOTRAN"_s, RequestCode::Change, [&](ui::WindowController &c) {
                      ui::FormWindow &f = uitest::asForm(c);
                      f.window()->findChild<QCheckBox *>(u"KREIRAJRB"_s)->setChecked(true);
                      EXPECT_TRUE(f.pressOk());
                  }),
                  ResponseCode::Completed);
        EXPECT_EQ(shownWindows.titles, QStringList{u"Obrada u toku..."_s});
    }
    exec(u"UPDATE {SMOTRAN} SET OZNAKA = 1"_s);
    exec(u"UPDATE {SMOTRAS} SET OZNAKA = 1"_s);
    showInBuffer(1);
    ProcessTitles shownWindows;
    callWindow(u"BrowseSmotreN"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        auto *combo = w.window()->findChild<QComboBox *>(u"offices"_s);
        combo->setCurrentIndex(combo->findData(1));
        emit combo->activated(combo->currentIndex());
        uitest::settle();
        uitest::actOn(u"OdrediPrviRB"_s, [&](ui::WindowController &starts) {
            starts.window()->findChild<QPushButton *>(u"ok"_s)->click();
        }, [&] { uitest::click(w, u"number"_s); });
    });
    EXPECT_EQ(shownWindows.titles, (QStringList{u"Executing query..."_s, u"OBRADA U TOKU"_s}));
    EXPECT_EQ(rows(u"SELECT RED_BR FROM {SMOTRAS}"_s), QStringList{u"1"_s});
}

// "... UPIS HIDOVA", shown by Ctrl+H, asks first and fills the head's rows
// without a holding from the holding of the row's owner with the horse's
// identifier (another owner's holding of that identifier is not taken); the
// open head keeps "KREIRAJ REDNE BROJEVE" disabled while the fill is offered and after it.
TEST_P(RudivShowWindows, TheHoldingFillTakesTheOwnersHoldingOfTheHorsesIdentifier)
{
    head(u"0001"_s, u"LIPICANER"_s, 0);
    const Horse h = fortyHorses()[3];
    exec(u"UPDATE {HIDOVI} SET HIDADRESA = 'Salaš 1', HIDMESTO = 'Surčin' WHERE SH_VLASNIKA = '0001'"_s);
    exec(u"INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) VALUES ('0002', 'RS0001', 'Tuđa 9', 'Negde')"_s);
    exec(u"UPDATE {KONJI} SET HID = 'RS0001' WHERE MIKROCIP = :c"_s, {{u"c"_s, h.chip}});
    for (auto [chip, hid] : {std::pair{h.chip, QString()}, std::pair{fortyHorses()[7].chip, u"RS0009"_s}})
        ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
            s.GODINA = 2024;
            s.SH_VLASNIKA = u"0001"_s;
            s.RASA = u"LIPICANER"_s;
            s.MIKROCIP = chip;
            s.HID = hid;
        }));
    withHeads(1, [&](ui::ListWindow &w) {
        EXPECT_TRUE(w.button(u"holdings"_s)->isHidden());
        w.window()->findChild<QShortcut *>(u"holdingsKey"_s)->activated();
        ASSERT_FALSE(w.button(u"holdings"_s)->isHidden());
        // The head is still open: the offer of the fill leaves the numbering waiting.
        EXPECT_FALSE(w.button(u"number"_s)->isEnabled());
        uitest::click(w, u"holdings"_s);
        EXPECT_FALSE(w.button(u"number"_s)->isEnabled());
    });
    EXPECT_EQ(rows(u"SELECT HID, HIDADRESA, HIDMESTO FROM {SMOTRAS} ORDER BY MIKROCIP"_s),
              (QStringList{u"RS0001|Salaš 1|Surčin"_s, u"RS0009||"_s}));
    EXPECT_EQ(shown().value(0), u"UPIS HID BROJEVA: Upis hidova u smotru?"_s);
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages().first().icon, ui::MessageIcon::Exclamation);
}

// A show's mark is 0 (the main show) or 1 to 9 (its supplements), its year one
// of four digits: any other typed value is refused naming the field and
// nothing is stored; the form keeps what was typed.
TEST_P(RudivShowWindows, AShowsMarkAndYearOutsideTheirRangesAreRefused)
{
    const struct
    {
        int field;
        const char *typed;
        bool accepted;
    } cases[] = {{SMOTRAO::F::OZNAKA.index, "0", true},   {SMOTRAO::F::OZNAKA.index, "9", true},
                 {SMOTRAO::F::OZNAKA.index, "10", false}, {SMOTRAO::F::OZNAKA.index, "-1", false},
                 {SMOTRAO::F::GODINA.index, "2025", true}, {SMOTRAO::F::GODINA.index, "0", false},
                 {SMOTRAO::F::GODINA.index, "12025", false}, {SMOTRAO::F::GODINA.index, "-2025", false}};
    for (const auto &c : cases) {
        answerMessages();
        bool entered = false;
        callWindow(u"UpdateSMOTRAO"_s, RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &f = uitest::asForm(w);
            if (c.field != SMOTRAO::F::GODINA.index)
                EXPECT_TRUE(uitest::enter(f, SMOTRAO::F::GODINA.index, u"2025"_s));
            entered = uitest::enter(f, c.field, QString::fromLatin1(c.typed));
            if (entered)
                EXPECT_TRUE(f.pressOk()) << c.typed;
            else
                EXPECT_FALSE(f.pressOk()) << c.typed;
        });
        EXPECT_EQ(entered, c.accepted) << c.field << " " << c.typed;
        EXPECT_EQ(shown().isEmpty(), c.accepted) << c.field << " " << c.typed << qPrintable(shown().join(u'\n'));
        exec(u"DELETE FROM {SMOTRAO} WHERE GODINA = 2025"_s);
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAO} WHERE GODINA <> 2024"_s), QStringList{u"0"_s});
}

// A head is of a show that exists, in a year of four digits: a year or mark
// typed that names no show is refused, told, and nothing is stored.
TEST_P(RudivShowWindows, AHeadOfNoShowIsRefused)
{
    const struct
    {
        int field;
        const char *typed;
        const char *told;
    } cases[] = {{SMOTRAN::F::GODINA.index, "0", "Godina smotre nije upisana."},
                 {SMOTRAN::F::OZNAKA.index, "3", "Smotra 2024, oznaka 3 ne postoji, pa zaglavlje nije sačuvano."},
                 {SMOTRAN::F::GODINA.index, "2023", "Smotra 2023, oznaka 0 ne postoji, pa zaglavlje nije sačuvano."}};
    for (const auto &c : cases) {
        answerMessages();
        showInBuffer();
        windows->record<Sluzbe>().SH_SLUZBE = 1;
        callWindow(u"UpdateSMOTRAN"_s, RequestCode::Insert, [&](ui::WindowController &w) {
            ui::FormWindow &f = uitest::asForm(w);
            EXPECT_TRUE(uitest::enter(f, SMOTRAN::F::SH_VLASNIKA.index, u"0001"_s));
            EXPECT_TRUE(uitest::enter(f, SMOTRAN::F::RASA.index, u"LIPICANER"_s));
            (void)uitest::enter(f, c.field, QString::fromLatin1(c.typed));
            EXPECT_FALSE(f.pressOk()) << c.typed;
            EXPECT_EQ(f.field(c.field)->editValue().toInt(), QString::fromLatin1(c.typed).toInt());   // kept to be mended
        });
        ASSERT_FALSE(shown().isEmpty()) << c.typed;
        EXPECT_TRUE(shown().first().contains(QString::fromUtf8(c.told))) << qPrintable(shown().first());
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAN}"_s), QStringList{u"0"_s});
}

// A holding fill the database refuses is told in Serbian first, saying that
// no row was changed, and the database's words after.
TEST_P(RudivShowWindows, AFailedHoldingFillIsToldWithWhatItLeft)
{
    head(u"0001"_s, u"LIPICANER"_s, 0);
    ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
        s.GODINA = 2024;
        s.SH_VLASNIKA = u"0001"_s;
        s.RASA = u"LIPICANER"_s;
        s.MIKROCIP = fortyHorses()[3].chip;
        s.SH_SLUZBE = 1;
    }));
    exec(u"UPDATE {KONJI} SET HID = 'RS0001'"_s);
    ASSERT_TRUE(windows->access<HIDOVI>().open());
    exec(u"ALTER TABLE {HIDOVI} RENAME COLUMN HIDMESTO TO HIDMESTO_GONE"_s);
    withHeads(1, [&](ui::ListWindow &w) {
        w.window()->findChild<QShortcut *>(u"holdingsKey"_s)->activated();
        ASSERT_FALSE(w.button(u"holdings"_s)->isHidden());
        uitest::click(w, u"holdings"_s);
        EXPECT_TRUE(w.button(u"holdings"_s)->isHidden());
    });
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown().at(1).startsWith(u": Hid brojevi nisu dopisani: grla smotre su ostala kakva su bila.\n"_s))
        << qPrintable(shown().at(1));
    EXPECT_TRUE(shown().at(1).contains(u"#h "_s)) << qPrintable(shown().at(1));
    EXPECT_EQ(rows(u"SELECT HID FROM {SMOTRAS}"_s), QStringList{u""_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivShowWindows, HB_ENGINES);

} // namespace
} // namespace rudiv_showwindows_test
