#pragma once
// A horse's conformation grades ("Ocene eksterijera", BrowseOcene /
// UpdateOCENE) and body measures ("Telesne mere", BrowseMere / UpdateMERE):
// one row per year of the horse in the KONJI buffer, which a new row takes.
// A grading's total is the exact sum of its ten grades, or the total typed
// when every grade is zero.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"

#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/OCENE.h"

namespace rudiv {

ui::ListDeclaration gradesDeclaration(const QString &chip);
ui::ListDeclaration measuresDeclaration(const QString &chip);

// The ten grades' sum; when it is zero, the total the row holds.
double gradingTotal(const OCENE &grading);

class UpdateOCENE : public ui::FormOf<OCENE>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
    void primeRecord() override;
    void beforeSave() override;
};

class UpdateMERE : public ui::FormOf<MERE>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
    void primeRecord() override;
};

} // namespace rudiv
