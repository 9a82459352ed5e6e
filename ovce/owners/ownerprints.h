#pragma once
// Ovce's owner prints: "EVIDENCIJA VLASNIKA GRLA" by name, code and of one
// place (IspisVlasnikaIme, IspisVlasnikaSifra, IspisVlasnikaMesto), the data
// sheet "PODACI O VLASNIKU - ODGAJIVAČU" (IspisPodatakaV), the official forms
// over the owner (Ispis_koo_ovce, IspisZahtevZem, IspisPodsticaj and the
// priced IspisPodsticajAP after "PODSTICAJ", PostavkePodsticaj) and the
// register's contract merged. The contract's print, the link to the central
// registry and its holdings are families/flock/owners/flockowners.h's.

#include <QtCore/QString>

namespace ui {
class ProcedureRegistry;
struct ProcedureCall;
} // namespace ui

namespace ovce {

// The place IspisVlasnikaMesto prints: the one the calling register's third
// tab lists; the MESTA buffer's when it is called from elsewhere.
QString listedPlace(const ui::ProcedureCall &call);

void registerOwnerPrints(ui::ProcedureRegistry &registry);

} // namespace ovce
