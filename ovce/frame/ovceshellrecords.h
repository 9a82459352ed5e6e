#pragma once
// Ovce's record types of the tables the shell works on (common/frame/shelltables.h).
// The program keeps no locked periods.

#include "families/flock/frame/flockshellroles.h"

#include "ovce_dict/tables/AAA.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/BLLIST.h"
#include "ovce_dict/tables/CHKVER.h"
#include "ovce_dict/tables/DRVLOG.h"
#include "ovce_dict/tables/LVER.h"
#include "ovce_dict/tables/LVERX.h"
#include "ovce_dict/tables/Paramet.h"
#include "ovce_dict/tables/REGOOO.h"

namespace ovce {

struct ShellRecords
{
    HERDBOOK_FLOCK_SHELL_ROLES;
    using BlockList = BLLIST;
};

} // namespace ovce
