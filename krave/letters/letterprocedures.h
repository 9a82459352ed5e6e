#pragma once
// Krave's letters and contracts, owner prints and export, owner forms and the
// D-register import, registered by their names:
//   BrowsePisma, UpdatePisma, ObjasniPismo, ObjasniPismo1, IspisUgovora,
//   IspisLUgovora, IspisPisma, IspisVlasnikaSifra, IspisVlasnikaMesto,
//   IspisPodatakaV, ExportVlasnici, IspisPrijava, IspisZahtevZem,
//   IspisKoordinacija, IspisPodsticaj, PostavkePodsticaj, IspisPodsticajAP,
//   PreuzmiDRegistar.
//
// Called by name, the owner prints and the export take the query the owners'
// list handed over with the call, every active cattle owner when
// there is none; runOwnerPrint takes a query directly (filter language over
// VLA, ASI, MES, TRE, SLU).

#include "platform/ui/procedure.h"

#include <memory>

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave {

void registerLetterProcedures(ui::ProcedureRegistry &registry);

// IspisVlasnikaSifra (byPlace false) or IspisVlasnikaMesto (true) with the list's query.
ui::ResponseCode runOwnerPrint(data::Session &session, bool byPlace, const QString &query, QWidget *parent);

} // namespace krave
