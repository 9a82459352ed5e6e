#pragma once
// Sessions over the Krave dictionary for the registry's tests: SQLite in a
// temporary data folder always, PostgreSQL when HERDBOOK_PG_URL names a server
// (schemas of the test's own, dropped afterwards); and small record builders.

#include "krave_dict/dictionary.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace krave {
struct GRLA;
}

namespace registrytest {

class EngineTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<data::Session> newSession();
    // Adds an animal (blank fields unless set by `fill`).
    void addAnimal(const QString &id, const std::function<void(krave::GRLA &)> &fill = {});
    void addOwner(const QString &code, const QString &name, const QString &place, const QString &hid = {},
                  int labCode = 0, const QString &hidAddress = {});
    void addPlace(const QString &code, const QString &name);
    // One value of the animal with identifier `id` read back with SQL.
    QVariant animalValue(const QString &id, const QString &column);
    qint64 countRows(const QString &tableLabel, const QString &where = {}, const QVariantMap &params = {});

    data::ConnectionSettings settings;
    std::unique_ptr<data::Session> session;
    QTemporaryDir folder;
};

std::string engineName(const ::testing::TestParamInfo<const char *> &info);

} // namespace registrytest

#define REGISTRY_ENGINES ::testing::Values("sqlite", "postgres"), registrytest::engineName
