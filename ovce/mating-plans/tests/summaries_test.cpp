// The pairing summaries on a plan of three offices, five rams and sixty ewes
// over two years: each summary's rows against counts made here from the
// same pairings, the item lists behind the rows, the choice dialog and the
// prints as text.

#include "planfixture.h"

#include "common/frame/workingyear.h"
#include "families/flock/matingplans/planyear.h"
#include "families/flock/matingplans/summaries.h"
#include "families/flock/matingplans/summaryprints.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/windowcontroller.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace ovce_plans_test {
namespace {

using namespace Qt::StringLiterals;
using namespace flock::matingplans;

// One planned pairing as the tests remember it. The same values go to the database through
// `planned`, so expected counts can be worked out without querying the tables under test. The
// `from` day is a day number, and quarter 5 marks plans that the summaries leave out.
struct Pairing
{
    QString ram;
    int year = 0, quarter = 0;
    qint32 from = 0;
    QString ewe, owner, tattoo;
};

// GoogleTest builds a new fixture for each test, so `registered` and `pairings` start empty and
// are filled by `SetUp`. A test that adds pairings of its own goes through `add`, which keeps the
// list in step with the table.
class Summaries : public PlanTest
{
protected:
    // Five rams: two of owner 0001, one of 0002, one of 0011, one not registered.
    const QStringList rams{u"RS0000000010"_s, u"RS0000000011"_s, u"RS0000000012"_s, u"RS0000000013"_s,
                           u"RS0000001299"_s};
    // The owners' offices (0014's place is not among the places).
    const std::map<QString, int> officeOf{{u"0001"_s, 0}, {u"0002"_s, 0}, {u"0011"_s, 1}, {u"0012"_s, 2}, {u"0013"_s, 3}};
    // IDs of the sixty ewes entered as animals by the loop in `SetUp`. A ewe planned without being
    // in this set, such as RS0000009999, is expected to be missing from the summary by office.
    std::set<QString> registered;
    QList<Pairing> pairings;

    // Builds a ten-digit ID after "RS": `ewe(1)` is RS0000001001 and `ewe(67)` is RS0000001067.
    // The offset of 1000 keeps the ewes clear of rams 10 to 13.
    static QString ewe(int i) { return u"RS%1"_s.arg(1000 + i, 10, 10, QLatin1Char('0')); }

    void SetUp() override
    {
        PlanTest::SetUp();
        // An ASSERT or a skip in the base `SetUp` returns only from that function, so it has to be
        // checked here before more rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *windows;
        const char *offices[] = {"ROO Jedan", "ROO Dva", "ROO Tri"};
        // An owner reaches an office through his place. Office 1 gets place 21000, office 2 gets
        // 22000 and office 3 gets 23000, and the owners below point at these codes. Change one
        // side and `officeOf` no longer matches the database.
        for (int o = 1; o <= 3; ++o) {
            ASSERT_TRUE(datatest::insertRow<ovce::Sluzbe>(s, [&](ovce::Sluzbe &r) {
                r.SH_SLUZBE = qint16(o);
                r.NAZIV1 = QString::fromLatin1(offices[o - 1]);
            }));
            ASSERT_TRUE(datatest::insertRow<ovce::MESTA>(s, [&](ovce::MESTA &m) {
                m.SH_MESTA = QString::number(20000 + 1000 * o);
                m.NAZIV = u"Mesto %1"_s.arg(o);
                m.SH_SLUZBE = qint16(o);
            }));
        }
        const struct { const char *code, *place; } owners[] = {
            {"0011", "21000"}, {"0012", "22000"}, {"0013", "23000"}, {"0014", "99999"}};
        for (const auto &o : owners)
            ASSERT_TRUE(datatest::insertRow<ovce::VLASNICI>(s, [&](ovce::VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(o.code);
                r.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(o.code);
                r.SH_MESTA = QString::fromLatin1(o.place);
            }));
        ASSERT_TRUE(animal({"RS0000000012", "R3", "0001", "M", day(2020, 5, 1)}));
        ASSERT_TRUE(animal({"RS0000000013", "R4", "0011", "M", day(2020, 5, 1)}));
        const char *owner3[] = {"0011", "0012", "0013"};
        // The remainders spread the ewes: i % 5 picks the ram, i % 3 the owner, i % 2 the year and
        // (i / 2) % 4 the quarter. Year and quarter together repeat every 8, so a full combination
        // repeats only every 120, and each group of ram, owner, year and quarter gets at most one
        // ewe from this loop. Ewe 2, for instance, goes to ram 12, owner 0013, 2024, quarter 2.
        for (int i = 1; i <= 60; ++i) {
            const QByteArray id = ewe(i).toLatin1(), tattoo = u"E%1"_s.arg(i).toLatin1();
            ASSERT_TRUE(animal({id.constData(), tattoo.constData(), owner3[i % 3], "Ž", day(2020, 1, 1) + i}));
            registered.insert(ewe(i));
            const int year = 2024 + i % 2, quarter = 1 + (i / 2) % 4;
            add({rams[i % 5], year, quarter, quarterDays(year, quarter).from, ewe(i), QString::fromLatin1(owner3[i % 3]),
                 QString::fromLatin1(tattoo)});
        }
        // Ewe 2 twice in one group (ram 12, 2024, quarter 2, owner 0013); a
        // quarter-5 plan; an unregistered ewe; an owner without a known
        // place; a blank tattoo; the owner code ".X".
        add({rams[2], 2024, 2, quarterDays(2024, 2).from + 10, ewe(2), u"0013"_s, u"E2"_s});
        // Ewe 1 already has a pairing from the loop, with ram 11 and owner 0012 in 2025, quarter
        // 1. This second one differs in ram, owner and quarter, which the test of a ewe's items
        // depends on.
        add({rams[0], 2025, 5, day(2025, 1, 1), ewe(1), u"0011"_s, u"E1"_s});
        // With this pairing alone ram 10 reaches owner 0011 in 2025, quarter 2: the loop gives him
        // there only ewe 35, of owner 0013. A summary that drops unregistered ewes therefore loses
        // the whole row, not just one from its count.
        add({rams[0], 2025, 2, day(2025, 1, 1), u"RS0000009999"_s, u"0011"_s, u"EU"_s});
        add({rams[1], 2025, 2, day(2025, 1, 2), ewe(3), u"0014"_s, u"E3"_s});
        add({rams[2], 2025, 3, day(2025, 4, 1), ewe(4), u"0011"_s, QString()});
        // This is the only pairing that starts on 5 January 2025, so the row of that day in the
        // summary by quarter stands for the owner ".X" alone.
        add({rams[3], 2025, 2, day(2025, 1, 5), ewe(5), u".X"_s, u"E5"_s});
    }

    // Records a pairing in memory and inserts it into the plan, so that both sides of a comparison
    // come from the same values. The ASSERT ends only this function: after a failed insert the
    // test is marked failed, but the caller goes on.
    void add(const Pairing &p)
    {
        pairings << p;
        ASSERT_TRUE(planned(p.ram, p.year, p.quarter, p.from, p.ewe, p.owner, p.tattoo));
    }

    // The summary by office counted here: registered ewes whose owner's place is known.
    QStringList expectedByOffice(const SummaryChoice &c)
    {
        // The tuple orders the groups by office, ram and owner. Offices have one digit and the
        // codes a fixed width, so this is also the text order that `summaryRows` sorts into, and
        // the result needs no sort of its own.
        std::map<std::tuple<int, QString, QString>, int> counts;
        for (const Pairing &p : pairings) {
            // A quarter of 0 in the choice takes all quarters but the fifth. Quarter 5 is skipped
            // even when the choice names it, so such a choice expects no rows.
            if (p.year != c.year || p.quarter == 5 || (c.quarter && p.quarter != c.quarter))
                continue;
            const auto office = officeOf.find(p.owner);
            // An owner missing from `officeOf`, such as 0014 or ".X", has no office to be counted
            // under. An office of 0 in the choice means no limit by office.
            if (!registered.count(p.ewe) || office == officeOf.end() || (c.office && office->second != c.office))
                continue;
            ++counts[{office->second, p.ram, p.owner}];
        }
        QStringList out;
        for (const auto &[k, n] : counts)
            out << u"%1|%2|%3|%4"_s.arg(std::get<0>(k)).arg(std::get<1>(k), std::get<2>(k)).arg(n);
        return out;
    }

    // Sorting here makes the comparison independent of the order in which a database engine
    // returns the rows. The order is that of text, so "10" comes before "2", and expected lists
    // must be sorted the same way.
    QStringList summaryRows(const QString &columns, const QString &table)
    {
        QStringList r = rows(u"SELECT %1 FROM {%2}"_s.arg(columns, table));
        r.sort();
        return r;
    }

    // Fills one summary's table and reads it back. Tests call this several times on the same table
    // and expect exact rows, so each fill has to replace what the one before left. The EXPECT does
    // not stop the helper: after a failed fill the rows are still read and compared.
    QStringList filled(SummaryKind kind, const QString &columns, const QString &table, const SummaryChoice &c = {})
    {
        EXPECT_TRUE(fillSummary(*windows, profile(), kind, c));
        return summaryRows(columns, table);
    }

    static QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }

    // Every row of a list as its columns show them, read to the end.
    static QStringList listTexts(ui::ListWindow &w, int columns)
    {
        // Rows are fetched in portions and `rowCount` counts those fetched so far. The loop goes
        // on until a fetch brings nothing, otherwise a long list would be compared only in part.
        ui::RecordListView &list = *w.list();
        list.first();
        while (list.fetchAfter() > 0) {
        }
        QStringList out;
        for (int i = 0; i < list.rowCount(); ++i) {
            QStringList row;
            for (int c = 0; c < columns; ++c)
                row << list.row(i)->texts.value(c).trimmed();
            out << row.join(u'|');
        }
        return out;
    }

    // Opens the summary by office through its choice (typed into the dialog), acts on it.
    void officeSummary(const QString &year, const QString &quarter, const QString &office, const QString &owner,
                       const std::function<void(ui::ListWindow &)> &act)
    {
        const ui::ProcedureCall c = caller();
        // Two windows open one after the other within a single call: the choice dialog first, then
        // the list. The inner `callAndAct` therefore wraps the real call and handles the dialog,
        // while the outer one waits for the list and hands it to `act`.
        uitest::callAndAct<ui::ListWindow>(u"Sparivanje_ovan_rek"_s, act, [&] {
            return uitest::callAndAct<ui::WindowController>(
                u"OdaberiKvartal_vla"_s,
                [&](ui::WindowController &d) {
                    const QPair<QString, QString> typed[] = {
                        {u"year"_s, year}, {u"quarter"_s, quarter}, {u"office"_s, office}, {u"owner"_s, owner}};
                    for (const auto &[name, text] : typed) {
                        auto *e = d.window()->findChild<QLineEdit *>(name);
                        e->setText(text);
                        // `setText` does not emit `editingFinished`; only leaving the field or
                        // pressing Enter does. It is emitted by hand so that the dialog takes the
                        // value as if it had been typed.
                        emit e->editingFinished();
                    }
                    d.window()->findChild<QPushButton *>(u"ok"_s)->click();
                },
                [&] { return registry.call(u"Sparivanje_ovan_rek"_s, ui::RequestCode::None, c, frame.get()); });
        });
    }

    // Runs a list's button that opens the item list `name`, and reads it.
    template<class Act> void items(ui::ListWindow &summary, const QString &button, const QString &name, Act act)
    {
        // The button opens its window inside `runAction`, so that call has to run within
        // `callAndAct`, which catches the new window by its name. The fixed response only gives
        // the callable a result.
        uitest::callAndAct<ui::ListWindow>(name, std::function<void(ui::ListWindow &)>(act), [&] {
            summary.runAction(button);
            return ui::ResponseCode::Completed;
        });
    }

    void openList(const QString &name, const std::function<void(ui::ListWindow &)> &act)
    {
        const ui::ProcedureCall c = caller();
        uitest::callAndAct<ui::ListWindow>(name, act, [&] { return registry.call(name, ui::RequestCode::None, c, frame.get()); });
    }

    // Positions the list on the row whose first column is `text`.
    static bool onRow(ui::ListWindow &w, const QString &first, const QString &second = QString())
    {
        // All rows are fetched before the search, since a row not yet fetched could not be found.
        // The first match wins: where several rows share the first column, pass `second` or move
        // on from there, as the tests of offices and quarters do.
        ui::RecordListView &l = *w.list();
        l.first();
        while (l.fetchAfter() > 0) {
        }
        for (int i = 0; i < l.rowCount(); ++i)
            if (l.row(i)->texts.value(0).trimmed() == first
                && (second.isEmpty() || l.row(i)->texts.value(1).trimmed() == second)) {
                l.setCurrentIndex(i);
                return true;
            }
        return false;
    }
};

// Office, ram, owner and count, in the order in which `expectedByOffice` joins them. Change one
// and the other must follow.
const QString kOnr = u"SH_SLUZBE, ID, SH_VLASNIKA, UKUPNO"_s;

TEST_P(Summaries, TheSummaryByOfficeCountsRegisteredEwesOfKnownPlacesInTheChoice)
{
    // The whole year, one quarter, quarter 5, one office, an office with an owner.
    for (const SummaryChoice &c : {SummaryChoice{2025, 0, 0, {}}, SummaryChoice{2025, 2, 0, {}}, SummaryChoice{2024, 2, 0, {}},
                                   SummaryChoice{2025, 0, 2, {}}}) {
        // Packs the choice into one number for the failure message: 2024, quarter 2, no office
        // gives 202420, and 2025 with office 2 gives 202502.
        SCOPED_TRACE(c.year * 100 + c.quarter * 10 + c.office);
        EXPECT_EQ(filled(SummaryKind::ByOffice, kOnr, u"SPAR_ONR"_s, c), expectedByOffice(c));
    }
    // The plan does hold a quarter 5 pairing of 2025 with a registered ewe and an owner of a known
    // place, so the empty result comes from the quarter alone.
    EXPECT_TRUE(filled(SummaryKind::ByOffice, kOnr, u"SPAR_ONR"_s, {2025, 5, 0, {}}).isEmpty());
    // Once an office is chosen the owner has no effect: the rows equal those of office 3 without
    // an owner. The owner matters only with office 0, as the next test shows.
    EXPECT_EQ(filled(SummaryKind::ByOffice, kOnr, u"SPAR_ONR"_s, {2025, 0, 3, u"0001"_s}),
              expectedByOffice({2025, 0, 3, {}}));
    // A ewe twice in one group counts 2.
    EXPECT_TRUE(filled(SummaryKind::ByOffice, kOnr, u"SPAR_ONR"_s, {2024, 2, 3, {}}).contains(u"3|RS0000000012|0013|%1"_s.arg(
        std::count_if(pairings.cbegin(), pairings.cend(), [](const Pairing &p) {
            return p.year == 2024 && p.quarter == 2 && p.ram == u"RS0000000012"_s && p.owner == u"0013"_s;
        }))));
}

// With an owner and no office, the owner picks the rams by who owns them, not the ewes. The
// expected rows leave out the checks of `expectedByOffice` on registered ewes and known places,
// and each carries office 0.
TEST_P(Summaries, TheRamOwnersVariantCountsHisRegisteredRamsUnderOfficeZero)
{
    // 0001's registered rams are 10 and 12; the unregistered ewe and the unplaced owner count too.
    const QStringList r = filled(SummaryKind::ByOffice, kOnr, u"SPAR_ONR"_s, {2025, 2, 0, u"0001"_s});
    QStringList expected;
    std::map<std::pair<QString, QString>, int> counts;
    for (const Pairing &p : pairings)
        if (p.year == 2025 && p.quarter == 2 && (p.ram == rams[0] || p.ram == rams[2]))
            ++counts[{p.ram, p.owner}];
    for (const auto &[k, n] : counts)
        expected << u"0|%1|%2|%3"_s.arg(k.first, k.second).arg(n);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(r, expected);
    // This count is 1 and comes from the unregistered ewe RS0000009999 alone, so the row shows
    // directly that such ewes are counted in this variant.
    EXPECT_TRUE(r.contains(u"0|RS0000000010|0011|%1"_s.arg(counts[{rams[0], u"0011"_s}])));
}

TEST_P(Summaries, TheOtherSummariesCountEveryPairingOutsideQuarterFive)
{
    // The three maps differ in what they group by and what they leave out. Rams and quarters count
    // every pairing outside quarter 5, also those of unknown ewes and owners, while the ewes'
    // summary needs an ID, an owner and a tattoo. Ewe 4's pairing without a tattoo therefore
    // counts in two of the three.
    std::map<QString, int> byMale, byFemale, byQuarter;
    for (const Pairing &p : pairings) {
        if (p.quarter == 5)
            continue;
        ++byMale[p.ram + u'|' + p.owner];
        if (!p.ewe.isEmpty() && !p.tattoo.isEmpty() && !p.owner.isEmpty())
            ++byFemale[p.ewe + u'|' + p.owner + u'|' + p.tattoo];
        // The from-day is part of the key, so one quarter can have several rows: ewe 2's second
        // pairing, ten days after the quarter's start, makes a row of its own.
        ++byQuarter[u"%1|%2|%3"_s.arg(p.year).arg(p.quarter).arg(p.from)];
    }
    auto listed = [](const std::map<QString, int> &m) {
        QStringList out;
        for (const auto &[k, n] : m)
            out << k + u'|' + QString::number(n);
        return sorted(out);
    };
    EXPECT_EQ(filled(SummaryKind::ByMale, u"ID, SH_VLASNIKA, UKUPNO"_s, u"SPAR_ON"_s), listed(byMale));
    EXPECT_EQ(filled(SummaryKind::ByFemale, u"ID_OVCE, SH_VLASNIKA, TETOVIR, UKUPNO"_s, u"SPAR_OA"_s), listed(byFemale));
    EXPECT_EQ(filled(SummaryKind::ByQuarter, u"GODINA, KVARTAL, ODDANA, UKUPNO"_s, u"SPAR_KV"_s), listed(byQuarter));
}

// The list's total is checked against the pairings first, then one ram's items against his summary
// row. For ram 10 in office 1 the count is 2, from ewes 15 and 45. His pairing with the
// unregistered ewe and the one in quarter 5 also belong to owner 0011, and the items must leave
// both out.
TEST_P(Summaries, AnOfficesItemsAreTheRamsPairingsThereInEveryTabAndSumUpItsRows)
{
    officeSummary(u"2025"_s, u"0"_s, QString(), QString(), [&](ui::ListWindow &w) {
        const SummaryChoice c{2025, 0, 0, {}};
        qint64 all = 0, ramInOffice1 = 0;
        for (const QString &row : expectedByOffice(c)) {
            const QStringList f = row.split(u'|');
            all += f[3].toInt();
            if (f[0] == u"1"_s && f[1] == rams[0])
                ramInOffice1 += f[3].toInt();
        }
        EXPECT_EQ(w.list()->total(u"UKUPNO"_s).toLongLong(), all);
        ASSERT_GT(ramInOffice1, 0);
        ASSERT_TRUE(onRow(w, rams[0]));
        // The first row of the ram may be of another office: find office 1's.
        ui::RecordListView &l = *w.list();
        // Ram 10 also has rows in offices 2 and 3 for 2025, so the ram alone does not settle the
        // row. The column at index 4 shows the office with two digits.
        for (int i = 0; i < l.rowCount(); ++i)
            if (l.row(i)->texts.value(0).trimmed() == rams[0] && l.row(i)->texts.value(4).trimmed() == u"01"_s)
                l.setCurrentIndex(i);
        items(w, u"items"_s, u"VidiSparivanje_onrek"_s, [&](ui::ListWindow &list) {
            // The tabs show the same items in different ways, so the total must not change from
            // one to the next. The rows read afterwards are those of the last tab.
            for (int tab = 0; tab < 3; ++tab) {
                list.tabs()->setCurrentIndex(tab);
                EXPECT_EQ(list.list()->total(u"UKGRLA"_s).toLongLong(), ramInOffice1) << tab;
            }
            for (const QString &row : listTexts(list, 9)) {
                const QStringList f = row.split(u'|');
                EXPECT_EQ(f[4], rams[0]);
                EXPECT_NE(f[1], u"5"_s);
                EXPECT_EQ(f[8], u"01"_s);
            }
        });
    });
}

// The text may stand anywhere in the ID: "12" is found at the end of RS0000000012 and in the
// middle of RS0000001299.
TEST_P(Summaries, TheMaleListsLocatorKeepsRamsContainingItsText)
{
    openList(u"Sparivanje_ovan"_s, [&](ui::ListWindow &w) {
        w.list()->locate(u"12"_s);
        QStringList ids;
        for (const QString &row : listTexts(w, 1))
            ids << row;
        // The summary has one row for each ram and owner, so a ram paired with several flocks is
        // listed several times.
        ids.removeDuplicates();
        EXPECT_EQ(ids, (QStringList{u"RS0000000012"_s, u"RS0000001299"_s}));
    });
}

TEST_P(Summaries, AnEwesItemsShowQuarterFiveAndOtherOwners)
{
    openList(u"Sparivanje_ovca"_s, [&](ui::ListWindow &w) {
        ASSERT_TRUE(onRow(w, ewe(1)));
        items(w, u"items"_s, u"VidiSparivanje_oa"_s, [&](ui::ListWindow &list) {
            // The two are ewe 1's pairing of quarter 1 with owner 0012 and that of quarter 5 with
            // owner 0011. Her summary row counts only the first, so the items reach further than
            // the row they were opened from.
            EXPECT_EQ(list.list()->total(u"UKGRLA"_s).toLongLong(), 2);
            EXPECT_TRUE(listTexts(list, 2).contains(u"2025|5"_s));
        });
    });
}

TEST_P(Summaries, AQuartersItemsLeaveOutTheExcludedOwner)
{
    openList(u"Sparivanje_kvartal"_s, [&](ui::ListWindow &w) {
        ASSERT_TRUE(onRow(w, u"2025"_s, u"2"_s));
        // 2025, quarter 2, from 1 January: the tab's order puts its first day first.
        items(w, u"items"_s, u"VidiSparivanje_kv"_s, [&](ui::ListWindow &list) {
            for (const QString &row : listTexts(list, 8))
                EXPECT_FALSE(row.contains(u"|.X|"_s)) << row.toStdString();
        });
    });
    // The list is opened again to stand on the row of 5 January. That row exists because the
    // summary counts the pairing of ".X", but its items leave that owner out: the total is 0 and
    // there is nothing to print.
    openList(u"Sparivanje_kvartal"_s, [&](ui::ListWindow &w) {
        ui::RecordListView &l = *w.list();
        ASSERT_TRUE(onRow(w, u"2025"_s, u"2"_s));
        for (int i = 0; i < l.rowCount(); ++i)
            if (l.row(i)->texts.value(2).trimmed() == u"05/01/25"_s)
                l.setCurrentIndex(i);
        items(w, u"items"_s, u"VidiSparivanje_kv"_s, [&](ui::ListWindow &list) {
            EXPECT_EQ(list.list()->total(u"UKGRLA"_s).toLongLong(), 0);
            EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
        });
    });
}

TEST_P(Summaries, WithOnlyQuarterFiveEveryListIsEmpty)
{
    // One pairing, of quarter 5, remains in the table. The lists are therefore empty because they
    // filter by quarter, not because there is no plan.
    ASSERT_TRUE(data::exec(*windows, u"DELETE FROM {SPARS} WHERE KVARTAL <> 5"_s));
    for (const QString &name : {u"SparivanjeSveStavke"_s, u"Sparivanje_ovan"_s, u"Sparivanje_kvartal"_s}) {
        openList(name, [&](ui::ListWindow &w) {
            EXPECT_TRUE(w.list()->isEmpty()) << name.toStdString();
            for (QPushButton *b : w.window()->findChildren<QPushButton *>()) {
                if (b->objectName() == u"items"_s || b->objectName() == u"print"_s) {
                    EXPECT_FALSE(b->isEnabled()) << name.toStdString();
                }
            }
        });
    }
}

TEST_P(Summaries, TheChoiceStartsFromTheWorkingYearAndKeepsWhatWasTypedOnCancel)
{
    // The choice outlives its dialog, so it is cleared first; otherwise the year shown could be a
    // remembered one and not the working year.
    setChosenSummary({});
    const ui::ProcedureCall c = caller();
    uitest::callAndAct<ui::WindowController>(
        u"OdaberiKvartal_vla"_s,
        [&](ui::WindowController &d) {
            auto *year = d.window()->findChild<QLineEdit *>(u"year"_s);
            EXPECT_EQ(year->text(), u"2025"_s);
            auto *owner = d.window()->findChild<QLineEdit *>(u"owner"_s);
            owner->setText(u"0012"_s);
            emit owner->editingFinished();
            EXPECT_EQ(d.window()->findChild<QLabel *>(u"ownerName"_s)->text(), u"Vlasnik 0012"_s);
            auto *quarter = d.window()->findChild<QLineEdit *>(u"quarter"_s);
            quarter->setText(u"3"_s);
            emit quarter->editingFinished();
            d.window()->findChild<QPushButton *>(u"cancel"_s)->click();
        },
        [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, c, frame.get()); });
    // Fields are taken as they are left, not on OK, so the cancelled dialog still leaves quarter 3
    // and owner 0012 for the next time.
    EXPECT_EQ(chosenSummary().quarter, 3);
    EXPECT_EQ(chosenSummary().owner, u"0012"_s);
    EXPECT_EQ(chosenYearQuarter().year, 2025);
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
            // Without a name shown at this point, the empty name at the end would prove nothing.
            ASSERT_FALSE(shown->text().isEmpty());
            owner->setText(u"0999"_s);
            // The picker opens while the signal is being handled, so the emit itself has to run
            // inside `callAndAct`.
            uitest::callAndAct<ui::ListWindow>(u"IzborVlasnika1"_s, {}, [&] {
                emit owner->editingFinished();
                return ui::ResponseCode::Cancelled;
            });
            // Copied out while the dialog is still open, since its widgets must not be read after
            // it has closed.
            code = owner->text();
            name = shown->text();
        },
        [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, c, frame.get()); });
    EXPECT_EQ(code, u"0999"_s);
    EXPECT_EQ(name, QString());
}

// A working year that holds no year is told with the row to mend and the
// choice starts from this year; one left empty is this year's untold.
// A year or an office left that does not read as a whole number ("2.02",
// all the year's four places hold; "0x") is not taken as 0 or 2: the choice
// keeps what it had, and the dialog cancelled leaves it so.
TEST_P(Summaries, AYearThatDoesNotReadKeepsTheYearChosenBefore)
{
    // None of these values can come about by accident: 2024 is neither the working year 2025 nor a
    // number read from the start of "2.02", and office 3 is not the 0 of "0x".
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


// A year is taken as the field reads it, as soon as it is accepted and on OK
// alike: two digits are the year a date's two digits are, a point after
// the number changes nothing (the entry holds four characters).
TEST_P(Summaries, AYearTypedShortOrWithAPointIsTakenAsTheFieldReadsIt)
{
    const struct
    {
        const char *typed;
        bool ok;
    } cases[] = {{"25", false}, {"2025.", false}, {"25", true}, {"2025.", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.ok ? " OK" : " accepted"));
        // Starting from 2024 makes the 2025 at the end come from what was typed.
        setChosenSummary({2024, 1, 0, {}});
        const ui::ProcedureCall call = caller();
        uitest::callAndAct<ui::WindowController>(
            u"OdaberiKvartal_vla"_s,
            [&](ui::WindowController &d) {
                auto *year = d.window()->findChild<QLineEdit *>(u"year"_s);
                year->setText(QString::fromLatin1(c.typed));
                emit year->editingFinished();
                d.window()->findChild<QPushButton *>(c.ok ? u"ok"_s : u"cancel"_s)->click();
            },
            [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, call, frame.get()); });
        EXPECT_EQ(chosenSummary().year, 2025);
    }
}

TEST_P(Summaries, TheChoiceWithoutAWorkingYearStartsFromThisYear)
{
    const ui::ProcedureCall c = caller();
    // As a setting "25" is refused with a message, although the same two digits typed into the
    // dialog are read as 2025. An empty setting leads to the same year without a message.
    for (const auto &[setting, told] : {std::pair{"25", true}, std::pair{"", false}}) {
        SCOPED_TRACE(setting);
        setChosenSummary({});
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        // Messages pile up over both rounds, so the count is taken before each one; it is also the
        // index of the message this round may add.
        const qsizetype before = messages->messages().size();
        QString shown;
        uitest::callAndAct<ui::WindowController>(
            u"OdaberiKvartal_vla"_s,
            [&](ui::WindowController &d) {
                shown = d.window()->findChild<QLineEdit *>(u"year"_s)->text();
                d.window()->findChild<QPushButton *>(u"cancel"_s)->click();
            },
            [&] { return registry.call(u"OdaberiKvartal_vla"_s, ui::RequestCode::None, c, frame.get()); });
        EXPECT_EQ(shown, u"2025"_s);
        ASSERT_EQ(messages->messages().size(), before + (told ? 1 : 0));
        if (told) {
            EXPECT_EQ(messages->messages().at(before).text, common::workingYearRefusal(QString::fromLatin1(setting)));
        }
    }
}

// ---- the prints ----

TEST_P(Summaries, TheOfficeSummaryPrintsEachOfficeWithItsTotalAndSignatures)
{
    state->setSetting(u"MATICNIBROJ"_s, u"0812"_s);
    // The table is filled once and the three prints below read the same rows, each narrowing them
    // by its own query.
    ASSERT_TRUE(fillSummary(*windows, profile(), SummaryKind::ByOffice, {2025, 2, 0, {}}));
    golden(rendered(*officeSummaryPrint(*windows, profile(), {2025, 2, 0, {}}, u"PO IDu OVNA"_s, QString())),
           u"IspisSparivanjeOvan_rek.txt"_s);
    // A query narrows that print only.
    const QString narrowed =
        rendered(*officeSummaryPrint(*windows, profile(), {2025, 2, 0, {}}, u"PO VLASNIKU"_s, u"SONR:SH_SLUZBE = 3"_s));
    EXPECT_FALSE(narrowed.contains(u"ROO Jedan"_s));
    EXPECT_TRUE(narrowed.contains(u"ROO Tri"_s));
    // An office of one ram keeps its total and signature blocks.
    const QString one = rendered(*officeSummaryPrint(*windows, profile(), {2025, 2, 0, {}}, u"PO VLASNIKU"_s,
                                                     u"SONR:SH_SLUZBE = 2 AND SONR:ID = 'RS0000000013'"_s));
    EXPECT_EQ(one.count(u"=== page"_s), 1);
    // In 2025, quarter 2, ram 13 has one row in office 2, from ewe 43 of owner 0012. It is the
    // smallest group that still needs its total and signatures.
    EXPECT_EQ(one.count(u"RS0000000013"_s), 1);
    EXPECT_TRUE(one.contains(u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"_s));
    EXPECT_EQ(one.count(u"M.P."_s), 3);
}

TEST_P(Summaries, ARamsPairingsWithOneOwnerOverTheYearsHeadEachGroupWithItsYearAndQuarter)
{
    // The row's year and quarter stay 0, which leaves the print open to all years; only the ram
    // and the owner limit it.
    SummaryRow row;
    row.male = rams[0];
    row.owner = u"0011"_s;
    const QString text = rendered(*pairingListPrint(*windows, profile(), PairingList::Male, row, {}, QString()));
    QStringList titles;
    for (const QString &line : text.split(u'\n'))
        if (line.contains(u"SPISAK SPARENIH GRLA ZA"_s))
            titles << line.section(u'|', 1).trimmed();
    // A heading is printed again on each page of its group, so repeats are dropped before the
    // comparison.
    titles.removeDuplicates();
    QStringList expected;
    // The set orders by year, then quarter, which is the order expected of the print. Ram 10 and
    // owner 0011 give five groups: 2024 quarters 3 and 4, and 2025 quarters 2, 3 and 4.
    std::set<std::pair<int, int>> groups;
    for (const Pairing &p : pairings)
        if (p.ram == rams[0] && p.owner == u"0011"_s && p.quarter != 5)
            groups.insert({p.year, p.quarter});
    for (const auto &[year, quarter] : groups)
        expected << u"SPISAK SPARENIH GRLA ZA %1 KVARTAL %2 GODINE"_s.arg(quarter).arg(year);
    ASSERT_GT(groups.size(), 1u);
    EXPECT_EQ(titles, expected);
}

TEST_P(Summaries, APairingListGroupsARamsFlocksOnOneFromDayEachNumberedAndPagedFromOne)
{
    // Ram 13 with two flocks on one from-day of 2024, quarter 3.
    const qint32 from = quarterDays(2024, 3).from;
    // Ewes 67 and 68 lie outside the sixty of `SetUp`. Ram 13 already has ewe 28 of owner 0012 on
    // this from-day, so ewe 67 brings in the flock of 0011 and ewe 68 joins the flock of 0012.
    for (int i : {7, 8})
        add({rams[3], 2024, 3, from, ewe(60 + i), i == 7 ? u"0011"_s : u"0012"_s, u"F%1"_s.arg(i)});
    // Only ewe 67 is entered as an animal and only owner 0011 gets a period, so the expected text
    // covers ewes and flocks both with and without these details.
    ASSERT_TRUE(animal({"RS0000001067", "F7", "0011", "Ž", day(2022, 1, 1)}));
    ASSERT_TRUE(period(rams[3], 2024, 3, from, quarterDays(2024, 3).to, u"0011"_s));
    SummaryRow row;
    row.year = 2024;
    row.quarter = 3;
    row.from = from;
    golden(rendered(*pairingListPrint(*windows, profile(), PairingList::Day, row, {}, QString())),
           u"IspisSpiskaSparenih_kv.txt"_s);
}

TEST_P(Summaries, TheOfficesPairingListTakesTheChoice)
{
    const QString whole = rendered(*pairingListPrint(*windows, profile(), PairingList::Office, {}, {2025, 0, 1, {}}, u"PO ROO"_s));
    EXPECT_FALSE(whole.contains(u"ROO: | 02"_s));
    EXPECT_TRUE(whole.contains(u"ROO: | 01"_s));
    // A choice of quarter 5 prints no page at all, just as it fills no rows in the summary by
    // office.
    EXPECT_TRUE(rendered(*pairingListPrint(*windows, profile(), PairingList::Office, {}, {2025, 5, 0, {}}, u"PO ROO"_s))
                    .count(u"=== page"_s) == 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, Summaries, HB_ENGINES);

} // namespace
} // namespace ovce_plans_test
