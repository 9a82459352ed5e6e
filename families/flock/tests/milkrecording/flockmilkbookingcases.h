#pragma once
// The booking of a result file both small-ruminant programs test alike, for the
// suite `Suite` over a MilkImportFixture (flockmilkimportfixture.h): the
// every-class file books the first female's test day, flags her pairing and
// opens her new lactation; results already stored are booked again only when
// asked and while the lactation is open.
//
// Besides what the import fixture takes, P names the booked test day's 24-hour
// milk (bookedMilk24), its row as "SH_VLASNIKA|TETOVIR|ID|GODINA|UKDANA|JV|
// INTERVAL|FAKTOR|KOVARIJANSA|FAKTORMAST|JUTRO|MM_PROC|PROT_PROC" (bookedTestDay)
// and the program's further values of it (bookedValues, an array of
// BookedValue); the fat of the changed line read again (changedFat) and of the
// line of the closed lactation (closedFat), and the query and row that show the
// test day booked again (againQuery, againRow).

#include "platform/data/statement.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace flockmilktest {

// A value of the booked test day: the query that reads it and the value.
struct BookedValue
{
    const char16_t *query;
    double value;
};

} // namespace flockmilktest

#define FLOCK_MILK_BOOKING_CASES(Suite, P)                                                                                       \
    TEST_P(Suite, AFileBooksItsTestDayAndTheLactation)                                                                           \
    {                                                                                                                            \
        const flock::laboratory::SeasonImport r = importEveryClass();                                                           \
        ASSERT_TRUE(r.result) << r.result.text().toStdString();                                                                  \
        EXPECT_EQ(column(QStringLiteral("SELECT SH_VLASNIKA, TETOVIR, ID, GODINA, UKDANA, JV, INTERVAL, FAKTOR, KOVARIJANSA, "   \
                                        "FAKTORMAST, JUTRO, MM_PROC, PROT_PROC FROM {KMLEKO}")),                                 \
                  QStringList{P::bookedTestDay});                                                                                \
        EXPECT_NEAR(column(QStringLiteral("SELECT MLEKAKG24 FROM {KMLEKO}")).value(0).toDouble(), P::bookedMilk24, 1e-9);        \
        for (const flockmilktest::BookedValue &v : P::bookedValues) {                                                            \
            const QString query = QString::fromUtf16(v.query);                                                                   \
            EXPECT_NEAR(column(query).value(0).toDouble(), v.value, 1e-9) << query.toStdString();                                \
        }                                                                                                                        \
        /* The pairing flagged, the others untouched. */                                                                         \
        EXPECT_EQ(column(QStringLiteral("SELECT BCODE, PREUZET, UKNJIZEN, MM, PROTEINI FROM {UPARENO} WHERE PREUZET = 1")),      \
                  QStringList{QStringLiteral("B001|1|1|%1|%2").arg(QLatin1String(P::lineFat), QLatin1String(P::lineProtein))});  \
        /* A new lactation numbered above the earlier years', computed from the birth. */                                        \
        EXPECT_EQ(column(QStringLiteral("SELECT RBLAKT, STATUSL, DATUM, DATUMZ, DUZINA_LAK FROM {KPROIZ} "                       \
                                        "WHERE ID = 'RS0000000001' AND GODINA = 2024")),                                         \
                  QStringList{QStringLiteral("3|A|%1|%2|60")                                                                     \
                                  .arg(flockmilktest::day(2024, 1, 20))                                                          \
                                  .arg(flockmilktest::day(2024, 3, 20))});                                                       \
        EXPECT_NEAR(column(QStringLiteral("SELECT MLEKA_KG FROM {KPROIZ} WHERE RBLAKT = 3")).value(0).toDouble(),                \
                    60 * P::bookedMilk24, 1e-6);                                                                                 \
        /* No message: the female without a birth is refused silently. */                                                        \
        EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();                                                            \
    }                                                                                                                            \
                                                                                                                                 \
    TEST_P(Suite, ResultsStoredAreBookedAgainOnlyWhenAskedAndTheLactationIsOpen)                                                 \
    {                                                                                                                            \
        ASSERT_EQ(import(writeFile(QStringLiteral("a.txt"), {P::header, line("B006", P::lineProtein, P::lineFat)})).booked, 1);  \
        data::Statement keep(*session, QStringLiteral("UPDATE {KMLEKO} SET MLEKAKG = 7"));                                       \
        ASSERT_TRUE(keep.exec());                                                                                                \
        const QString changed = writeFile(QStringLiteral("b.txt"), {P::header, line("B006", P::lineProtein, P::changedFat)});    \
        /* Not asked: passed over, neither counted nor listed. */                                                                \
        const flock::laboratory::SeasonImport passed = import(changed);                                                         \
        EXPECT_EQ(passed.booked, 0);                                                                                             \
        EXPECT_TRUE(passed.failures.isEmpty());                                                                                  \
        EXPECT_EQ(column(QStringLiteral("SELECT MM_PROC FROM {KMLEKO}")), QStringList{QLatin1String(P::lineFat)});               \
        /* Asked: the row replaced. */                                                                                           \
        flock::laboratory::SeasonImportOptions again;                                                                           \
        again.again = true;                                                                                                      \
        EXPECT_EQ(import(changed, again).booked, 1);                                                                             \
        EXPECT_EQ(column(P::againQuery), QStringList{P::againRow});                                                              \
        /* A closed lactation: passed over even when asked. */                                                                   \
        data::Statement close(*session, QStringLiteral("UPDATE {KPROIZ} SET STATUSL = 'Z' WHERE GODINA = 2024"));                \
        ASSERT_TRUE(close.exec());                                                                                               \
        const flock::laboratory::SeasonImport closed =                                                                          \
            import(writeFile(QStringLiteral("c.txt"), {P::header, line("B006", P::lineProtein, P::closedFat)}), again);          \
        EXPECT_EQ(closed.booked, 0);                                                                                             \
        EXPECT_TRUE(closed.failures.isEmpty());                                                                                  \
        EXPECT_EQ(column(QStringLiteral("SELECT MM_PROC FROM {KMLEKO}")), QStringList{QLatin1String(P::changedFat)});            \
    }
