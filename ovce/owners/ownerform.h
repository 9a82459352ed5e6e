#pragma once
// `UpdateVLASNICI`, the form of one sheep owner: his data, holdings, breeds
// and contract, the lookups of place, assistant, method and contract type,
// the two scanned documents, and his holding in the central registry ("ID
// GOO": typed after Ctrl+O, or picked with `BrowsePKPOup`). A new owner keeps
// sheep and goats (OVCEKOZE 1). A change that makes an active owner inactive
// asks whether to cull his sheep; the culling follows the saved owner in a
// transaction of its own, so a failure is told and the owner stays saved.

#include "platform/ui/form/formwindow.h"

namespace ovce {

class UpdateVLASNICI : public ui::FormWindow
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI(const ui::ProcedureCall &call);

    // Ctrl+O: asks whether the holding's ID may be typed, and opens its entry on "Da".
    void allowCentralId();

protected:
    void declare() override;
    void primeRecord() override;
    bool save() override;
    int startup() override;
    void afterOpen() override;

private:
    void documentButton(int field, const QString &folder);
    void pickHolding();
    void cullSheep();

    bool m_inactiveAtOpen = false;
};

} // namespace ovce
