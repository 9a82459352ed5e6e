#pragma once
// What every test's traits take from a flock program for the family's test
// bodies, declared once for both: HERDBOOK_FLOCK_PROGRAM_TRAITS(ns, name)
// stands in a program's test namespace after its EngineTest (its tables on
// each engine) and declares ProgramTraits: that engine test, every flock
// table by its name, the register's, the births' and the owners' record types
// of the namespace ns, the program's name and its dictionary (ns::dictionary()).
// The flock tables' names (HERDBOOK_FLOCK_TABLE_NAMES) come with the program's
// tables header (families/flock/dictionary/flocktableheaders.h).

#include <QtCore/QString>

#define HERDBOOK_FLOCK_PROGRAM_TRAITS(ns, programName)                                                               \
    struct ProgramTraits                                                                                               \
    {                                                                                                                  \
        using Engine = EngineTest;                                                                                     \
        HERDBOOK_FLOCK_TABLE_NAMES(ns);                                                                                \
        using Animal = ns::Ovce;                                                                                       \
        using Birth = ns::PJAG;                                                                                        \
        using Owner = ns::VLASNICI;                                                                                    \
        static inline const QString name = QStringLiteral(programName);                                                \
        static const data::Dictionary &dictionary() { return ns::dictionary(); }                                       \
    }
