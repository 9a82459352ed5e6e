#pragma once
// The shell's small dialogs driven in a program's tests: a date entry of the
// dialog by name, a button pressed, the prompts it shows; and the check of
// the period dialog OdDoDatuma every program that declares it runs alike:
// Cancel after typing answers cancelled (the caller stops) and the typed
// start stays; OK hands over a period as typed, also one that ends before it
// starts. The program's test world calls a window and reads its messages.

#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedure.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace shelldialogtest {

inline common::DateEntry *date(ui::WindowController &w, const char *name)
{
    return w.widget()->findChild<common::DateEntry *>(QLatin1String(name));
}

inline void press(ui::WindowController &w, const char *button)
{
    w.widget()->findChild<QPushButton *>(QLatin1String(button))->click();
}

// The texts of the dialog's labels, in the order it holds them.
inline QStringList prompts(ui::WindowController &w)
{
    QStringList out;
    for (const QLabel *l : w.widget()->findChildren<QLabel *>())
        out << l->text();
    return out;
}

// What the period check does through the program's test world.
struct DialogWorld
{
    // Calls the window `name` as another window does, acting on it once it is open.
    std::function<ui::ResponseCode(const QString &name, const std::function<void(ui::WindowController &)> &act)>
        call;
    std::function<QStringList()> shown;   // "caption: text" of every message so far
};

inline void expectThePeriodTakenAsTyped(const DialogWorld &world, const ui::AppState &state)
{
    using namespace Qt::StringLiterals;
    const qint32 june = core::dayNumber(2025, 6, 1), may = core::dayNumber(2025, 5, 1);
    EXPECT_EQ(world.call(u"OdDoDatuma"_s, [&](ui::WindowController &w) {
                  EXPECT_EQ(w.widget()->window()->windowTitle(), u"ODREDI PERIOD"_s);
                  EXPECT_EQ(prompts(w), (QStringList{u"OD DATUMA"_s, u"DO DATUMA"_s}));
                  EXPECT_TRUE(w.widget()->findChild<QAbstractButton *>(u"ODDATUMACalendar"_s));
                  date(w, "ODDATUMA")->setDay(june);
                  press(w, "cancel");
              }),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(state.period().from, june);
    EXPECT_EQ(world.call(u"OdDoDatuma"_s, [&](ui::WindowController &w) {
                  EXPECT_EQ(date(w, "ODDATUMA")->day(), june);
                  date(w, "DODATUMA")->setDay(may);
                  press(w, "ok");
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(state.period().from, june);
    EXPECT_EQ(state.period().to, may);
    EXPECT_TRUE(world.shown().isEmpty()) << world.shown().join(u'\n').toStdString();
}

} // namespace shelldialogtest
