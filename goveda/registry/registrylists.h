#pragma once
// The registry's small windows: the dam, sire and owner's-animal pickers,
// pens with their form and the pen picker, the animals of a pen, the
// body-measure templates with their form, and the animal photo.

#include "families/cattle/registry/animallistwindow.h"
#include "families/cattle/registry/animalphotowindow.h"
#include "goveda_dict/fwd.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QWidget>

class QLabel;
class QCheckBox;

namespace goveda {

// VidiMajke: any animal as a dam, through the alias Majke.
ui::ListDeclaration damPickerDeclaration();
// VidiMajke's window: above the rows, the dam's tattoo that the calling
// form's animal record holds, as a hint for the search.
class DamPickerWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit DamPickerWindow(const ui::ProcedureCall &call);

protected:
    int startup() override;
};
// IzborIDotac: the male animals as sires, through the alias Ocevi (culled ones silver).
ui::ListDeclaration sirePickerDeclaration();
// SelectGrlaVlasnik: the active animals of the owner of the herd-book request in the ZAHTEVHBV buffer.
ui::ListDeclaration ownersAnimalPickerDeclaration(const QString &owner);
// BrowseBoksovi (with its form and print) and IzborBoksa (the pen picker of the animals by pen).
ui::ListDeclaration penListDeclaration(bool choose);
// BrowseSabloniMera.
ui::ListDeclaration measureTemplatesDeclaration();

// Age in whole months, the days divided by 30 and rounded half up.
int ageInMonths(qint32 birth, qint32 today);

// VidiGrlaBoks: the living animals of the pen in the BOKSOVI buffer.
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

class UpdateBOKSOVI : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
};

class UpdateMERESH : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
};

// VidiSliku: the photo named in the animal's picture file, with its owner.
using AnimalPhotoWindow = cattle::AnimalPhotoWindowOf<GRLA, VLASNICI>;

} // namespace goveda
