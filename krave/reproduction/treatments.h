#pragma once
// The treatments of one animal (BrowseLecenje, the cattle family's
// TreatmentsWindow) and the treatment form
// (UpdateLECENJE), whose finding and treatment are chosen from, or added to,
// the code lists LECNAL and LECTER.

#include "krave_dict/fwd.h"

#include "families/cattle/reproduction/treatmentform.h"
#include "platform/ui/list/listwindow.h"

namespace krave {

// The treatment form over the engine of common/reproduction, on Krave's tables.
class UpdateLECENJE : public cattle::TreatmentForm
{
    Q_OBJECT
public:
    explicit UpdateLECENJE(const ui::ProcedureCall &call);
};

} // namespace krave
