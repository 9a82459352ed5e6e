/*
 * Expands into five parameterised tests of the moments when a lactation's figures must not be
 * written or a sheet must not be printed. Each case stores its rows through the fixture and points
 * the windows at one lactation with selectLactation. It then spoils one thing behind them: the
 * stored row, the length of the lactation, or a table that is moved away. After that it closes the
 * test-days window, or calls the run or the print directly. Exactly one message is expected, known
 * by its opening words and by the engine's words after the line break, and the row is then read
 * back unchanged.
 */
#pragma once
// How a flock program's lactation is written, and told when it is not, for a
// suite over its milk windows fixture (flockmilktest::MilkWindowTest):
// FLOCK_LACTATION_WRITE_CASES(Suite, P) declares the cases both programs test
// alike. P names the program's lactation, animal, owner, birth and test-day
// record types (Lactation, Animal, Owner, Birth, TestDay), its lactation
// windows' tables (LactationTables) and its milk runs (runs()). The fixture's
// female RS0000000001 gave birth on 20 January 2024, RS0000000003 never.
//
// - a lactation that another workstation changed since the lactations' list
//   read it is not overwritten when the test days close;
// - a birth typed a century early gives a length its field cannot hold: told,
//   nothing written, by the computation as by the test days' closing;
// - births that cannot be read when the test days close are told, nothing written;
// - a test-day sheet whose births, test days or owner cannot be read, and a
//   lactations print whose lactations or owner cannot be read, are told and
//   not printed.

#include "families/flock/lactationlists/seasonwindows.h"
#include "families/flock/milkrecording/flockmilkruns.h"
#include "families/flock/tests/flockday.h"
#include "families/flock/tests/milkrecording/flockmilkselect.h"

#include "platform/data/statement.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <utility>

namespace flockmilktest {

// The text after a message's first line: the engine's words.
inline QString engineWordsOf(const QString &told)
{
    // Sections are counted from 0 and the end defaults to the last, so this takes everything after
    // the first line break: "A\nB\nC" gives "B\nC", with the later break kept. A message of one
    // line has no section 1 and gives an empty string. The trim makes a message that ends in a
    // bare line break or in blanks empty as well. The cases rely on this: their isEmpty() checks
    // fail when a message carries only the program's sentence and nothing from the engine.
    return told.section(QLatin1Char('\n'), 1).trimmed();
}

} // namespace flockmilktest

// Notes inside the body must stay in the slash-star form, since a line comment would swallow the
// continued lines after it. Unqualified names such as windows, tableAway and column are looked up
// in the Suite's fixture. A table moved away is put back before any ASSERT, because an ASSERT
// returns at once and would leave it away. In the century case the birth of 20 January 1924 and
// the test day of 1 March 2024 lie 36,566 days apart; both ways run on one row, so each must leave
// it at 0|0|0.
#define FLOCK_LACTATION_WRITE_CASES(Suite, P)                                                                          \
    TEST_P(Suite, ALactationChangedElsewhereSinceItWasReadIsNotOverwrittenWhenTheTestDaysClose)                        \
    {                                                                                                                  \
        state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2024"));                                           \
        testDay("T1", "RS0000000001", flocktest::day(2024, 1, 20) + 30, 2.0, 2024);                                    \
        lactation("RS0000000001", 2024, 1, "A");                                                                       \
        flockmilktest::selectLactation<typename P::Lactation, typename P::Animal>(*windows, "RS0000000001", 2024, 1);  \
        /* Another workstation freezes the lactation with figures of its own. */                                       \
        run(QStringLiteral("UPDATE {KPROIZ} SET PRIMEDBA = 'Zadrzano', MLEKA_KG = 99"));                               \
        callWindow<ui::ListWindow>(QStringLiteral("BrowseKMLEKO"), ui::RequestCode::None, {});                         \
        ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u'|').toStdString();                              \
        const QString told = shownMessages().front();                                                                  \
        EXPECT_TRUE(told.startsWith(QStringLiteral("Podaci o laktaciji nisu upisani, pokušajte ponovo! E:89\n")))     \
            << told.toStdString();                                                                                     \
        EXPECT_FALSE(flockmilktest::engineWordsOf(told).isEmpty());                                                    \
        EXPECT_EQ(column(QStringLiteral("SELECT PRIMEDBA, MLEKA_KG FROM {KPROIZ}")),                                   \
                  QStringList{QStringLiteral("Zadrzano|99")});                                                         \
        /* Read again, the frozen row keeps its figures without a word. */                                             \
        flockmilktest::selectLactation<typename P::Lactation, typename P::Animal>(*windows, "RS0000000001", 2024, 1);  \
        callWindow<ui::ListWindow>(QStringLiteral("BrowseKMLEKO"), ui::RequestCode::None, {});                         \
        EXPECT_EQ(shownMessages().size(), 1);                                                                          \
        EXPECT_EQ(column(QStringLiteral("SELECT PRIMEDBA, MLEKA_KG FROM {KPROIZ}")),                                   \
                  QStringList{QStringLiteral("Zadrzano|99")});                                                         \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, ALengthPastItsFieldIsToldAndNothingIsWritten)                                                        \
    {                                                                                                                  \
        state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2024"));                                           \
        birthOf("RS0000000003", flocktest::day(1924, 1, 20));                                                          \
        testDay("T1", "RS0000000003", flocktest::day(2024, 3, 1), 2.0, 2024);                                          \
        lactation("RS0000000003", 2024, 1, "A");                                                                       \
        const std::pair<const char *, std::function<QStringList()>> ways[] = {                                         \
            {"computed",                                                                                               \
             [&] {                                                                                                     \
                 QStringList said;                                                                                     \
                 (void)P::runs().computeLactation(*windows, QStringLiteral("RS0000000003"), 2024, 1, nullptr,          \
                                                  [&](const QString &t, bool) { said << t; });                         \
                 return said;                                                                                          \
             }},                                                                                                       \
            {"test days closed",                                                                                       \
             [&] {                                                                                                     \
                 answerMessages();                                                                                     \
                 flockmilktest::selectLactation<typename P::Lactation, typename P::Animal>(*windows, "RS0000000003",   \
                                                                                           2024, 1);                   \
                 callWindow<ui::ListWindow>(QStringLiteral("BrowseKMLEKO"), ui::RequestCode::None, {});                \
                 return shownMessages();                                                                               \
             }},                                                                                                       \
        };                                                                                                             \
        for (const auto &[way, said] : ways) {                                                                         \
            SCOPED_TRACE(way);                                                                                         \
            const QStringList told = said();                                                                           \
            ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();                                                \
            EXPECT_TRUE(told.front().startsWith(QStringLiteral("Podaci o laktaciji nisu upisani, pokušajte ponovo! E:91\n"))) \
                << told.front().toStdString();                                                                         \
            EXPECT_TRUE(flockmilktest::engineWordsOf(told.front()).contains(QStringLiteral("DUZINA_LAK")))             \
                << told.front().toStdString();                                                                         \
            EXPECT_EQ(column(QStringLiteral("SELECT DATUM, DUZINA_LAK, MLEKA_KG FROM {KPROIZ}")),                      \
                      QStringList{QStringLiteral("0|0|0")});                                                           \
        }                                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, ARecomputationWhoseBirthsCannotBeReadIsToldAndWritesNothing)                                         \
    {                                                                                                                  \
        state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2024"));                                           \
        testDay("T1", "RS0000000001", flocktest::day(2024, 1, 20) + 30, 2.0, 2024);                                    \
        lactation("RS0000000001", 2024, 1, "A");                                                                       \
        flockmilktest::selectLactation<typename P::Lactation, typename P::Animal>(*windows, "RS0000000001", 2024, 1);  \
        tableAway(P::Birth::def(), true);                                                                              \
        callWindow<ui::ListWindow>(QStringLiteral("BrowseKMLEKO"), ui::RequestCode::None, {});                         \
        tableAway(P::Birth::def(), false);                                                                             \
        ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u'|').toStdString();                              \
        const QString told = shownMessages().front();                                                                  \
        EXPECT_TRUE(told.startsWith(QStringLiteral(                                                                    \
            "Laktacija nije preračunata: kontrole ili jarenja grla nisu pročitani, pa su njeni podaci ostali kakvi "  \
            "su bili. Otvorite kontrole ponovo i zatvorite ih; ako se greška ponovi, javite je podršci.\n")))         \
            << told.toStdString();                                                                                     \
        EXPECT_FALSE(flockmilktest::engineWordsOf(told).isEmpty());                                                    \
        EXPECT_EQ(column(QStringLiteral("SELECT MLEKA_KG FROM {KPROIZ}")), QStringList{QStringLiteral("0")});          \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, ATestDaySheetWhoseRowsCannotBeReadIsToldAndNotPrinted)                                              \
    {                                                                                                                  \
        testDay("T1", "RS0000000001", flocktest::day(2024, 1, 20) + 30, 2.0, 2024);                                    \
        lactation("RS0000000001", 2024, 1, "A");                                                                       \
        for (const data::TableDef *away : {&P::Birth::def(), &P::TestDay::def(), &P::Owner::def()}) {                  \
            SCOPED_TRACE(away->label);                                                                                 \
            flockmilktest::selectLactation<typename P::Lactation, typename P::Animal>(*windows, "RS0000000001", 2024, 1); \
            tableAway(*away, true);                                                                                    \
            QStringList told;                                                                                          \
            const auto print = flock::lactation::seasonSheetPrint<typename P::LactationTables>(                        \
                *windows, [&](const QString &t, bool) { told << t; });                                                 \
            tableAway(*away, false);                                                                                   \
            EXPECT_FALSE(print);                                                                                       \
            ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();                                                \
            EXPECT_TRUE(told.front().startsWith(QStringLiteral(                                                        \
                "List kontrola nije odštampan: jarenja, kontrole ili vlasnik grla nisu pročitani. Pokušajte ponovo; " \
                "ako se greška ponovi, javite je podršci.\n")))                                                        \
                << told.front().toStdString();                                                                         \
            EXPECT_FALSE(flockmilktest::engineWordsOf(told.front()).isEmpty());                                        \
        }                                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, ALactationsPrintWhoseRowsCannotBeReadIsToldAndNotPrinted)                                            \
    {                                                                                                                  \
        lactation("RS0000000001", 2024, 1, "A");                                                                       \
        for (const data::TableDef *away : {&P::Lactation::def(), &P::Owner::def()}) {                                  \
            SCOPED_TRACE(away->label);                                                                                 \
            flockmilktest::selectLactation<typename P::Lactation, typename P::Animal>(*windows, "RS0000000001", 2024, 1); \
            tableAway(*away, true);                                                                                    \
            QStringList told;                                                                                          \
            const auto print = flock::lactation::seasonLactationsPrint<typename P::LactationTables>(                   \
                *windows, [&](const QString &t, bool) { told << t; });                                                 \
            tableAway(*away, false);                                                                                   \
            EXPECT_FALSE(print);                                                                                       \
            ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();                                                \
            EXPECT_TRUE(told.front().startsWith(QStringLiteral(                                                        \
                "Laktacije nisu odštampane: laktacije ili vlasnik grla nisu pročitani. Pokušajte ponovo; ako se "     \
                "greška ponovi, javite je podršci.\n")))                                                               \
                << told.front().toStdString();                                                                         \
            EXPECT_FALSE(flockmilktest::engineWordsOf(told.front()).isEmpty());                                        \
        }                                                                                                              \
    }                                                                                                                  \
    static_assert(true, "a declaration, to be ended with a semicolon")
