#pragma once
// Proba: a second, small program on the shell for its tests. Its own
// database prefix, three settings rows, no login, one locked period (row 2),
// no splash, and two schema steps on a table of its own.

#include "common/frame/profile.h"

#include "proba_dict/proba.h"

namespace proba {

// The record types of the shell's tables (common/frame/shelltables.h).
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


// Row 2 of the locked periods: the state's lock date it sets.
inline constexpr char kRegisterLockedTo[] = "ProbaZakljucanaDo";

// The profile with its schema steps run at the start; `steps` off declares
// none, and the database stays as it is.
common::Profile profile(bool steps = true);

// The steps: 1.0.2 adds PROBNA.OZNAKA (the old rows marked), 1.0.3 adds
// PROBNA.BROJ (the old rows counted 1).
common::SchemaSteps schemaSteps();

// The first step's mark for rows that were there before it.
inline constexpr char kOldRowMark[] = "STARO";

} // namespace proba
