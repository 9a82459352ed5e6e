#pragma once
// Registers the certificates' procedures: the three certificates and their
// PDF variants, the breed dispatch, the PDF runs, the blank show commission
// records and the pedigree report.

namespace ui {
class ProcedureRegistry;
}

namespace krave {

void registerCertificateProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
