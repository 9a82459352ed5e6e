#pragma once
// When the cattle programs' commission record line form (`UpdateZapisnik`)
// may open, a template over the program's shows SMOTRAO and orders SMOTRAN:
// to view a line (or with no request) always; to add or change one only while
// the show is not locked and its order not finished, else refused with the
// lines' message (common/shows/showwindows.h).

#include "common/shows/showwindows.h"

#include "platform/data/session.h"
#include "platform/ui/procedure.h"

namespace common::cattle {

template<class SMOTRAO, class SMOTRAN>
bool commissionLineMayOpen(const ui::ProcedureCall &call)
{
    if (!call.session || call.request == ui::RequestCode::View || call.request == ui::RequestCode::None)
        return true;
    data::Session &s = *call.session;
    return common::shows::windowparts::linesOpen(
        s.template record<SMOTRAO>().ZAKLJUCANA != 0 || s.template record<SMOTRAN>().ZAVRSEN != 0, call.caller);
}

} // namespace common::cattle
