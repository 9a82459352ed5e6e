#pragma once
// A stallion's matings: the list "PRIPUSTI" (BrowsePripusti) of the stallion
// in the caller's KONJI buffer, by mating date, and the form of one mating
// (UpdatePRIPUST). A mating names its mare by the chip of a register horse
// (read through KONJIAlias, her owner through AVLASNICI) or, with no chip,
// by six typed fields; the form shows those six only while the chip is empty,
// and a chip the register lacks must be picked (IzaberiKobilu) or the form
// cannot be completed.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

#include "rudiv_dict/tables/PRIPUST.h"

#include <QtCore/QString>

class QLabel;

namespace core { class Clock; }

namespace rudiv {

// A new row's key: today (5 digits), the clock value (7) and a random
// number from 1 to 999 (3), each zero-filled.
QString newRowKey(core::Clock &clock);

struct KONJI;
// The horse a list is of, its chip and name above the list (labels named
// `role` "Chip" and `role` "Name").
void showHorseAbove(ui::ListWindow &list, const KONJI &horse, const QString &role);

class BrowsePripusti : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;

private:
    QString m_stallion;
};

class UpdatePRIPUST : public ui::FormOf<PRIPUST>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
    void primeRecord() override;
    void beforeSave() override;
    void onRefresh() override;
    int startup() override;

private:
    void showMareFields();
};

} // namespace rudiv
