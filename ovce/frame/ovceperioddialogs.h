#pragma once
// Ovce's period dialogs, the small flocks' (families/flock/frame/flockperioddialogs.h):
// OdDoDatuma ("ODREDI PERIOD", the period with a calendar beside each date)
// and OdDoDatumaRasa (the same with the breed, looked up in Rase and chosen in
// "BrowseRase"), and the copies dialog IzborBrojaKopija ("ODREDI BROJ
// KOPIJA", 1 to 255). The dates and the breed are taken as typed also when
// the dialog is cancelled; the caller goes on only when the answer is completed:
//
//   if (registry.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, window) != ui::ResponseCode::Completed)
//       return ui::ResponseCode::Cancelled;
//   const ui::Period period = ui::AppState::instance().period();

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerPeriodDialogs(ui::ProcedureRegistry &registry);

} // namespace ovce
