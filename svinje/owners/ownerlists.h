#pragma once
// Svinje's owner lists: the register "EVIDENCIJA VLASNIKA" (BrowseVlasnici,
// the hub of an owner's work and the owner picker of the other windows), its
// picker of the owners with registers of their own (BrowseVlaPosebni), and
// the breeders' picker "ODGAJIVAČI" (SelectODGAJIVAC).

#include "common/owners/ownerregisterwindow.h"

namespace svinje {

// "EVIDENCIJA VLASNIKA": the owners by name, code or place (the active ones
// only while "Aktivni" is ticked, as it is at opening), grey when inactive.
// Each owner-level button starts its procedure by name with the owner, his
// place, its organisation and his assistant in the record buffers; the
// prints and the export get the list's query.
class BrowseVlasnici : public common::OwnerRegisterWindow
{
    Q_OBJECT
public:
    explicit BrowseVlasnici(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;
};

// "EVIDENCIJA VLASNIKA" of the owners that keep registers of their own, in
// the same three orders, only picked from or viewed.
class BrowseVlaPosebni : public common::OwnerRegisterWindow
{
    Q_OBJECT
public:
    explicit BrowseVlaPosebni(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;
};

// "ODGAJIVAČI": every owner (inactive ones too) by name or code, over ODGAJIVAC.
ui::ListDeclaration breederPicker();

} // namespace svinje
