#pragma once
// The animal list "EVIDENCIJA GRLA": the organisation's animals in five tabs
// (identifier, tattoo, owner, register serial number, book), coloured by
// rule, narrowed by query-by-example over forty fields, with its totals
// counted by the database and the prints and exports of what it shows.

#include "families/cattle/registry/animallistwindow.h"

namespace krave {

class BrowseGrla : public cattle::AnimalListWindow
{
    Q_OBJECT
public:
    explicit BrowseGrla(const ui::ProcedureCall &call);

    // The list's declaration (also what VidiGrlaBoks starts from).
    static ui::ListDeclaration animalDeclaration();
    // The marks "In." (an animal with a calf) and the sire's breed, in the
    // list's view (its sire joined as the list joins it).
    static void addMarkColumns(ui::ListDeclaration &d);

protected:
    void declare(ui::ListDeclaration &declaration) override;
    cattle::AnimalPanelRow panelRow(const ui::ListRow *row) const override;
};

} // namespace krave
