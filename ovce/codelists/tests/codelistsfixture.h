#pragma once
// A code-list test's world on each engine (families/flock/tests/codelists/flockcodelistsfixture.h):
// Ovce's tables with a few rows in every code list, the process-wide
// managers, the code-list procedures and the period dialogs, a frame the
// windows call through, and every message answered and recorded.

#include "ovce/dictionary/tests/ovceenginetest.h"

#include "families/flock/tests/codelists/flockcodelistsfixture.h"
#include "tools/testmain/qstringprinter.h"

#include <QtCore/QString>

#include <ostream>

namespace ovce_codelists_test {

using flockcodeliststest::asForm;
using flockcodeliststest::asList;

struct CodeListsTraits : ovcetest::ProgramTraits
{
    static inline const QString organisation = QStringLiteral("OOO Sjenica");
    static constexpr int frameWidth = 1200;
    static constexpr int frameHeight = 760;
    static void registerProcedures(ui::ProcedureRegistry &registry);
    // Two offices, two districts, places 12 and 20, three owners, two breeds
    // with their registry names, two regional organisations, two assistants,
    // a contract type, a method, a pen, a service and three holdings.
    static void fill(data::Session &s);
};

using CodeListFixture = flockcodeliststest::CodeListsFixture<CodeListsTraits>;

} // namespace ovce_codelists_test
