#pragma once
// Sessions over the Krave dictionary for the registry's tests on each engine,
// with the herd builder and a few reads back.

#include "enginetest.h"
#include "kravetestsupport.h"
#include "krave_dict/dictionary.h"

namespace registrytest {

class RegistryEngineTest : public datatest::DatabaseTest
{
protected:
    RegistryEngineTest() : DatabaseTest(krave::dictionary()) {}
    // The session, and the herd builder on it: animals are living ("Ž") unless set otherwise.
    void SetUp() override;

    kravetest::Herd herd;

    // One value of the animal with identifier `id` read back with SQL.
    QVariant animalValue(const QString &id, const QString &column);
    qint64 countRows(const QString &tableLabel, const QString &where = {}, const QVariantMap &params = {});
};

} // namespace registrytest

#define REGISTRY_ENGINES HB_ENGINES
