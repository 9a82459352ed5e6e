#pragma once
// The registry's small windows (see registrywindows.cpp); declared here for
// the procedures and the tests that drive them.

#include "common/registry/registrywindows.h"
#include "families/cattle/registry/animalphotowindow.h"
#include "families/cattle/registry/exportfiledialog.h"
#include "krave_dict/fwd.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace krave {

// "Odredi naziv datoteke za eksport u excel" (IzaberiDatoteku2).
// The name offered is AnimalExport's of the organisation; the picker is "All Files".
class ExportFileDialog : public cattle::ExportFileDialog
{
    Q_OBJECT
public:
    explicit ExportFileDialog(QWidget *parent = nullptr);
};

// "PROMENA ID BROJA" (PromenaCS) and "Vrati greškom izlučena grla"
// (VratiIzlucenaGrla): the registry windows of common/registry over Krave's
// animal profile.
class AnimalIdChangeWindow : public common::AnimalIdChangeWindow
{
    Q_OBJECT
public:
    explicit AnimalIdChangeWindow(const ui::ProcedureCall &call);
};

class ReturnCulledWindow : public common::ReturnCulledWindow
{
    Q_OBJECT
public:
    explicit ReturnCulledWindow(const ui::ProcedureCall &call);
};

// "ODREDI PERIOD ZA PREGLED" (OdrediPeriodKop): the period of the program's
// state, the report date and the number of copies.
class PeriodCopiesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PeriodCopiesDialog(QWidget *parent = nullptr);
    QLineEdit *from() const { return m_from; }
    QLineEdit *to() const { return m_to; }
    QLineEdit *reportDate() const { return m_date; }
    QSpinBox *copies() const { return m_copies; }
    // OK as the button does it; false when the dialog stays open.
    bool pressOk();
    void reject() override;
    // However it ends, the window's place and size are kept for the next time.
    void done(int result) override;

private:
    // Stores the entries that read; answers the refusal of the first that does not.
    QString takeValues();
    QLineEdit *m_from;
    QLineEdit *m_to;
    QLineEdit *m_date;
    QSpinBox *m_copies;
};

// "PHOTO" (VidiSliku): the photo of the animal in the session's GRLA buffer.
using AnimalPhotoWindow = cattle::AnimalPhotoWindowOf<GRLA, VLASNICI>;

// UpisHIDova / UpisHIDBrojeva: the batch step behind "Upis HID brojeva", its
// question with `icon`.
ui::ResponseCode fillHoldingIdentifiers(const ui::ProcedureCall &call, ui::MessageIcon icon);

} // namespace krave
