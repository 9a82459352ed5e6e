#pragma once
// Rudiv's small dialogs before the lists and prints over a period or in
// copies: OdDoDatuma ("ODREDI PERIOD", the period with a calendar button
// beside each date, the dates' order not checked, what was typed kept also
// after Cancel) and IzborBrojaKopija ("IZBOR BROJA KOPIJA", 1 to 9, the last
// number offered again, Cancel leaving 1).

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerPeriodDialogs(ui::ProcedureRegistry &registry);

} // namespace rudiv
