#pragma once
// Ovce's tables on each engine (platform/data/tests/support/dictionarytest.h):
// every table named at run time gets a plain name of the test's own.

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/dictionary.h"

#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QString>

namespace ovcetest {

class EngineTest : public datatest::DictionaryTest
{
protected:
    EngineTest() : DictionaryTest(ovce::dictionary(), {"ot_", "zzz_ot_"}) {}
};

// What every test's traits take from Ovce for the family's test bodies: its
// tables on each engine, every flock table by its name, the register's, the
// births' and the owners' record types, the program's name and dictionary.
struct ProgramTraits
{
    using Engine = EngineTest;
    HERDBOOK_FLOCK_TABLE_NAMES(ovce);
    using Animal = ovce::Ovce;
    using Birth = ovce::PJAG;
    using Owner = ovce::VLASNICI;
    static inline const QString name = QStringLiteral("Ovce");
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
};

} // namespace ovcetest
