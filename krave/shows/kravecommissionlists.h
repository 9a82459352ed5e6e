#pragma once
// The commission records of a breed group for a regional organisation or a
// holding: the selection dialogs "IZABERI SMOTRU" (SetKomisijskiZapisnikROO,
// SetKomisijskiZapisnikVL) and the eight read-only lists they open
// (KomisijskiSIM ... KomisijskiMEL_V), over families/cattle/shows/commissionlists.h with
// Krave's tables and breed groups.

#include "families/cattle/shows/commissionlists.h"

namespace ui { class ProcedureRegistry; }

namespace krave {

using cattle::shows::CommissionScope;
using cattle::shows::CommissionSelection;
using cattle::shows::CommissionVariant;

CommissionSelection commissionSelection();
void setCommissionSelection(const CommissionSelection &selection);

// The group of a chosen breed: "HF", "SIM", "BS", "MEL", or empty for a breed
// the commission records are not kept for.
QString commissionGroup(const QString &breed);
// The breed the rows are stored under: the code cut to the width of the
// line's breed ("BROWN" -> "BRO", "MELEZ" -> "MEL").
QString storedBreed(const QString &breed);

QList<CommissionVariant> commissionVariants();
const CommissionVariant *commissionVariant(CommissionScope scope, const QString &group);

void registerCommissionLists(ui::ProcedureRegistry &registry);

} // namespace krave
