#pragma once
// The registry's small windows (see registrywindows.cpp); declared here for
// the procedures and the tests that drive them.

#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace krave {

// "Odredi naziv datoteke za eksport u excel" (IzaberiDatoteku2).
class ExportFileDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExportFileDialog(QWidget *parent = nullptr);
    QString fileName() const;

private:
    QLineEdit *m_name;
};

// "PROMENA ID BROJA" (PromenaCS).
class AnimalIdChangeWindow : public ui::WindowController
{
    Q_OBJECT
public:
    explicit AnimalIdChangeWindow(const ui::ProcedureCall &call);
    QLineEdit *oldId() const { return m_old; }
    QLineEdit *newId() const { return m_new; }
    // OK as the button does it.
    ui::ResponseCode rename();
    int lastOutcome() const { return m_lastOutcome; }

protected:
    int startup() override;

private:
    void pickOld();
    void checkOld();
    QLineEdit *m_old = nullptr;
    QLineEdit *m_new = nullptr;
    QPushButton *m_ok = nullptr;
    int m_lastOutcome = -1;
};

// "Vrati greškom izlučena grla" (VratiIzlucenaGrla).
class ReturnCulledWindow : public ui::WindowController
{
    Q_OBJECT
public:
    explicit ReturnCulledWindow(const ui::ProcedureCall &call);
    QLineEdit *day() const { return m_day; }
    void run();

protected:
    int startup() override;

private:
    QLineEdit *m_day = nullptr;
    QProgressBar *m_bar = nullptr;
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

private:
    void takeValues();
    QLineEdit *m_from;
    QLineEdit *m_to;
    QLineEdit *m_date;
    QSpinBox *m_copies;
};

// "PHOTO" (VidiSliku): the photo of the animal in the session's GRLA buffer.
class AnimalPhotoWindow : public ui::WindowController
{
    Q_OBJECT
public:
    explicit AnimalPhotoWindow(const ui::ProcedureCall &call);
    QLabel *image() const { return m_image; }
    QLabel *owner() const { return m_owner; }

protected:
    int startup() override;

private:
    QLabel *m_image = nullptr;
    QLabel *m_owner = nullptr;
};

// UpisHIDova / UpisHIDBrojeva: the batch step behind "Upis HID brojeva".
ui::ResponseCode fillHoldingIdentifiers(const ui::ProcedureCall &call);

} // namespace krave
