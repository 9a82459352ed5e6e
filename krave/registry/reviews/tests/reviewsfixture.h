#pragma once
// A small herd in SQLite files of a temporary data folder: owners, places,
// regional organisations, cows and heifers with calvings, inseminations,
// closed lactations and culling, dated around a reference day R.

#include "krave_dict/fwd.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace reviewstest {

// Parameter: "sqlite" (files of a temporary folder) or "postgres" (schemas of
// the server HERDBOOK_PG_URL names, dropped afterwards; skipped without it).
class ReviewsTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A session of organisation `number` on the test's data folder (the central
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

    data::ConnectionSettings settings;
    std::unique_ptr<data::Session> session;
    QTemporaryDir folder;
    int m_recid = 0;
    QString m_schemaBase;
};

// The same over the standard herd (addHerd).
class HerdTest : public ReviewsTest
{
protected:
    void SetUp() override;
};

std::string engineName(const ::testing::TestParamInfo<const char *> &info);

} // namespace reviewstest

#define REVIEWS_ENGINES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values("sqlite", "postgres"), reviewstest::engineName)
