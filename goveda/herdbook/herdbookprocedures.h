#pragma once
// The herd-book requests' procedures: SpisakPrvotelki with its prints
// IspisSpiskaPrvotel and IspisPrvotelki; the herd-book number requests
// SetHBbroja, ZahtevZaHBizPrvo, BrowseHBizGrla with IspisHBZahteva and
// IspisHBZahtevaVL.

namespace ui {
class ProcedureRegistry;
}

namespace goveda {

void registerHerdBookProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
