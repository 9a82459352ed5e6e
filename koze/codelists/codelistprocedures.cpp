#include "codelistprocedures.h"

#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/METODE.h"
#include "koze_dict/tables/ROO.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/Trezor.h"
#include "koze_dict/tables/Ugovori.h"

#include "families/flock/codelists/flockcodelists.h"
#include "common/frame/rightswindows.h"

namespace koze {

namespace {

struct CodeListTables
{
    using Contracts = Ugovori;
    using Assistants = Asist;
    using Methods = METODE;
    using Places = MESTA;
    using Offices = Sluzbe;
    using Districts = Trezor;
    using CentralOffices = ROO;
};

// The assistants' code list of the shell: code and name (no login in this program).
struct AssistantRecords
{
    using Assistants = Asist;
};

} // namespace

void registerCodeListProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFlockCodeLists<CodeListTables>(registry);
    common::registerAssistantWindows<AssistantRecords>(registry);
}

} // namespace koze
