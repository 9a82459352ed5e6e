// The central registry's show windows on every engine: the offices of the
// shown year with their totals, the take offered only in the working year and
// taken on "Da", the owners of an office and one owner's take, the rows of an
// office by year and of every year, the hidden wool button, and the four
// prints as text; the year both show-year lists open on; an owner's show
// year taken out through its window.

#include "windowsfixture.h"

#include "ovce/shows/showtraits_p.h"

#include "families/flock/shows/flockregistrywindows.h"

#include "common/frame/workingyear.h"
#include "platform/core/clock.h"
#include "platform/data/exec.h"

#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/windowcontroller.h"
#include "progresswindows.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace ovce_shows_test;

class OvceShowWindows : public ShowWindowsTest
{
protected:
    void SetUp() override
    {
        ShowWindowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint32 show = day(2021, 5, 10);
        addSheep(u"RS001"_s, u"T1"_s, u"V1"_s, 0);
        addSheep(u"RS031"_s, u"T31"_s, u"V3"_s, 0);
        addRow(u"R1"_s, 2021, u"B1"_s, u"RS001"_s, u"T1"_s, 0, show, 1, u"E"_s, 4.5);
        addRow(u"R1"_s, 2021, u"B1"_s, u"RS999"_s, u"T9"_s, 0, show, 2, u"I"_s);
        addRow(u"R1"_s, 2021, u"B3"_s, u"RS031"_s, u"T31"_s, 0, show, 3, u"II"_s, 0, 72.25);
        addRow(u"R1"_s, 2021, u"B9"_s, u"RS900"_s, u"T900"_s, 0, show, 4);
        addRow(u"R1"_s, 2020, u"B1"_s, u"RS001"_s, u"T1"_s, 0, day(2020, 5, 12), 7, u"I"_s);
        addRow(u"R2"_s, 2020, u"B3"_s, u"RS031"_s, u"T31"_s, 0, day(2020, 6, 1), 1);
    }
};

TEST_P(OvceShowWindows, ListsTheShownYearsOfficesAndOffersTheTakeOnlyInTheWorkingYear)
{
    // The summaries are counted under the small window that says the work is on.
    uitest::ProgressWindows progress;
    callList(u"SmotreROO"_s, [&](ui::ListWindow &w) {
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"Executing query...|Obrada u toku..."_s});
        EXPECT_EQ(w.window()->windowTitle(), u"SMOTRE ROO"_s);
        EXPECT_EQ(column(w, 0), QStringList{u"R1"_s});
        EXPECT_EQ(column(w, 2), QStringList{u"ROO Novi Sad"_s});
        EXPECT_EQ(column(w, 4), QStringList{u"2"_s});   // V1 and V3; the unknown holding is no owner
        EXPECT_EQ(column(w, 5), QStringList{u"4"_s});
        EXPECT_EQ(w.list()->total(u"GRLAT"_s).toLongLong(), 4);
        EXPECT_TRUE(w.button(u"take"_s)->isVisible());
        auto *year = w.window()->findChild<QSpinBox *>(u"year"_s);
        ASSERT_TRUE(year);
        year->setValue(2020);
        EXPECT_EQ(column(w, 0), (QStringList{u"R1"_s, u"R2"_s}));
        EXPECT_EQ(column(w, 1), (QStringList{u"03"_s, QString()}));   // no office of the code list: no code
        EXPECT_FALSE(w.button(u"take"_s)->isVisible());
        EXPECT_EQ(w.list()->total(u"GRLAT"_s).toLongLong(), 2);
        year->setValue(2021);
        EXPECT_TRUE(w.button(u"take"_s)->isVisible());
        EXPECT_EQ(year->text(), u"2021"_s);
        // The show year stands in four digits, leading zeros and all.
        year->setValue(999);
        EXPECT_EQ(year->text(), u"0999"_s);
        EXPECT_TRUE(column(w, 0).isEmpty());
    });
}

// Both show-year lists open on the working year; a row that holds no year is
// told as the list opens, which then opens on today's show year as it does,
// telling no one, while the row is empty. The take stays for the working year.
TEST_P(OvceShowWindows, TheShowListsOpenOnTheWorkingYearAndTellARowThatHoldsNoYear)
{
    core::FixedClock clock(QDateTime(QDate(2021, 11, 2), QTime(9, 0)));   // in the show year 2022
    const core::ClockOverride fixed(clock);
    const struct
    {
        const char *setting;
        int year;
        bool told;
    } cases[] = {{"2021", 2021, false}, {"", 2022, false}, {"2O21", 2022, true}, {"21", 2022, true}};
    for (const QString &list : {u"SmotreROO"_s, u"KZapisniciOvceNS"_s})
        for (const auto &c : cases) {
            SCOPED_TRACE((list + u" „"_s + QString::fromUtf8(c.setting) + u"“"_s).toStdString());
            const QString setting = QString::fromUtf8(c.setting);
            state->setSetting(u"GODINA"_s, setting);
            const qsizetype before = messages->messages().size();
            callList(list, [&](ui::ListWindow &w) {
                const auto *year = w.window()->findChild<QSpinBox *>(u"year"_s);
                ASSERT_TRUE(year);
                EXPECT_EQ(year->value(), c.year);
                if (QPushButton *take = w.button(u"take"_s)) {
                    EXPECT_EQ(take->isVisible(), c.year == 2021);
                }
            });
            const QList<ui::MessageRequest> told = messages->messages().mid(before);
            ASSERT_EQ(told.size(), c.told ? 1 : 0);
            if (c.told) {
                EXPECT_EQ(told.front().caption, u"RADNA GODINA"_s);
                EXPECT_EQ(told.front().text, common::workingYearRefusal(setting));
            }
        }
}

TEST_P(OvceShowWindows, TakesTheOfficesShowOnDaAndTellsTheRowsNoSheepTook)
{
    // The rows are counted under "UPIS SMOTRE...": the office's four, of which two are written.
    uitest::ProgressWindows progress;
    callList(u"SmotreROO"_s, [&](ui::ListWindow &w) { w.runAction(u"take"_s); });
    EXPECT_TRUE(uitest::ProgressWindows::lines(progress.closed).contains(u"UPIS SMOTRE...|UKUPNO: 4 PREUZETO: 2"_s))
        << uitest::ProgressWindows::lines(progress.closed).join(u'\n').toStdString();
    EXPECT_EQ(storedAnimal(u"RS001"_s).DATUMSMOTRE, day(2021, 5, 10));
    EXPECT_EQ(storedAnimal(u"RS031"_s).KLASA, u"II"_s);
    const QStringList shown = shownMessages();
    EXPECT_TRUE(shown.contains(u"Preuzimanje podataka smotre za izabranu ROO?"_s));
    EXPECT_TRUE(shown.contains(u"Greska smotra nije upisana za grlo. ID:RS999 TETOVIR:T9"_s)) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.contains(u"Greska smotra nije upisana za grlo. ID:RS900 TETOVIR:T900"_s));
}

TEST_P(OvceShowWindows, ListsAnOfficesOwnersAndTakesOneOwnersShow)
{
    callList(u"SmotreROO"_s, [&](ui::ListWindow &office) {
        openFrom(office, u"owners"_s, u"SmotreVLA"_s, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.window()->windowTitle(), u"SMOTRA PO VLASNICIMA"_s);
            EXPECT_EQ(column(w, 0), (QStringList{u"B1"_s, u"B3"_s}));
            EXPECT_EQ(w.list()->total(u"GRLAT"_s).toLongLong(), 3);
            EXPECT_EQ(w.list()->total(u"VLASNIKAT"_s).toLongLong(), 2);
            EXPECT_TRUE(w.button(u"take"_s)->isVisible());
            // B1's rows are those of the office's year in both orders, not its row of 2020.
            openFrom(w, u"rows"_s, u"SmotraGrlaVLA"_s, [&](ui::ListWindow &rows) {
                for (int order : {0, 1}) {
                    SCOPED_TRACE(order);
                    rows.tabs()->setCurrentIndex(order);
                    EXPECT_EQ(rows.list()->totalRows(), 2);
                }
            });
            w.list()->last();
            // A row the summary gains meanwhile shows only when the list is read again:
            // the owner's take leaves the list as it was.
            ASSERT_TRUE(data::exec(*w.session(),
                                   u"INSERT INTO {SMOTRAVLA} (IDOOO, IDROO, ID_VLASNIKA, OZNAKAPERIODA, UKGRLA, SH_VLASNIKA, NAZIVV) "
                                   "SELECT IDOOO, IDROO, 'B5', OZNAKAPERIODA, UKGRLA, SH_VLASNIKA, NAZIVV FROM {SMOTRAVLA} "
                                   "WHERE ID_VLASNIKA = 'B3'"_s));
            w.runAction(u"take"_s);
            EXPECT_EQ(column(w, 0), (QStringList{u"B1"_s, u"B3"_s}));
        });
    });
    EXPECT_EQ(storedAnimal(u"RS031"_s).KLASA, u"II"_s);
    EXPECT_EQ(storedAnimal(u"RS001"_s).DATUMSMOTRE, 0);
}

TEST_P(OvceShowWindows, ListsAnOfficesRowsOfTheYearOrOfEveryYearAndKeepsTheWoolHidden)
{
    callList(u"SmotreROO"_s, [&](ui::ListWindow &office) {
        openFrom(office, u"rows"_s, u"SmotraGrlaROO"_s, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.window()->windowTitle(), u"SMOTRA"_s);
            EXPECT_EQ(w.list()->totalRows(), 4);
            EXPECT_EQ(column(w, 1).value(0), u"10.05.2021"_s);
            EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"4"_s);
            w.tabs()->setCurrentIndex(1);
            EXPECT_EQ(w.list()->totalRows(), 5);
            EXPECT_FALSE(w.button(u"wool"_s)->isVisible());
            for (QShortcut *key : w.widget()->findChildren<QShortcut *>())
                if (key->key() == QKeySequence(Qt::CTRL | Qt::Key_V))
                    emit key->activated();
            EXPECT_TRUE(w.button(u"wool"_s)->isVisible());
            w.runAction(u"wool"_s);
        });
    });
    // RS001 (born 2018) got wool in 2020 and kept its own in 2021.
    data::Statement st(*session, u"SELECT OZNAKAPERIODA, VUNA FROM {SMOTRAGOO} WHERE ACS = 'RS001' ORDER BY 1"_s);
    ASSERT_TRUE(st.exec());
    QStringList wool;
    while (st.next())
        wool << u"%1 %2"_s.arg(st.value(0).toInt()).arg(st.value(1).toDouble());
    EXPECT_EQ(wool.size(), 2);
    EXPECT_EQ(wool.value(1), u"2021 4.5"_s);
    EXPECT_NE(wool.value(0), u"2020 0"_s);
}

// Two active owners under one holding number: the owners' summary cannot
// hold both, the list opens with the offices it counted and says in Serbian
// which count failed and what to do, the statement's mark and the engine's
// words after.
TEST_P(OvceShowWindows, ASummaryThatFailsIsToldAndTheOfficesStillList)
{
    ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
        v.SH_VLASNIKA = u"V4"_s;
        v.IME = u"Vlasnik V4"_s;
        v.BPG = u"B1"_s;
    }));
    const qsizetype before = messages->messages().size();
    callList(u"SmotreROO"_s, [&](ui::ListWindow &w) {
        EXPECT_EQ(column(w, 0), QStringList{u"R1"_s});
        EXPECT_EQ(column(w, 5), QStringList{u"4"_s});
    });
    const QList<ui::MessageRequest> told = messages->messages().mid(before);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.startsWith(u"Spisak smotri nije potpun: spisak vlasnika sa smotri nije pročitan iz "
                                        "centralne baze"_s))
        << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.section(u'\n', 1).contains(u"#B "_s)) << told[0].text.toStdString();
}

// The registry refuses one row's wool: the window says so in Serbian, with
// the engine's words after, and no row of the office has been given any.
TEST_P(OvceShowWindows, AWoolFillTheRegistryRefusesIsToldAndWritesNothing)
{
    refuseChanges<SMOTRAGOO>(u"RS001"_s);
    const qsizetype before = messages->messages().size();
    callList(u"SmotreROO"_s, [&](ui::ListWindow &office) {
        openFrom(office, u"rows"_s, u"SmotraGrlaROO"_s, [&](ui::ListWindow &w) {
            for (QShortcut *key : w.widget()->findChildren<QShortcut *>())
                if (key->key() == QKeySequence(Qt::CTRL | Qt::Key_V))
                    emit key->activated();
            w.runAction(u"wool"_s);
        });
    });
    const QList<ui::MessageRequest> told = messages->messages().mid(before);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.last().text.startsWith(u"Vuna nije upisana: "_s)) << told.last().text.toStdString();
    EXPECT_TRUE(told.last().text.section(u'\n', 1).contains(u"red odbijen"_s)) << told.last().text.toStdString();
    data::Statement st(*session, u"SELECT COUNT(*) FROM {SMOTRAGOO} WHERE IDROO = 'R1' AND VUNA <> 0"_s);
    ASSERT_TRUE(st.exec() && st.next());
    EXPECT_EQ(st.value(0).toInt(), 1) << "only the row that had wool holds some";
}

TEST_P(OvceShowWindows, PrintsTheOfficesTheOwnersAndTheRowsOfAnOfficeAndOfAnOwner)
{
    core::FixedClock clock(QDateTime(QDate(2021, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    nameShowSummaries(*windows);
    flock::shows::RegistryShows shows(*windows, registryShowProfile(), clock);
    ASSERT_TRUE(shows.open());
    ASSERT_TRUE(shows.summarise(u"M12"_s).isEmpty());
    const auto render = [](std::unique_ptr<report::ViewReport> print, const QString &query = QString()) {
        report::TextRenderer text;
        report::ReportRequest request;
        request.pendingFilter = query;
        EXPECT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
        return text.text();
    };
    SMOTRAROO &office = windows->record<SMOTRAROO>();
    office.IDOOO = u"M12"_s;
    office.IDROO = u"R1"_s;
    office.OZNAKAPERIODA = u"2021"_s;
    ASSERT_TRUE(windows->access<SMOTRAROO>().fetch(SMOTRAROO::Key::PO_ROO));
    report::testing::expectMatchesGolden(render(flock::shows::officeSummaryPrint<ovce::OvceShows>(*windows)),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/offices.txt"));
    report::testing::expectMatchesGolden(render(flock::shows::ownerSummaryPrint<ovce::OvceShows>(*windows)),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/owners.txt"));
    report::testing::expectMatchesGolden(render(flock::shows::showRowsPrint<ovce::OvceShows>(*windows, false)),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/officerows.txt"));
    SMOTRAVLA &owner = windows->record<SMOTRAVLA>();
    owner.IDOOO = u"M12"_s;
    owner.IDROO = u"R1"_s;
    owner.OZNAKAPERIODA = u"2021"_s;
    owner.ID_VLASNIKA = u"B1"_s;
    ASSERT_TRUE(windows->access<SMOTRAVLA>().fetch(SMOTRAVLA::Key::PO_VLASNIKU));
    report::testing::expectMatchesGolden(render(flock::shows::showRowsPrint<ovce::OvceShows>(*windows, true), u"SMO:KLASA = 'E'"_s),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/ownerrows.txt"));
}

// An owner's show year taken out through the window as the menu opens it:
// without a year nothing is asked and the window stays with what was typed;
// with one, "Da" counts the owner's sheep in "BRISANJE SMOTRE..." and empties
// the first slot after the first that holds the year.
TEST_P(OvceShowWindows, TakesAnOwnersShowYearOutCountingTheSheep)
{
    const auto withSlots = [](std::initializer_list<int> years) {
        return [years](Ovce &o) {
            qint16 *god[] = {&o.GOD1, &o.GOD2, &o.GOD3};
            quint16 *number[] = {&o.RBSMOTRA1, &o.RBSMOTRA2, &o.RBSMOTRA3};
            int i = 0;
            for (int y : years) {
                *god[i] = qint16(y);
                *number[i] = quint16(10 * (i + 1));
                ++i;
            }
            o.RBNASMOTRI = 99;
        };
    };
    addSheep(u"RS701"_s, u"T701"_s, u"V7"_s, 0, withSlots({2019, 2020}));
    addSheep(u"RS702"_s, u"T702"_s, u"V7"_s, 0, withSlots({2020, 2019}));
    uitest::ProgressWindows progress;
    ui::ProcedureCall caller;
    caller.name = u"Frame"_s;
    caller.session = windows;
    caller.frame = frame.get();
    uitest::callAndAct<ui::WindowController>(
        u"ObrisiSmotruVlasnika"_s,
        [&](ui::WindowController &w) {
            EXPECT_EQ(w.window()->windowTitle(), u"OBRISI SMOTRU VLASNIKA"_s);
            auto *owner = w.window()->findChild<QLineEdit *>(u"VLASNIK"_s);
            auto *year = w.window()->findChild<QLineEdit *>(u"GODSMOTRE"_s);
            ASSERT_TRUE(owner && year);
            EXPECT_EQ(year->text(), u"0000"_s);
            owner->setText(u"V7"_s);
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
            EXPECT_EQ(shownMessages(), QStringList{u"Godina smotre mora biti uneta."_s});
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(owner->text(), u"V7"_s);
            year->setText(u"2020"_s);
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        },
        [&] { return registry.call(u"ObrisiSmotruVlasnika"_s, RequestCode::None, caller, frame.get()); });
    EXPECT_EQ(shownMessages(),
              (QStringList{u"Godina smotre mora biti uneta."_s, u"Obrisi smotru za unetu godinu kod odabranog vlasnika?"_s}));
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"BRISANJE SMOTRE...|2"_s});
    const Ovce first = storedAnimal(u"RS701"_s);
    EXPECT_EQ(first.GOD2, 0);
    EXPECT_EQ(first.RBSMOTRA2, 0);
    EXPECT_EQ(first.RBNASMOTRI, 10);
    EXPECT_EQ(storedAnimal(u"RS702"_s).GOD1, 2020);
    EXPECT_EQ(storedAnimal(u"RS702"_s).RBNASMOTRI, 99);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceShowWindows, HB_ENGINES);

} // namespace
