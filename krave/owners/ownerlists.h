#pragma once
// The owner lists: the owner register "EVIDENCIJA VLASNIKA" (BrowseVLASNICI),
// the owners of one place, the owner pickers, the place picker, the finance
// owner list, the owners' species settings, the owner's notes, the inactive
// breeders, and the animal notes list.

#include "families/cattle/owners/ownerregister.h"
#include "families/cattle/owners/inactiveownerswindow.h"
#include "families/cattle/owners/headedlistwindow.h"
#include "families/cattle/owners/ownerregisterwindow.h"
#include "families/cattle/owners/ownersbyplace.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;

namespace common {
class DateEntry;
} // namespace common

#include <functional>

namespace krave {

// The owner register's rows: its view, columns, tabs, filter, colours and
// query, over the window's switch "Aktivni", its tab and the place of the third tab.
using OwnerRegisterValues = cattle::OwnerRegisterValues;
ui::ListDeclaration ownerRegisterDeclaration(const OwnerRegisterValues &values);

// "EVIDENCIJA VLASNIKA": cattle owners (only the active ones while "Aktivni"
// is checked) by name, code or place; silver when inactive, red when the last
// control is 32 or more days old. Prints and exports receive the list's query.
// The options the prints read ("DATUM", "Sa RB brojem", the report date,
// "Fin. stanje") are the program's, shown here and kept for the program when
// changed (families/cattle/owners/ownerregisterwindow.h).
class BrowseVLASNICI : public cattle::OwnerRegisterWindow<VLASNICI, MESTA>
{
    Q_OBJECT
public:
    explicit BrowseVLASNICI(const ui::ProcedureCall &call);

    // The alert key's effect: the hidden "OBRIŠI VLASNIKA" comes into view.
    void alert();
    bool deleteShown() const { return m_deleteShown; }
    // Writes the farm hand-off file for the highlighted owner, after asking.
    void writeFarmFile();

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;
    void afterOpen() override;

private:
    bool m_deleteShown = false;
};

// The list declarations of the smaller lists (each complete; registered in ownerprocedures.cpp).
ui::ListDeclaration ownerPickerDeclaration(bool secondHandle);
ui::ListDeclaration placePickerDeclaration();
ui::ListDeclaration financeOwnersDeclaration();
ui::ListDeclaration ownerSettingsDeclaration();
ui::ListDeclaration inactiveBreedersDeclaration();

// The lists that need a window of their own for what they show under the grid.
// "VLASNICI PO MESTIMA" sorts by its column heads; "VIDI GRLA" has its tip.
class OwnersByPlace : public cattle::OwnersByPlaceWindow<VLASNICI, MESTA>
{
    Q_OBJECT
public:
    using OwnersByPlaceWindow::OwnersByPlaceWindow;

protected:
    void adjust(ui::ListDeclaration &d) override;
};

class FinanceOwners : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;
    QString place() const { return m_place; }

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    QString m_place;
    QString m_highlightedPlace;   // the place of the owner highlighted last
    QLabel *m_below = nullptr;
};

// "NAPOMENE" (NapomeneVlasnici): the dated notes of the caller's owner
// (VLASNICI buffer), his name under them.
class OwnerNotes : public cattle::HeadedListWindow
{
    Q_OBJECT
public:
    explicit OwnerNotes(const ui::ProcedureCall &call);
};

// Its count is told in the picture's width, unnamed.
class InactiveBreeders : public cattle::InactiveOwnersWindow
{
    Q_OBJECT
public:
    explicit InactiveBreeders(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &declaration) override;
};

} // namespace krave
