#pragma once
// A small herd in SQLite files of a temporary data folder: owners, places,
// regional organisations, cows and heifers with calvings, inseminations,
// closed lactations and culling, dated around a reference day R.

#include "enginetest.h"
#include "krave_dict/fwd.h"

namespace reviewstest {

// On each engine; `session` is organisation 1's with the tables made.
class ReviewsTest : public datatest::DatabaseTest
{
protected:
    ReviewsTest();
    void SetUp() override;

    using DatabaseTest::newSession;
    // A connected session of organisation `number` on the test's data folder (the central
    // file is shared by every organisation there).
    std::unique_ptr<data::Session> newSession(int number);
    // Creates the tables the reviews read and write.
    void openTables(data::Session &s);

    void addOffice(int office, const QString &name, const QString &nsbg = QString());
    void addPlace(const QString &code, int office, const QString &name);
    void addOwner(const QString &code, const QString &place, const QString &name, bool inactive = false);
    // An animal: a cow (heifer false) or a heifer; culled when `culled` > 0.
    void addAnimal(const QString &id, const QString &owner, const QString &breed, qint32 born, bool heifer,
                   qint32 culled = 0, const QString &sire = QString(), const QString &dam = QString());
    void addCalving(const QString &id, qint32 day, int parity, const QString &sex = QStringLiteral("Ž"),
                    const QString &status = QString(), const QString &course = QString(),
                    const QString &mark = QString(), const QString &bull = QString());
    void addInsemination(const QString &id, qint32 day, const QString &finding);
    void addLactation(const QString &id, int number, int milk, int fatKg, int proteinKg);
    void addReason(int code, const QString &text);

    // The standard herd of the tests (see the .cpp for the hand-computed counts).
    void addHerd();

    static qint32 R;   // 30 September 2025

    int m_recid = 0;
};

// The same over the standard herd (addHerd).
class HerdTest : public ReviewsTest
{
protected:
    void SetUp() override;
};

} // namespace reviewstest

#define REVIEWS_ENGINES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES)
