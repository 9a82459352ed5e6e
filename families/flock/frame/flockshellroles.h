#pragma once
// The roles under which the shell takes a flock program's tables (common/frame/shelltables.h):
// both programs keep these table names, so the list stands once, inside each program's
// ShellRecords, where every name is that program's record type. Neither keeps locked periods;
// the block list of computers each program declares itself.

#define HERDBOOK_FLOCK_SHELL_ROLES                                                                                    \
    using Probe = AAA;                                                                                                 \
    using NumberFile = REGOOO;                                                                                         \
    using CheckFile = CHKVER;                                                                                          \
    using StartLog = DRVLOG;                                                                                           \
    using Settings = Paramet;                                                                                          \
    using Locks = void;                                                                                                \
    using Assistants = Asist;                                                                                          \
    using Versions = LVER;                                                                                             \
    using Requests = LVERX
