#pragma once
// Ovce's owner lists: the owner register "EVIDENCIJA VLASNIKA" (BrowseVLASNICI,
// also every form's owner picker), the pickers "IZABERI VLASNIKA" of the
// active sheep owners and of all owners, and the breeders' picker
// "EVIDENCIJA ODGAJIVAČA".

#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;

namespace ovce {

// "EVIDENCIJA VLASNIKA": the sheep owners (only the active ones while "Samo
// aktivni" is ticked) by name, code or place; grey when inactive, red when
// active without a holding in the central registry while the registry was
// reachable at start. Below the list, "Aktivnih u GOO": the owners of the
// list's rows linked to the registry and active. The third tab lists the
// place chosen with "IZABERI MESTO"; before a choice, the place of the owner
// the list stood on in another tab. Every per-owner button starts its
// procedure by name; the prints and the export get the list's query.
class BrowseVLASNICI : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit BrowseVLASNICI(const ui::ProcedureCall &call);

    QCheckBox *activeBox() const { return m_activeBox; }
    QLabel *linkedCount() const { return m_linked; }
    // The place the third tab lists.
    QString place() const;
    // "ePRIJAVA" and the farm file for the highlighted owner.
    void applyToRegistry();
    void writeFarmFile();
    // "&UGOVOR" for the highlighted owner.
    void printContract();

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    bool m_active = true;
    QString m_chosenPlace;    // "IZABERI MESTO"
    QString m_shownPlace;     // the owner's the list stood on in another tab
    QCheckBox *m_activeBox = nullptr;
    QLabel *m_linked = nullptr;
};


// IzborVlasnika1 (active sheep owners, VLASNICI), IzborVlasnika2 (all
// owners, AVLASNICI) and SelectOdgajivac (all owners with place, address and
// contract type, AVLASNICI, grey when inactive).
ui::ListDeclaration activeOwnerPicker();
ui::ListDeclaration anyOwnerPicker();
ui::ListDeclaration breederPicker();

} // namespace ovce
