#pragma once
// The tables Ovce declares to the flock family's shared code, in one place: `OvceTables` names them
// under the roles that code takes them by (families/flock/dictionary/flocktableroles.h), and the
// register's, owners', licensing's, extracts' and certificates' declarations take the others
// (aliases, logs, the central registry's, the commission's) by their own names from here; the
// headers of both are the family's list (families/flock/dictionary/flocktableheaders.h).

#include "families/flock/dictionary/flocktableroles.h"

#define HERDBOOK_FLOCK_DICT ovce_dict
#include "families/flock/dictionary/flocktableheaders.h"
#undef HERDBOOK_FLOCK_DICT

namespace ovce {

struct OvceTables
{
    HERDBOOK_FLOCK_TABLE_ROLES;
};

} // namespace ovce
