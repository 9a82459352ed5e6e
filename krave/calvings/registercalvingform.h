#pragma once
// The calving form of the list of every calving (UpdateSvaTelenja). It works
// on the cow of the list's current row (GRLA, her dam in Majke, the
// calving's owner's assistant in Asist), shows her and stores her with a new
// calving, and saves through common::CalvingSave with the register's policy:
// the insemination's bull and check date from the earliest insemination in
// the window, the calf's gene composition from both parents, the calf's
// register data only when it has none.

#include "platform/ui/form/formwindow.h"

namespace krave {

class UpdateSvaTelenja : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    bool validate() override;
    bool save() override;
    int startup() override;

private:
    bool bullAccepted();
    qint32 m_storedDay = 0;
    int m_ownerAssistant = 0;   // who serves the calving's owner, read when the form opens
};

} // namespace krave
