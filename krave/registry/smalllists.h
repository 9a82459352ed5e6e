#pragma once
// The registry's code lists and their forms: re-tagged animals, pens, holding
// identifiers and body-measure templates, and the animals of one pen.

#include "krave_dict/register.h"
#include "families/cattle/registry/animallistwindow.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

class QCheckBox;
class QLabel;

namespace krave {

ui::ListDeclaration remarkListDeclaration();          // BrowseRemark
ui::ListDeclaration penListDeclaration(bool choose);  // BrowseBoksovi; IzborBoksova when `choose`
ui::ListDeclaration penAnimalsDeclaration();          // VidiGrlaBoks
ui::ListDeclaration ownerHoldingsDeclaration();       // BrowseHIDovi
ui::ListDeclaration allHoldingsDeclaration();         // BrowseHIDBrojeva
ui::ListDeclaration measureTemplatesDeclaration();    // BrowseSabloniMera

// Age in months: days since birth divided by 30, halves away from zero.
int ageInMonths(qint32 today, qint32 birth);

// "EVIDENCIJA GRLA PO BOKSU" (VidiGrlaBoks): the living animals of the pen in
// the session's BOKSOVI buffer, with the parity and the pen below the list
// and the TOTAL box (all, living, cows, heifers) counted by the database.
class PenAnimalsWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit PenAnimalsWindow(const ui::ProcedureCall &call);
    QCheckBox *totalBox() const { return cattle::totalBoxOf(*this); }
    QList<qint64> shownTotals() const { return cattle::shownTotalsOf(*this); }

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;
};

class UpdateBOKSOVI : public ui::FormOf<BOKSOVI>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
};

class UpdateMERESH : public ui::FormOf<MERESH>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
    void primeRecord() override;
};

} // namespace krave
