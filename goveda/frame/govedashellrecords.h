/*
 * Binds role names to this program's table record types through aliases alone, so including it
 * adds types but no data or running code.
 */
#pragma once
// Goveda's record types of the tables the shell works on (common/frame/shelltables.h).

#include "goveda_dict/tables/AAA.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BLLIST.h"
#include "goveda_dict/tables/CHKVER.h"
#include "goveda_dict/tables/DRVLOG.h"
#include "goveda_dict/tables/LVER.h"
#include "goveda_dict/tables/LVERX.h"
#include "goveda_dict/tables/Paramet.h"
#include "goveda_dict/tables/REGOOO.h"
#include "goveda_dict/tables/ZPER.h"

namespace goveda {

// Code that names a role gets the record at compile time: ShellRecords::Locks is ZPER itself, not
// a wrapper, so renaming an alias breaks its users' build.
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

} // namespace goveda
