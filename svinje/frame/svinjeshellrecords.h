#pragma once
// Svinje's record types of the tables the shell works on (common/frame/shelltables.h).
// The program keeps no locked periods.

#include "svinje_dict/tables/AAA.h"
#include "svinje_dict/tables/Asist.h"
#include "svinje_dict/tables/BLLIST.h"
#include "svinje_dict/tables/CHKVER.h"
#include "svinje_dict/tables/DRVLOG.h"
#include "svinje_dict/tables/LVER.h"
#include "svinje_dict/tables/LVERX.h"
#include "svinje_dict/tables/Paramet.h"
#include "svinje_dict/tables/REGOOO.h"

namespace svinje {

struct ShellRecords
{
    using Probe = AAA;
    using NumberFile = REGOOO;
    using CheckFile = CHKVER;
    using StartLog = DRVLOG;
    using Settings = Paramet;
    using Locks = void;
    using Assistants = Asist;
    using Versions = LVER;
    using Requests = LVERX;
    using BlockList = BLLIST;
};

} // namespace svinje
