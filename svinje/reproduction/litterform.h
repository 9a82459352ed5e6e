#pragma once
// The litter forms: UpdateSPRAS, the whole litter of a sow opened from her
// litters, and UpdateSvaPrasenja, its register, weaning, anomaly and health
// data opened from all litters. Both save through common/calvings'
// CalvingSave: the litter row alone, in one transaction.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedure.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace ui {
class ListFormatManager;
class ProcedureRegistry;
class RecordListView;
}

namespace svinje {

class LitterForm : public ui::FormWindow
{
    Q_OBJECT
public:
    enum class Variant { Sow, AllLitters };
    LitterForm(const ui::ProcedureCall &call, Variant variant);
    ~LitterForm() override;

    // The boar's picker beside his tattoo, as its button does it.
    void pickBoar();

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    bool validate() override;
    void beforeSave() override;
    bool save() override;
    void shutdown() override;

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
    ui::RecordListView *m_selection = nullptr;
    std::unique_ptr<ui::ListFormatManager> m_selectionFormats;
    QLineEdit *m_selectionLocator = nullptr;
    bool m_selectionOpen = false;
    QLabel *m_selectionCount = nullptr;
    bool m_gestationKnown = false;
};

void registerLitterForms(ui::ProcedureRegistry &registry);

} // namespace svinje
