#pragma once
// The e-report of linear evaluations (EILinearneOcene): the evaluated first-calvers of
// one regional office and period, every one of the 95 trait fields, replacing the
// organisation's rows of that office in the central GRLA_LO, breed group by breed
// group (HF with red Holstein, then Simmental with Brown Swiss). The eight statements
// (per group: delete, insert, the sire's name and first calving, serial numbers above
// 70000 to 0) run in one transaction: both groups are replaced, or neither.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::linear {

struct LinearEReportRequest
{
    QString organisation;   // NAZIVFIRME: the rows' owner, cut to what NAZIVOOO holds
    int office = 0;         // SLU:SH_SLUZBE
    int officeId = 0;       // SLU:IDROO_O
    qint32 from = 0, to = 0;
};

// Told before each statement with its label ("A", "B" ... "SD") and before the commit
// with an empty one; a failure stops the send there as if the statement (or the commit)
// had failed.
using LinearEReportStep = std::function<data::Result(const QString &label)>;

struct LinearEReportOutcome
{
    bool sent = false;
    QString label;          // the statement that failed
    bool atCommit = false;  // the failure was the commit's
    data::Result error;
};

LinearEReportOutcome sendLinearEReport(data::Session &session, const LinearEReportRequest &request,
                                       const LinearEReportStep &step = {});

// "<code>#<label> <text>", as the failure is told, then in Serbian what became of the
// central rows and what to do (the e-reports' words: nothing sent, or, when the connection
// went while the send committed, that the rows may or may not have arrived).
QString linearEReportFailure(const LinearEReportOutcome &outcome);

void registerLinearEReport(ui::ProcedureRegistry &registry);

} // namespace krave::linear
