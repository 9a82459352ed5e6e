// The owner's pigs never shown in a period, on every engine: a line of any of
// the three kinds on an order of the owner dated in the period (its first and
// last days too) shows a pig, another owner's order does not, a culled pig is
// never listed; the list opens on the show year of the working year, counts
// its rows and prints them whole; a failing fill leaves the list empty.

#include "showfixture.h"

#include "checkedpages.h"
#include "reportgolden.h"

#include "svinje/shows/nevershown.h"

#include "common/frame/workingyear.h"

#include "svinje_dict/tables/BEZSMOTRE.h"

#include "platform/core/clock.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"

#include <QtWidgets/QLabel>

namespace svinje_shows_test {
namespace {


// The titles of the windows shown while it watches.
class ShownTitles : public QObject
{
public:
    QStringList titles;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
                titles << w->windowTitle();
        return false;
    }
};

class NeverShown : public ShowFixture
{
protected:
    void SetUp() override
    {
        ShowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const struct
        {
            const char *tattoo, *sex, *status;
        } pigs[] = {{"1", "Ž", ""}, {"2", "Ž", ""}, {"3", "M", ""}, {"4", "Ž", ""},
                    {"5", "Ž", ""}, {"6", "Ž", ""}, {"7", "Ž", "I"}, {"8", "M", ""}};
        for (const auto &p : pigs)
            pig(u"0001"_s, QString::fromLatin1(p.tattoo), QString::fromUtf8(p.sex), [&](svinje::SVINJE &s) {
                s.STATUS = QString::fromLatin1(p.status);
                s.DATUMPP = QByteArray(p.tattoo) == "6" ? day(2023, 5, 5) : 0;
            });
        // Pig 1 on a sows' line of the period's first day, 3 on a boars' line of
        // its last, 4 on a gilts' line; 5 only on another owner's order; 6 only
        // on an order after the period; 2 and 8 on none.
        const struct
        {
            const char *type, *table, *owner, *tattoo;
            int mark;
            qint32 date;
        } lines[] = {
            {"Krmače", "KZSTA_K", "0001", "1", 0, day(2023, 10, 1)},
            {"Nerastovi", "KZSTA_N", "0001", "3", 1, day(2024, 9, 30)},
            {"Nazimice", "KZSTA_NZ", "0001", "4", 2, day(2024, 3, 1)},
            {"Krmače", "KZSTA_K", "0002", "5", 3, day(2024, 3, 1)},
            {"Krmače", "KZSTA_K", "0001", "6", 4, day(2024, 10, 1)},
        };
        for (const auto &l : lines) {
            const QString owner = QString::fromLatin1(l.owner);
            exec(u"INSERT INTO {KZNAL} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, DATUM) VALUES (2024, :mark, :type, "
                 "'LANDRAS', :owner, :date)"_s,
                 {{u"mark"_s, l.mark}, {u"type"_s, QString::fromUtf8(l.type)}, {u"owner"_s, owner}, {u"date"_s, l.date}});
            exec(u"INSERT INTO {%1} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, TETOVIR, IDBROJ) VALUES (2024, :mark, "
                 ":type, 'LANDRAS', :owner, :tattoo, :id)"_s.arg(QLatin1String(l.table)),
                 {{u"mark"_s, l.mark}, {u"type"_s, QString::fromUtf8(l.type)}, {u"owner"_s, owner},
                  {u"tattoo"_s, QString::fromLatin1(l.tattoo)}, {u"id"_s, u"RS0001"_s + QString::fromLatin1(l.tattoo)}});
        }
    }
};

TEST_P(NeverShown, TheListHoldsThePigsOnNoneOfTheOwnersLinesOfThePeriod)
{
    core::FixedClock clock(QDateTime(QDate(2024, 10, 2), QTime(8, 5)));
    const core::ClockOverride fixed(clock);
    state->setSetting(u"NAZIVFIRME"_s, u"OOO Požarevac"_s);
    registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    windows->record<svinje::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    ShownTitles shown;
    qApp->installEventFilter(&shown);
    callWindow(u"BezSmotre"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
        qApp->removeEventFilter(&shown);
        // The check shows its window before the list opens.
        EXPECT_TRUE(shown.titles.contains(u"PROVERA U TOKU..."_s)) << shown.titles.join(u'|').toStdString();
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(column(w, 1), (QStringList{u"2"_s, u"5"_s, u"6"_s, u"8"_s}));
        EXPECT_EQ(column(w, 4), (QStringList{QString(), QString(), u"05/05/23"_s, QString()}));
        EXPECT_EQ(w.widget()->window()->findChild<QLabel *>(u"UKUPNOBEZ"_s)->text(), u"UKUPNO: 4"_s);
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        // The locator keeps the IDs that hold the typed text anywhere, in any letter case.
        ASSERT_TRUE(w.list()->locate(u"s00015"_s));
        QApplication::processEvents();
        EXPECT_EQ(column(w, 1), QStringList{u"5"_s});
    });
    EXPECT_EQ(state->period().from, day(2023, 10, 1));
    EXPECT_EQ(state->period().to, day(2024, 9, 30));
    for (auto [query, file] : {std::pair{"", "bez_smotre.txt"}, std::pair{"BS:POL = 'M'", "bez_smotre_upit.txt"}}) {
        ASSERT_TRUE(svinje::fillNeverShown(*session, u"0001"_s, day(2023, 10, 1), day(2024, 9, 30)));
        const auto print = svinje::neverShownPrint(*session, QString::fromLatin1(query));
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->title, u"IspisBezSmotre"_s);
        EXPECT_EQ(info->subject, u"IspisBezSmotre"_s);
        report::testing::CheckedPages text;
        print->runTo(text, print->request());
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

TEST_P(NeverShown, AFailingFillLeavesNoRows)
{
    ASSERT_TRUE(svinje::fillNeverShown(*session, u"0001"_s, day(2023, 10, 1), day(2024, 9, 30)));
    EXPECT_EQ(count("BEZSMOTRE"), 4);
    // A boar whose tattoo the work table cannot take stops the whole fill.
    exec(u"DELETE FROM {BEZSMOTRE}"_s);
    refuseStatements(u"BEZSMOTRE"_s, u"INSERT"_s, u"NEW.TETOVIR = '8'"_s, u"kratak"_s);
    EXPECT_FALSE(svinje::fillNeverShown(*session, u"0001"_s, day(2023, 10, 1), day(2024, 9, 30)));
    EXPECT_EQ(count("BEZSMOTRE"), 0);
}

// The period offered is the working year's show year: with none in the
// settings nothing is checked, the user told where to write the year, and
// the period stays as it was.
TEST_P(NeverShown, WithoutAWorkingYearNothingIsChecked)
{
    int asked = 0;
    registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++asked;
                     return ui::ResponseCode::Completed;
                 });
    windows->record<svinje::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    const ui::Period before = state->period();
    for (const char *setting : {"", "2O24"}) {
        state->setSetting(u"Godina"_s, QString::fromLatin1(setting));
        answerMessages();
        bool opened = false;
        EXPECT_EQ(callWindow(u"BezSmotre"_s, ui::RequestCode::None, [&](ui::WindowController &) { opened = true; }),
                  ui::ResponseCode::Cancelled);
        EXPECT_FALSE(opened) << setting;
        EXPECT_EQ(shown(), QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(setting))});
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(state->period().from, before.from);
    EXPECT_EQ(state->period().to, before.to);
}

// The list opened on a fill the database refuses is empty, and says why and
// what to do before the engine's words.
TEST_P(NeverShown, TheListOnAFailedFillIsEmptyAndSaysWhatToDo)
{
    registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    windows->record<svinje::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // The windows' session has its tables open when the column goes.
    ASSERT_TRUE(svinje::fillNeverShown(*windows, u"0001"_s, day(2023, 10, 1), day(2024, 9, 30)));
    exec(u"ALTER TABLE {SVINJE} DROP COLUMN DATUMPP"_s);
    answerMessages(1);
    callWindow(u"BezSmotre"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(column(w, 1), QStringList());
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
    });
    const QString told = shown().join(u'\n');
    EXPECT_TRUE(told.contains(u"PROVERA U TOKU...: Provera nije završena, pa je spisak prazan. Proverite vezu sa bazom, "
                              "zatvorite spisak i otvorite ga ponovo.\n"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"#A "_s)) << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, NeverShown, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
