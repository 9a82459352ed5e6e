#pragma once
// The e-report windows' tests the two cattle programs share, written once:
// `start` opens a window as the menu does (cattletest::FrameFixture::start)
// and answers null when none stayed open.

#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace cattletest {

using StartWindow = std::function<ui::ListWindow *(const QString &)>;

// Each e-report window of `names` opens no window while the central database
// has no period row of its report, and says so once.
inline void expectNoEReportWindowWithoutItsPeriod(const StartWindow &start, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        ui::MessageRecorder messages;
        EXPECT_EQ(start(QString::fromLatin1(name)), nullptr) << name;
        ASSERT_EQ(messages.messages().size(), 1) << name;
        EXPECT_EQ(messages.messages().first().text, QStringLiteral("U GOO nije definisan period za e-izvestaj!"));
    }
}

// Each e-report window of `names` opens no window while its period cannot be
// read from the central database, and says once,
// in Serbian, what happened and what to do, then the engine's words.
inline void expectNoEReportWindowWhileThePeriodCannotBeRead(const StartWindow &start, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        ui::MessageRecorder messages;
        EXPECT_EQ(start(QString::fromLatin1(name)), nullptr) << name;
        ASSERT_EQ(messages.messages().size(), 1) << name;
        const QStringList told = messages.messages().first().text.split(u'\n');
        ASSERT_GE(told.size(), 2) << name;
        EXPECT_EQ(told.at(0), QStringLiteral("Period e-izveštaja nije pročitan iz GOO, pa se prozor ne otvara. Proverite "
                                             "vezu sa bazom GOO i pokušajte ponovo."));
        EXPECT_TRUE(told.at(1).contains(u"#A ") && told.at(1).front().isDigit()) << told.at(1).toStdString();
    }
}

// The culled animals' window ("EIIzlucena", its period defined) over a
// culling reasons' table whose code is not a number: the fill fails, the
// window opens and says why, and its send is refused with the same message,
// the central rows `centralRows` reads left as they were.
inline void expectCulledSendRefusedAfterAFailedFill(const StartWindow &start, const std::function<void(const QString &)> &exec,
                                                    const std::function<QStringList()> &centralRows)
{
    exec(QStringLiteral("CREATE TABLE {RIZL} (SIFRA VARCHAR(5), RAZLOG VARCHAR(61))"));
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(QStringLiteral("EIIzlucena"));
    ASSERT_TRUE(w);
    ASSERT_FALSE(messages.messages().isEmpty());
    const QString failure = messages.messages().first().text;
    // What happened and what to do, then the code, the step and the engine's words.
    const QStringList told = failure.split(u'\n');
    ASSERT_GE(told.size(), 2) << failure.toStdString();
    EXPECT_EQ(told.at(0), QStringLiteral("Podaci izveštaja nisu pripremljeni, pa se iz ovog prozora ne šalju u GOO: redovi "
                                         "u GOO ostaju kakvi su bili. Zatvorite prozor i otvorite ga ponovo; ako se "
                                         "greška ponovi, javite je podršci."));
    EXPECT_TRUE(told.at(1).contains(u"#A ") && told.at(1).front().isDigit()) << failure.toStdString();
    const QStringList before = centralRows();
    w->button(QStringLiteral("send"))->click();
    QApplication::processEvents();
    EXPECT_EQ(messages.messages().last().text, failure);
    EXPECT_EQ(centralRows(), before);
}

} // namespace cattletest
