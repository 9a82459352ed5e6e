#pragma once
// The closed lactations reached from the whole program's menu, over the
// program registered as its main registers it and its small flock: the
// period asked, the list's "&KONTROLE" opening the lactation's test days,
// and their closing computing the lactation again under "UPIS LAKTACIJE...".
// Over the program's traits P (as its whole-program tests give them) with
// its lactation and test-day records (Lactations, TestDays); a program's
// tests define the case with FLOCK_LACTATION_MENU_CASE(P).

#include "common/frame/tests/wholeprogram/programundertest.h"
#include "families/flock/tests/milkrecording/flockprocesswatch.h"
#include "programwindows.h"
#include "windowsweep.h"

#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/ui/menudeclaration.h"

#include "enginetest.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace flockframetest {

// The texts down to the menu item that starts `procedure` ("" when none does).
inline QString menuPathOf(const QList<ui::MenuEntry> &entries, const QString &procedure, const QString &above = {})
{
    for (const ui::MenuEntry &e : entries) {
        QString text = e.text;
        text.remove(QLatin1Char('&'));
        const QString here = above.isEmpty() ? text : above + QStringLiteral(" > ") + text;
        if (e.kind == ui::MenuEntry::Kind::Submenu) {
            if (const QString found = menuPathOf(e.children, procedure, here); !found.isEmpty())
                return found;
        } else if (e.kind == ui::MenuEntry::Kind::Item && e.procedure == procedure) {
            return here;
        }
    }
    return {};
}

template<class P>
class LactationMenu : public ::testing::Test, protected uitest::ProgramWindows
{
protected:
    using Lactation = typename P::Lactations;
    using TestDay = typename P::TestDays;
    using Birth = typename P::Tables::Births;

    void SetUp() override
    {
        const programtest::ProgramUnderTest &program = programtest::programUnderTest();
        ASSERT_TRUE(openProgram(program.dictionary(), program.name, &programtest::registerAsMainDoes, program.addSampleRows));
    }
    void TearDown() override { closeProgram(); }

    // The small flock's female born on `lambed`, her test days 20, 50 and 80
    // days after it (3, 2 and 1 kg, fat 5 %) and her lactation of 2024,
    // closed on the last of them with nothing computed yet.
    void closedLactationOfTheFemale(qint32 lambed)
    {
        const QString id = QString::fromLatin1(P::marks) + QStringLiteral("0000000001");
        ASSERT_TRUE(datatest::insertRow<Birth>(*session, [&](Birth &b) {
            b.RECNO = QStringLiteral("R1");
            b.IDM = id;
            b.SH_VLASNIKA = QStringLiteral("0001");
            b.TETOVIR_M = QStringLiteral("101");
            b.DATUM = lambed;
        }));
        const std::pair<int, double> days[] = {{20, 3.0}, {50, 2.0}, {80, 1.0}};
        for (const auto &[after, milk] : days)
            ASSERT_TRUE(datatest::insertRow<TestDay>(*session, [&](TestDay &k) {
                k.BCODE = QStringLiteral("T%1").arg(after);
                k.ID = id;
                k.SH_VLASNIKA = QStringLiteral("0001");
                k.TETOVIR = QStringLiteral("101");
                k.GODINA = 2024;
                k.DATUM = lambed + after;
                k.VECE = milk;
                k.SVEGA = milk;
                k.MM_PROC = 5.0;
            }));
        ASSERT_TRUE(datatest::insertRow<Lactation>(*session, [&](Lactation &l) {
            l.ID = id;
            l.SH_VLASNIKA = QStringLiteral("0001");
            l.TETOVIR = QStringLiteral("101");
            l.GODINA = 2024;
            l.RBLAKT = 1;
            l.STATUSL = QStringLiteral("Z");
            l.DATUM = lambed;
            l.DATUMZ = lambed + 80;
        }));
    }

    void testDaysOfAClosedLactationFromTheMenu()
    {
        const QString list = QStringLiteral("SpisakLaktacija");
        const QString item = menuPathOf(programtest::programUnderTest().frame().menu, list);
        EXPECT_TRUE(item.endsWith(QString::fromUtf8("Kontrole mlečnosti > Zaključene laktacije"))) << item.toStdString();
        const qint32 lambed = core::dayNumber(2024, 1, 20);
        closedLactationOfTheFemale(lambed);
        if (HasFatalFailure())
            return;
        state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2024"));
        ui::Period p = state->period();
        p.from = core::dayNumber(2024, 1, 1);
        p.to = core::dayNumber(2024, 12, 31);
        p.regionalOffice = QStringLiteral("1");
        p.breed = QString::fromUtf8(P::breed);
        state->setPeriod(p);

        flockmilktest::ProcessWatch watch(*messages);
        QStringList opened;
        (void)uitest::callAndVisit(list, ui::RequestCode::None, session, [&](QWidget *window) {
            opened << window->windowTitle();
            if (QPushButton *ok = window->findChild<QPushButton *>(QStringLiteral("ok")); ok && opened.size() == 1) {
                ok->click();   // the period as set
                return;
            }
            QPushButton *testDays = window->findChild<QPushButton *>(QStringLiteral("testDays"));
            if (!testDays || !testDays->isEnabled())
                return;
            // The female's test days open over the list; once on the screen
            // they are looked at and closed, as the user would.
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->windowTitle().startsWith(QStringLiteral("KONTROLE MLEKA"))) {
                        closer.stop();
                        opened << w->windowTitle();
                        w->close();
                        return;
                    }
            });
            closer.start(0);
            testDays->click();
            closer.stop();
        });
        ASSERT_GE(opened.size(), 3) << opened.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(opened.at(0), QStringLiteral("ODREDI PERIOD ZA PREGLED"));
        EXPECT_TRUE(opened.at(2).startsWith(QStringLiteral("KONTROLE MLEKA"))) << opened.at(2).toStdString();
        // Closing the test days computed the lactation in three steps and
        // wrote it: 20 x 3 + 30 x (3 + 2) / 2 + 30 x 1 = 165 kg over 80 days.
        EXPECT_EQ(watch.shown, QStringList{QStringLiteral("UPIS LAKTACIJE...|3|100% Completed")});
        const QString label = QString::fromLatin1(Lactation::def().label);
        const auto stored = [&](const char *field) {
            return data::scalar(*session, QStringLiteral("SELECT %1 FROM {%2}").arg(QString::fromLatin1(field), label)).toDouble();
        };
        EXPECT_DOUBLE_EQ(stored("DUZINA_LAK"), 80);
        EXPECT_DOUBLE_EQ(stored("MLEKA_KG"), 165);
        EXPECT_NEAR(stored("MMKG"), 8.25, 1e-9);
        EXPECT_NEAR(stored("MM_PROC"), 5, 1e-9);
    }
};

} // namespace flockframetest

#define FLOCK_LACTATION_MENU_CASE(P)                                                                                  \
    using FlockLactationMenu = flockframetest::LactationMenu<P>;                                                       \
    TEST_F(FlockLactationMenu, TheClosedLactationsTestDaysFromTheMenuComputeTheLactationOnClosing)                    \
    {                                                                                                                  \
        this->testDaysOfAClosedLactationFromTheMenu();                                                                     \
    }                                                                                                                  \
    static_assert(true, "a declaration, to be ended with a semicolon")
