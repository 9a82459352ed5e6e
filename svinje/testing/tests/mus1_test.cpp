// Form MUS 1 on every engine: the sows' empty days and farrowing indices,
// the conditions a litter is counted on, the breed rows' averages (blank
// without a divisor), the window with its totals and buttons, the dialog's
// values taken on OK only, and both prints whole.

#include "musfixture.h"

#include "reportgolden.h"

#include "svinje/testing/muswindow.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/Sluzbe.h"

#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;
using namespace svinje_testing_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;

class SvinjeMus1 : public MusFixture
{
protected:
    QStringList sows()
    {
        EXPECT_TRUE(fillMus1(*session, musSelection()));
        return values(u"SELECT TET, BROJLEGALA, PRAZNIDANI, INDEKSPRASENJA FROM {BILO} ORDER BY TET"_s);
    }

    QStringList breeds(const QString &columns)
    {
        EXPECT_TRUE(fillMus1(*session, musSelection()));
        return values(u"SELECT RASA, %1 FROM {MUS1} ORDER BY RASA"_s.arg(columns));
    }

    // Sows of owner 0001 in breed `breed`, each with litters on the days given.
    void sowsWithLitters(const QString &breed, const QList<std::pair<QString, QList<qint32>>> &sows)
    {
        for (const auto &[tattoo, days] : sows) {
            pig(u"0001"_s, tattoo, breed);
            for (qint32 day : days)
                litter(u"0001"_s, tattoo, day);
        }
    }
};

TEST_P(SvinjeMus1, EmptyDaysAndFarrowingIndexPerSow)
{
    const qint32 d = kFrom + 10;
    sowsWithLitters(u"LANDRAS"_s, {{u"150"_s, {d, d + 150}},
                                   {u"146"_s, {d, d + 146}},
                                   {u"170"_s, {d, d + 170}},
                                   {u"151"_s, {d, d + 151}},
                                   {u"two"_s, {d, d + 150, d + 300}},
                                   {u"one"_s, {d}}});
    EXPECT_EQ(sows(), (QStringList{u"146|2|14|4.15"_s, u"150|2|7|4.06"_s, u"151|2|8|4.03"_s, u"170|2|21|3.65"_s,
                                   u"one|1|0|1"_s, u"two|3|14|3.17"_s}));
    // One sow per breed: her empty days (15 with one litter, those of her
    // intervals over their number) and her index are the breed's.
    exec(u"DELETE FROM {SPRAS} WHERE TETOVIRM NOT IN ('151', 'one', 'two')"_s);
    exec(u"UPDATE {SVINJE} SET RASA = TETOVIR"_s);
    EXPECT_EQ(breeds(u"BROJKRMACA, BROJLEGALA, PRAZNIDANI, INDEKSPRASENJA"_s),
              (QStringList{u"151|1|2|8|4.03"_s, u"one|1|1|15|1"_s, u"two|1|3|7|3.17"_s}));
}

// A sow's litters are hers as the register's keys find her, letter case and
// trailing blanks aside: one written so counts with the others, in one row.
TEST_P(SvinjeMus1, ALitterInOtherLettersCountsForItsSow)
{
    sowsWithLitters(u"LANDRAS"_s, {{u"K1"_s, {kFrom + 10, kFrom + 160}}});
    exec(u"UPDATE {SPRAS} SET SH_VLAM = '0001 ', TETOVIRM = 'k1 ' WHERE DATUM = %1"_s.arg(kFrom + 160));
    EXPECT_EQ(sows(), QStringList{u"K1|2|7|4.06"_s});
}

TEST_P(SvinjeMus1, ALitterCountsOnlyWhenEveryConditionHolds)
{
    pig(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    pig(u"0002"_s, u"2"_s, u"LANDRAS"_s);
    pig(u"0003"_s, u"3"_s, u"LANDRAS"_s);
    pig(u"0004"_s, u"4"_s, u"LANDRAS"_s);
    pig(u"0009"_s, u"9"_s, u"LANDRAS"_s);
    const qint32 d = kFrom + 20;
    litter(u"0001"_s, u"1"_s, kFrom);                                       // the first day
    litter(u"0001"_s, u"1"_s, kTo);                                         // the last day
    litter(u"0001"_s, u"1"_s, kFrom - 1);                                   // before
    litter(u"0001"_s, u"1"_s, kTo + 1);                                     // after
    litter(u"0001"_s, u"1"_s, d, [](SPRAS &l) { l.KNJIGA = u"XX"_s; });     // book XX
    litter(u"0001"_s, u"1"_s, d + 1, [](SPRAS &l) { l.REDBR = 0; });        // not numbered
    litter(u"0001"_s, u"7"_s, d + 2);                                       // the sow is not his
    litter(u"0002"_s, u"2"_s, d + 3);                                       // another holding
    litter(u"0003"_s, u"3"_s, d + 4);                                       // a place of another organisation
    litter(u"0004"_s, u"4"_s, d + 5);                                       // the owner's place is missing
    litter(u"0009"_s, u"9"_s, d + 6);                                       // the owner is missing
    EXPECT_EQ(breeds(u"BROJKRMACA, BROJLEGALA"_s), QStringList{u"LANDRAS|2|3"_s});
    MusSelection one = musSelection();
    one.owner = u"0001"_s;
    setMusSelection(one);
    EXPECT_EQ(breeds(u"BROJKRMACA, BROJLEGALA"_s), QStringList{u"LANDRAS|1|2"_s});
    one.owner.clear();
    one.office = 6;
    setMusSelection(one);
    EXPECT_EQ(breeds(u"BROJKRMACA, BROJLEGALA"_s), QStringList{u"LANDRAS|1|1"_s});
}

TEST_P(SvinjeMus1, BreedAveragesAndAQuotientWithoutDivisor)
{
    pig(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    pig(u"0001"_s, u"2"_s, u"LANDRAS"_s);
    pig(u"0001"_s, u"3"_s, u"PIETREN"_s);
    litter(u"0001"_s, u"1"_s, kFrom + 5, [&](SPRAS &l) {
        l.ZIVIH = 12;
        l.MRTVIH = 2;
        l.DATUMZ = kFrom + 33;
        l.SADANA = 28;
        l.KOMZ = 10;
        l.KGZ = 80;
    });
    litter(u"0001"_s, u"2"_s, kFrom + 9, [&](SPRAS &l) {
        l.ZIVIH = 9;
        l.MRTVIH = 0;
    });
    litter(u"0001"_s, u"3"_s, kFrom + 9);
    EXPECT_EQ(breeds(u"BROJLEGALA, ZIVO, MRTVO, UKUPNO, BROJZALUCENIH, ZALUCENODANA, ZALUCENOO, ZALUCENOZ, "
                     "MASAL, MASAP, DANALAKTACIJE"_s),
              (QStringList{u"LANDRAS|2|10.5|1|11.5|1|28|5|10|80|8|28"_s,
                           u"PIETREN|1|10|1|11|0||0||||"_s}));
}

TEST_P(SvinjeMus1, TheWindowItsTotalsAndItsDialog)
{
    state->setSetting(u"Godina"_s, u"2025"_s);
    // The dialog's default period is the working year's, asked before the list opens.
    pig(u"0001"_s, u"1"_s, u"LANDRAS"_s);
    pig(u"0001"_s, u"2"_s, u"PIETREN"_s);
    litter(u"0001"_s, u"1"_s, core::dayNumber(2024, 10, 1));
    litter(u"0001"_s, u"1"_s, core::dayNumber(2025, 3, 1));
    litter(u"0001"_s, u"2"_s, core::dayNumber(2025, 9, 30));
    litter(u"0001"_s, u"2"_s, core::dayNumber(2025, 10, 1));
    uitest::ProgressWindows progress;
    callWindow(u"OOO_MUS1"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(asked, 1);
        // The form was computed under its progress window, closed before the list opened.
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"OBRADA U TOKU...|"_s});
        EXPECT_EQ(column(w, 0), (QStringList{u"LANDRAS"_s, u"PIETREN"_s}));
        EXPECT_EQ(column(w, 2), (QStringList{u"2"_s, u"1"_s}));
        EXPECT_EQ(column(w, 7), (QStringList{u""_s, u""_s}));   // no weaned litter
        EXPECT_EQ(w.totalsBar()->shown(), (QVariantList{qint64(2), qint64(3), qint64(0)}));
        EXPECT_TRUE(w.button(u"IspisMUS1"_s)->isEnabled());
        EXPECT_EQ(w.widget()->findChild<QLabel *>(u"office"_s)->text(), u"ROO Braničevo"_s);
    });
    EXPECT_EQ(musSelection().from, core::dayNumber(2024, 10, 1));
    // An empty result: no rows, zero totals, no prints.
    exec(u"DELETE FROM {SPRAS}"_s);
    callWindow(u"OOO_MUS1"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_FALSE(w.button(u"IspisMUS1"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"IspisMUS1odg"_s)->isEnabled());
    });
}

TEST_P(SvinjeMus1, TheDialogTakesItsValuesOnOkOnly)
{
    registry.remove(u"OdrediMUS"_s);
    registerMusDialog(registry);
    for (bool ok : {false, true}) {
        callWindow(u"OdrediMUS"_s, RequestCode::None, [&](ui::WindowController &c) {
            QWidget *w = c.widget();
            w->findChild<QLineEdit *>(u"owner"_s)->setText(u"0002"_s);
            w->findChild<QLineEdit *>(u"office"_s)->setText(u"00"_s);
            w->findChild<QPushButton *>(ok ? u"ok"_s : u"cancel"_s)->click();
        });
        EXPECT_EQ(musSelection().owner, ok ? u"0002"_s : QString());
        EXPECT_EQ(musSelection().office, ok ? 0 : 5);
    }
}

// Each date's calendar and the organisation's lookup are the forms' narrow
// buttons, each right beside its entry though the note under the rows makes
// the window wide.
TEST_P(SvinjeMus1, TheDialogsButtonsStayBesideTheirEntries)
{
    registry.remove(u"OdrediMUS"_s);
    registerMusDialog(registry);
    callWindow(u"OdrediMUS"_s, RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget();
        for (auto [entryName, buttonName] : {std::pair{"from", "fromCalendar"}, std::pair{"to", "toCalendar"},
                                             std::pair{"office", "officeLookup"}}) {
            SCOPED_TRACE(buttonName);
            const auto *entry = w->findChild<QLineEdit *>(QLatin1String(entryName));
            const auto *button = qobject_cast<QToolButton *>(w->findChild<QAbstractButton *>(QLatin1String(buttonName)));
            ASSERT_TRUE(entry && button);
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(button->width(), button->sizeHint().width());
            EXPECT_GE(button->x(), entry->geometry().right());
            EXPECT_LT(button->x() - entry->geometry().right(), button->width());
            EXPECT_LT(qAbs(button->geometry().center().y() - entry->geometry().center().y()), entry->height() / 2);
        }
        w->findChild<QPushButton *>(u"cancel"_s)->click();
    });
}

TEST_P(SvinjeMus1, TheDialogsOrganisationIsLookedUpAndAnUnknownCodeChosenFromItsList)
{
    registry.remove(u"OdrediMUS"_s);
    registerMusDialog(registry);
    int listed = 0;
    std::optional<ui::ResponseCode> answer;   // the list's answer: a choice of organisation 5, or cancelled
    registry.remove(u"BrowseSluzbe"_s);
    registry.add(u"BrowseSluzbe"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     ++listed;
                     if (*answer == ResponseCode::Completed)
                         call.session->record<Sluzbe>().SH_SLUZBE = 5;
                     return *answer;
                 });
    callWindow(u"OdrediMUS"_s, RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget();
        auto *office = w->findChild<QLineEdit *>(u"office"_s);
        const auto accept = [&](const QString &code, ResponseCode listAnswer) {
            answer = listAnswer;
            office->setText(code);
            emit office->editingFinished();
            QApplication::processEvents();
        };
        accept(u"00"_s, ResponseCode::Completed);   // every place of code 0: no list
        EXPECT_EQ(listed, 0);
        accept(u"77"_s, ResponseCode::Cancelled);   // no organisation has it: the list, cancelled
        EXPECT_EQ(listed, 1);
        EXPECT_EQ(office->text(), u"77"_s);
        accept(u"77"_s, ResponseCode::Completed);
        EXPECT_EQ(listed, 2);
        EXPECT_EQ(office->text(), u"05"_s);
        EXPECT_EQ(w->findChild<QLabel *>(u"officeName"_s)->text().trimmed(), u"ROO Braničevo"_s);
        w->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(musSelection().office, 5);
}

class SvinjeMus1Prints : public SvinjeMus1
{
protected:
    void SetUp() override
    {
        SvinjeMus1::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        pig(u"0001"_s, u"1"_s, u"LANDRAS"_s);
        pig(u"0001"_s, u"2"_s, u"LANDRAS"_s);
        pig(u"0002"_s, u"3"_s, u"PIETREN"_s);
        pig(u"0002"_s, u"4"_s, u"PIETREN"_s);
        pig(u"0002"_s, u"5"_s, u"PIETREN"_s);
        const auto weaned = [](int alive, int weaned, int kg) {
            return [=](SPRAS &l) {
                l.ZIVIH = quint8(alive);
                l.DATUMZ = l.DATUM + 30;
                l.SADANA = 30;
                l.KOMZ = quint8(weaned);
                l.KGZ = qint16(kg);
            };
        };
        litter(u"0001"_s, u"1"_s, kFrom + 10, weaned(12, 10, 85));
        litter(u"0001"_s, u"1"_s, kFrom + 160, weaned(11, 9, 80));
        litter(u"0001"_s, u"2"_s, kFrom + 40, weaned(9, 8, 70));
        litter(u"0002"_s, u"3"_s, kFrom + 50);
        litter(u"0002"_s, u"4"_s, kFrom + 60);
        litter(u"0002"_s, u"5"_s, kFrom + 70);
        ASSERT_TRUE(fillMus1(*session, musSelection()));
    }

    void expectPrint(Mus1Layout layout, const QString &file)
    {
        core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
        core::Clock::setCurrent(&clock);
        const auto print = mus1Print(*session, musSelection(), layout);
        report::TextRenderer text;
        print->runTo(text, print->request());
        core::Clock::setCurrent(nullptr);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + file);
    }
};

TEST_P(SvinjeMus1Prints, TheFormWeightsItsAveragesBySows)
{
    expectPrint(Mus1Layout::Form, u"mus1.txt"_s);
}

TEST_P(SvinjeMus1Prints, TheBreedingProgrammeAveragesPlainly)
{
    expectPrint(Mus1Layout::BreedingProgramme, u"mus1_odg.txt"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeMus1, HB_ENGINES);

// Closing averages that cannot be read print no form, neither blank nor
// short: the print says so with the engine's words and does not run.
TEST_P(SvinjeMus1Prints, AveragesThatCannotBeReadPrintNoForm)
{
    data::Statement drop(*session, u"ALTER TABLE {MUS1} DROP COLUMN ZIVO"_s);
    ASSERT_TRUE(drop.exec());
    for (const Mus1Layout layout : {Mus1Layout::Form, Mus1Layout::BreedingProgramme}) {
        QString failure;
        EXPECT_EQ(mus1Print(*session, musSelection(), layout, &failure), nullptr);
        EXPECT_TRUE(failure.startsWith(u"Prosečne vrednosti obrasca nisu pročitane, pa obrazac nije odštampan."_s))
            << failure.toStdString();
        EXPECT_FALSE(failure.section(u"\n\n"_s, 1).trimmed().isEmpty()) << failure.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeMus1Prints, HB_ENGINES);

} // namespace
