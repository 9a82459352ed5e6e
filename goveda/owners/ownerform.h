#pragma once
// Goveda's owner forms: `UpdateVLASNICI` of the owner register and the short
// `UpdateVLASNICI_M` of the owners by place (the laboratory codes and the bank
// account's document in place of the breeding data, which it keeps unchanged).
// A change that makes an active owner inactive asks whether to cull his live
// animals; the owner row and the culling are saved in one transaction. A new
// owner keeps cattle (GOVEDA 1). `UpdateVLANAPOM` keeps one dated note.

#include "platform/ui/form/formwindow.h"

namespace goveda {

class UpdateVLASNICI : public ui::FormWindow
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI(const ui::ProcedureCall &call, bool full = true);

    bool isFull() const { return m_full; }

protected:
    void declare() override;
    void primeRecord() override;
    bool save() override;
    int startup() override;

private:
    void documentButton(int field, const QString &folder);
    bool askToCull();

    bool m_full = true;
    bool m_inactiveAtOpen = false;
};

class UpdateVLASNICI_M : public UpdateVLASNICI
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI_M(const ui::ProcedureCall &call) : UpdateVLASNICI(call, false) {}
};

class UpdateVLANAPOM : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
};

} // namespace goveda
