#pragma once
// Koze's record types of the tables the shell works on (common/frame/shelltables.h).
// The program keeps no locked periods and no block list of computers.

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
    using Probe = AAA;
    using NumberFile = REGOOO;
    using CheckFile = CHKVER;
    using StartLog = DRVLOG;
    using Settings = Paramet;
    using Locks = void;
    using Assistants = Asist;
    using Versions = LVER;
    using Requests = LVERX;
    using BlockList = void;
};

} // namespace koze
