#pragma once
// The record sheets' procedures: MlistKrava, MlistKrava2pdf, the dispatchers
// by sex MlistPoPolu2pdf, MlistPoPolu and TelenjaPoPolu, the runs of
// sheetruns.h, and the names other windows call that have no body yet
// (Ispis1KartonaBik, IspisPodmlatkaG, IspisProizvodnje, SpisakPodsticaj,
// IspisUsluga).

namespace ui {
class ProcedureRegistry;
}

namespace goveda {

void registerCertificateProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
