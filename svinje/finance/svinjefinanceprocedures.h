#pragma once
// Svinje's invoices ("Fakture" > "Izrada faktura"):
//   BrowseUsluge, UpdateUsluge, IspisUsluga (reserved), BrowseSveFakture,
//   UpdateSveFakture, BrowseStavkeFBySTA:Po_Broju, UpdateStavkeF,
//   IspisFakture, SetFakture, IspisFaktura, FakturaUplatnica.

#include "platform/ui/uifwd.h"

namespace svinje {

void registerFinanceProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
