/*
 * Forwards both table helpers of EngineTest to cattletest, adding the fixture's open session and
 * the Krave dictionary, so a test names only the table.
 */
#include "admintestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace admintest {

void EngineTest::createOldTable(const char *label, const QStringList &without)
{
    cattletest::createOldTable(*session, krave::dictionary(), label, without);
}

void EngineTest::createTable(const char *label)
{
    cattletest::createTable(*session, krave::dictionary(), label);
}

} // namespace admintest
