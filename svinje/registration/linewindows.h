#pragma once
// The animal lines of the registration requests: BrowseZahtevHBSZ /
// BrowseZahtevHBSM (one owner's), BrowseZahtevHBSZsve / BrowseZahtevHBSMsve
// (a whole request's), the forms UpdateZAHTEVHBSZ / UpdateZAHTEVHBSM and the
// pickers IzaberiKrmacu / IzaberiNerasta.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerLineProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
