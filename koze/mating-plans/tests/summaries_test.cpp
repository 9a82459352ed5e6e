// Koze's pairing summaries and the does that have not kidded, on each
// engine: the summaries by buck, doe, quarter and office over plans of two
// years (quarter 5 counted, a missing owner row, an empty doe, a doe under two
// owners, two from-days in a quarter), the regional summary's owner variant,
// its print and the mating lists as text; the unkidded does by the period's
// bounds and their print.

#include "planfixture.h"

#include "families/flock/matingplans/barrenfemales.h"
#include "families/flock/matingplans/summaries.h"
#include "families/flock/matingplans/summaryprints.h"
#include "koze_dict/tables/SPAR_ON.h"
#include "koze_dict/tables/Sluzbe.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/windowcontroller.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

namespace koze_plans_test {
namespace {

using namespace flock::matingplans;

class Summaries : public PlanTest
{
protected:
    const QString third = u"RK0000000012"_s;      // B3 of owner 0011
    const QString unknown = u"RK0000009999"_s;    // not in the register
    const qint32 q2 = day(2025, 1, 1);

    void SetUp() override
    {
        PlanTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *windows;
        for (int o = 1; o <= 2; ++o) {
            ASSERT_TRUE(datatest::insertRow<koze::Sluzbe>(s, [&](koze::Sluzbe &r) {
                r.SH_SLUZBE = qint16(o);
                r.NAZIV1 = u"ROO %1"_s.arg(o);
            }));
        }
        ASSERT_TRUE(data::exec(s, u"UPDATE {MESTA} SET SH_SLUZBE = 1"_s));
        ASSERT_TRUE(datatest::insertRow<koze::MESTA>(s, [&](koze::MESTA &m) {
            m.SH_MESTA = u"22000"_s;
            m.NAZIV = u"Sombor"_s;
            m.SH_SLUZBE = 2;
        }));
        for (const char *code : {"0011", "0012"})
            ASSERT_TRUE(datatest::insertRow<koze::VLASNICI>(s, [&](koze::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = u"Odgajivac "_s + QString::fromLatin1(code);
                r.SH_MESTA = u"22000"_s;
            }));
        ASSERT_TRUE(animal({"RK0000000012", "B3", "0011", "M", day(2020, 5, 1)}));
        const struct { const char *doe, *owner; } goats[] = {
            {"RK0000000101", "0011"}, {"RK0000000102", "0011"}, {"RK0000000103", "0012"}, {"RK0000000104", "0012"},
            {"RK0000000105", "0001"}, {"RK0000000106", "0002"}, {"RK0000000107", "0002"}, {"RK0000000108", "0011"},
            {"RK0000000109", "0099"},
        };
        for (const auto &g : goats)
            ASSERT_TRUE(animal({g.doe, g.doe + 8, g.owner, "Ž", day(2021, 1, 1)}));
        const struct { QString male; int year, quarter; qint32 from; const char *doe, *owner; } lines[] = {
            {buck, 2025, 2, q2, "RK0000000101", "0011"},         {buck, 2025, 2, q2, "RK0000000102", "0011"},
            {buck, 2025, 2, q2, "RK0000000103", "0012"},         {buck, 2025, 2, q2, "RK0000000104", "0012"},
            {other, 2025, 2, q2, "RK0000000105", "0001"},        {other, 2025, 2, q2, "RK0000000106", "0002"},
            {other, 2025, 2, q2 + 14, "RK0000000107", "0002"},   {third, 2025, 5, q2 + 1, "RK0000000108", "0011"},
            {unknown, 2025, 2, q2, "RK0000000109", "0099"},      {buck, 2024, 3, day(2024, 4, 1), "RK0000000101", "0001"},
        };
        for (const auto &l : lines)
            ASSERT_TRUE(line(l.male, l.year, l.quarter, l.from, QString::fromLatin1(l.doe), QString::fromLatin1(l.doe + 8),
                             QString::fromLatin1(l.owner)));
        ASSERT_TRUE(line(third, 2025, 2, q2, QString(), QString(), u"0011"_s));
        for (const auto &[male, from, to, owner] :
             {std::tuple{buck, q2, day(2025, 3, 31), "0001"}, std::tuple{other, q2, day(2025, 3, 31), "0002"},
              std::tuple{other, q2 + 14, day(2025, 3, 31), "0002"}, std::tuple{third, q2 + 1, day(2025, 3, 31), "0011"},
              std::tuple{unknown, q2, day(2025, 3, 31), "0099"}})
            ASSERT_TRUE(period(male, 2025, male == third && from == q2 + 1 ? 5 : 2, from, to, QString::fromLatin1(owner)));
    }

    QStringList filled(SummaryKind kind, const QString &columns, const QString &table, const SummaryChoice &c = {})
    {
        const data::Result r = fillSummary(*windows, profile(), kind, c);
        EXPECT_TRUE(r) << r.text().toStdString();
        return rows(u"SELECT %1 FROM {%2} ORDER BY %1"_s.arg(columns, table));
    }
};

TEST_P(Summaries, ByBuckDoeAndQuarterWithQuarterFiveCounted)
{
    EXPECT_EQ(filled(SummaryKind::ByMale, u"ID, SH_VLASNIKA, UKUPNO"_s, u"SPAR_ON"_s),
              (QStringList{u"RK0000000010|0001|1"_s, u"RK0000000010|0011|2"_s, u"RK0000000010|0012|2"_s,
                           u"RK0000000011|0001|1"_s, u"RK0000000011|0002|2"_s, u"RK0000000012|0011|2"_s,
                           u"RK0000009999|0099|1"_s}));
    // The empty doe is not counted; a doe under two owners gives two rows.
    EXPECT_EQ(filled(SummaryKind::ByFemale, u"ID_OVCE, SH_VLASNIKA, UKUPNO"_s, u"SPAR_OA"_s),
              (QStringList{u"RK0000000101|0001|1"_s, u"RK0000000101|0011|1"_s, u"RK0000000102|0011|1"_s,
                           u"RK0000000103|0012|1"_s, u"RK0000000104|0012|1"_s, u"RK0000000105|0001|1"_s,
                           u"RK0000000106|0002|1"_s, u"RK0000000107|0002|1"_s, u"RK0000000108|0011|1"_s,
                           u"RK0000000109|0099|1"_s}));
    EXPECT_EQ(filled(SummaryKind::ByQuarter, u"GODINA, KVARTAL, ODDANA, UKUPNO"_s, u"SPAR_KV"_s),
              (QStringList{u"2024|3|%1|1"_s.arg(day(2024, 4, 1)), u"2025|2|%1|8"_s.arg(q2),
                           u"2025|2|%1|1"_s.arg(q2 + 14), u"2025|5|%1|1"_s.arg(q2 + 1)}));
}

// The text typed over a summary by buck or by doe moves the list to the
// first row at or after it; every row stays listed.
TEST_P(Summaries, TheTextTypedOverASummaryMovesTheListToItsRow)
{
    const struct { const char *summary; int tab; const char *text, *row; int rows; } cases[] = {
        {"Sparivanje_ovan", 0, "RK0000000012", "RK0000000012", 7},
        {"Sparivanje_ovan", 0, "RK00000000115", "RK0000000012", 7},   // the next buck after it
        {"Sparivanje_ovca", 0, "RK0000000104", "RK0000000104", 10},
        {"Sparivanje_ovca", 1, "0107", "0107", 10},                    // by tattoo
    };
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.summary);
        uitest::callAndAct<ui::ListWindow>(
            name,
            [&](ui::ListWindow &list) {
                list.tabs()->setCurrentIndex(c.tab);
                QApplication::processEvents();
                list.list()->locate(QString::fromLatin1(c.text));
                QApplication::processEvents();
                EXPECT_EQ(list.list()->rowCount(), c.rows) << c.text;
                const int current = list.list()->currentIndex();
                ASSERT_GE(current, 0) << c.text;
                const int column = c.tab == 0 ? 0 : 1;
                EXPECT_EQ(list.list()->model()->index(current, column).data().toString().trimmed(),
                          QString::fromLatin1(c.row))
                    << c.text;
            },
            [&] { return registry.call(name, ui::RequestCode::None, caller(), frame.get()); });
    }
}

TEST_P(Summaries, TheRegionalSummaryByOfficeOrByTheOwnersBucks)
{
    // Quarter 0 is the whole year; registered does of known places by their owner's office.
    EXPECT_EQ(filled(SummaryKind::ByOffice, u"SH_SLUZBE, ID, SH_VLASNIKA, UKUPNO"_s, u"SPAR_ONR"_s, {2025, 0, 0, {}}),
              (QStringList{u"1|RK0000000011|0001|1"_s, u"1|RK0000000011|0002|2"_s, u"2|RK0000000010|0011|2"_s,
                           u"2|RK0000000010|0012|2"_s, u"2|RK0000000012|0011|1"_s}));
    // An office and an owner both chosen: the office counts alone.
    EXPECT_EQ(filled(SummaryKind::ByOffice, u"SH_SLUZBE, ID, SH_VLASNIKA, UKUPNO"_s, u"SPAR_ONR"_s,
                     {2025, 2, 1, u"0011"_s}),
              (QStringList{u"1|RK0000000011|0001|1"_s, u"1|RK0000000011|0002|2"_s}));
    // The owner alone: his bucks' lines under office 0.
    EXPECT_EQ(filled(SummaryKind::ByOffice, u"SH_SLUZBE, ID, SH_VLASNIKA, UKUPNO"_s, u"SPAR_ONR"_s,
                     {2025, 0, 0, u"0011"_s}),
              (QStringList{u"0|RK0000000012|0011|2"_s}));
}

TEST_P(Summaries, TheRegionalSummariesPrintAndTheMatingListsAsText)
{
    state->setSetting(u"MATICNIBROJ"_s, u"08765432"_s);
    const SummaryChoice year{2025, 0, 0, {}};
    ASSERT_TRUE(fillSummary(*windows, profile(), SummaryKind::ByOffice, year));
    golden(rendered(*officeSummaryPrint(*windows, profile(), year, u"PO VLASNIKU"_s, QString())),
           u"IspisSparivanjeOvan_rek.txt"_s);
    // The quarter's first day: two bucks, each with does of two owners; the buck outside the register.
    SummaryRow dayRow;
    dayRow.year = 2025;
    dayRow.quarter = 2;
    dayRow.from = q2;
    golden(rendered(*pairingListPrint(*windows, profile(), PairingList::Day, dayRow, {}, QString())),
           u"IspisSpiskaSparenih_kv.txt"_s);
    // The from-day's list names the buck first on the does' owner's line, no
    // text over another; the whole quarter's names him after the office.
    {
        auto day = pairingListPrint(*windows, profile(), PairingList::Day, dayRow, {}, QString());
        report::PageCollector pages;
        ASSERT_EQ(day->runTo(pages), report::ReportOutcome::Completed);
        ASSERT_FALSE(pages.pages.isEmpty());
        for (const report::Page &page : pages.pages)
            EXPECT_EQ(report::layoutFaults(page), QStringList());
    }
    EXPECT_TRUE(rendered(*pairingListPrint(*windows, profile(), PairingList::Day, dayRow, {}, QString()))
                    .contains(u"| ID OVNA: | RK0000000010 | KOD ODGAJIVAČA: | Odgajivac 0011 | ROO: | 02\n"_s));
    EXPECT_TRUE(rendered(*pairingListPrint(*windows, profile(), PairingList::Quarter, dayRow, {}, u"PO VLASNIKU"_s))
                    .contains(u"| KOD ODGAJIVAČA: | Odgajivac 0011 | ROO: | 02 | ID OVNA: | RK0000000010\n"_s));
    // A query handed over narrows the from-day's list.
    const QString narrowed =
        rendered(*pairingListPrint(*windows, profile(), PairingList::Day, dayRow, {}, QString(), u"SSO:SH_VLASNIKA = '0012'"_s));
    EXPECT_TRUE(narrowed.contains(u"RK0000000103"_s));
    EXPECT_FALSE(narrowed.contains(u"RK0000000101"_s));
    for (const QString &order : pairingListOrders(PairingList::Quarter)) {
        SCOPED_TRACE(order.toStdString());
        const QString text = rendered(*pairingListPrint(*windows, profile(), PairingList::Quarter, dayRow, {}, order));
        EXPECT_TRUE(text.contains(u"RK0000000107"_s));
        EXPECT_FALSE(text.contains(u"RK0000000108"_s));
        EXPECT_TRUE(text.contains(u"TETOVIR OVNA:"_s));
    }
    // The office's mating lists name the buck and his tattoo in the goats' words.
    const QString office = rendered(
        *pairingListPrint(*windows, profile(), PairingList::Office, {}, {2025, 2, 0, {}}, u"PO ROO"_s));
    EXPECT_TRUE(office.contains(u"TETOVIR JARCA:"_s));
    EXPECT_FALSE(office.contains(u"TETOVIR OVNA:"_s));
    EXPECT_TRUE(office.contains(u"ID JARCA:"_s));
    EXPECT_FALSE(office.contains(u"ID OVNA:"_s));
    // The office's list of the whole year, by office: a group per buck, owner
    // of the does and first day, each on its pages numbered from 1; the does
    // of an owner not in the register (no office) come first, on every engine.
    golden(rendered(*pairingListPrint(*windows, profile(), PairingList::Office, {}, {2025, 0, 0, {}}, u"po roo"_s)),
           u"IspisSpiskaSparenih_zaroo.txt"_s);
}

// A buck's mating list for one owner of does: a group per plan, each on
// pages numbered from 1 under its own year, quarter and period, the does
// numbered from 1 in each.
TEST_P(Summaries, ABucksMatingListForOneOwnerPrintsAGroupPerPlan)
{
    ASSERT_TRUE(line(buck, 2024, 3, day(2024, 4, 1), u"RK0000000102"_s, u"0102"_s, u"0011"_s));
    ASSERT_TRUE(period(buck, 2024, 3, day(2024, 4, 1), day(2024, 6, 30), u"0011"_s));
    SummaryRow row;
    row.male = buck;
    row.owner = u"0011"_s;
    golden(rendered(*pairingListPrint(*windows, profile(), PairingList::Male, row, {}, QString())),
           u"SpisakSparenih_on.txt"_s);
}

// The regional summary's columns and tabs, and the lines behind its row: the
// buck's lines of the year chosen whose doe's owner lives in the row's office,
// whoever that owner is, under the goats' words.
TEST_P(Summaries, TheRegionalSummaryAndTheLinesBehindItsRow)
{
    setChosenSummary({2025, 0, 0, {}});
    const auto headings = [](ui::ListWindow &list) {
        QStringList out;
        for (const ui::ListColumn &c : list.declaration().columns)
            out << c.header + u'|' + c.picture;
        return out;
    };
    const auto tabs = [](ui::ListWindow &list) {
        QStringList out;
        for (const QTabBar *bar : list.window()->findChildren<QTabBar *>())
            for (int i = 0; i < bar->count(); ++i)
                out << bar->tabText(i);
        return out;
    };
    const ui::ProcedureCall c = caller();
    bool opened = false;
    uitest::callAndAct<ui::ListWindow>(
        u"Sparivanje_ovan_rek"_s,
        [&](ui::ListWindow &list) {
            EXPECT_EQ(list.window()->windowTitle(), u"SPARIVANJA PO JARČEVIMA"_s);
            EXPECT_EQ(headings(list), (QStringList{u"ID|@s20"_s, u"TETOVIR|@s12"_s, u"VLASNIK|@s4"_s,
                                                   u"NAZIV VLASNIKA|@s25"_s, u"ROO|@n02"_s, u"UKUPNO|@n-14"_s}));
            EXPECT_EQ(tabs(list), (QStringList{u"&1) ID"_s, u"2) ROO"_s}));
            EXPECT_EQ(list.list()->total(u"UKUPNO"_s).toLongLong(), 8);
            // The office's two digits stand centred.
            EXPECT_EQ(Qt::Alignment(list.list()->model()->index(0, 4).data(Qt::TextAlignmentRole).toInt())
                          & Qt::AlignHorizontal_Mask,
                      Qt::AlignHCenter);
            list.list()->first();
            ASSERT_EQ(list.list()->row(0)->texts.value(0).trimmed(), buck);
            uitest::callAndAct<ui::ListWindow>(
                u"VidiSparivanje_onrek"_s,
                [&](ui::ListWindow &items) {
                    opened = true;
                    EXPECT_EQ(items.window()->windowTitle(), u"SPISAK SPARENIH KOZA"_s);
                    EXPECT_EQ(tabs(items), (QStringList{u"&1) GODINA"_s, u"2) ID JARCA"_s, u"3) ID KOZE"_s}));
                    EXPECT_EQ(headings(items),
                              (QStringList{u"GODINA|@n04"_s, u"KVARTAL|@n1"_s, u"OD DANA|@d5"_s, u"DO DANA|@d5"_s,
                                           u"ID JARCA|@s20"_s, u"ID KOZE|@s20"_s, u"TETOVIR KOZE|@s12"_s,
                                           u"VLASNIK|@s4"_s, u"ROO|@n02"_s}));
                    QStringList does;
                    for (int i = 0; i < items.list()->rowCount(); ++i)
                        does << items.list()->row(i)->texts.value(5).trimmed();
                    does.sort();
                    EXPECT_EQ(does, (QStringList{u"RK0000000101"_s, u"RK0000000102"_s, u"RK0000000103"_s,
                                                 u"RK0000000104"_s}));
                    EXPECT_EQ(items.list()->total(u"UKGRLA"_s).toInt(), 4);
                },
                [&] {
                    list.runAction(u"items"_s);
                    return ui::ResponseCode::Completed;
                });
        },
        [&] {
            return uitest::callAndAct<ui::WindowController>(
                u"OdaberiKvartal_vla"_s,
                [&](ui::WindowController &d) { d.window()->findChild<QPushButton *>(u"ok"_s)->click(); },
                [&] { return registry.call(u"Sparivanje_ovan_rek"_s, ui::RequestCode::None, c, frame.get()); });
        });
    EXPECT_TRUE(opened);
}

// Every plan line's list keeps the sheep program's tabs, a buck's the goats'; each counts its lines.
TEST_P(Summaries, TheItemListsWordsAndCounts)
{
    QStringList columns;
    const auto tabsOf = [&](const QString &name, int *count) {
        QStringList tabs;
        columns.clear();
        const ui::ProcedureCall c = caller();
        uitest::callAndAct<ui::ListWindow>(
            name,
            [&](ui::ListWindow &list) {
                for (const QTabBar *bar : list.window()->findChildren<QTabBar *>())
                    for (int i = 0; i < bar->count(); ++i)
                        tabs << bar->tabText(i);
                const QAbstractItemModel *model = list.list()->table()->model();
                for (int i = 0; i < model->columnCount(); ++i)
                    columns << model->headerData(i, Qt::Horizontal).toString();
                *count = list.list()->total(u"UKGRLA"_s).toInt();
            },
            [&] { return registry.call(name, ui::RequestCode::None, c, frame.get()); });
        return tabs;
    };
    int count = 0;
    // Every plan line's list: the sheep program's tabs over the goats' columns.
    EXPECT_EQ(tabsOf(u"SparivanjeSveStavke"_s, &count), (QStringList{u"&1) GODINA"_s, u"2) ID OVNA"_s, u"3) ID OVCE"_s}));
    EXPECT_EQ(columns, (QStringList{u"GODINA"_s, u"KVARTAL"_s, u"OD DANA"_s, u"ID JARCA"_s, u"ID KOZE"_s, u"VLASNIK"_s,
                                    u"TETOVIR"_s}));
    EXPECT_EQ(count, 11);
    ASSERT_TRUE(fillSummary(*windows, profile(), SummaryKind::ByMale));
    koze::SPAR_ON &row = windows->record<koze::SPAR_ON>();
    row.ID = buck;
    row.SH_VLASNIKA = u"0011"_s;
    EXPECT_EQ(tabsOf(u"VidiSparivanje_on"_s, &count), (QStringList{u"&1) GODINA"_s, u"2) ID JARCA"_s, u"3) ID KOZE"_s}));
    EXPECT_EQ(count, 2);
}

// Every plan line's list keeps the lines whose year (first tab), buck
// (second) or doe (third) holds the text typed anywhere; the lines behind a
// summary row only move to the year typed.
TEST_P(Summaries, TheTextTypedOverEveryPlanLineNarrowsToTheLinesHoldingIt)
{
    const struct { int tab; const char *text; int rows; } cases[] = {
        {0, "2024", 1}, {0, "25", 10}, {0, "02", 11}, {0, "1999", 0}, {0, "", 11},
        {1, "0011", 3}, {1, "9999", 1}, {1, "", 11}, {2, "0107", 1}, {2, "", 11}};
    uitest::callAndAct<ui::ListWindow>(
        u"SparivanjeSveStavke"_s,
        [&](ui::ListWindow &list) {
            for (const auto &c : cases) {
                list.list()->setOrder(c.tab);
                list.list()->locate(QString::fromLatin1(c.text));
                QApplication::processEvents();
                EXPECT_EQ(list.list()->rowCount(), c.rows) << c.tab << " " << c.text;
            }
        },
        [&] { return registry.call(u"SparivanjeSveStavke"_s, ui::RequestCode::None, caller(), frame.get()); });
    ASSERT_TRUE(fillSummary(*windows, profile(), SummaryKind::ByMale));
    koze::SPAR_ON &row = windows->record<koze::SPAR_ON>();
    row.ID = buck;
    row.SH_VLASNIKA = u"0011"_s;
    uitest::callAndAct<ui::ListWindow>(
        u"VidiSparivanje_on"_s,
        [&](ui::ListWindow &list) {
            list.list()->locate(u"2030"_s);
            QApplication::processEvents();
            EXPECT_EQ(list.list()->rowCount(), 2);
        },
        [&] { return registry.call(u"VidiSparivanje_on"_s, ui::RequestCode::None, caller(), frame.get()); });
}

// The total under the quarters' summary sums the rows its query keeps; each row's items are its own.
TEST_P(Summaries, TheQuartersTotalUnderAQueryAndEachFromDaysItems)
{
    // A line of any owner code counts and is listed, ".X" too: a from-day's
    // lines are as many as its row counts.
    ASSERT_TRUE(line(other, 2025, 2, q2 + 14, u"RK0000000110"_s, u"0000000110"_s, u".X"_s));
    const ui::ProcedureCall c = caller();
    uitest::callAndAct<ui::ListWindow>(
        u"Sparivanje_kvartal"_s,
        [&](ui::ListWindow &list) {
            EXPECT_EQ(list.list()->total(u"UKUPNO"_s).toInt(), 12);
            ASSERT_TRUE(list.setQuery(u"SKV:KVARTAL = 2"_s));
            EXPECT_EQ(list.list()->total(u"UKUPNO"_s).toInt(), 10);
            ui::RecordListView &l = *list.list();
            const struct { qint32 from; int count; } days[] = {{q2, 8}, {q2 + 14, 2}};
            for (const auto &d : days) {
                l.first();
                bool found = false;
                for (int i = 0; i < l.rowCount(); ++i)
                    if (l.row(i)->texts.value(2).trimmed() == core::Picture::cached(u"@d5"_s).format(d.from)) {
                        l.setCurrentIndex(i);
                        found = true;
                    }
                ASSERT_TRUE(found) << d.from;
                uitest::callAndAct<ui::ListWindow>(
                    u"VidiSparivanje_kv"_s,
                    [&](ui::ListWindow &items) {
                        EXPECT_EQ(items.list()->total(u"UKGRLA"_s).toInt(), d.count) << d.from;
                        // A quarter's lines keep the sheep program's title and words.
                        EXPECT_EQ(items.window()->windowTitle(), u"SPISAK SPARENIH OVACA"_s);
                        const QAbstractItemModel *model = items.list()->table()->model();
                        QStringList titles;
                        for (int i = 0; i < model->columnCount(); ++i)
                            titles << model->headerData(i, Qt::Horizontal).toString();
                        EXPECT_EQ(titles, (QStringList{u"GODINA"_s, u"KVARTAL"_s, u"OD DANA"_s, u"DO DANA"_s, u"ID OVNA"_s,
                                                       u"ID OVCE"_s, u"VLASNIK"_s, u"TETOVIR"_s, u"NAPOMENA"_s}));
                    },
                    [&] {
                        list.runAction(u"items"_s);
                        return ui::ResponseCode::Completed;
                    });
            }
        },
        [&] { return registry.call(u"Sparivanje_kvartal"_s, ui::RequestCode::None, c, frame.get()); });
}

TEST_P(Summaries, TheChoiceKeepsWhatWasTypedOnlyOnOkAndAnEmptyRegionalSummaryOffersNothing)
{
    setChosenSummary({2024, 1, 0, {}});
    const auto choose = [&](const QString &quarter, const QString &office, const char *button) {
        const ui::ProcedureCall c = caller();
        return uitest::callAndAct<ui::WindowController>(
            u"OdaberiKvartal_vla"_s,
            [&](ui::WindowController &d) {
                for (const auto &[name, text] : {std::pair{u"quarter"_s, quarter}, std::pair{u"office"_s, office}}) {
                    auto *e = d.window()->findChild<QLineEdit *>(name);
                    e->setText(text);
                    emit e->editingFinished();
                }
                d.window()->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            },
            [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, c, frame.get()); });
    };
    EXPECT_EQ(choose(u"5"_s, u"02"_s, "cancel"), ui::ResponseCode::Cancelled);
    EXPECT_EQ(chosenSummary().quarter, 1);
    EXPECT_EQ(chosenSummary().office, 0);
    EXPECT_EQ(choose(u"5"_s, u"02"_s, "ok"), ui::ResponseCode::Completed);
    EXPECT_EQ(chosenSummary().quarter, 5);
    EXPECT_EQ(chosenSummary().office, 2);
    // 2024, quarter 5, office 2: nothing, and nothing to open or print.
    const ui::ProcedureCall c = caller();
    uitest::callAndAct<ui::ListWindow>(
        u"Sparivanje_ovan_rek"_s,
        [&](ui::ListWindow &list) {
            EXPECT_TRUE(list.list()->isEmpty());
            for (const char *button : {"items", "print", "lists"})
                EXPECT_FALSE(list.button(QString::fromLatin1(button))->isEnabled()) << button;
            // The query keeps the sheep program's words for the male and the offices.
            QStringList query;
            for (const ui::QueryField &q : list.declaration().queryFields)
                query << q.title + u'|' + q.field + u'|' + q.picture;
            EXPECT_EQ(query, (QStringList{u"ID OVNA|UPPER(SONR:ID)|@s20"_s, u"SIFRA VLASNIKA|UPPER(OVC:SH_VLASNIKA)|@s4"_s,
                                          u"NAZIV VLASNIKA|UPPER(VLA:IME)|@s25"_s, u"NAZIV MESTA|UPPER(MES:NAZIV)|@s25"_s,
                                          u"ROO OVNA|UPPER(MES:SH_SLUZBE)|@n02"_s, u"ROO OVACA|UPPER(SONR:SH_SLUZBE)|@n02"_s}));
            EXPECT_EQ(list.declaration().queryFamily, u"Sparivanje_ovan_rek"_s);
        },
        [&] {
            return uitest::callAndAct<ui::WindowController>(
                u"OdaberiKvartal_vla"_s,
                [&](ui::WindowController &d) {
                    auto *year = d.window()->findChild<QLineEdit *>(u"year"_s);
                    year->setText(u"2024"_s);
                    d.window()->findChild<QPushButton *>(u"ok"_s)->click();
                },
                [&] { return registry.call(u"Sparivanje_ovan_rek"_s, ui::RequestCode::None, c, frame.get()); });
        });
}

// The year typed is taken on OK as its field reads it (two digits are the
// whole year, a point after it changes nothing); cancelled, it is not taken.
TEST_P(Summaries, TheChoicesYearIsTheOneItsFieldReadsOnOkOnly)
{
    const struct
    {
        const char *typed, *button;
        int year;
    } cases[] = {{"25", "ok", 2025}, {"2025.", "ok", 2025}, {"25", "cancel", 2024}, {"2025.", "cancel", 2024}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.button);
        setChosenSummary({2024, 1, 0, {}});
        const ui::ProcedureCall call = caller();
        uitest::callAndAct<ui::WindowController>(
            u"OdaberiKvartal_vla"_s,
            [&](ui::WindowController &d) {
                auto *year = d.window()->findChild<QLineEdit *>(u"year"_s);
                year->setText(QString::fromLatin1(c.typed));
                emit year->editingFinished();
                d.window()->findChild<QPushButton *>(QString::fromLatin1(c.button))->click();
            },
            [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, call, frame.get()); });
        EXPECT_EQ(chosenSummary().year, c.year);
    }
}

// A year, quarter or office that does not read is refused naming the field,
// the dialog left open and the choice kept as it was.
TEST_P(Summaries, TheChoiceRefusesANumberThatDoesNotRead)
{
    setChosenSummary({2024, 1, 0, {}});
    const struct { const char *entry, *typed; QString refusal; } cases[] = {
        {"year", "2O24", u"GODINA: „2O24“ nije ispravan broj."_s},
        {"quarter", "x", u"KVARTAL: „x“ nije ispravan broj."_s},
        {"office", "0x", u"Šifra ROO: „0x“ nije ispravan broj."_s},
    };
    for (const auto &c : cases) {
        const qsizetype shown = messages->messages().size();
        const ui::ProcedureCall call = caller();
        const ui::ResponseCode answer = uitest::callAndAct<ui::WindowController>(
            u"OdaberiKvartal_vla"_s,
            [&](ui::WindowController &d) {
                d.window()->findChild<QLineEdit *>(QString::fromLatin1(c.entry))->setText(QString::fromLatin1(c.typed));
                d.window()->findChild<QPushButton *>(u"ok"_s)->click();
            },
            [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, call, frame.get()); });
        EXPECT_EQ(answer, ui::ResponseCode::Cancelled) << c.entry;
        ASSERT_EQ(messages->messages().size(), shown + 1) << c.entry;
        EXPECT_EQ(messages->messages().at(shown).text, c.refusal);
        EXPECT_EQ(chosenSummary().year, 2024) << c.entry;
        EXPECT_EQ(chosenSummary().quarter, 1) << c.entry;
        EXPECT_EQ(chosenSummary().office, 0) << c.entry;
    }
}

// An owner typed that is not known opens the picker; cancelled, the code
// stays and no name stands beside it, not the one of the owner chosen before.
TEST_P(Summaries, AnUnknownOwnerLeftWithThePickerCancelledShowsNoName)
{
    setChosenSummary({});
    const ui::ProcedureCall c = caller();
    QString code, name;
    uitest::callAndAct<ui::WindowController>(
        u"OdaberiKvartal_vla"_s,
        [&](ui::WindowController &d) {
            auto *owner = d.window()->findChild<QLineEdit *>(u"owner"_s);
            auto *shown = d.window()->findChild<QLabel *>(u"ownerName"_s);
            owner->setText(u"0012"_s);
            emit owner->editingFinished();
            ASSERT_FALSE(shown->text().isEmpty());
            owner->setText(u"0999"_s);
            uitest::callAndAct<ui::ListWindow>(u"IzborVlasnika1"_s, {}, [&] {
                emit owner->editingFinished();
                return ui::ResponseCode::Cancelled;
            });
            code = owner->text();
            name = shown->text();
        },
        [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, c, frame.get()); });
    EXPECT_EQ(code, u"0999"_s);
    EXPECT_EQ(name, QString());
}

// A year or an office left that does not read as a whole number ("2.02",
// all the year's four places hold; "0x") is not taken as 0 or 2: the choice
// keeps what it had, and the dialog cancelled leaves it so.
TEST_P(Summaries, AYearThatDoesNotReadKeepsTheYearChosenBefore)
{
    setChosenSummary({2024, 1, 3, {}});
    const ui::ProcedureCall c = caller();
    uitest::callAndAct<ui::WindowController>(
        u"OdaberiKvartal_vla"_s,
        [&](ui::WindowController &d) {
            auto *year = d.window()->findChild<QLineEdit *>(u"year"_s);
            year->setText(u"2.02"_s);
            emit year->editingFinished();
            auto *office = d.window()->findChild<QLineEdit *>(u"office"_s);
            office->setText(u"0x"_s);
            emit office->editingFinished();
            d.window()->findChild<QPushButton *>(u"cancel"_s)->click();
        },
        [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, c, frame.get()); });
    EXPECT_EQ(chosenSummary().year, 2024);
    EXPECT_EQ(chosenSummary().quarter, 1);
    EXPECT_EQ(chosenSummary().office, 3);
}


// ---- the does that have not kidded ----

TEST_P(Summaries, TheDoesThatHaveNotKiddedInAPeriod)
{
    const qint32 from = day(2024, 10, 1), to = day(2025, 2, 28);
    ASSERT_TRUE(data::exec(*windows, u"UPDATE {VLASNICI} SET NEAKTIVAN = 1 WHERE SH_VLASNIKA = '0012'"_s));
    ASSERT_TRUE(animal({"RK0000000201", "Y1", "0001", "Ž", day(2024, 3, 1)}, [](koze::Ovce &o) { o.SILJEZE = 1; }));
    ASSERT_TRUE(animal({"RK0000000202", "C1", "0001", "Ž", day(2021, 3, 1), "SANSKA", day(2024, 12, 1)}));
    // Kiddings on both bounds, a day outside, one without the doe's identifier.
    ASSERT_TRUE(birth(u"K1"_s, u"RK0000000101"_s, buck, 0, from, u"J"_s, u"0101"_s, u"0011"_s));
    ASSERT_TRUE(birth(u"K2"_s, u"RK0000000102"_s, buck, 0, to, u"J"_s, u"0102"_s, u"0011"_s));
    ASSERT_TRUE(birth(u"K3"_s, u"RK0000000105"_s, buck, 0, to + 1, u"J"_s, u"0105"_s));
    ASSERT_TRUE(birth(u"K4"_s, QString(), buck, 0, from + 5, u"J"_s, u"0106"_s, u"0002"_s));
    // The progress steps once before each of the three statements.
    int steps = 0;
    EXPECT_TRUE(fillBarrenFemales(*windows, profile(), from, to, [&steps] { ++steps; }).isEmpty());
    EXPECT_EQ(steps, 3);
    // Not males, yearlings, the culled, an inactive owner's (0012) or an owner without a row (0099).
    EXPECT_EQ(rows(u"SELECT IDG FROM {SPISAKOJ} ORDER BY IDG"_s),
              (QStringList{u"RK0000000105"_s, u"RK0000000106"_s, u"RK0000000107"_s, u"RK0000000108"_s}));
    golden(rendered(*barrenFemalesPrint(*windows, profile(), from, to, QString())), u"IspisNeJagnjene.txt"_s);
}

// The list of the does that have not kidded: its period and count above the
// list, its columns, tabs and query items, as it opens after the period.
TEST_P(Summaries, TheDoesThatHaveNotKiddedListTheirPeriodColumnsAndQuery)
{
    registry.remove(u"OdDoDatuma"_s);
    registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    ui::Period period;
    period.from = day(2024, 10, 1);
    period.to = day(2025, 2, 28);
    ui::AppState::instance().setPeriod(period);
    bool opened = false;
    callWindow<ui::ListWindow>(u"SpisakNeJagnjene"_s, ui::RequestCode::None, [&](ui::ListWindow &list) {
        opened = true;
        EXPECT_EQ(list.window()->windowTitle(), u"SPISAK OVACA KOJE SE NISU JARILE"_s);
        QStringList columns;
        for (const ui::ListColumn &c : list.declaration().columns)
            columns << c.header + u'|' + c.picture;
        EXPECT_EQ(columns, (QStringList{u"TETOVIR|@s13"_s, u"VLASNIK|@s4"_s, u"IME VLASNIKA|@s25"_s, u"IDG|@s15"_s,
                                        u"HB|@s10"_s, u"DATUM R.|@d5"_s, u"DATUM POSL. JAR.|@d5B"_s}));
        QStringList tabs;
        for (const QTabBar *bar : list.window()->findChildren<QTabBar *>())
            for (int i = 0; i < bar->count(); ++i)
                tabs << bar->tabText(i);
        EXPECT_EQ(tabs, (QStringList{u"&1) TETOVIR"_s, u"&2) VLASNIK"_s}));
        QStringList query;
        for (const ui::QueryField &q : list.declaration().queryFields)
            query << q.title + u'|' + q.field + u'|' + q.picture;
        EXPECT_EQ(query, (QStringList{u"SIFRA VLASNIKA|UPPER(SOJ:SH_VLASNIKA)|@s4"_s, u"IME VLASNIKA|UPPER(VLA:IME)|@s25"_s,
                                      u"RASA|UPPER(SOJ:RASA)|@s25"_s, u"DATUM R.|UPPER(SOJ:DATUM)|@d5"_s,
                                      u"DATUM POSL. JAG.|UPPER(SOJ:DATUMSMOTRE)|@d5"_s}));
        EXPECT_EQ(list.declaration().queryFamily, u"SpisakNeJagnjene"_s);
        // The period and the count stand above the list.
        list.window()->adjustSize();
        list.window()->layout()->activate();
        QLabel *shown = nullptr;
        for (QLabel *l : list.window()->findChildren<QLabel *>())
            if (l->text() == u"PERIOD: 01/10/24 do 28/02/25"_s)
                shown = l;
        ASSERT_NE(shown, nullptr);
        const QWidget *table = list.list()->table();
        EXPECT_LT(shown->mapTo(list.window(), QPoint(0, 0)).y(), table->mapTo(list.window(), QPoint(0, 0)).y());
        EXPECT_EQ(list.list()->total(u"UKUPNO"_s).toInt(), list.list()->rowCount());
    });
    EXPECT_TRUE(opened);
}

// Typing over a tab that has a locator moves or narrows the list and shows the
// text; the office summary's "2) ROO" and the first tab of the lines behind an
// office's or a quarter's row take no text typed.
TEST_P(Summaries, OnlyTheTabsWithALocatorTakeTheTextTyped)
{
    setChosenSummary({2025, 0, 0, {}});
    const ui::ProcedureCall c = caller();
    const auto typed = [](ui::ListWindow &list, int tab) {
        list.tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        QTest::keyClicks(list.list()->table(), u"2"_s);
        const QString shown = list.locator()->text();
        QTest::keyClick(list.list()->table(), Qt::Key_Backspace);
        return shown.isEmpty() ? u"false"_s : u"true"_s;
    };
    const auto withLines = [&](ui::ListWindow &summary, const std::function<void(ui::ListWindow &)> &act) {
        summary.tabs()->setCurrentIndex(0);
        QApplication::processEvents();
        summary.list()->first();
        uitest::callAndAct<ui::ListWindow>(
            summary.declaration().actions.first().procedure, act, [&] {
                summary.runAction(u"items"_s);
                return ui::ResponseCode::Completed;
            });
    };
    QStringList seen;
    uitest::callAndAct<ui::ListWindow>(
        u"Sparivanje_ovan_rek"_s,
        [&](ui::ListWindow &list) {
            seen << u"ID %1"_s.arg(typed(list, 0)) << u"ROO %1"_s.arg(typed(list, 1));
            withLines(list, [&](ui::ListWindow &items) {
                seen << u"office GODINA %1"_s.arg(typed(items, 0)) << u"office ID JARCA %1"_s.arg(typed(items, 1))
                     << u"office ID KOZE %1"_s.arg(typed(items, 2));
            });
        },
        [&] {
            return uitest::callAndAct<ui::WindowController>(
                u"OdaberiKvartal_vla"_s,
                [&](ui::WindowController &d) { d.window()->findChild<QPushButton *>(u"ok"_s)->click(); },
                [&] { return registry.call(u"Sparivanje_ovan_rek"_s, ui::RequestCode::None, c, frame.get()); });
        });
    uitest::callAndAct<ui::ListWindow>(
        u"Sparivanje_kvartal"_s,
        [&](ui::ListWindow &list) {
            seen << u"GODINA %1"_s.arg(typed(list, 0));
            withLines(list, [&](ui::ListWindow &items) {
                seen << u"quarter GODINA %1"_s.arg(typed(items, 0)) << u"quarter ID OVNA %1"_s.arg(typed(items, 1))
                     << u"quarter ID OVCE %1"_s.arg(typed(items, 2));
            });
        },
        [&] { return registry.call(u"Sparivanje_kvartal"_s, ui::RequestCode::None, c, frame.get()); });
    EXPECT_EQ(seen, (QStringList{u"ID true"_s, u"ROO false"_s, u"office GODINA false"_s, u"office ID JARCA true"_s,
                                 u"office ID KOZE true"_s, u"GODINA true"_s, u"quarter GODINA false"_s,
                                 u"quarter ID OVNA true"_s, u"quarter ID OVCE true"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, Summaries, HB_ENGINES);

} // namespace
} // namespace koze_plans_test
