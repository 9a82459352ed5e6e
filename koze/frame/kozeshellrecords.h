#pragma once
// Koze's record types of the tables the shell works on (common/frame/shelltables.h).
// The program keeps no locked periods and no block list of computers.

#include "families/flock/frame/flockshellroles.h"

#include "koze_dict/tables/AAA.h"
#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/CHKVER.h"
#include "koze_dict/tables/DRVLOG.h"
#include "koze_dict/tables/LVER.h"
#include "koze_dict/tables/LVERX.h"
#include "koze_dict/tables/Paramet.h"
#include "koze_dict/tables/REGOOO.h"

namespace koze {

struct ShellRecords
{
    HERDBOOK_FLOCK_SHELL_ROLES;
    using BlockList = void;
};

} // namespace koze
