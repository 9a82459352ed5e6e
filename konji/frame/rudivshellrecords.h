#pragma once
// Rudiv's record types of the tables the shell works on
// (common/frame/shelltables.h). The program keeps no locked periods.

#include "rudiv_dict/tables/AAA.h"
#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/BLLIST.h"
#include "rudiv_dict/tables/CHKVER.h"
#include "rudiv_dict/tables/DRVLOG.h"
#include "rudiv_dict/tables/LVER.h"
#include "rudiv_dict/tables/LVERX.h"
#include "rudiv_dict/tables/Paramet.h"
#include "rudiv_dict/tables/REGOOO.h"

namespace rudiv {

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

} // namespace rudiv
