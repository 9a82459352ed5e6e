#pragma once
// The treatments of one animal (BrowseLecenje) with the treatment form
// (UpdateLECENJE) over the engine of common/reproduction: a new finding or
// treatment goes into its code list as soon as the user says yes; declined,
// the typed text is cleared.

#include "families/cattle/reproduction/treatmentform.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

class UpdateLECENJE : public cattle::TreatmentForm
{
    Q_OBJECT
public:
    explicit UpdateLECENJE(const ui::ProcedureCall &call);
};

void registerTreatmentProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
