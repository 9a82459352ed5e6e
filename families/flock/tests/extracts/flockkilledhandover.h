/*
 * Runs one order through a list of kill points inside a single test, on the tables the fixture
 * filled once. For each point it snapshots what written() returns, lets killAt run the hand-over
 * on a session of its own, and then reads the tables through the fixture's session. What it
 * expects depends on the point: the unchanged snapshot, or the full set when the point is marked
 * committed. A complete hand-over on the fixture's session ends each round, and the loop resets
 * nothing, so its result is the starting state of the next point.
 */
#pragma once
// A pedigree order's hand-over to another organisation killed part-way
// (killedchild.h): stopped at the first row of each central table it fills,
// at the order's code or after its commit. Every table and the order then
// hold all of the hand-over or what they held before it (a resent order's
// earlier set included), and a hand-over made after the kill completes.
//
// FLOCK_KILLED_HAND_OVER_CASE(Suite, P) declares it for a suite derived from
// flockkilltest::Killing<HandOverFixture<P>>; P is the program's traits of
// flockhandoverfixture.h.

#include "flockhandoverfixture.h"

#include "families/flock/tests/killedchild.h"

// The order of the points matters. At "the first animal" the order has not been sent yet, so
// before holds no set; from "the first birth" on, before is the set the previous round completed,
// and the kill interrupts a resend. Hence before is taken inside the loop. The callback gives back
// only success, so after the committed point the code is read from PEDO_N, trimmed of padding, to
// build the expected rows. ASSERT_TRUE leaves the whole test, so a failed repeat skips the
// remaining points. Notes inside the macro need the block form: the backslashes join its lines,
// and a line comment would swallow the rest.
#define FLOCK_KILLED_HAND_OVER_CASE(Suite, P)                                                                           \
    TEST_P(Suite, AKilledHandOverLeavesEveryTableOrNoneAndTheNextCompletes)                                            \
    {                                                                                                                   \
        using flockkilltest::Point;                                                                                     \
        using flockkilltest::RowStop;                                                                                   \
        core::FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);                                          \
        core::ClockOverride fixed(clock);                                                                               \
        const auto text = [](const QStringList &rows) { return rows.join(QLatin1Char('\n')).toStdString(); };          \
        const flock::extracts::FlockHandOverRequest request{.order = P::order.number, .organisation = 12,              \
                                                             .registrationNumber = QStringLiteral("M12"),               \
                                                             .today = P::today};                                        \
        const Point points[] = {{"the first animal", {}, RowStop{"XXOVCE", false, 1, nullptr}},                        \
                                {"the first birth", {}, RowStop{"XXPJAG", false, 1, nullptr}},                         \
                                {"the production", {}, RowStop{"XXOPROIZ", false, 1, nullptr}},                        \
                                {"the request's head", {}, RowStop{"EIPEDN", false, 1, nullptr}},                      \
                                {"the order's code", {}, RowStop{"PEDO_N", true, 1, nullptr}},                         \
                                {"committed", {}, {}, true}};                                                           \
        for (const Point &point : points) {                                                                             \
            SCOPED_TRACE(point.name);                                                                                   \
            const QStringList before = written();                                                                       \
            this->killAt(point, [&](data::Session &own, flockkilltest::Child &) {                                       \
                return bool(flock::extracts::handOverFlockOrder(own, P::handOverTables(), request, P::codeSource()).result); \
            });                                                                                                         \
            if (point.committed) {                                                                                      \
                const QString code = rows(QStringLiteral("SELECT KOD FROM {PEDO_N}")).value(0).trimmed();              \
                EXPECT_EQ(text(written()), text(P::written(code)));                                                     \
            } else {                                                                                                    \
                EXPECT_EQ(text(written()), text(before));                                                               \
            }                                                                                                           \
            const flock::extracts::FlockHandOverOutcome again =                                                        \
                flock::extracts::handOverFlockOrder(*session, P::handOverTables(), request, P::codeSource());          \
            ASSERT_TRUE(again.result) << again.result.text().toStdString();                                             \
            EXPECT_EQ(text(written()), text(P::written(again.code)));                                                   \
        }                                                                                                               \
    }
