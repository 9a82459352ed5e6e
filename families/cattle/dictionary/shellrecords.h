/*
 * A compile-time map with no data or functions: code that names a role, such as
 * ShellRecords::Settings, gets the Krave record type bound to it, here Paramet. Rebinding a role
 * therefore changes one alias and its include.
 */
#pragma once
// Krave's record types of the tables the shell works on (common/frame/shelltables.h).

#include "krave_dict/tables/AAA.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BLLIST.h"
#include "krave_dict/tables/CHKVER.h"
#include "krave_dict/tables/DRVLOG.h"
#include "krave_dict/tables/LVER.h"
#include "krave_dict/tables/LVERX.h"
#include "krave_dict/tables/Paramet.h"
#include "krave_dict/tables/REGOOO.h"
#include "krave_dict/tables/ZPER.h"

namespace krave {

struct ShellRecords
{
    using Probe = AAA;
    using NumberFile = REGOOO;
    using CheckFile = CHKVER;
    using StartLog = DRVLOG;
    using Settings = Paramet;
    using Locks = ZPER;
    using Assistants = Asist;
    using Versions = LVER;
    using Requests = LVERX;
    using BlockList = BLLIST;
};

} // namespace krave
