#pragma once
// The record sheets' procedures: MlistKrava, MlistKrava2pdf, the dispatchers
// by sex MlistPoPolu2pdf, MlistPoPolu and TelenjaPoPolu, the runs of
// sheetruns.h, and the names other windows call that have no body yet
// (Ispis1KartonaBik, SpisakPodsticaj, IspisUsluga; IspisPodmlatkaG and
// IspisProizvodnje are the young stock's).

namespace ui {
class ProcedureRegistry;
}

namespace goveda {

void registerCertificateProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
