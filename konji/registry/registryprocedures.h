#pragma once
// The horse register's windows, by the names the menu and the other windows
// use: BrowseKonji (the register, also the horse picker of the photos),
// KonjiVlasnika (an owner's horses, also a picker) and their forms
// UpdateKONJI / UpdateKONJIv (horselist.h, horseform.h), and the horse
// pickers IzaberiKobilu, IzaberiPastuva, IzborKonjaV, IzborKonjaVdnk
// (horsepickers.h).

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
