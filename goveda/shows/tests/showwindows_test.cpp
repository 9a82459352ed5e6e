// Goveda's show windows on each engine: organisation 1 (place P1, owner 0001
// with a bull entered as 123 with a natural mating before the visit), the show
// 2025/0 and 0001's order of 15 May 2025. A line added in the form takes the
// animal over ("LO:  123", the mating as its last date); "OBRIŠI SVE" asks with
// the number of lines and is refused on a finished order; the record's colours;
// the forms' refusals on OK (a show without a year, an order without owner or
// day, a line without animal or order, a last number out of range), the
// queries of the orders and of the record, and "IZABERI SMOTRU" and
// "Odredi vrstu zapisnika" as typed into. Owner 0002 (cow C2) where a test adds it.

#include "common/frame/perioddialogs.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/shows/blankrecords.h"
#include "goveda/shows/showprocedures.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/SMOTRAN.h"
#include "goveda_dict/tables/SMOTRAO.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/SMOTRAZB.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "procedurewindows.h"
#include "progresswindows.h"

#include "common/shows/commissionrecordlist.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"

#include "showtestsupport.h"
#include "windowdriver.h"

#include <algorithm>

#include <QtGui/QShortcut>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QPushButton>

namespace {

using namespace Qt::StringLiterals;

TEST(GovedaShowColours, LinearEvaluationMarksFromOctoberOfTheYearBeforeTheVisit)
{
    using common::shows::windowparts::evaluatedBeforeVisit;
    const struct { qint32 evaluated, visit; bool red; } cases[] = {
        {core::dayNumber(2025, 3, 1), core::dayNumber(2025, 3, 15), false},    // the bound lies after the visit
        {core::dayNumber(2025, 10, 5), core::dayNumber(2025, 11, 20), true},
        {core::dayNumber(2025, 9, 30), core::dayNumber(2025, 11, 20), false},
        {core::dayNumber(2025, 11, 21), core::dayNumber(2025, 11, 20), false},
        {0, core::dayNumber(2025, 11, 20), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(evaluatedBeforeVisit(c.evaluated, c.visit), c.red) << c.evaluated;
}

class GovedaShowWindowsTest : public govedatest::EngineTest
{
protected:
    const qint32 visit = core::dayNumber(2025, 5, 15);

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) {
            s.SH_SLUZBE = 1;
            s.NAZIV1 = u"ROO Kraljevo"_s;
            s.GODINA = 2025;
        });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
            m.SH_MESTA = u"P1"_s;
            m.SH_SLUZBE = 1;
        });
        datatest::insertRow<goveda::VLASNICI>(*session, [](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.SH_MESTA = u"P1"_s;
            v.IME = u"Bora"_s;
        });
        datatest::insertRow<goveda::GRLA>(*session, [](goveda::GRLA &g) {
            g.IDG = u"B1"_s;
            g.SH_VLASNIKA = u"0001"_s;
            g.POL = u"M"_s;
            g.RASA = u"ANGUS"_s;
            g.VRSTA = u"Tovne"_s;
            g.DATUMUNOSA = 123;
        });
        datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) { r.RASA = u"ANGUS"_s; });
        datatest::insertRow<goveda::PRIPUST>(*session, [](goveda::PRIPUST &p) {
            p.IDG = u"B1"_s;
            p.ID_KRAVE = u"C9"_s;
            p.DATUM = core::dayNumber(2025, 4, 1);
        });
        datatest::insertRow<goveda::SMOTRAO>(*session, [](goveda::SMOTRAO &s) {
            s.GODINA = 2025;
            s.OPIS = u"Glavna smotra"_s;
        });
        datatest::insertRow<goveda::SMOTRAN>(*session, [this](goveda::SMOTRAN &n) {
            n.GODINA = 2025;
            n.SH_VLASNIKA = u"0001"_s;
            n.DATUM = visit;
        });
        ASSERT_TRUE(session->access<goveda::SMOTRAS>().open());

        windows = newSession();
        ASSERT_TRUE(windows->connect());
        procedures = std::make_unique<uitest::ProcedureWindows>(folder.filePath(u"Goveda.INI"_s),
                                                                &goveda::registerShowProcedures);
        // The order and its show in the windows' buffers, as the order list leaves them.
        ASSERT_TRUE(windows->access<goveda::SMOTRAO>().open());
        ASSERT_TRUE(windows->access<goveda::SMOTRAN>().open());
        ASSERT_TRUE(windows->access<goveda::MESTA>().open());
        goveda::SMOTRAO &show = windows->record<goveda::SMOTRAO>();
        show.GODINA = 2025;
        ASSERT_TRUE(windows->access<goveda::SMOTRAO>().fetch(goveda::SMOTRAO::Key::PO_OZNACI));
        goveda::SMOTRAN &order = windows->record<goveda::SMOTRAN>();
        order.GODINA = 2025;
        order.SH_VLASNIKA = u"0001"_s;
        ASSERT_TRUE(windows->access<goveda::SMOTRAN>().fetch(goveda::SMOTRAN::Key::PO_OZNACI));
        goveda::MESTA &place = windows->record<goveda::MESTA>();
        place.SH_MESTA = u"P1"_s;
        ASSERT_TRUE(windows->access<goveda::MESTA>().fetch(goveda::MESTA::Key::PO_SIFRI));
    }

    void TearDown() override
    {
        procedures.reset();
        windows.reset();
        EngineTest::TearDown();
    }

    // Owner 0002 (Ceca) of place P1 with the cow C2, and no order yet.
    void secondOwner()
    {
        datatest::insertRow<goveda::VLASNICI>(*session, [](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = u"0002"_s;
            v.SH_MESTA = u"P1"_s;
            v.IME = u"Ceca"_s;
        });
        datatest::insertRow<goveda::GRLA>(*session, [](goveda::GRLA &g) {
            g.IDG = u"C2"_s;
            g.SH_VLASNIKA = u"0002"_s;
            g.POL = u"Z"_s;
            g.RASA = u"ANGUS"_s;
        });
    }

    template<class W>
    void open(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        EXPECT_TRUE(procedures->call<W>(name, request, windows, act)) << name.toStdString();
    }
    // A new order of `owner` added from the show's order list with
    // "PREUZMI IZ MATIČNE EVIDENCIJE" ticked (`check` runs first in the form).
    void addOrderTakingOver(const QString &owner, const std::function<void()> &check = {})
    {
        open<ui::ListWindow>(u"BrowseSmotreN"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            uitest::callAndAct<ui::FormWindow>(
                u"UpdateSMOTRAN"_s,
                [&](ui::FormWindow &form) {
                    using F = goveda::SMOTRAN::Field;
                    if (check)
                        check();
                    form.field(F::DATUM)->setEditValue(visit);
                    form.field(F::SH_VLASNIKA)->typeText(owner);
                    EXPECT_TRUE(form.field(F::SH_VLASNIKA)->accept());
                    auto *box = form.window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s);
                    ASSERT_TRUE(box);
                    box->setChecked(true);
                    EXPECT_TRUE(form.pressOk()) << texts().join(u'|').toStdString();
                },
                [&] {
                    w.button(u"insert"_s)->click();
                    return ui::ResponseCode::Completed;
                });
        });
    }

    QStringList texts() const { return procedures->texts(); }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<uitest::ProcedureWindows> procedures;
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaShowWindowsTest, HB_ENGINES);

// The linear-evaluation number goes after "LO:" only when the animal has one
// below 50000: none (0) or a day number leaves the mark empty.
TEST_P(GovedaShowWindowsTest, NewLineTakesTheAnimalOver)
{
    for (const auto &[id, entered] : {std::pair{"B2", 0}, std::pair{"B3", 50000}})
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = QString::fromLatin1(id);
            g.SH_VLASNIKA = u"0001"_s;
            g.POL = u"Ž"_s;
            g.RASA = u"ANGUS"_s;
            g.VRSTA = u"Tovne"_s;
            g.DATUMUNOSA = entered;
        });
    for (const char *id : {"B1", "B2", "B3"}) {
        goveda::SMOTRAS &line = windows->record<goveda::SMOTRAS>();
        line = goveda::SMOTRAS();
        line.GODINA = 2025;
        line.SH_VLASNIKA = u"0001"_s;
        line.DATUMSMOTRE = visit;
        open<ui::FormWindow>(u"UpdateZapisnik"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
            form.field(goveda::SMOTRAS::Field::IDG)->typeText(QString::fromLatin1(id));
            EXPECT_TRUE(form.field(goveda::SMOTRAS::Field::IDG)->accept());
            EXPECT_TRUE(form.pressOk()) << texts().join(u'|').toStdString();
        });
    }
    EXPECT_EQ(rows(u"SELECT IDG, COALESCE(IME, ''), COALESCE(NAZIV, ''), VRSTA, RASA, PRAVARASA, DATUM_T, SH_SLUZBE "
                   "FROM {SMOTRAS} ORDER BY IDG"_s),
              (QStringList{u"B1|LO:  123||Tovne|ANGUS|ANGUS|%1|1"_s.arg(core::dayNumber(2025, 4, 1)),
                           u"B2|||Tovne|ANGUS|ANGUS|0|1"_s, u"B3|||Tovne|ANGUS|ANGUS|0|1"_s}));
}

// A line without its animal, or of an owner without an order at the show
// (listed in no commission record, yet numbered and printed), is refused on
// OK, told, with nothing stored.
TEST_P(GovedaShowWindowsTest, LineWithoutAnimalOrOrderIsRefused)
{
    secondOwner();
    const struct { QString owner, idg, told; } cases[] = {
        {u"0002"_s, u"B1"_s, u"Vlasnik 0002 nema nalog u ovoj smotri, pa red zapisnika nije sačuvan. Upišite vlasnika "
                             "naloga ili mu prvo dodajte nalog u prozoru „OBRADA SMOTRE“."_s},
        {u"0001"_s, QString(), u"Grlo nije upisano, pa red zapisnika nije sačuvan. Upišite IDG grla ili ga izaberite iz "
                               "liste (dugme pored polja IDG)."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        const qsizetype before = texts().size();
        goveda::SMOTRAS &line = windows->record<goveda::SMOTRAS>();
        line = goveda::SMOTRAS();
        line.GODINA = 2025;
        line.SH_VLASNIKA = u"0001"_s;
        line.DATUMSMOTRE = visit;
        open<ui::FormWindow>(u"UpdateZapisnik"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
            using F = goveda::SMOTRAS::Field;
            for (const auto &[field, text] : {std::pair{F::SH_VLASNIKA, c.owner}, {F::IDG, c.idg}}) {
                form.field(field)->typeText(text);
                EXPECT_TRUE(form.field(field)->accept());
            }
            EXPECT_FALSE(form.pressOk());
        });
        EXPECT_EQ(texts().mid(before), QStringList{c.told});
        EXPECT_TRUE(rows(u"SELECT IDG FROM {SMOTRAS}"_s).isEmpty());
    }
}

// A line inserted from the commission record, filled as the commission fills
// it (scores, class, owner, animal), is stored under the order and listed.
TEST_P(GovedaShowWindowsTest, LineInsertedFromTheRecordIsListedAndKept)
{
    open<ui::ListWindow>(u"ObradaZapisnika"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        uitest::callAndAct<ui::FormWindow>(
            u"UpdateZapisnik"_s,
            [&](ui::FormWindow &form) {
                using F = goveda::SMOTRAS::Field;
                const struct { ui::FormField *field; QString text; } typed[] = {
                    {form.field(F::OKVIR), u"7.5"_s}, {form.field(F::MUSKULOZ), u"8"_s}, {form.field(F::FORMA), u"6.5"_s},
                    {form.field(F::VIME), u"5"_s}, {form.field(F::SH_VLASNIKA), u"0001"_s}, {form.field(F::IDG), u"B1"_s},
                };
                for (const auto &t : typed) {
                    t.field->typeText(t.text);
                    EXPECT_TRUE(t.field->accept()) << t.text.toStdString();
                }
                form.field(F::KLASA)->setEditValue(u"IA"_s);
                EXPECT_TRUE(form.pressOk()) << texts().join(u'|').toStdString();
            },
            [&] {
                w.button(u"insert"_s)->click();
                return ui::ResponseCode::Completed;
            });
        EXPECT_EQ(w.list()->total(u"UKUPNO"_s).toLongLong(), 1);
    });
    EXPECT_EQ(rows(u"SELECT GODINA, OZNAKA, SH_VLASNIKA, IDG, OKVIR, MUSKULOZ, FORMA, VIME, KLASA FROM {SMOTRAS}"_s),
              QStringList{u"2025|0|0001|B1|7.5|8|6.5|5|IA"_s});
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"1"_s});
}

// A supplement's order with "PREUZMI IZ MATIČNE EVIDENCIJE" ticked is stored
// with its lines on either answer to "Preuzmi samo grla koja nisu bila na smotri?".
TEST_P(GovedaShowWindowsTest, SupplementOrderWithTheTakeOverIsStoredOnEitherAnswer)
{
    datatest::insertRow<goveda::SMOTRAO>(*session, [](goveda::SMOTRAO &s) {
        s.GODINA = 2025;
        s.OZNAKA = 1;
        s.OPIS = u"Dopuna"_s;
    });
    secondOwner();
    const struct { int answer; QString owner; } cases[] = {{1, u"0002"_s}, {2, u"0001"_s}};   // "Da", "Ne"
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        procedures->setAnswer(c.answer);
        const qsizetype before = texts().size();
        // The supplement's order list, where Insert opens the order form.
        windows->record<goveda::SMOTRAO>().GODINA = 2025;
        windows->record<goveda::SMOTRAO>().OZNAKA = 1;
        ASSERT_TRUE(windows->access<goveda::SMOTRAO>().fetch(goveda::SMOTRAO::Key::PO_OZNACI));
        addOrderTakingOver(c.owner, [&] { EXPECT_EQ(windows->record<goveda::SMOTRAN>().OZNAKA, 1); });
        EXPECT_EQ(texts().value(before), u"Preuzmi samo grla koja nisu bila na smotri?"_s);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAN} WHERE OZNAKA = 1 AND SH_VLASNIKA = :o"_s, {{u"o"_s, c.owner}}),
                  QStringList{u"1"_s});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAS} WHERE OZNAKA = 1 AND SH_VLASNIKA = :o"_s, {{u"o"_s, c.owner}}),
                  QStringList{u"1"_s});
        // The order counts the lines it was stored with.
        EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN} WHERE OZNAKA = 1 AND SH_VLASNIKA = :o"_s, {{u"o"_s, c.owner}}),
                  QStringList{u"1"_s});
    }
}

// The questions of a supplement's take-over and of the classes' take-over
// are warnings, each with its safe answer as the default.
TEST_P(GovedaShowWindowsTest, TakeOverQuestionsAreWarnings)
{
    datatest::insertRow<goveda::SMOTRAO>(*session, [](goveda::SMOTRAO &s) {
        s.GODINA = 2025;
        s.OZNAKA = 1;
    });
    secondOwner();
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_SLUZBE, SH_VLASNIKA, IDG, JUNICA) VALUES (2025, 0, 1, '0001', 'B1', 0)"_s);
    procedures->setAnswer(2);
    open<ui::ListWindow>(u"ObradaZapisnika"_s, ui::RequestCode::None, [&](ui::ListWindow &w) { w.button(u"classes"_s)->click(); });
    windows->record<goveda::SMOTRAO>().OZNAKA = 1;
    ASSERT_TRUE(windows->access<goveda::SMOTRAO>().fetch(goveda::SMOTRAO::Key::PO_OZNACI));
    addOrderTakingOver(u"0002"_s);
    QStringList asked;
    for (const ui::MessageRequest &m : procedures->messages())
        if (m.caption == u"PREUZIMANJE KLASA"_s || m.caption == u"DOPUNA SMOTRE"_s)
            asked << u"%1|%2|%3"_s.arg(m.caption).arg(int(m.icon)).arg(m.defaultButton);
    EXPECT_EQ(asked, (QStringList{u"PREUZIMANJE KLASA|%1|2"_s.arg(int(ui::MessageIcon::Exclamation)),
                                  u"DOPUNA SMOTRE|%1|1"_s.arg(int(ui::MessageIcon::Exclamation))}));
}

// A show whose year is none is refused on OK, told what to type, and not
// stored; a year typed in two digits is the year a date's two digits are.
TEST_P(GovedaShowWindowsTest, ShowWithoutAYearIsRefused)
{
    {
        const qsizetype before = texts().size();
        windows->record<goveda::SMOTRAO>() = goveda::SMOTRAO();
        open<ui::FormWindow>(u"UpdateSMOTRAO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
            using F = goveda::SMOTRAO::Field;
            form.field(F::GODINA)->typeText(u"0"_s);
            EXPECT_TRUE(form.field(F::GODINA)->accept());
            form.field(F::OZNAKA)->typeText(u"3"_s);
            EXPECT_TRUE(form.field(F::OZNAKA)->accept());
            EXPECT_FALSE(form.pressOk());
        });
        ASSERT_EQ(texts().size(), before + 1);
        EXPECT_TRUE(texts().last().startsWith(u"Godina smotre nije upisana. Upišite godinu sa četiri cifre u „GODINA:“."_s))
            << texts().last().toStdString();
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAO}"_s), QStringList{u"1"_s});
    }
    windows->record<goveda::SMOTRAO>() = goveda::SMOTRAO();
    open<ui::FormWindow>(u"UpdateSMOTRAO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        using F = goveda::SMOTRAO::Field;
        form.field(F::GODINA)->typeText(u"25"_s);
        EXPECT_TRUE(form.field(F::GODINA)->accept());
        form.field(F::OZNAKA)->typeText(u"3"_s);
        EXPECT_TRUE(form.field(F::OZNAKA)->accept());
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAO} WHERE GODINA = 2025 AND OZNAKA = 3"_s), QStringList{u"1"_s});
}

// A new show starts with mark 0; OK stores the day of the save, which the
// shows' list shows under "DATUM" as day.month.year.
TEST_P(GovedaShowWindowsTest, ShowsListShowsTheDayOfTheLastSave)
{
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {SMOTRAO}"_s));
    windows->record<goveda::SMOTRAO>() = goveda::SMOTRAO();
    windows->record<goveda::SMOTRAO>().OZNAKA = 7;
    open<ui::FormWindow>(u"UpdateSMOTRAO"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        using F = goveda::SMOTRAO::Field;
        EXPECT_EQ(form.field(F::OZNAKA)->displayText().trimmed(), u"0"_s);
        form.field(F::GODINA)->typeText(u"2026"_s);
        EXPECT_TRUE(form.field(F::GODINA)->accept());
        form.field(F::OPIS)->typeText(u"Jesenja"_s);
        EXPECT_TRUE(form.field(F::OPIS)->accept());
        EXPECT_TRUE(form.pressOk());
    });
    const qint32 today = ui::AppState::instance().today();
    EXPECT_EQ(rows(u"SELECT GODINA, OZNAKA, DATUM FROM {SMOTRAO}"_s),
              QStringList{u"2026|0|"_s + core::dateOf(today).toString(Qt::ISODate)});
    open<ui::ListWindow>(u"BrowseSmotreOznake"_s, ui::RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(uitest::listHeadings(list), (QStringList{u"GODINA"_s, u"OZNAKA"_s, u"DATUM"_s, u"OPIS"_s}));
        ASSERT_EQ(list.list()->rowCount(), 1);
        EXPECT_EQ(list.list()->model()->index(0, 2).data().toString().trimmed(),
                  core::dateOf(today).toString(u"dd.MM.yyyy"_s));
        EXPECT_EQ(list.list()->model()->index(0, 1).data().toString().trimmed(), u"0"_s);
    });
}

// A new order without its owner (listed under no regional organisation) or
// without its visit day is refused on OK, told what to type, with nothing
// stored, the take-over ticked or not.
TEST_P(GovedaShowWindowsTest, OrderWithoutOwnerOrVisitDayIsRefusedWithNothingStored)
{
    secondOwner();
    const struct { QString owner; qint32 day; bool takeOver; QString told; } cases[] = {
        {QString(), visit, false, u"Vlasnik nije upisan, pa nalog nije sačuvan. Upišite šifru vlasnika ili ga izaberite "
                                  "iz liste (dugme pored polja VLASNIK)."_s},
        {u"0002"_s, 0, false, u"Datum smotre nije upisan, pa nalog nije sačuvan. Upišite datum kada komisija dolazi kod "
                              "vlasnika."_s},
        {u"0002"_s, 0, true, u"Datum smotre nije upisan, pa nalog nije sačuvan. Upišite datum kada komisija dolazi kod "
                             "vlasnika."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        const qsizetype before = texts().size();
        open<ui::ListWindow>(u"BrowseSmotreN"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            uitest::callAndAct<ui::FormWindow>(
                u"UpdateSMOTRAN"_s,
                [&](ui::FormWindow &form) {
                    using F = goveda::SMOTRAN::Field;
                    if (c.day)
                        form.field(F::DATUM)->setEditValue(c.day);
                    form.field(F::SH_VLASNIKA)->typeText(c.owner);
                    EXPECT_TRUE(form.field(F::SH_VLASNIKA)->accept());
                    form.window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s)->setChecked(c.takeOver);
                    EXPECT_FALSE(form.pressOk());
                },
                [&] {
                    w.button(u"insert"_s)->click();
                    return ui::ResponseCode::Completed;
                });
        });
        EXPECT_EQ(texts().mid(before), QStringList{c.told});
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {SMOTRAN}"_s), QStringList{u"0001"_s});
        EXPECT_TRUE(rows(u"SELECT IDG FROM {SMOTRAS}"_s).isEmpty());
    }
}

TEST_P(GovedaShowWindowsTest, DeleteAllAsksWithTheCountAndIsRefusedOnAFinishedOrder)
{
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA) VALUES "
         "(2025, 0, '0001', 'B1', 0, 'ANGUS'), (2025, 0, '0001', 'H1', 1, 'ANGUS')"_s);
    auto deleteAll = [&] {
        open<ui::ListWindow>(u"ObradaZapisnika"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.list()->total(u"UKJUNICA"_s).toLongLong(), 1);
            w.window()->findChild<QShortcut *>(u"deleteAllKey"_s)->activated();
            QPushButton *button = w.button(u"deleteAll"_s);
            ASSERT_TRUE(button && button->isVisible());
            button->click();
        });
    };
    procedures->setAnswer(2);   // "Ne"
    deleteAll();
    EXPECT_EQ(texts().value(0), u"Obrisati svih 2 grla iz komisijskog zapisnika?"_s);
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"2"_s});
    windows->record<goveda::SMOTRAN>().ZAVRSEN = 1;
    deleteAll();
    EXPECT_EQ(texts().value(1), u"Smotra je zakljucana, zabranjena je izmena podataka!"_s);
    windows->record<goveda::SMOTRAN>().ZAVRSEN = 0;
    procedures->setAnswer(1);
    deleteAll();
    EXPECT_TRUE(rows(u"SELECT IDG FROM {SMOTRAS}"_s).isEmpty());
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"0"_s});
}

// The order's count of lines that cannot be stored, when the commission
// record closes or when an order is saved with its animals taken over, is
// told with what to do and the engine's words; the lines stay.
TEST_P(GovedaShowWindowsTest, OrderCountNotStoredIsTold)
{
    const QString told = u"Broj grla nije upisan u nalog: grla komisijskog zapisnika su sačuvana, a lista naloga "
                         "pokazuje prethodni broj. Otvorite i zatvorite komisijski zapisnik naloga, pa će se broj "
                         "upisati; ako se greška ponovi, javite je podršci.\n"_s;
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA) VALUES "
         "(2025, 0, '0001', 'B1', 0, 'ANGUS'), (2025, 0, '0001', 'H1', 1, 'ANGUS')"_s);
    refuseStatements(u"SMOTRAN"_s, u"UPDATE"_s, QString(), u"pun disk"_s);
    qsizetype before = texts().size();
    open<ui::ListWindow>(u"ObradaZapisnika"_s, ui::RequestCode::None, [](ui::ListWindow &) {});
    ASSERT_EQ(texts().size(), before + 1) << texts().join(u'|').toStdString();
    EXPECT_TRUE(texts().last().startsWith(told)) << texts().last().toStdString();
    EXPECT_TRUE(texts().last().contains(u"pun disk"_s)) << texts().last().toStdString();
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAS}"_s), QStringList{u"2"_s});

    // A new order of the second owner, its animals taken over: stored with them, its count told.
    secondOwner();
    before = texts().size();
    addOrderTakingOver(u"0002"_s);
    const QStringList after = texts().mid(before);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const QString &t) {
        return t.startsWith(told) && t.contains(u"pun disk"_s);
    })) << after.join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SMOTRAS} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"0"_s});
}

} // namespace

namespace {

// "&UPIT" narrows the commission record and its counts; the order keeps
// the number of all its lines.
TEST_P(GovedaShowWindowsTest, CommissionRecordQueryNarrowsTheListAndItsCounts)
{
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA) VALUES "
         "(2025, 0, '0001', 'B1', 0, 'ANGUS'), (2025, 0, '0001', 'H1', 1, 'ANGUS')"_s);
    open<ui::ListWindow>(u"ObradaZapisnika"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_TRUE(w.button(u"query"_s));
        ASSERT_TRUE(w.setQuery(u"SS:JUNICA = 1"_s));
        EXPECT_EQ(w.list()->totalRows(), 1);
        EXPECT_EQ(w.list()->total(u"UKUPNO"_s).toLongLong(), 1);
        EXPECT_EQ(w.list()->total(u"UKKRAVA"_s).toLongLong(), 0);
    });
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"2"_s});
}

// "&UPIT" narrows the orders and their totals; the numbering waits for the
// orders of the organisation the query hides as well.
TEST_P(GovedaShowWindowsTest, OrderListQueryHidesNoUnfinishedOrderFromTheNumbering)
{
    secondOwner();
    datatest::insertRow<goveda::SMOTRAN>(*session, [this](goveda::SMOTRAN &n) {
        n.GODINA = 2025;
        n.SH_VLASNIKA = u"0002"_s;
        n.DATUM = visit;
    });
    exec(u"UPDATE {SMOTRAN} SET ZAVRSEN = 1 WHERE SH_VLASNIKA = '0001'"_s);
    open<ui::ListWindow>(u"BrowseSmotreN"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->totalRows(), 2);
        EXPECT_FALSE(w.button(u"number"_s)->isEnabled());
        ASSERT_TRUE(w.button(u"query"_s));
        ASSERT_TRUE(w.setQuery(u"SN:SH_VLASNIKA = '0001'"_s));
        EXPECT_EQ(w.list()->totalRows(), 1);
        const qsizetype before = texts().size();
        procedures->setAnswer(1);
        w.button(u"number"_s)->click();
        EXPECT_EQ(texts().mid(before),
                  QStringList{u"Redni brojevi nisu kreirani: 1 nalog(a) ove ROO, koje upit ne prikazuje, još nije gotovo. "
                              "Obrišite upit i završite sve naloge, pa pokušajte ponovo."_s});
    });
}

// A report day typed wrong in "IZABERI SMOTRU" opens no list: it is told, the
// report day the blank records print stays as it was, and the dialog waits.
TEST_P(GovedaShowWindowsTest, SelectionRefusesAReportDayThatDoesNotRead)
{
    ui::Period period = ui::AppState::instance().period();
    period.reportDate = visit;
    ui::AppState::instance().setPeriod(period);
    const qsizetype before = texts().size();
    open<ui::WindowController>(u"SetKomisijskiZapisnikVL"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        auto *day = w.window()->findChild<QLineEdit *>(u"day"_s);
        ASSERT_TRUE(day);
        day->setText(u"32/13/25"_s);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        EXPECT_TRUE(w.window()->isVisible());
        w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(texts().mid(before), QStringList{u"Datum izveštaja „32/13/25“ nije ispravan, pa lista nije otvorena. Upišite "
                                               "datum kao dd/mm/gg (ili ga obrišite)."_s});
    EXPECT_EQ(ui::AppState::instance().period().reportDate, visit);
}

// The list of an organisation's commission records shows the organisation
// and the breed chosen in "IZABERI SMOTRU", its animals' identifiers whole,
// and its own buttons alone.
TEST_P(GovedaShowWindowsTest, OrganisationsCommissionRecordShowsItsOrganisationAndBreed)
{
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_SLUZBE, SH_VLASNIKA, IDG, JUNICA, RASA, VRSTA, REDBR) VALUES "
         "(2025, 0, 1, '0001', 'RS123456789012', 0, 'ANGUS', 'Autohtone', 1)"_s);
    open<ui::WindowController>(u"SetKomisijskiZapisnikROO"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        QWidget *d = w.window();
        d->findChild<QLineEdit *>(u"breed"_s)->setText(u"ANGUS"_s);
        d->findChild<QLineEdit *>(u"office"_s)->setText(u"1"_s);
        d->findChild<QSpinBox *>(u"year"_s)->setValue(2025);
        d->findChild<QRadioButton *>(u"kindAutohtona"_s)->setChecked(true);
        QStringList shown;
        uitest::callAndAct<ui::ListWindow>(
            u"KomisijskiAUT"_s,
            [&](ui::ListWindow &list) {
                for (const char *name : {"office", "breed"})
                    if (const auto *label = list.window()->findChild<QLabel *>(QString::fromLatin1(name)))
                        shown << label->text();
                ASSERT_EQ(list.list()->rowCount(), 1);
                EXPECT_EQ(list.list()->row(0)->texts.value(2).trimmed(), u"RS123456789012"_s);
                // Its own buttons alone: Select, Close and Help are the keys' and the toolbar's.
                for (const char *name : {"select", "close", "help"})
                    EXPECT_FALSE(list.button(QString::fromLatin1(name))->isVisibleTo(list.widget())) << name;
                EXPECT_TRUE(list.button(u"print"_s)->isVisibleTo(list.widget()));
            },
            [&] {
                d->findChild<QPushButton *>(u"ok"_s)->click();
                return ui::ResponseCode::Completed;
            });
        EXPECT_EQ(shown, (QStringList{u"ROO Kraljevo"_s, u"ANGUS"_s}));
        d->findChild<QPushButton *>(u"cancel"_s)->click();
    });
}

// Either choice window of the commission records sets the last serial number
// of the period dialog back to 0 when it opens.
TEST_P(GovedaShowWindowsTest, CommissionChoiceWindowsSetTheLastSerialNumberToZero)
{
    for (const char *dialog : {"SetKomisijskiZapisnikROO", "SetKomisijskiZapisnikVL"}) {
        common::setLastSerialNumber(41);
        ui::AppState::instance().setSetting(u"RB_BS"_s, u"41"_s);
        open<ui::WindowController>(QString::fromLatin1(dialog), ui::RequestCode::None, [&](ui::WindowController &w) {
            EXPECT_EQ(common::lastSerialNumber(), 0) << dialog;
            EXPECT_EQ(ui::AppState::instance().setting(u"RB_BS"_s), u"0"_s) << dialog;
            w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
    }
}

// A holding's commission record names the owner the line was recorded for,
// with that owner's place, also for an animal that has changed hands since
// the show; its query items compare the register's texts in capitals and the
// line's heifer mark and number as they are.
TEST_P(GovedaShowWindowsTest, HoldingsCommissionRecordNamesTheLinesOwnerAndQueriesItsNumbersAsTheyAre)
{
    secondOwner();
    datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
        m.SH_MESTA = u"P2"_s;
        m.NAZIV = u"Čačak"_s;
    });
    exec(u"UPDATE {MESTA} SET NAZIV = 'Kraljevo' WHERE SH_MESTA = 'P1'"_s);
    exec(u"UPDATE {VLASNICI} SET SH_MESTA = 'P2' WHERE SH_VLASNIKA = '0002'"_s);
    // C2 was 0001's at the show and is 0002's now.
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_SLUZBE, SH_VLASNIKA, IDG, JUNICA, RASA, VRSTA, REDBR) VALUES "
         "(2025, 0, 1, '0001', 'C2', 0, 'ANGUS', 'Tovne', 41)"_s);
    open<ui::WindowController>(u"SetKomisijskiZapisnikVL"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        QWidget *d = w.window();
        d->findChild<QLineEdit *>(u"breed"_s)->setText(u"ANGUS"_s);
        d->findChild<QLineEdit *>(u"owner"_s)->setText(u"0001"_s);
        d->findChild<QSpinBox *>(u"year"_s)->setValue(2025);
        d->findChild<QRadioButton *>(u"kindTovna"_s)->setChecked(true);
        uitest::callAndAct<ui::ListWindow>(
            u"KomisijskiTov_VL"_s,
            [&](ui::ListWindow &list) {
                const QStringList headings = uitest::listHeadings(list);
                ASSERT_EQ(list.list()->rowCount(), 1);
                const QStringList texts = list.list()->row(0)->texts;
                EXPECT_EQ(texts.value(headings.indexOf(u"IME VLASNIKA"_s)).trimmed(), u"Bora"_s);
                EXPECT_EQ(texts.value(headings.indexOf(u"MESTO"_s)).trimmed(), u"Kraljevo"_s);
                QStringList items;
                for (const ui::QueryField &q : list.declaration().queryFields)
                    items << q.title + u" | "_s + q.field + u" | "_s + q.picture;
                EXPECT_EQ(items, (QStringList{u"RASA | UPPER(GRL:RASA) | @s25"_s,
                                              u"KLASA | UPPER(GRL:KLASA) | @s3"_s,
                                              u"STATUS | UPPER(GRL:STATUS) | @s1"_s,
                                              u"OTAC | UPPER(GRL:OTAC) | @s15"_s,
                                              u"TETOVIR MAJKE | UPPER(GRL:TM) | @s13"_s,
                                              u"ID MAJKE | UPPER(GRL:IDM) | @s12"_s,
                                              u"HB | UPPER(GRL:HB) | @s10"_s,
                                              u"RB | UPPER(GRL:RB) | @s10"_s,
                                              u"SIFRA MESTA | UPPER(GRL:Sh_Mesta) | @s5"_s,
                                              u"SIFRA VLASNIKA | UPPER(GRL:Sh_Vlasnika) | @s4"_s,
                                              u"LOT | UPPER(SS:Ime) | @s25"_s,
                                              u"Junica | SS:Junica | @n3"_s,
                                              u"Red.br. | SS:RedBr | @n6"_s}));
            },
            [&] {
                d->findChild<QPushButton *>(u"ok"_s)->click();
                return ui::ResponseCode::Completed;
            });
        d->findChild<QPushButton *>(u"cancel"_s)->click();
    });
}

// "Odredi vrstu zapisnika" offers the breed chosen earlier while the program
// runs, in the code list or not: OK at once prints that breed.
TEST_P(GovedaShowWindowsTest, BlankRecordChoiceKeepsTheBreedChosenEarlier)
{
    for (const QString &breed : {u"ANGUS"_s, u"ŠAROLE"_s}) {
        ui::Period period = ui::AppState::instance().period();
        period.breed = breed;
        ui::AppState::instance().setPeriod(period);
        open<ui::WindowController>(u"RadnaSmotraV"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
            const auto *breeds = w.window()->findChild<QComboBox *>(u"RASA"_s);
            ASSERT_TRUE(breeds);
            EXPECT_EQ(breeds->currentText(), breed);
            w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        EXPECT_EQ(ui::AppState::instance().period().breed, breed);
    }
    // What is chosen stays chosen, also when the window is cancelled.
    goveda::blankRecordChoice().scores = false;
    open<ui::WindowController>(u"RadnaSmotraV"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        auto *breeds = w.window()->findChild<QComboBox *>(u"RASA"_s);
        ASSERT_TRUE(breeds);
        const int angus = breeds->findText(u"ANGUS"_s);
        ASSERT_GE(angus, 0);
        breeds->setCurrentIndex(angus);
        emit breeds->activated(angus);
        w.window()->findChild<QCheckBox *>(u"IDUOCENE"_s)->click();
        for (QRadioButton *b : w.window()->findChild<QWidget *>(u"VRSTA_GRLA"_s)->findChildren<QRadioButton *>())
            if (b->text() == u"Dojilje"_s)
                b->click();
        w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    EXPECT_EQ(ui::AppState::instance().period().breed, u"ANGUS"_s);
    EXPECT_TRUE(goveda::blankRecordChoice().scores);
    EXPECT_EQ(goveda::blankRecordChoice().kind, u"Dojilje"_s);
    goveda::blankRecordChoice() = {};
}

// "IZABERI SMOTRU" takes the organisation's code in two characters and the
// owner's in four; a code that does not read is refused at OK.
TEST_P(GovedaShowWindowsTest, SelectionTakesTheCodesAsTheyAreKept)
{
    const struct { QString procedure, field, typed, taken; } cases[] = {
        {u"SetKomisijskiZapisnikROO"_s, u"office"_s, u"123"_s, u"12"_s},
        {u"SetKomisijskiZapisnikVL"_s, u"owner"_s, u"000123"_s, u"0001"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure.toStdString());
        open<ui::WindowController>(c.procedure, ui::RequestCode::None, [&](ui::WindowController &w) {
            auto *code = w.window()->findChild<QLineEdit *>(c.field);
            ASSERT_TRUE(code);
            code->clear();
            QTest::keyClicks(code, c.typed);
            EXPECT_EQ(code->text(), c.taken);
            w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
    }
}

// A last number of the numbering's review outside the serial numbers' range
// is refused on OK, told, and not stored; one within it is.
TEST_P(GovedaShowWindowsTest, LastNumberOutsideTheSerialNumbersIsRefused)
{
    windows->setName(goveda::names::SmotrazbName, u"#zzz_smotra_rb"_s);
    ASSERT_TRUE(windows->access<goveda::SMOTRAZB>().open());
    const struct { QString typed; bool stored; } cases[] = {
        {u"-1"_s, false}, {u"32768"_s, false}, {u"100000"_s, false}, {u"0"_s, true}, {u"32767"_s, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const qsizetype before = texts().size();
        windows->record<goveda::SMOTRAZB>() = goveda::SMOTRAZB();
        open<ui::FormWindow>(u"UpdateSMOTRAZB"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
            using F = goveda::SMOTRAZB::Field;
            form.field(F::RASA)->typeText(u"ANG"_s + c.typed);
            EXPECT_TRUE(form.field(F::RASA)->accept());
            form.field(F::POSLEDNJI)->typeText(c.typed);
            EXPECT_TRUE(form.field(F::POSLEDNJI)->accept());
            EXPECT_EQ(form.pressOk(), c.stored);
        });
        EXPECT_EQ(texts().mid(before),
                  c.stored ? QStringList()
                           : QStringList{u"Poslednji redni broj %1 nije ispravan, pa red nije sačuvan. Upišite broj od 0 "
                                         "do 32767."_s.arg(c.typed)});
        // The work table is the windows' connection's own.
        data::Statement st(*windows, u"SELECT POSLEDNJI FROM {SMOTRAZB} WHERE RASA = :r"_s);
        st.bind(u"r"_s, u"ANG"_s + c.typed);
        ASSERT_TRUE(st.exec());
        QStringList stored;
        while (st.next())
            stored << st.value(0).toString();
        EXPECT_EQ(stored, c.stored ? QStringList{c.typed} : QStringList());
    }
}

// The review of the last numbers is left by its "&IZLAZ", which lets the
// numbering go on; it has no second way out ("&Close") beside it.
TEST_P(GovedaShowWindowsTest, LastNumbersAreLeftByTheirOwnExitAlone)
{
    windows->setName(goveda::names::SmotrazbName, u"#zzz_smotra_rb"_s);
    ASSERT_TRUE(windows->access<goveda::SMOTRAZB>().open());
    data::Statement row(*windows, u"INSERT INTO {SMOTRAZB} (SH_SLUZBE, RASA, VRSTA, POSLEDNJI) VALUES (1, 'ANG', 'Tovne', 40)"_s);
    ASSERT_TRUE(row.exec());
    bool acted = false;
    const ui::ResponseCode left = uitest::callAndAct<ui::ListWindow>(
        u"BrowseSmotraZB"_s,
        [&](ui::ListWindow &list) {
            acted = true;
            QStringList shown;
            for (QPushButton *b : list.window()->findChildren<QPushButton *>())
                if (b->isVisibleTo(list.window()))
                    shown << b->text().remove(u'&');
            EXPECT_EQ(shown, (QStringList{u"View"_s, u"Insert"_s, u"Change"_s, u"Delete"_s, u"IZLAZ"_s, u"Help"_s}));
            list.button(u"close"_s)->click();
        },
        [&] {
            ui::ProcedureCall caller;
            caller.name = u"KreirajRedneBrojeveSmotre"_s;
            caller.session = windows;
            return ui::ProcedureRegistry::program().call(u"BrowseSmotraZB"_s, ui::RequestCode::None, caller, nullptr);
        });
    EXPECT_TRUE(acted);
    EXPECT_EQ(left, ui::ResponseCode::Completed);
}

TEST_P(GovedaShowWindowsTest, OrderListOpensOnTheFirstOrganisationAndNumbersWhenAllAreFinished)
{
    open<ui::ListWindow>(u"BrowseSmotreN"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->totalRows(), 1);   // 0001's order, of organisation 1
        EXPECT_FALSE(w.button(u"number"_s)->isEnabled());   // not finished yet
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"totals"_s)->text(), u"UKUPNO: 1   GOTOVO: 0   U OBRADI: 1   BROJ GRLA: 0"_s);
    });
    exec(u"UPDATE {SMOTRAN} SET ZAVRSEN = 1, UKGRLA = 7"_s);
    open<ui::ListWindow>(u"BrowseSmotreN"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_TRUE(w.button(u"number"_s)->isEnabled());
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"totals"_s)->text(), u"UKUPNO: 1   GOTOVO: 1   U OBRADI: 0   BROJ GRLA: 7"_s);
    });
}

// "KREIRAJ REDNE BROJEVE", answered "Da", shows the last numbers for review
// and then numbers the organisation's lines under "OBRADA U TOKU".
TEST_P(GovedaShowWindowsTest, NumberingReviewsTheLastNumbersThenNumbersUnderAProgressWindow)
{
    exec(u"UPDATE {SMOTRAN} SET ZAVRSEN = 1"_s);
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_SLUZBE, SH_VLASNIKA, IDG, JUNICA, RASA, VRSTA, REDBR) VALUES "
         "(2025, 0, 1, '0001', 'B1', 0, 'ANGUS', 'Tovne', 0)"_s);
    uitest::ProgressWindows progress;
    QStringList reviewed;
    open<ui::ListWindow>(u"BrowseSmotreN"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        uitest::callAndAct<ui::ListWindow>(
            u"BrowseSmotraZB"_s,
            [&](ui::ListWindow &review) {
                reviewed << QString::number(review.list()->rowCount());
                EXPECT_TRUE(progress.shown.isEmpty()) << "the review comes before the numbering's window";
                review.button(u"close"_s)->click();
            },
            [&] {
                w.button(u"number"_s)->click();
                return ui::ResponseCode::Completed;
            });
    });
    EXPECT_EQ(reviewed, QStringList{u"1"_s});
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown), QStringList{u"OBRADA U TOKU|"_s});
    EXPECT_EQ(rows(u"SELECT REDBR FROM {SMOTRAS}"_s), QStringList{u"1"_s});
}

// A new order asks for the take-over right after the commission's members,
// before "GOTOV" and the show's description.
TEST_P(GovedaShowWindowsTest, OrderFormAsksTheTakeOverAfterTheMembers)
{
    QStringList order;
    open<ui::ListWindow>(u"BrowseSmotreN"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        uitest::callAndAct<ui::FormWindow>(
            u"UpdateSMOTRAN"_s,
            [&](ui::FormWindow &form) {
                for (const ui::FormField *f : form.fields())
                    order << (f->widget() && f->widget()->objectName() == u"PREUZMIGRLA"_s ? u"PREUZMIGRLA"_s
                                                                                           : f->prompt());
                form.window()->findChild<QPushButton *>(u"cancel"_s)->click();
            },
            [&] {
                w.button(u"insert"_s)->click();
                return ui::ResponseCode::Completed;
            });
    });
    EXPECT_EQ(order, (QStringList{u"GODINA:"_s, u"OZNAKA:"_s, u"DATUM:"_s, u"VLASNIK:"_s, u"CLAN 1:"_s, u"CLAN 2:"_s,
                                  u"PREUZMIGRLA"_s, u"GOTOV"_s, QString()}));
}

// Ctrl+H offers "... UPIS HIDOVA" on the highlighted order, finished or not;
// it hides again after use.
TEST_P(GovedaShowWindowsTest, HoldingsKeyOffersTheHoldingsForAFinishedOrderToo)
{
    exec(u"UPDATE {SMOTRAN} SET ZAVRSEN = 1"_s);
    procedures->setAnswer(3);   // "ODUSTANI"
    open<ui::ListWindow>(u"BrowseSmotreN"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_FALSE(w.button(u"holdings"_s)->isVisible());
        w.window()->findChild<QShortcut *>(u"holdingsKey"_s)->activated();
        EXPECT_TRUE(w.button(u"holdings"_s)->isVisible());
        w.button(u"holdings"_s)->click();
        EXPECT_FALSE(w.button(u"holdings"_s)->isVisible());
    });
    EXPECT_EQ(texts().value(0), u"Upis hidova u smotru?"_s);
}

} // namespace
