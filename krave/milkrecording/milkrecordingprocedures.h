#pragma once
// Krave's milk-recording lists and prints, registered by the names the menu
// and the lists of owners, places, regional organisations and pairings call.

#include "families/cattle/milkrecording/worklistreport.h"

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerMilkRecordingProcedures(ui::ProcedureRegistry &registry);

// The six work lists Krave prints (RList, RListM, RListDvoj, RListDX, RListD, RListDM).
const QList<cattle::WorkListVariant> &workListVariants();
const cattle::WorkListVariant *workListVariant(const QString &procedure);

} // namespace krave
