// The closed lactations of a period, an office and a breed: the period
// window, the list (both ends of the period, closed ones only, the present
// owner, the owner codes filled in) and its print per owner with the
// parents, the totals and the signatures.

#include "milkwindowfixture.h"

#include "ovce/milk-recording/milkrecording_p.h"

#include "checkedpages.h"
#include "common/frame/dateentry.h"
#include "common/lactationlists/seasonclosedlist.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;
using ClosedTables = ovce::Internal::LactationTables;

class OvceClosedLactations : public MilkWindowTest
{
protected:
    void SetUp() override
    {
        MilkWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka organizacija"_s);
        ASSERT_TRUE(datatest::insertRow<ovce::Sluzbe>(s, [](ovce::Sluzbe &o) {
            o.SH_SLUZBE = 5;
            o.NAZIV1 = u"ROO Sombor"_s;
        }));
        for (const auto &[code, name, office] : {std::tuple{"M1", "Sombor", 5}, std::tuple{"M2", "Apatin", 6}}) {
            ASSERT_TRUE(datatest::insertRow<ovce::MESTA>(s, [&](ovce::MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(code);
                m.NAZIV = QString::fromLatin1(name);
                m.SH_SLUZBE = qint16(office);
            }));
        }
        ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(s, [](ovce::VLASNICI &v) {
            v.SH_VLASNIKA = u"0003"_s;
            v.IME = u"Marković Marko"_s;
            v.SH_MESTA = u"M2"_s;
        }));
        run(u"UPDATE {VLASNICI} SET SH_MESTA = 'M1', ADRESA = 'Glavna 1' WHERE SH_VLASNIKA IN ('0001', '0002')"_s);
        ewe("RS0000000004", "E4", "0003", 0);
        ewe("RS0000000005", "E5", "0001", 0);
        ewe("RS0000000009", "O1", "0001", 0);
        run(u"UPDATE {Ovce} SET RASA = 'Lakon', HB = 'HB' || TETOVIR WHERE ACS <> 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET RASA = 'Pramenka' WHERE ACS = 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET TETOVIR_O = 'O1', TETOVIR_M = 'M9', HBMAJKE = 'HBM9' WHERE ACS = 'RS0000000001'"_s);
        run(u"UPDATE {Ovce} SET TETOVIR_O = 'O2', O_ID = 'RS0000000077' WHERE ACS = 'RS0000000002'"_s);
        closed("RS0000000001", "", 2024, 1, "Z", day(2024, 1, 1), 100, 150);   // first day; no owner code yet
        closed("RS0000000002", "0001", 2024, 1, "Z", day(2024, 6, 30), 200, 300);   // last day
        closed("RS0000000002", "0001", 2023, 1, "Z", day(2024, 7, 1), 150, 200);    // the day after
        closed("RS0000000003", "0002", 2024, 1, "A", day(2024, 3, 1), 100, 100);    // open
        closed("RS0000000003", "0001", 2023, 1, "Z", day(2024, 3, 1), 120, 180);    // before the owner change
        closed("RS0000000004", "0003", 2024, 1, "Z", day(2024, 3, 1), 100, 100);    // another office
        closed("RS0000000005", "0001", 2024, 1, "Z", day(2024, 3, 1), 100, 100);    // another breed
        ui::Period p = state->period();
        p.from = day(2024, 1, 1);
        p.to = day(2024, 6, 30);
        p.regionalOffice = u"5"_s;
        p.breed = u"Lakon"_s;
        state->setPeriod(p);
    }

    QString printed(const QString &query)
    {
        common::lactation::SeasonClosedPrint<ClosedTables> print(*windows, query, {u"OVCE"_s, u"Ovce"_s, QString()});
        return rendered(print.print());
    }
};

TEST_P(OvceClosedLactations, TheListHoldsThePeriodsClosedLactationsOfTheOfficeAndBreedUnderThePresentOwner)
{
    periodAnswered();
    QStringList rows;
    QString count;
    callWindow<ui::ListWindow>(u"SpisakLaktacija"_s, RequestCode::None, [&](ui::ListWindow &list) {
        ui::RecordListView &view = *list.list();
        const int columns = view.table()->model()->columnCount();
        for (int i = 0; i < view.rowCount(); ++i)
            rows << view.table()->model()->index(i, columns - 3).data().toString().trimmed() + u"|"_s
                        + view.table()->model()->index(i, columns - 1).data().toString().trimmed();
        count = list.widget()->findChild<QLabel *>(u"count"_s)->text();
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
        EXPECT_LE(list.window()->window()->width(), 1366);
        // On "2) ID" the typed part of an ID narrows the list, and the count follows.
        list.tabs()->setCurrentIndex(1);
        QTest::keyClicks(list.list()->table(), u"0003"_s);
        uitest::settle();
        EXPECT_EQ(list.list()->rowCount(), 1);
        EXPECT_EQ(list.widget()->findChild<QLabel *>(u"count"_s)->text(), u"UKUPNO: 1"_s);
    });
    // By the lactation's owner code (filled in for E1), tattoo, ID and year.
    EXPECT_EQ(rows, (QStringList{u"E1|Petrović Petar"_s, u"E2|Petrović Petar"_s, u"E3|Jovanović Jovan"_s}));
    EXPECT_EQ(count, u"UKUPNO: 3"_s);
    EXPECT_EQ(column(u"SELECT SH_VLASNIKA FROM {KPROIZ} WHERE ID = 'RS0000000001'"_s), QStringList{u"0001"_s});
}

TEST_P(OvceClosedLactations, AnEmptyListCountsNoneAndDisablesItsButtons)
{
    periodAnswered();
    ui::Period p = state->period();
    p.breed = u"Cigaja"_s;
    state->setPeriod(p);
    callWindow<ui::ListWindow>(u"SpisakLaktacija"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.widget()->findChild<QLabel *>(u"count"_s)->text(), u"UKUPNO: 0"_s);
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
        EXPECT_FALSE(list.button(u"testDays"_s)->isEnabled());
    });
}

TEST_P(OvceClosedLactations, ThePrintGroupsThePresentOwnersWithTheirTotalsParentsAndSignatures)
{
    ASSERT_TRUE(common::lactation::fillSeasonLactationOwners<ClosedTables>(*windows));
    report::testing::expectMatchesGolden(printed(QString()), QStringLiteral(HERDBOOK_TEST_DATA "/closedlactations.txt"));
    // Under a query the whole print's count is the owners' left.
    const QString narrowed = printed(u"OVC:TETOVIR <> 'E2'"_s);
    EXPECT_EQ(narrowed.count(u"UKUPNO ZA SVE:"_s), 1);
    EXPECT_TRUE(narrowed.contains(u"UKUPNO: | 2 | 220 | 330"_s)) << narrowed.toStdString();
}

TEST_P(OvceClosedLactations, ThePeriodWindowRefusesAStartAfterTheEndAndKeepsItsChoices)
{
    const auto answer = [&](qint32 from, qint32 to) {
        return callWindow<ui::WindowController>(u"OdrediPeriodLakt"_s, RequestCode::None, [&](ui::WindowController &w) {
            auto *f = w.window()->findChild<common::DateEntry *>(u"from"_s);
            auto *t = w.window()->findChild<common::DateEntry *>(u"to"_s);
            ASSERT_TRUE(f && t);
            EXPECT_EQ(w.window()->findChild<QLabel *>(u"officeName"_s)->text(), u"ROO Sombor"_s);
            f->setDay(from);
            t->setDay(to);
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
            EXPECT_EQ(w.isOpen(), from > to);
            EXPECT_LE(w.window()->window()->width(), 1366);
        });
    };
    EXPECT_EQ(answer(day(2024, 3, 1), day(2024, 2, 28)), ResponseCode::Cancelled);
    EXPECT_EQ(state->period().from, day(2024, 1, 1));
    EXPECT_EQ(answer(day(2024, 2, 1), day(2024, 2, 28)), ResponseCode::Completed);
    EXPECT_EQ(state->period().from, day(2024, 2, 1));
    EXPECT_EQ(state->period().regionalOffice, u"5"_s);
    EXPECT_EQ(state->period().breed, u"Lakon"_s);
    EXPECT_EQ(state->period().reportDate, state->today());
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceClosedLactations, HB_ENGINES);

} // namespace
