#pragma once
// A small herd in SQLite files of a temporary data folder: owners, places,
// regional organisations, cows and heifers with calvings, inseminations,
// closed lactations and culling, dated around a reference day R.

#include "enginetest.h"
#include "kravetestsupport.h"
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

    // The herd builder on `session`: owners with a BPG and a HID after their
    // code, living animals with their four-character code and a herd-book
    // number after their identifier, female calves unless said otherwise.
    kravetest::Herd herd;
    using Cow = kravetest::Herd::More<krave::GRLA>;
    using Calf = kravetest::Herd::More<krave::Promene>;
    // A cow (or a heifer) of `breed` born on `born`, slaughtered on `culled` when > 0.
    static Cow cow(const QString &breed, qint32 born, qint32 culled = 0, const QString &sire = QString(),
                   const QString &dam = QString());
    static Cow heifer(const QString &breed, qint32 born, qint32 culled = 0);
    // A calf of `sex` (blank: not known) and the rest of the calving.
    static Calf calf(const QString &sex, const QString &status = QString(), const QString &course = QString(),
                     const QString &mark = QString(), const QString &bull = QString());
    // An insemination's finding ("+" pregnant).
    static kravetest::Herd::More<krave::Osemen> finding(const QString &finding);
    // A place of a regional organisation.
    static kravetest::Herd::More<krave::MESTA> inOffice(int office);
    // A regional organisation, and a closed lactation's yields.
    void addOffice(int office, const QString &name, const QString &nsbg = QString());
    void addLactation(const QString &id, int number, int milk, int fatKg, int proteinKg);
    void addReason(int code, const QString &text);

    // The standard herd of the tests (see the .cpp for the hand-computed counts).
    void addHerd();

    static qint32 R;   // 30 September 2025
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
