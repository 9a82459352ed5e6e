#pragma once
// The hand-over of a pedigree order's sheep to another organisation
// (IzvozPedigreaDrugojOOO): common/extracts' flock hand-over over Ovce's
// tables, the code told to the user, and the sold sheep culled on request.

namespace common::extracts {
struct FlockHandOverTables;
}

#include <QtCore/QString>

namespace ovce {

// The organisation's registration number among its settings.
QString organisationRegistrationNumber();

const common::extracts::FlockHandOverTables &sheepHandOverTables();

} // namespace ovce
