#pragma once
// The litter forms: UpdateSPRAS, the whole litter of a sow opened from her
// litters, and UpdateSvaPrasenja, its register, weaning, anomaly and health
// data opened from all litters. Both save through common/calvings'
// CalvingSave: the litter row alone, in one transaction.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedure.h"

class QLabel;
class QTableWidget;

namespace ui { class ProcedureRegistry; }

namespace svinje {

class LitterForm : public ui::FormWindow
{
    Q_OBJECT
public:
    enum class Variant { Sow, AllLitters };
    LitterForm(const ui::ProcedureCall &call, Variant variant);

    // The boar's picker beside his tattoo, as its button does it.
    void pickBoar();

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void beforeSave() override;
    bool save() override;

private:
    bool farrowingAccepted();
    bool boarAccepted();
    bool firstMaleAccepted();
    bool weaningAccepted();
    bool pickBoarOf(const QString &breeder);
    // The selection tab: the litter's young animals chosen for the test.
    void reloadSelection();
    void editSelected(ui::RequestCode request);

    Variant m_variant;
    QLabel *m_gestation = nullptr;
    QTableWidget *m_selection = nullptr;
    QLabel *m_selectionCount = nullptr;
    QList<qint32> m_selectionTattoos;
    bool m_gestationKnown = false;
};

void registerLitterForms(ui::ProcedureRegistry &registry);

} // namespace svinje
