#pragma once
// The dialog "ISPIS FAKTURA" (`SetFakture`): the invoice numbers and the
// dates of the batch print. What is typed stays also when it is cancelled.

#include <QtWidgets/QDialog>

class QLineEdit;

namespace krave {

class InvoiceRangeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InvoiceRangeDialog(QWidget *parent = nullptr);

    // Stores the typed values in the program's range and period.
    void keep();

private:
    QLineEdit *m_fromNumber;
    QLineEdit *m_toNumber;
    QLineEdit *m_fromDay;
    QLineEdit *m_toDay;
};

} // namespace krave
