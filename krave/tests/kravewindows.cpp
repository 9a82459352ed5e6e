/*
 * Ties the fixture to the shared program support: set-up opens the program with Krave's
 * dictionary, procedures and sample rows, and a failure there keeps the test body from running.
 */
#include "kravewindows.h"
#include "samplerows.h"
#include "windowsweep.h"

#include "krave_dict/dictionary.h"

namespace kravetest {

void KraveWindows::SetUp()
{
    ASSERT_TRUE(openProgram(krave::dictionary(), QStringLiteral("Krave"), &registerEverything, &addSampleRows));
}

void KraveWindows::TearDown()
{
    closeProgram();
}

ui::ResponseCode KraveWindows::callAndVisit(const QString &name, ui::RequestCode request,
                                            const std::function<void(QWidget *)> &act)
{
    return uitest::callAndVisit(name, request, session, act);
}

} // namespace kravetest
