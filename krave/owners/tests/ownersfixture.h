#pragma once
// The owners' tests on each engine: the herd builder on the test's session, a
// second session for the windows (as a list's), today fixed at 1 June 2024,
// messages answered and recorded, the owners' procedures in the program's
// registry; and a way to make the database refuse writes to a table.

#include "windowdriver.h"
#include "kravetestsupport.h"
#include "krave/frame/tests/kravewindowtest.h"

#include "platform/core/clock.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/procedure.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace ui {
class AppState;
class ErrorManager;
class IniManager;
class MessageRecorder;
} // namespace ui

namespace ownerstest {

class OwnersTest : public kravetest::WindowTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static qint32 today();

    // Makes the database refuse `operation` ("UPDATE" or "DELETE") on the table labelled `table`.
    void refuseWrites(const QString &table, const QString &operation);

    QVariant value(const QString &table, const QString &column, const QString &where, const QVariantMap &values = {});
    qint64 count(const QString &table, const QString &where = QString(), const QVariantMap &values = {});
    void prepare() override;

    // Calls procedure `name` as a list does (on the window session).
    ui::ResponseCode call(const QString &name, ui::RequestCode request = ui::RequestCode::None);

    kravetest::Herd herd;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
};

} // namespace ownerstest

#define OWNERS_ENGINES HB_ENGINES
