#pragma once
// Goveda's owner lists: the owner register "EVIDENCIJA VLASNIKA" (BrowseVLASNICI,
// also every form's owner picker), the owners of one place, the regional owner
// picker "IZABERI VLASNIKA", an owner's notes and the inactive owners of a period.

#include "families/cattle/owners/headedlistwindow.h"
#include "families/cattle/owners/inactiveownerswindow.h"
#include "families/cattle/owners/ownerregisterwindow.h"
#include "families/cattle/owners/ownersbyplace.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;

namespace common {
class DateEntry;
struct OwnerRegisterValues;
} // namespace common

namespace goveda {

// The owner register's rows (families/cattle/owners/ownerregister.h with Goveda's
// tables and profile; the name tab narrows to names containing the typed
// text), over the window's switch "Aktivna", its tab and the picked place.
ui::ListDeclaration ownerRegisterDeclaration(const cattle::OwnerRegisterValues &values);

// "EVIDENCIJA VLASNIKA": cattle owners (only the active ones while "Aktivna"
// is checked) by name (the typed text narrows to names containing it), code or
// the picked place; silver when inactive, red when the last control is 32 or
// more days old or none. Every button starts its procedure by name for the
// highlighted owner; the prints and exports get the list's query.
class BrowseVLASNICI : public cattle::OwnerRegisterWindow<VLASNICI, MESTA>
{
    Q_OBJECT
public:
    explicit BrowseVLASNICI(const ui::ProcedureCall &call);

    QCheckBox *sucklerBox() const { return m_sucklerBox; }
    // Writes the farm hand-off file for the highlighted owner.
    void writeFarmFile();

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    QCheckBox *m_sucklerBox = nullptr;
};

// "VLASNICI PO MESTIMA": the owners of the caller's place (MESTA buffer).
class OwnersByPlace : public cattle::OwnersByPlaceWindow<VLASNICI, MESTA>
{
    Q_OBJECT
public:
    using OwnersByPlaceWindow::OwnersByPlaceWindow;
};

// "NAPOMENE": the notes of the caller's owner (VLASNICI buffer), his name above them.
class OwnerNotes : public cattle::HeadedListWindow
{
    Q_OBJECT
public:
    explicit OwnerNotes(const ui::ProcedureCall &call);
};

// "Pregled neaktivnih odgajivača": owners whose contract ended in the period
// asked first, with their count under the list.
// Its count, "UKNEAKTIVNIH", is told without the picture's blanks.
class InactiveOwners : public cattle::InactiveOwnersWindow
{
    Q_OBJECT
public:
    explicit InactiveOwners(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &declaration) override;
};

// "IZABERI VLASNIKA": active owners whose place belongs to regional organisation `office`.
ui::ListDeclaration regionalOwnerPickerDeclaration(int office);

} // namespace goveda
