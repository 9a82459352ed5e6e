// Koze's plan windows on each engine: a buck's plans (quarter 5 listed, a
// change editing only the description, a plan with does kept), the plan
// form (the quarter's days, the licence warning, a buck without a central
// key, a copy refused whole and the plan saved), the candidates' note, a
// plan's does (the age, its cell red under 300 days, blank without a birth day, the
// delete-all after Ctrl+D), the creation's question, and the prints as text.

#include "planfixture.h"

#include "koze_dict/tables/T1.h"

#include "families/flock/matingplans/planfill.h"
#include "families/flock/matingplans/plancreation.h"
#include "families/flock/matingplans/planprints.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/windowcontroller.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>
#include "platform/data/tablerelations.h"

namespace koze_plans_test {
namespace {

using namespace flock::matingplans;
using ui::RequestCode;
using N = koze::SPARN::Field;

class PlanWindows : public flockplantest::PlanWindowFixture<PlanTest>
{
protected:
    // A doe and her kidding by the buck, the buck in the buffers.
    void creationBirth()
    {
        does({{"RK0000000951", day(2020, 1, 1)}});
        ASSERT_TRUE(birth(u"A1"_s, u"RK0000000951"_s, buck, day(2024, 10, 15), day(2025, 3, 10), u"J"_s, u"0951"_s));
        currentAnimal(buck);
    }
};

TEST_P(PlanWindows, TheFormFillsTheQuarterWarnsOfTheLicenceAndRefusesABuckWithoutAKey)
{
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        EXPECT_EQ(form.field(N::GODINA)->displayText(), u"2025"_s);
        EXPECT_FALSE(typeAndAccept(form, N::KVARTAL, u"0"_s));
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"1"_s));
        EXPECT_EQ(form.record<koze::SPARN>().ODDANA, day(2024, 10, 1));
        EXPECT_EQ(form.record<koze::SPARN>().DODANA, day(2024, 12, 31));
        EXPECT_FALSE(typeAndAccept(form, N::ODDANA, u"01.01.25"_s));
        EXPECT_TRUE(typeAndAccept(form, N::DODANA, u"30.12.24"_s));
    });
    EXPECT_EQ(shownMessages(), (QStringList{u"KVARTAL: „0“ nije kvartal. Upišite broj od 1 do 4."_s,
                                            u"Datum nije odabranom kvartalu!"_s}));
    // A licence that ends before the to-day, then none at all: the warning, the value kept.
    const QString warning = u"Jarac nema dozvolu ili mu je istekla"_s;
    for (const QString &set : {u"DATUMVAZENJAD = %1"_s.arg(day(2025, 3, 30)), u"BROJDOZVOLE = '', DATUMVAZENJAD = 0"_s}) {
        ASSERT_TRUE(data::exec(*windows, u"UPDATE {Ovce} SET %1 WHERE ACS = :a"_s.arg(set), {{u"a"_s, buck}}));
        currentAnimal(buck);
        callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
            ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
            EXPECT_TRUE(typeAndAccept(form, N::DODANA, u"31.03.25"_s));
        });
    }
    EXPECT_EQ(shownMessages().count(warning), 2);
    ASSERT_TRUE(data::exec(*windows, u"UPDATE {Ovce} SET KLJUC = 0 WHERE ACS = :a"_s, {{u"a"_s, buck}}));
    currentAnimal(buck);
    EXPECT_EQ(registry.call(u"UpdateSPARN"_s, RequestCode::Insert, caller(), frame.get()), ui::ResponseCode::Cancelled);
    EXPECT_EQ(shownMessages().last(), u"Jarac nije povezan sa GOO, unesite mu ključ!"_s);
}

TEST_P(PlanWindows, ACopyRefusedWholeLeavesThePlanSaved)
{
    // The year to copy typed with a grouping point: the year it reads.
    const qint32 old = day(2024, 10, 1), from = day(2025, 1, 1);
    does({{"RK0000000301", day(2022, 1, 1)}, {"RK0000000302", day(2022, 1, 1)}});
    ASSERT_TRUE(period(buck, 2025, 1, old, day(2024, 12, 31)));
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000301"_s, u"0301"_s));
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000302"_s, u"0302"_s));
    ASSERT_TRUE(line(other, 2025, 2, from, u"RK0000000302"_s, u"0302"_s));
    currentAnimal(buck);
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
        child<QCheckBox>(form, u"copy"_s)->setChecked(true);
        child<QLineEdit>(form, u"copyYear"_s)->setText(u"2.025"_s);
        child<QLineEdit>(form, u"copyQuarter"_s)->setText(u"1"_s);
        child<QLineEdit>(form, u"copyFrom"_s)->setText(u"01.10.24"_s);
        EXPECT_TRUE(form.pressOk());
    });
    ASSERT_EQ(shownMessages().size(), 2) << shownMessages().join(u" / "_s).toStdString();
    EXPECT_EQ(shownMessages().at(0), u"KVARTAL ZA KOPIRANJE: 2025#1#01/10/24"_s);
    EXPECT_TRUE(shownMessages().at(1).startsWith(u"Period je upisan, ali grla kvartala koji se kopira nisu upisana u "
                                                 "njega."_s))
        << shownMessages().at(1).toStdString();
    EXPECT_TRUE(shownMessages().at(1).contains(u"\n#K "_s)) << shownMessages().at(1).toStdString();
    EXPECT_EQ(rows(u"SELECT ID, KVARTAL, ODDANA FROM {SPARN} WHERE KVARTAL = 2"_s),
              QStringList{u"RK0000000010|2|%1"_s.arg(from)});
    EXPECT_EQ(lines(u"ID = 'RK0000000010' AND KVARTAL = 2"_s), QStringList());
}

// A plan refused by its key whose copy failed too tells the refusal only:
// no word that the plan was stored without its does.
TEST_P(PlanWindows, ARefusedPlanWhoseCopyFailedTellsTheRefusalOnly)
{
    const qint32 old = day(2024, 10, 1), from = day(2025, 1, 1);
    does({{"RK0000000301", day(2022, 1, 1)}});
    ASSERT_TRUE(period(buck, 2025, 1, old, day(2024, 12, 31)));
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000301"_s, u"0301"_s));
    ASSERT_TRUE(period(buck, 2025, 2, from, day(2025, 3, 31)));
    ASSERT_TRUE(line(buck, 2025, 2, from, u"RK0000000301"_s, u"0301"_s));
    currentAnimal(buck);
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
        child<QCheckBox>(form, u"copy"_s)->setChecked(true);
        child<QLineEdit>(form, u"copyYear"_s)->setText(u"2025"_s);
        child<QLineEdit>(form, u"copyQuarter"_s)->setText(u"1"_s);
        child<QLineEdit>(form, u"copyFrom"_s)->setText(u"01.10.24"_s);
        EXPECT_FALSE(form.pressOk());
        form.pressCancel();
    });
    ASSERT_EQ(shownMessages().size(), 2) << shownMessages().join(u" / "_s).toStdString();
    EXPECT_EQ(shownMessages().at(0), u"KVARTAL ZA KOPIRANJE: 2025#1#01/10/24"_s);
    EXPECT_FALSE(shownMessages().at(1).contains(u"Period je upisan"_s)) << shownMessages().at(1).toStdString();
    EXPECT_EQ(rows(u"SELECT ID_OVCE FROM {SPARS} WHERE ID = 'RK0000000010' AND KVARTAL = 2"_s),
              QStringList{u"RK0000000301"_s});
}

// A value of the quarter to copy that does not read is refused naming its
// field before the question, the form left open and nothing stored.
TEST_P(PlanWindows, ACopysValueThatDoesNotReadIsRefused)
{
    const qint32 old = day(2024, 10, 1);
    does({{"RK0000000301", day(2022, 1, 1)}});
    ASSERT_TRUE(period(buck, 2025, 1, old, day(2024, 12, 31)));
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000301"_s, u"0301"_s));
    const struct { const char *year, *quarter, *from; QString refusal; } cases[] = {
        {"2O25", "1", "01.10.24", u"GODINA: „2O25“ nije ispravan broj."_s},
        {"2025", "x", "01.10.24", u"KVARTAL: „x“ nije ispravan broj."_s},
        {"2025", "1", "31.09.24", u"od dana: „31.09.24“ nije ispravan datum. Upišite datum kao 15/10/2025."_s},
    };
    currentAnimal(buck);
    for (const auto &c : cases) {
        answerMessages();
        callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
            ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
            child<QCheckBox>(form, u"copy"_s)->setChecked(true);
            child<QLineEdit>(form, u"copyYear"_s)->setText(QString::fromLatin1(c.year));
            child<QLineEdit>(form, u"copyQuarter"_s)->setText(QString::fromLatin1(c.quarter));
            child<QLineEdit>(form, u"copyFrom"_s)->setText(QString::fromLatin1(c.from));
            EXPECT_FALSE(form.pressOk());
        });
        EXPECT_EQ(shownMessages(), QStringList{c.refusal});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARN} WHERE KVARTAL = 2"_s), QStringList{u"0"_s});
        EXPECT_EQ(lines(u"KVARTAL = 2"_s), QStringList());
    }
}

// The does marked go with the plan; by hand, a doe of another buck's plan in the period is refused.
TEST_P(PlanWindows, TheChosenDoesAreStoredWithThePlan)
{
    does({{"RK0000000801", day(2022, 1, 1)}, {"RK0000000802", day(2022, 1, 1)}, {"RK0000000803", day(2022, 1, 1)}});
    ASSERT_TRUE(line(other, 2025, 2, day(2025, 1, 10), u"RK0000000803"_s, u"0803"_s));
    currentAnimal(buck);
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
        choose(form, [&](ui::ListWindow &list) {
            // 0803 stands in another buck's plan of the period: not offered, and refused by hand.
            EXPECT_EQ(list.list()->rowCount(), 2);
            uitest::callAndAct<ui::FormWindow>(
                u"UpdateT1"_s,
                [&](ui::FormWindow &t1) {
                    ASSERT_TRUE(typeAndAccept(t1, koze::T1::Field::ID, u"RK0000000803"_s));
                    EXPECT_FALSE(t1.pressOk());
                    t1.finish(ui::ResponseCode::Cancelled);
                },
                [&] { return list.callUpdate(RequestCode::Insert); });
            list.runAction(u"markAll"_s);
            EXPECT_EQ(list.list()->total(u"MARKED"_s).toLongLong(), 2);
            list.finish(ui::ResponseCode::Completed);
        });
        EXPECT_EQ(child<QLabel>(form, u"marked"_s)->text(), u"2"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(lines(u"ID = 'RK0000000010'"_s),
              (QStringList{u"RK0000000010|2|%1|RK0000000801|0001|0801|"_s.arg(day(2025, 1, 1)),
                           u"RK0000000010|2|%1|RK0000000802|0001|0802|"_s.arg(day(2025, 1, 1))}));
}

TEST_P(PlanWindows, TheBucksPlansListQuarterFiveAndKeepAPlanWithDoes)
{
    ASSERT_TRUE(period(buck, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));
    ASSERT_TRUE(period(buck, 2025, 5, day(2025, 1, 2), day(2025, 3, 31)));
    ASSERT_TRUE(period(other, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));
    ASSERT_TRUE(line(buck, 2025, 5, day(2025, 1, 2), u"RK0000000701"_s, u"0701"_s));
    callWindow<ui::ListWindow>(u"SparivanjeOvce"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.window()->windowTitle(), u"SPARIVANJE - KOZE"_s);
        ASSERT_EQ(list.list()->rowCount(), 2);
        // The period's days on a two-digit year.
        const QStringList first = list.list()->row(0)->texts;
        EXPECT_EQ(first.mid(0, 4).replaceInStrings(u" "_s, QString()),
                  (QStringList{u"2025"_s, u"2"_s, u"01/01/25"_s, u"31/03/25"_s}));
        list.list()->first();
        uitest::callAndAct<ui::FormWindow>(
            u"UpdateSPARN"_s,
            [&](ui::FormWindow &form) {
                for (int field : {N::GODINA, N::KVARTAL, N::ODDANA, N::DODANA, N::SH_VLASNIKA})
                    EXPECT_FALSE(form.field(field)->widget()->isEnabled()) << field;
                form.field(N::OPIS)->typeText(u"zima"_s);
                EXPECT_TRUE(form.pressOk());
            },
            [&] { return list.callUpdate(RequestCode::Change); });
    });
    EXPECT_EQ(rows(u"SELECT KVARTAL, OPIS FROM {SPARN} WHERE ID = 'RK0000000010' ORDER BY KVARTAL"_s),
              (QStringList{u"2|zima"_s, u"5|"_s}));
    // The plan with a doe stays, the empty one goes.
    data::TableRelations &plans = windows->relations<koze::SPARN>();
    ASSERT_TRUE(plans.open());
    for (auto [quarter, removed] : {std::pair{5, false}, std::pair{2, true}}) {
        currentPlan(buck, 2025, quarter, quarter == 5 ? day(2025, 1, 2) : day(2025, 1, 1));
        EXPECT_EQ(bool(plans.remove()), removed) << quarter;
    }
}

TEST_P(PlanWindows, TheCandidatesShowTheirNote)
{
    ASSERT_TRUE(period(buck, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));
    currentPlan(buck, 2025, 2, day(2025, 1, 1));
    callWindow<ui::ListWindow>(u"IzaberiSparivanje"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_TRUE(labels(list).contains(u"manje od 210 dana"_s));
        EXPECT_TRUE(list.list()->isEmpty());
        QStringList columns;
        for (const ui::ListColumn &c : list.declaration().columns)
            columns << (c.group.isEmpty() ? c.header : c.group + u'/' + c.header);
        EXPECT_EQ(columns, (QStringList{u"ID"_s, u"TETOVIR"_s, u"DATUM R."_s, u"POSLEDNJE SPARIVANJE/OVAN"_s,
                                        u"POSLEDNJE SPARIVANJE/DATUM"_s, u"DATUM JAR."_s, u"I"_s}));
    });
}

// The doe picker's columns: her birth day on two digits of the year, her parents' tattoos whole.
TEST_P(PlanWindows, TheDoePickersColumns)
{
    callWindow<ui::ListWindow>(u"IzaberiAOvcu"_s, RequestCode::Select, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.window()->windowTitle(), u"IZABERI GRLO"_s);
        QStringList columns;
        for (const ui::ListColumn &c : list.declaration().columns)
            columns << c.header + u'|' + c.picture;
        EXPECT_EQ(columns, (QStringList{u"TETOVIR|@s12"_s, u"ID|@s20"_s, u"HB|@s13"_s, u"DATUM|@d5"_s, u"POL|@s1"_s,
                                        u"TETOVIR M|@s15"_s, u"TETOVIR O|@s15"_s, u"RASA|@s25"_s}));
    });
}

TEST_P(PlanWindows, APlansDoesTheirAgeAndTheDeleteAllAfterCtrlD)
{
    const qint32 from = day(2025, 1, 1);
    ASSERT_TRUE(animal({"RK0000000901", "P299", "0001", "Ž", from - 299}));
    ASSERT_TRUE(animal({"RK0000000902", "P300", "0001", "Ž", from - 300}));
    ASSERT_TRUE(animal({"RK0000000903", "P0", "0001", "Ž", 0}));
    ASSERT_TRUE(period(buck, 2025, 2, from, day(2025, 3, 31)));
    currentAnimal(buck);
    for (const char *doe : {"RK0000000901", "RK0000000902", "RK0000000903"})
        ASSERT_TRUE(line(buck, 2025, 2, from, QString::fromLatin1(doe), QString::fromLatin1(doe + 8)));
    currentPlan(buck, 2025, 2, from);
    callWindow<ui::ListWindow>(u"SpareneOvce"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.window()->windowTitle(), u"SPISAK SPARENIH KOZA"_s);
        // Above the list the buck's ID and the count only (his birth day is not shown).
        QStringList above = labels(list);
        above.removeAll(QString());
        for (QString &t : above)
            t = t.trimmed();
        EXPECT_EQ(above.mid(above.indexOf(u"JARAC ID:"_s)), (QStringList{u"JARAC ID:"_s, buck, u"3"_s}));
        // The text typed keeps the does whose ID holds it anywhere, letters of either case.
        const struct { const char *text; int rows; } typed[] = {{"902", 1}, {"rk00", 3}, {"999", 0}, {"", 3}};
        for (const auto &t : typed) {
            list.list()->locate(QString::fromLatin1(t.text));
            QApplication::processEvents();
            EXPECT_EQ(list.list()->rowCount(), t.rows) << t.text;
        }
        ASSERT_EQ(list.list()->rowCount(), 3);
        const int age = 5;   // ID KOZE, VLASNIK, TETOVIR, RASA, DATUM R, STAROST
        const struct { QString text; bool red; } shown[] = {{u"299"_s, true}, {u"300"_s, false}, {QString(), false}};
        // Red is the age's cell alone: the doe's other cells keep the list's colours.
        const auto drawn = [&list](int row, int column) {
            const QAbstractItemModel *m = list.list()->model();
            return m->data(m->index(row, column), Qt::ForegroundRole).value<QColor>();
        };
        for (int i = 0; i < 3; ++i) {
            const ui::ListRow *row = list.list()->row(i);
            EXPECT_EQ(row->texts.value(age).trimmed(), shown[i].text) << i;
            EXPECT_EQ(drawn(i, age) == QColor(Qt::red), shown[i].red) << i;
            for (const int other : {0, 4, 6})
                EXPECT_FALSE(drawn(i, other).isValid()) << i << " " << other;
        }
        deleteAllAfterCtrlD(list);
    });
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARS}"_s), QStringList{u"0"_s});
}

// An empty list offers nothing that acts on its rows: a plan without does,
// every plan line and the two summaries over no plan line at all.
TEST_P(PlanWindows, AnEmptyListDisablesWhatActsOnItsRows)
{
    const qint32 from = day(2025, 1, 1);
    ASSERT_TRUE(period(buck, 2025, 2, from, day(2025, 3, 31)));
    currentAnimal(buck);
    currentPlan(buck, 2025, 2, from);
    const struct { const char *list, *action, *count; } cases[] = {
        {"SpareneOvce", "print", "UKGRLA"},
        {"SparivanjeSveStavke", "print", "UKGRLA"},
        {"Sparivanje_ovan", "items", nullptr},
        {"Sparivanje_ovca", "items", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        callWindow<ui::ListWindow>(QString::fromLatin1(c.list), RequestCode::None, [&](ui::ListWindow &list) {
            EXPECT_TRUE(list.list()->isEmpty());
            QPushButton *button = list.button(QString::fromLatin1(c.action));
            ASSERT_TRUE(button);
            EXPECT_FALSE(button->isEnabled());
            if (c.count)
                EXPECT_EQ(list.list()->total(QString::fromLatin1(c.count)).toInt(), 0);
        });
    }
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join(u" / "_s).toStdString();
}

// A delete-all the database refuses is told, "# " and the engine's words
// after what happened; the button hides again.
TEST_P(PlanWindows, ADeleteAllRefusedIsToldWithTheEnginesWords)
{
    const qint32 from = day(2025, 1, 1);
    ASSERT_TRUE(animal({"RK0000000931", "P931", "0001", "Ž", day(2022, 1, 1)}));
    ASSERT_TRUE(period(buck, 2025, 2, from, day(2025, 3, 31)));
    ASSERT_TRUE(line(buck, 2025, 2, from, u"RK0000000931"_s, u"P931"_s));
    currentAnimal(buck);
    currentPlan(buck, 2025, 2, from);
    callWindow<ui::ListWindow>(u"SpareneOvce"_s, RequestCode::None, [&](ui::ListWindow &list) {
        ASSERT_EQ(list.list()->rowCount(), 1);
        QPushButton *all = list.button(u"deleteAll"_s);
        QTest::keyClick(list.window(), Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(all->isVisible());
        // The lines' table out of reach under another name, and back (its
        // name as the statements write it, quoted or not, with its schema).
        const QString table =
            data::Statement(*windows, u"SELECT 1 FROM {SPARS}"_s).sql().section(u" FROM "_s, 1).trimmed();
        const QString last = table.section(u'.', -1);
        const QString schema = table.left(table.size() - last.size());
        const QString away = last.endsWith(u'"') ? last.chopped(1) + u"_X\""_s : last + u"_X"_s;
        ASSERT_TRUE(data::exec(*windows, u"ALTER TABLE %1 RENAME TO %2"_s.arg(table, away)));
        all->click();
        EXPECT_FALSE(all->isVisible());
        ASSERT_TRUE(data::exec(*windows, u"ALTER TABLE %1%2 RENAME TO %3"_s.arg(schema, away, last)));
    });
    ASSERT_FALSE(shownMessages().isEmpty());
    EXPECT_TRUE(shownMessages().first().startsWith(u"Grla perioda nisu obrisana."_s)) << shownMessages().first().toStdString();
    EXPECT_TRUE(shownMessages().first().contains(u"\n# "_s)) << shownMessages().first().toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARS}"_s), QStringList{u"1"_s});
}

// Deleting all does of one plan keeps the buck's plans of another from-day,
// quarter or year whole.
TEST_P(PlanWindows, DeleteAllLeavesTheBucksOtherPlans)
{
    const qint32 from = day(2025, 1, 1);
    const struct { int year, quarter; qint32 from, to; } plans[] = {
        {2025, 2, from, day(2025, 3, 31)},
        {2025, 2, day(2025, 2, 1), day(2025, 3, 31)},
        {2025, 3, day(2025, 4, 1), day(2025, 6, 30)},
        {2024, 2, day(2024, 1, 1), day(2024, 3, 31)}};
    ASSERT_TRUE(animal({"RK0000000921", "P921", "0001", "Ž", day(2022, 1, 1)}));
    for (const auto &p : plans) {
        ASSERT_TRUE(period(buck, p.year, p.quarter, p.from, p.to));
        ASSERT_TRUE(line(buck, p.year, p.quarter, p.from, u"RK0000000921"_s, u"P921"_s));
    }
    currentAnimal(buck);
    currentPlan(buck, 2025, 2, from);
    callWindow<ui::ListWindow>(u"SpareneOvce"_s, RequestCode::None, [&](ui::ListWindow &list) {
        ASSERT_EQ(list.list()->rowCount(), 1);
        deleteAllAfterCtrlD(list);
    });
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARS}"_s), QStringList{u"3"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARS} WHERE ODDANA = %1"_s.arg(from)), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARN}"_s), QStringList{u"4"_s});
}

// A plan line's form: the doe typed brings her owner and tattoo, a kinship
// found is told once with a beep and the line can still be saved; the form holds
// its four fields and its buttons, no kinship mark or progress text.
TEST_P(PlanWindows, ThePlanLinesFormWarnsOfKinshipAndSavesTheLine)
{
    using S = koze::SPARS::Field;
    const qint32 from = day(2025, 1, 1);
    ASSERT_TRUE(animal({"RK0000000911", "K911", "0002", "Ž", day(2022, 1, 1), "SANSKA", 0, "B1"}));
    ASSERT_TRUE(period(buck, 2025, 2, from, day(2025, 3, 31)));
    currentAnimal(buck);
    currentPlan(buck, 2025, 2, from);
    callWindow<ui::FormWindow>(u"UpdateSPARS"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ASSERT_TRUE(typeAndAccept(form, S::ID_OVCE, u"RK0000000911"_s));
        EXPECT_EQ(form.record<koze::SPARS>().SH_VLASNIKA, u"0002"_s);
        EXPECT_EQ(form.record<koze::SPARS>().TETOVIR, u"K911"_s);
        EXPECT_EQ(form.window()->findChild<QWidget *>(u"kinship"_s), nullptr);
        EXPECT_EQ(form.window()->findChild<QWidget *>(u"checking"_s), nullptr);
        for (const QPushButton *b : form.window()->findChildren<QPushButton *>())
            EXPECT_NE(b->text(), u"SRODSTVO"_s);
        child<QPushButton>(form, u"ok"_s)->click();
    });
    // Told once, as the doe is accepted; OK accepting her again tells nothing more.
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages().front().text, u"O O - Srodstvo? B1"_s);
    EXPECT_TRUE(messages->messages().front().beep);
    EXPECT_EQ(rows(u"SELECT ID, ID_OVCE, SH_VLASNIKA, TETOVIR FROM {SPARS}"_s),
              QStringList{u"%1|RK0000000911|0002|K911"_s.arg(buck)});
}

struct CreationCase
{
    static inline const QString creationTitle = u"KREIRAJ SPISAK SPARENIH NA OSNOVU UNETIH JARENJA"_s;
    static inline const QString creationQuestion = u"Kreiraj sparivanje na osnovu unetih jarenja?"_s;
    static inline const QString creationDone = u"Kreirana su sparivanja na osnovu unetih jarenja."_s;
    static inline const QString created = u"RK0000000010|RK0000000951|#"_s;
};

FLOCK_PLAN_CREATION_CASE(PlanWindows, CreationCase)
FLOCK_PLAN_FAILURES_CASE(PlanWindows)
FLOCK_PLAN_SELECTION_FAILURES_CASE(PlanWindows)
FLOCK_PLAN_PRINT_HEADING_CASE(PlanWindows)

// A year that does not read is refused naming the field, before the question,
// the window left open and nothing made (read as 0, the run made nothing of
// year 0 and said it had made the plans).
TEST_P(PlanWindows, TheCreationRefusesAYearThatDoesNotRead)
{
    creationBirth();
    bool open = false;
    callWindow<ui::WindowController>(u"KreiranjeSparivanja"_s, RequestCode::None, [&](ui::WindowController &w) {
        child<QLineEdit>(w, u"year"_s)->setText(u"2O25"_s);
        child<QPushButton>(w, u"ok"_s)->click();
        open = w.window()->isVisible();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(shownMessages(), QStringList{u"GODINA: „2O25“ nije ispravan broj."_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARS}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARN}"_s), QStringList{u"0"_s});
}

// The unpaired does' list keeps, as the text is typed, the does whose
// identifier holds it anywhere, letters of either case; no text, all of them.
TEST_P(PlanWindows, TheUnpairedDoesNarrowToTheIdentifiersHoldingTheTypedText)
{
    does({{"RK0000000301", day(2022, 1, 1)}, {"RK0000000312", day(2022, 1, 1)}, {"RK0000000420", day(2022, 1, 1)}});
    const struct { const char *text; int rows; } cases[] = {
        {"31", 1},     // inside one identifier only
        {"0000003", 2},
        {"rk", 3},     // the case folded
        {"", 3},
        {"999", 0},
    };
    uitest::callAndAct<ui::ListWindow>(
        u"SpisakNesparenih"_s,
        [&](ui::ListWindow &list) {
            for (const auto &c : cases) {
                list.list()->locate(QString::fromLatin1(c.text));
                QApplication::processEvents();
                EXPECT_EQ(list.list()->rowCount(), c.rows) << c.text;
            }
        },
        [&] {
            return uitest::callAndAct<ui::WindowController>(
                u"OdaberiKvartal"_s,
                [&](ui::WindowController &w) {
                    child<QLineEdit>(w, u"quarter"_s)->setText(u"2"_s);
                    child<QPushButton>(w, u"ok"_s)->click();
                },
                [&] { return registry.call(u"SpisakNesparenih"_s, RequestCode::None, caller(), frame.get()); });
        });
}

// ---- the prints ----

class PlanPrints : public PlanWindows
{
protected:
    void SetUp() override
    {
        PlanWindows::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(animal({"RK0000000601", "T1", "0001", "Ž", day(2022, 2, 1)}));
        ASSERT_TRUE(animal({"RK0000000602", "T2", "0001", "Ž", 0}));
        ASSERT_TRUE(animal({"RK0000000603", "T3", "0002", "Ž", day(2021, 4, 1), "RUSKA BELA"}));
        ASSERT_TRUE(animal({"RK0000000604", "T4", "0001", "Ž", day(2020, 6, 1)}));
        ASSERT_TRUE(animal({"RK0000000605", "T5", "0001", "Ž", day(2020, 6, 1), "SANSKA", day(2024, 6, 1)}));
        const qint32 q1 = day(2024, 10, 1), q2 = day(2025, 1, 1), q3 = day(2025, 4, 1);
        ASSERT_TRUE(period(buck, 2025, 1, q1, day(2024, 12, 31)));
        ASSERT_TRUE(period(buck, 2025, 2, q2, day(2025, 3, 31)));
        ASSERT_TRUE(period(buck, 2025, 3, q3, day(2025, 6, 30)));
        ASSERT_TRUE(period(other, 2025, 2, q2, day(2025, 3, 31), u"0002"_s));
        ASSERT_TRUE(line(buck, 2025, 1, q1, u"RK0000000601"_s, u"T1"_s));
        ASSERT_TRUE(line(buck, 2025, 1, q1, u"RK0000000603"_s, u"T3"_s, u"0002"_s));
        ASSERT_TRUE(line(buck, 2025, 2, q2, u"RK0000000604"_s, u"T4"_s));
        ASSERT_TRUE(line(buck, 2025, 3, q3, u"RK0000000601"_s, u"T1"_s));
        ASSERT_TRUE(line(other, 2025, 2, q2, u"RK0000000602"_s, u"T2"_s));
        // T1 kidded before the first from-day and after it; T4 only after hers.
        ASSERT_TRUE(birth(u"L1"_s, u"RK0000000601"_s, buck, day(2023, 9, 1), day(2024, 2, 3), u"J"_s, u"T1"_s));
        ASSERT_TRUE(birth(u"L2"_s, u"RK0000000601"_s, buck, day(2024, 3, 1), day(2024, 10, 1), u"J"_s, u"T1"_s));
        ASSERT_TRUE(birth(u"L3"_s, u"RK0000000601"_s, buck, day(2024, 10, 5), day(2025, 2, 25), u"J"_s, u"T1"_s));
        ASSERT_TRUE(birth(u"L4"_s, u"RK0000000604"_s, buck, day(2024, 8, 1), day(2025, 1, 5), u"J"_s, u"T4"_s));
        currentAnimal(buck);
    }
};

// The prints name owner 0001 of Novi Sad; T1 is the doe whose pairings print.
struct PrintsCase
{
    static inline const PrintOwner owner{u"0001"_s, u"Odgajivac 0001"_s, u"Novi Sad"_s};
    static constexpr int allQuarter = 2;
    static inline const QString female = u"RK0000000601"_s;
    static inline const QString femaleTattoo = u"T1"_s;
};

// A plan's does print in the order of their identifiers, with no order to
// choose: an order named by the caller changes nothing.
TEST_P(PlanPrints, APlansDoes)
{
    EXPECT_EQ(periodPrintOrders(profile()), QStringList{u"PO ID"_s});
    const Period first{buck, 2025, 1, day(2024, 10, 1), day(2024, 12, 31), u"0001"_s};
    golden(rendered(*periodPrint(*windows, profile(), first, u"PO DATUMU RODJENJA"_s, PrintsCase::owner)),
           u"SpisakSparenihOvaca.txt"_s);
}

// A doe's last kidding is the last one on or before her plan's first day: a
// line whose plan is missing has no first day, so none of her kiddings is
// before it and the column stays blank.
TEST_P(PlanPrints, ALineWithoutItsPlanPrintsNoLastKidding)
{
    ASSERT_TRUE(line(buck, 2025, 4, day(2025, 7, 1), u"RK0000000601"_s, u"T1"_s));
    const QString text = rendered(*yearPrint(*windows, profile(), 2025, 4, PrintsCase::owner, false));
    QStringList details;
    for (const QString &l : text.split(u'\n'))
        if (l.contains(u"| RK0000000601 |"_s))
            details << l.section(u'|', 1).trimmed();
    EXPECT_EQ(details, QStringList{u"1 | RK0000000601 | T1 | SANSKA | 01/02/22"_s}) << text.toStdString();
}

FLOCK_PLAN_PRINTS_CASES(PlanPrints, PrintsCase)

INSTANTIATE_TEST_SUITE_P(Engines, PlanWindows, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, PlanPrints, HB_ENGINES);

} // namespace
} // namespace koze_plans_test
