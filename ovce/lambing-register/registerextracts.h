#pragma once
// The register's extract for tattooing of one owner ("SPISAK ZA TETOVIRANJE"):
// IzborSpiskaZaTetoviranje ("IZBOR ISPISA": "SAMO SA MARKICOM", the detailed or
// the short form) starts IzvodRegistraNov or IzvodRegistraNov_Skracen, which
// ask the period, fill the owners the register rows lack from their owner at
// registration, and print the owner's lambings with their parents, their
// marks for a lamb no longer in use ("!!!") and for a service no mating plan
// of the dam covers ("***").

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace ovce {

struct ExtractRequest
{
    QString owner;
    qint32 from = 0;
    qint32 to = 0;
    bool onlyTagged = false;     // only lambs with an identification number
    bool shortForm = false;
    QString query = QString();   // the flock list's query, over the dam's row
};

// The register rows without an owner take their owner at registration
// (every owner's rows); a failure is told by the caller.
data::Result fillMissingOwners(data::Session &session);

std::unique_ptr<report::ViewReport> extractPrint(data::Session &session, const ExtractRequest &request);

// The process-wide choice of the window: only lambs with an ear tag.
bool &onlyTaggedLambs();

void registerRegisterExtracts(ui::ProcedureRegistry &registry);

} // namespace ovce
