#pragma once
// The sheep form "Form Ovce": one sheep added, changed, viewed or deleted at
// a list's request. A new sheep takes a lamb's data over from the lambing
// register by its owner and tattoo, gets its register year from its birth
// date and its ancestors from its parents' own records; an owner change
// moves the sheep's lambing rows (on request) and its production rows with
// it, in the transaction that writes the sheep.

#include "platform/ui/form/formwindow.h"

namespace ovce {

class UpdateOvce : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    enum Tab { General = 0, Measures, Pedigree, PedigreeDetails, Show };

    // The lambing-register year of a birth day: from October on, the next year's.
    static int registerYear(qint32 birthDay);

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void okPressed() override;
    bool save() override;

private:
    bool ownerAccepted();
    void deriveAncestors();
    void showRamControls();

    QString m_oldOwner;
    QList<ui::FormField *> m_ramOnly;
};

} // namespace ovce
