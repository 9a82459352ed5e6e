#pragma once
// The titles a program's prints carry, compared with the titles they are to
// have. `TitledPrints` holds, while it lives, the program's state under its
// name and a clock fixed at 1 June 2024 10:00, so that a print made by a case
// reads the same settings and day each run; `expectTitles` makes each case's
// print and compares its title under the procedure's name (header only).

#include "platform/core/clock.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace uitest {

class TitledPrints
{
public:
    explicit TitledPrints(const QString &program) : m_guard(m_clock) { m_state.setProgramName(program); }

    ui::AppState &state() { return m_state; }

private:
    core::FixedClock m_clock{QDateTime(QDate(2024, 6, 1), QTime(10, 0))};
    core::ClockOverride m_guard;
    ui::AppState m_state;
};

struct TitleCase
{
    const char *procedure;
    std::function<QString()> title;   // makes the print as the program does and answers its title
    QString expected;
};

inline void expectTitles(std::initializer_list<TitleCase> cases)
{
    for (const TitleCase &c : cases) {
        SCOPED_TRACE(c.procedure);
        EXPECT_EQ(c.title(), c.expected);
    }
}

} // namespace uitest
