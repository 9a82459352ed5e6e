#pragma once
// SetKomisijskiZapisnikROO, "KOMISIJSKI ZAPISNIK": the report date, the show
// (year and mark), the breed and the regional organisation, then the
// organisation-wide commission record of the breed's form code with that
// choice; the mark, breed and organisation are offered again, the year is
// the working year's.

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerCommissionDialog(ui::ProcedureRegistry &registry);

} // namespace rudiv
