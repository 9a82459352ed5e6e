// A pig's grades on every engine: the transfer writes a row per filled slot
// (the lower of two slots of one year) and a second run adds nothing; the
// latest show's class and score go to every living pig, an empty class too;
// the form keeps the chosen class and the pig's ID as the row's number; the
// print is compared whole with its rendering; the menu runs tell their
// count, or their failure in Serbian with nothing changed.

#include "showfixture.h"

#include "checkedpages.h"
#include "reportgolden.h"

#include "svinje/shows/grades.h"

#include "svinje_dict/tables/OCENES.h"

#include "platform/core/clock.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QTimer>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QApplication>

namespace svinje_shows_test {
namespace {

using ui::RequestCode;

class Grades : public ShowFixture
{
protected:
    void showSlots()
    {
        pig(u"0001"_s, u"1"_s, u"Ž"_s, [](svinje::SVINJE &p) {
            p.MB = u"MB1"_s;
            p.GOD1 = 2019; p.KLASA1 = u"I"_s; p.EXT1 = 3; p.RBSMOTRA1 = 4; p.POR1 = 1; p.PROIZ1 = 2;
            p.GOD3 = 2021; p.KLASA3 = u"E"_s; p.EXT3 = 5;
            p.GOD4 = 2021; p.KLASA4 = u"II"_s;
            p.KLASA = u"III"_s;
        });
        pig(u"0001"_s, u"2"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.GOD2 = 2022; p.EXT2 = 4; p.KLASA = u"I"_s; });
        pig(u"0001"_s, u"3"_s, u"Ž"_s, [](svinje::SVINJE &p) {
            p.STATUS = u"I"_s; p.GOD1 = 2020; p.KLASA1 = u"E"_s; p.KLASA = u"II"_s;
        });
        pig(u"0001"_s, u"4"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.KLASA = u"Ia"_s; p.OCENAEXT = 2; });
    }
};

TEST_P(Grades, TheTransferWritesEachFilledSlotOnce)
{
    showSlots();
    svinje::GradeCount done = svinje::transferGrades(*session);
    ASSERT_TRUE(done.result.ok()) << done.result.text().toStdString();
    EXPECT_EQ(done.rows, 4);
    const QString grades = u"SELECT ID, MB, GOD, DATUMSMOTRE, RBSMOTRA, POREKLO, EKSTERIJER, PROIZVODNJA, KLASA "
                           "FROM {OCENES} ORDER BY ID, GOD"_s;
    const QStringList rows{u"RS00011|MB1|2019|0|4|1|3|2|I"_s, u"RS00011|MB1|2021|0|0|0|5|0|E"_s,
                           u"RS00012||2022|0|0|0|4|0|"_s, u"RS00013||2020|0|0|0|0|0|E"_s};
    EXPECT_EQ(values(grades), rows);
    done = svinje::transferGrades(*session);
    EXPECT_EQ(done.rows, 0);
    EXPECT_EQ(values(grades), rows);
}

// A row already there under the pig's ID in other letters is the same row
// to the key: the transfer leaves it and adds only the other slots.
TEST_P(Grades, TheTransferTakesAnIdInOtherLettersForTheSameRow)
{
    showSlots();
    ASSERT_TRUE(datatest::insertRow<svinje::OCENES>(*session, [](svinje::OCENES &o) {
        o.ID = u"rs00011"_s;
        o.GOD = 2019;
        o.KLASA = u"II"_s;
    }));
    const svinje::GradeCount done = svinje::transferGrades(*session);
    ASSERT_TRUE(done.result.ok()) << done.result.text().toStdString();
    EXPECT_EQ(done.rows, 3);
    EXPECT_EQ(values(u"SELECT ID, GOD, KLASA FROM {OCENES} ORDER BY GOD"_s),
              (QStringList{u"rs00011|2019|II"_s, u"RS00013|2020|E"_s, u"RS00011|2021|E"_s, u"RS00012|2022|"_s}));
}

TEST_P(Grades, TheLatestShowsClassGoesToEveryLivingPig)
{
    showSlots();
    const svinje::GradeCount done = svinje::classesFromLastShow(*session);
    ASSERT_TRUE(done.result.ok());
    EXPECT_EQ(done.rows, 2);
    EXPECT_EQ(values(u"SELECT TETOVIR, KLASA, OCENAEXT FROM {SVINJE} ORDER BY TETOVIR"_s),
              (QStringList{u"1|II|0"_s, u"2||4"_s, u"3|II|0"_s, u"4|Ia|2"_s}));
}

// From the menu: "Ne" changes nothing; "Da" runs the slots in the run's
// window and tells how many pigs took their class.
TEST_P(Grades, TheMenuRunAsksThenTellsHowManyPigsTookTheirClass)
{
    showSlots();
    const QString classes = u"SELECT TETOVIR, KLASA, OCENAEXT FROM {SVINJE} ORDER BY TETOVIR"_s;
    const QStringList before = values(classes);
    answerMessages(2);
    EXPECT_EQ(callWindow(u"UpisiKlasuSaSmotre"_s, RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_EQ(values(classes), before);
    answerMessages(1);
    EXPECT_EQ(callWindow(u"UpisiKlasuSaSmotre"_s, RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(values(classes), (QStringList{u"1|II|0"_s, u"2||4"_s, u"3|II|0"_s, u"4|Ia|2"_s}));
    EXPECT_EQ(shown().value(shown().size() - 1), u"UPISAVANJE KLASE SA POSLEDNJE SMOTRE: Upisana klasa za grla: 2"_s)
        << shown().join(u'\n').toStdString();
}

// From the menu the transfer tells how many rows it added; a transfer or a
// class write the database refuses says so in Serbian before the engine's
// words, and leaves every row as it was.
TEST_P(Grades, TheMenuRunsTellTheirCountOrTheirFailure)
{
    showSlots();
    EXPECT_EQ(callWindow(u"PrenosOcena"_s, RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(shown().value(shown().size() - 1), u"PRENOS OCENA...: Preneto ocena: 4"_s);
    EXPECT_EQ(callWindow(u"PrenosOcena"_s, RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(shown().value(shown().size() - 1), u"PRENOS OCENA...: Preneto ocena: 0"_s);

    exec(u"DROP TABLE {OCENES}"_s);
    EXPECT_EQ(callWindow(u"PrenosOcena"_s, RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(shown().value(shown().size() - 1).startsWith(
        u"PRENOS OCENA...: Ocene nisu prenete, tabela ocena je ostala kakva je bila."_s))
        << shown().join(u'\n').toStdString();
    // What to do, then the engine's code and words on a line of their own.
    const auto toldWhatToDo = [&](const QString &toDo) {
        const QStringList lines = shown().value(shown().size() - 1).split(u'\n');
        return lines.size() >= 2 && lines[0].contains(toDo) && lines[1].contains(u"# "_s);
    };
    EXPECT_TRUE(toldWhatToDo(u"pokrenite prenos ponovo"_s)) << shown().join(u'\n').toStdString();

    const QString classes = u"SELECT TETOVIR, KLASA, OCENAEXT FROM {SVINJE} ORDER BY TETOVIR"_s;
    const QStringList before = values(classes);
    exec(u"ALTER TABLE {SVINJE} DROP COLUMN EXT6"_s);
    answerMessages(1);
    EXPECT_NE(callWindow(u"UpisiKlasuSaSmotre"_s, RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_TRUE(shown().join(u'\n').contains(u"Klasa nije upisana, matična evidencija je ostala kakva je bila."_s))
        << shown().join(u'\n').toStdString();
    EXPECT_TRUE(toldWhatToDo(u"pokrenite upis ponovo"_s)) << shown().join(u'\n').toStdString();
    EXPECT_EQ(values(classes), before);
}

// The transfer runs under its window "PRENOS OCENA...", a bar that fills slot by slot.
TEST_P(Grades, TheTransferRunsUnderItsWindow)
{
    showSlots();
    QString title;
    qint64 reached = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<ui::ProcessWindow *>(w); p && p->isVisible()) {
                title = p->windowTitle();
                reached = std::max(reached, p->progress());
            }
    });
    watch.start(0);
    EXPECT_EQ(callWindow(u"PrenosOcena"_s, RequestCode::None), ui::ResponseCode::Completed);
    watch.stop();
    EXPECT_EQ(title, u"PRENOS OCENA..."_s);
    EXPECT_EQ(reached, 6);
}

TEST_P(Grades, TheFormKeepsTheClassAndThePigsIdAndThePrintShowsTheRows)
{
    pig(u"0001"_s, u"1"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.MB = u"MB1"_s; });
    svinje::SVINJE &p = windows->record<svinje::SVINJE>();
    p.ID = u"RS00011"_s;
    p.TETOVIR = u"1"_s;
    p.DATUM = core::dayNumber(2022, 1, 1);
    p.POL = u"Ž"_s;
    windows->record<svinje::VLASNICI>().IME = u"Vlasnik 0001"_s;
    callWindow(u"BrowseOcene"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
        withForm(list, u"insert"_s, u"UpdateOCENES"_s, [&](ui::FormWindow &form) {
            EXPECT_TRUE(enter(form, svinje::OCENES::Field::GOD, u"2023"_s));
            EXPECT_TRUE(enter(form, svinje::OCENES::Field::EKSTERIJER, u"4.5"_s));
            form.record<svinje::OCENES>().KLASA = u"III"_s;
            form.refresh();
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(column(list, 0), QStringList{u"2023"_s});
    });
    EXPECT_EQ(values(u"SELECT ID, MB, GOD, EKSTERIJER, KLASA FROM {OCENES}"_s),
              QStringList{u"RS00011|RS00011|2023|4.5|III"_s});
    core::FixedClock clock(QDateTime(QDate(2024, 3, 20), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    state->setSetting(u"NAZIVFIRME"_s, u"OOO Požarevac"_s);
    windows->record<svinje::OCENES>().ID = u"RS00011"_s;
    const auto print = svinje::gradesPrint(*windows, u"RS00011"_s, QString());
    report::testing::CheckedPages text;
    print->runTo(text, print->request());
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/ocene.txt"));
}

// The class is the button chosen in "KLASA" ("III" is not read as "I");
// the button without a caption below the group leaves the class empty.
TEST_P(Grades, TheClassIsTheChosenButtonAndTheClearButtonEmptiesIt)
{
    pig(u"0001"_s, u"1"_s, u"Ž"_s);
    windows->record<svinje::SVINJE>().ID = u"RS00011"_s;
    callWindow(u"BrowseOcene"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        for (auto [year, clears] : {std::pair{2023, false}, std::pair{2024, true}})
            withForm(list, u"insert"_s, u"UpdateOCENES"_s, [&](ui::FormWindow &form) {
                EXPECT_TRUE(enter(form, svinje::OCENES::Field::GOD, QString::number(year)));
                QRadioButton *third = nullptr;
                for (QRadioButton *b : form.widget()->window()->findChildren<QRadioButton *>())
                    if (b->text().remove(u'&') == u"III"_s)
                        third = b;
                ASSERT_NE(third, nullptr);
                third->click();
                if (clears)
                    form.widget()->window()->findChild<QPushButton *>(u"clearClass"_s)->click();
                EXPECT_TRUE(form.pressOk());
            });
    });
    EXPECT_EQ(values(u"SELECT GOD, KLASA FROM {OCENES} ORDER BY GOD"_s),
              (QStringList{u"2023|III"_s, u"2024|"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, Grades, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
