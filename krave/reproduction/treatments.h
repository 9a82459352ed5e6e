#pragma once
// The treatments of one animal (BrowseLecenje) and the treatment form
// (UpdateLECENJE), whose finding and treatment are chosen from, or added to,
// the code lists LECNAL and LECTER.

#include "krave_dict/fwd.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

class QComboBox;

namespace krave {

class BrowseLecenje : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit BrowseLecenje(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
    void primeRecord() override;
};

class UpdateLECENJE : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;
    QComboBox *findingBox() const { return m_finding; }
    QComboBox *treatmentBox() const { return m_treatment; }

protected:
    void declare() override;
    int startup() override;
    void primeRecord() override;
    void onRefresh() override;
    bool validate() override;

private:
    // The typed text of a combo into the treatment, added to its code list
    // after the question when the list does not hold it; false: withdrawn.
    bool takeCombo(QComboBox *box);
    void fillCombo(QComboBox *box);
    QComboBox *m_finding = nullptr;
    QComboBox *m_treatment = nullptr;
};

} // namespace krave
