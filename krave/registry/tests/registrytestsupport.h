#pragma once
// Sessions over the Krave dictionary for the registry's tests on each engine,
// and small record builders.

#include "enginetest.h"
#include "krave_dict/dictionary.h"

#include <functional>

namespace krave {
struct GRLA;
}

namespace registrytest {

class EngineTest : public datatest::DatabaseTest
{
protected:
    EngineTest() : DatabaseTest(krave::dictionary()) {}

    // Adds an animal (blank fields unless set by `fill`).
    void addAnimal(const QString &id, const std::function<void(krave::GRLA &)> &fill = {});
    void addOwner(const QString &code, const QString &name, const QString &place, const QString &hid = {},
                  int labCode = 0, const QString &hidAddress = {});
    void addPlace(const QString &code, const QString &name);
    // One value of the animal with identifier `id` read back with SQL.
    QVariant animalValue(const QString &id, const QString &column);
    qint64 countRows(const QString &tableLabel, const QString &where = {}, const QVariantMap &params = {});
};

} // namespace registrytest

#define REGISTRY_ENGINES HB_ENGINES
