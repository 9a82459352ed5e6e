#pragma once
// Registers Koze's owner procedures: the register BrowseVLASNICI (every
// form's owner picker) and its form UpdateVLASNICI, the breeders' picker
// SelectOdgajivac, the inactive breeders BrowseNeaktivnihO with their print
// IspisNeaktivnihO, ExportVlasnici, the contract's print IspisUgovora, the
// application PrijavaVlasnikaGOO, the link PoveziSaGOO and the central
// registry's holdings BrowsePKPO / BrowsePKPOup.

namespace ui {
class ProcedureRegistry;
} // namespace ui

namespace koze {

void registerOwnerProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
