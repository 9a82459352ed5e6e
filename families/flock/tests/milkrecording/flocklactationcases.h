/*
 * Expands into three parameterised GoogleTest cases that seed rows through the fixture's helpers,
 * call the program's milk runs on the fixture's session, and check the returned values, the stored
 * columns or the written bytes. The expansion uses session, folder, day, testDay, lactation,
 * birthOf, pairing and column unqualified, so Suite has to provide them, and TEST_P needs Suite to
 * be instantiated with parameters. HERDBOOK_TEST_DATA is joined to a neighbouring literal, so it
 * must be a string literal wherever the macro is expanded. Each case seeds its own rows and counts
 * on finding no others in the tables it reads.
 */
#pragma once
// The lactation's computation, the send file and the pairing's number in a
// small-ruminant program's milk tests, for a suite over its milk fixture
// (flockmilktest::MilkTest): FLOCK_MILK_LACTATION_CASES(Suite, P) declares
// the cases both programs test alike. P names the program's milk runs
// (runs()), its pairings' record type (Pairings), the letter of its
// females' tattoos (tattoo) and the name of its send file of March 2024
// (sendFileOfMarch); the send file is compared with the program's
// sendfile.txt (HERDBOOK_TEST_DATA of the including test).

#include "families/flock/milkrecording/flockmilkruns.h"

#include "common/laboratory/sendfile.h"
#include "platform/data/condition.h"
#include "platform/data/statement.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace flockmilktest {

// The tattoo of the program's female `n` ("E2", "K2").
template<class P>
QByteArray femaleTattoo(int n)
{
    // The first part is the fill constructor, one byte holding P::tattoo, and the number follows
    // in decimal without padding: with the letter E, n = 2 gives E2 and n = 12 would give E12. The
    // array is returned by value, and the cases pass constData() of that temporary straight to
    // pairing. The pointer lives only until the end of that full expression, so anyone who needs
    // it longer must keep the QByteArray itself in a variable.
    return QByteArray(1, P::tattoo) + QByteArray::number(n);
}

} // namespace flockmilktest

// Notes inside the body must be block comments, since a line comment would swallow the continued
// lines after it. Computing succeeds even when it only tells the user: a test day of 1 March
// before a birth on 10 March leaves 0|0. Both period ends count: 1, 15 and 31 March give three
// lines, 1 April none. B010 is seeded first so that insertion order differs from barcode order.
// Files are compared byte for byte, line endings included. Numbers 1 and 4 give 5, ignoring the
// other owner's 9; deleting 4 gives 2, so numbers are reused.
#define FLOCK_MILK_LACTATION_CASES(Suite, P)                                                                           \
    TEST_P(Suite, WithoutABirthOrBeforeItNothingIsWrittenAndTheUserIsTold)                                             \
    {                                                                                                                  \
        testDay("T1", "RS0000000003", day(2024, 3, 1), 3.0);                                                           \
        lactation("RS0000000003", 2024, 1, "A");                                                                       \
        QStringList told;                                                                                              \
        const auto tell = [&](const QString &t, bool) { told << t; };                                                  \
        ASSERT_TRUE(P::runs().computeLactation(*session, QStringLiteral("RS0000000003"), 2024, 1, nullptr, tell));     \
        birthOf("RS0000000003", day(2024, 3, 10));                                                                     \
        ASSERT_TRUE(P::runs().computeLactation(*session, QStringLiteral("RS0000000003"), 2024, 1, nullptr, tell));     \
        EXPECT_EQ(told, (QStringList{QStringLiteral("Nema podataka o datumu jarenja!"),                                \
                                     QStringLiteral("Datum početka laktacije nije dobar! (Proverite datum jarenja)")})); \
        EXPECT_EQ(column(QStringLiteral("SELECT DATUM, MLEKA_KG FROM {KPROIZ}")), QStringList{QStringLiteral("0|0")}); \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, TheSendFileHoldsEveryPairingOfThePeriodThatTheQueryLetsThroughInBarcodeOrder)                        \
    {                                                                                                                  \
        using flockmilktest::femaleTattoo;                                                                             \
        pairing("B010", "RS0000000002", femaleTattoo<P>(2).constData(), "0001", day(2024, 3, 31), 123.45, 2);          \
        pairing("B001", "RS0000000001", femaleTattoo<P>(1).constData(), "0001", day(2024, 3, 1), 1.5, 1);              \
        pairing("B002", "", "", "0002", day(2024, 3, 15), 0, 1); /* a sample without ID is written too */              \
        pairing("B003", "RS0000000001", femaleTattoo<P>(1).constData(), "0001", day(2024, 4, 1), 1.0, 1);              \
        const qint32 from = day(2024, 3, 1), to = day(2024, 3, 31);                                                    \
        EXPECT_EQ(P::runs().sendFilePath(from, to).section(u'/', -1), P::sendFileOfMarch);                             \
        const QString path = folder.filePath(QStringLiteral("send.txt"));                                              \
        const auto expectWritten = [&](const data::Condition &query) {                                                 \
            qint64 lines = 0;                                                                                          \
            ASSERT_TRUE(common::laboratory::writeSendFile(*session, path, from, to, query, {}, &lines,                 \
                                                          P::runs().sendFileProfile(), P::runs().sendFileRules()));    \
            EXPECT_EQ(lines, 3);                                                                                       \
            QFile written(path), expected(QStringLiteral(HERDBOOK_TEST_DATA "/sendfile.txt"));                         \
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));                                                            \
            ASSERT_TRUE(expected.open(QIODevice::ReadOnly));                                                           \
            EXPECT_EQ(written.readAll(), expected.readAll());                                                          \
        };                                                                                                             \
        expectWritten(data::Condition());                                                                              \
        /* The second writing replaces the first; its query leaves out the one sample of 2 kg. */                      \
        pairing("B004", "RS0000000003", femaleTattoo<P>(3).constData(), "0002", day(2024, 3, 2), 2.0, 2);              \
        expectWritten(data::Condition::compare(0, P::Pairings::F::MLEKO, data::Condition::Op::NotEqual, 2.0));         \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, ThePairingsSequenceNumberIsTheOwnersAndDatesLargestPlusOne)                                          \
    {                                                                                                                  \
        using flockmilktest::femaleTattoo;                                                                             \
        const qint32 d = day(2024, 3, 1);                                                                              \
        EXPECT_EQ(P::runs().nextSampleNumber(*session, QStringLiteral("0001"), d), 1);                                 \
        pairing("B001", "RS0000000001", femaleTattoo<P>(1).constData(), "0001", d, 1, 1);                              \
        pairing("B002", "RS0000000002", femaleTattoo<P>(2).constData(), "0001", d, 1, 4);                              \
        pairing("B003", "RS0000000003", femaleTattoo<P>(3).constData(), "0002", d, 1, 9);                              \
        EXPECT_EQ(P::runs().nextSampleNumber(*session, QStringLiteral("0001"), d), 5);                                 \
        /* After a deletion the largest left counts. */                                                                \
        data::Statement del(*session, QStringLiteral("DELETE FROM {UPARENO} WHERE BCODE = 'B002'"));                   \
        ASSERT_TRUE(del.exec());                                                                                       \
        EXPECT_EQ(P::runs().nextSampleNumber(*session, QStringLiteral("0001"), d), 2);                                 \
        EXPECT_EQ(P::runs().nextSampleNumber(*session, QStringLiteral("0001"), d + 1), 1);                             \
    }
