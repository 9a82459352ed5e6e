// Koze's closed lactations of a period, an office and a breed: the period
// window (an end before the start refused with a word), the list (closed
// ones only, both ends of the period, office 0, the ID that contains the
// typed digits, the owner codes filled in) and its print per present owner
// with the parents, the totals and the signatures.

#include "milkwindowfixture.h"

#include "koze/milk/milk_p.h"

#include "checkedpages.h"
#include "common/frame/dateentry.h"
#include "common/lactationlists/seasonclosedlist.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Sluzbe.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;
using ClosedTables = koze::Internal::LactationTables;

class KozeClosedLactations : public MilkWindowTest
{
protected:
    void SetUp() override
    {
        MilkWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka organizacija"_s);
        ASSERT_TRUE(datatest::insertRow<koze::Sluzbe>(s, [](koze::Sluzbe &o) {
            o.SH_SLUZBE = 5;
            o.NAZIV1 = u"ROO Sombor"_s;
        }));
        for (const auto &[code, name, office] :
             {std::tuple{"M1", "Sombor", 5}, std::tuple{"M2", "Apatin", 6}, std::tuple{"M0", "Bač", 0}}) {
            ASSERT_TRUE(datatest::insertRow<koze::MESTA>(s, [&](koze::MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(code);
                m.NAZIV = QString::fromUtf8(name);
                m.SH_SLUZBE = qint16(office);
            }));
        }
        owner("0004", "Ilić Ivan", 0, 0);
        run(u"UPDATE {VLASNICI} SET SH_MESTA = 'M1', ADRESA = 'Glavna 1' WHERE SH_VLASNIKA IN ('0001', '0002')"_s);
        run(u"UPDATE {VLASNICI} SET SH_MESTA = 'M2' WHERE SH_VLASNIKA = '0003'"_s);
        run(u"UPDATE {VLASNICI} SET SH_MESTA = 'M0' WHERE SH_VLASNIKA = '0004'"_s);
        goat("RS0000000004", "K4", "0003", 0);
        goat("RS0000000005", "K5", "0001", 0);
        goat("RS0000000006", "K6", "0004", 0);
        goat("RS0000000009", "J1", "0003", 0);   // the sire, under another owner
        goat("RS0000000012", "K12", "0002", 0);
        run(u"UPDATE {Ovce} SET RASA = 'Sanska', HB = 'HB' || TETOVIR WHERE ACS <> 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET RASA = 'Alpina' WHERE ACS = 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET TETOVIR_O = 'J1', O_ID = 'RS0000000009', TETOVIR_M = 'M9', HBMAJKE = 'HBM9' "
            "WHERE ACS = 'RS0000000001'"_s);
        run(u"UPDATE {Ovce} SET TETOVIR_O = 'J2', O_ID = 'RS0000000077' WHERE ACS = 'RS0000000002'"_s);
        closed("RS0000000001", "", 2024, 1, "Z", day(2024, 1, 1), 100, 150);       // first day; no owner code yet
        closed("RS0000000002", "0001", 2024, 1, "Z", day(2024, 6, 30), 200, 300);  // last day
        closed("RS0000000002", "0001", 2023, 1, "Z", day(2024, 7, 1), 150, 200);   // the day after
        closed("RS0000000003", "0002", 2024, 1, "A", day(2024, 3, 1), 100, 100);   // open
        closed("RS0000000003", "0001", 2023, 1, "Z", day(2024, 3, 1), 120, 180);   // before the owner change
        closed("RS0000000004", "0003", 2024, 1, "Z", day(2024, 3, 1), 100, 100);   // another office
        closed("RS0000000005", "0001", 2024, 1, "Z", day(2024, 3, 1), 100, 100);   // another breed
        closed("RS0000000006", "0004", 2024, 1, "Z", day(2024, 3, 1), 90, 110);    // office 0
        closed("RS0000000012", "0002", 2024, 1, "Z", day(2024, 5, 1), 180, 240);
        period(5);
    }

    void period(int office)
    {
        ui::Period p = state->period();
        p.from = day(2024, 1, 1);
        p.to = day(2024, 6, 30);
        p.regionalOffice = QString::number(office);
        p.breed = u"Sanska"_s;
        state->setPeriod(p);
    }

    // The tattoo and owner of each row, and the count under the list.
    std::pair<QStringList, QString> listed(const std::function<void(ui::ListWindow &)> &more = {})
    {
        QStringList rows;
        QString count;
        callWindow<ui::ListWindow>(u"SpisakLaktacija"_s, RequestCode::None, [&](ui::ListWindow &list) {
            ui::RecordListView &view = *list.list();
            const int columns = view.table()->model()->columnCount();
            for (int i = 0; i < view.rowCount(); ++i)
                rows << view.table()->model()->index(i, columns - 3).data().toString().trimmed() + u"|"_s
                            + view.table()->model()->index(i, columns - 1).data().toString().trimmed();
            count = list.widget()->findChild<QLabel *>(u"count"_s)->text();
            EXPECT_LE(list.window()->window()->width(), 1366);
            if (more)
                more(list);
        });
        return {rows, count};
    }

    QString printed(const QString &query)
    {
        common::lactation::SeasonClosedPrint<ClosedTables> print(*windows, query, {u"KOZE"_s, u"Koze"_s, QString()});
        return rendered(print.print());
    }
};

TEST_P(KozeClosedLactations, TheListHoldsThePeriodsClosedLactationsOfTheOfficeAndBreedUnderThePresentOwner)
{
    periodAnswered();
    const auto [rows, count] = listed([](ui::ListWindow &list) {
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
        EXPECT_TRUE(list.button(u"testDays"_s)->isEnabled());
        // On "2) ID" the digits 12 keep the IDs that contain them anywhere; cleared, all are back.
        list.tabs()->setCurrentIndex(1);
        QTest::keyClicks(list.list()->table(), u"12"_s);
        uitest::settle();
        EXPECT_EQ(list.list()->rowCount(), 1);
        EXPECT_EQ(list.widget()->findChild<QLabel *>(u"count"_s)->text(), u"UKUPNO: 1"_s);
        QTest::keyClick(list.list()->table(), Qt::Key_Backspace);
        QTest::keyClick(list.list()->table(), Qt::Key_Backspace);
        uitest::settle();
        EXPECT_EQ(list.list()->rowCount(), 4);
    });
    // By the lactation's owner code (filled in for K1), tattoo, ID and year.
    EXPECT_EQ(rows, (QStringList{u"K1|Petrović Petar"_s, u"K2|Petrović Petar"_s, u"K3|Jovanović Jovan"_s,
                                 u"K12|Jovanović Jovan"_s}));
    EXPECT_EQ(count, u"UKUPNO: 4"_s);
    EXPECT_EQ(column(u"SELECT SH_VLASNIKA FROM {KPROIZ} WHERE ID = 'RS0000000001'"_s), QStringList{u"0001"_s});
}

TEST_P(KozeClosedLactations, OfficeZeroListsOnlyItsPlacesAndAnEmptyListDisablesItsButtons)
{
    periodAnswered();
    period(0);
    EXPECT_EQ(listed().first, QStringList{u"K6|Ilić Ivan"_s});
    ui::Period p = state->period();
    p.breed = u"Alpina"_s;
    p.regionalOffice = u"6"_s;
    state->setPeriod(p);
    const auto [rows, count] = listed([](ui::ListWindow &list) {
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
        EXPECT_FALSE(list.button(u"testDays"_s)->isEnabled());
    });
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(count, u"UKUPNO: 0"_s);
}

TEST_P(KozeClosedLactations, ThePrintGroupsThePresentOwnersWithTheirTotalsParentsAndSignatures)
{
    ASSERT_TRUE(common::lactation::fillSeasonLactationOwners<ClosedTables>(*windows));
    // K1's sire's herd-book number comes from his own row, under another owner.
    report::testing::expectMatchesGolden(printed(QString()), QStringLiteral(HERDBOOK_TEST_DATA "/closedlactations.txt"));
}

TEST_P(KozeClosedLactations, ThePeriodWindowSaysWhyItRefusesAnEndBeforeTheStart)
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
    EXPECT_EQ(shownMessages(), QStringList{u"\"Do datuma\" je pre \"Od datuma\"!"_s});
    EXPECT_EQ(state->period().from, day(2024, 1, 1));
    // Both ends on one day are a period.
    EXPECT_EQ(answer(day(2024, 2, 1), day(2024, 2, 1)), ResponseCode::Completed);
    EXPECT_EQ(state->period().from, day(2024, 2, 1));
    EXPECT_EQ(state->period().regionalOffice, u"5"_s);
    EXPECT_EQ(state->period().breed, u"Sanska"_s);
    EXPECT_EQ(shownMessages().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeClosedLactations, HB_ENGINES);

} // namespace
