#pragma once
// Rudiv's owner register "EVIDENCIJA VLASNIKA" (BrowseVlasnici): the owners
// of the horses by name, code or place, and every form's owner picker.

#include "common/owners/ownerregisterwindow.h"

class QLabel;

#include <functional>

namespace rudiv {

// The register's rows: the owners with their assistant, contract type, place,
// district and regional organisation, the columns, the three tabs, the
// program's owners (only the active ones while AKTIVNI is 1; the third tab
// the owners of the place MESTO), the count "UKVLAGOO", the colours and the
// query. The window gives AKTIVNI and MESTO; without it, `values` does.
struct OwnerRegisterValues
{
    std::function<bool()> active;
    std::function<QString()> place;
};
ui::ListDeclaration ownerRegisterRows(const OwnerRegisterValues &values);

// The program's owners (OVCEKOZE 1; only the active ones while "Samo aktivni"
// is ticked): the first tab narrows to names that contain the typed text, the
// second positions on the code, the third lists the place chosen with
// "IZABERI MESTO" (before a choice, the place of the owner the list stood on).
// Grey when inactive, red when active without an ID in the central registry
// while the registry answered at start. Below the list, "Aktivnih u GOO": the
// active owners of the list's rows that have an ID there. Every per-owner
// button starts its procedure by name for the highlighted owner; the prints
// and the export get the list's query.
class BrowseVlasnici : public common::OwnerRegisterWindow
{
    Q_OBJECT
public:
    explicit BrowseVlasnici(const ui::ProcedureCall &call);

    QLabel *linkedCount() const { return m_linked; }

    // "ePRIJAVA" and the farm file for the highlighted owner.
    void applyToRegistry();
    void writeFarmFile();
    // "&UGOVOR": the highlighted owner's contract printed by IspisUgovora.
    void printContract();

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    QLabel *m_linked = nullptr;
};

} // namespace rudiv
