#pragma once
// The requests for boar-use licences: a head (number, date, description) with
// one line per boar, filled at once with every boar that holds no licence
// yet, and the printed request sent to the main organisation.

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The next free request number: one more than the highest, 1 for the first.
qint32 nextLicenceRequestNumber(data::Session &session, data::Result *error = nullptr);
bool licenceRequestTaken(data::Session &session, qint32 number);

struct LicenceFill
{
    data::Result result;
    int lines = 0;          // boars put on the request
    QStringList skipped;    // "tattoo (ID)" of a boar whose tattoo the request already had
};

// Every boar of the register that is not culled and holds no licence number,
// with its owner's name; of boars sharing a tattoo the first by ID goes on the
// request, the others are listed back. One transaction.
LicenceFill fillLicenceRequest(data::Session &session, qint32 number);
// Every line of request `number` deleted in one statement.
data::Result clearLicenceRequest(data::Session &session, qint32 number);

// The request of the NDOZVOLE buffer, one line per boar in tattoo order.
std::unique_ptr<report::ViewReport> licenceRequestPrint(data::Session &session);

// ZahteviNerast, UpdateNDOZVOLE, StavkeZahtevaZaRegistraciju, UpdateSDOZVOLE,
// IzaberiNerastaZaDozvolu, IspisDozvoleNerasta.
void registerLicenceProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
