#pragma once
// Ovce's owner prints: "EVIDENCIJA VLASNIKA GRLA" by name, code and of one
// place (IspisVlasnikaIme, IspisVlasnikaSifra, IspisVlasnikaMesto), the data
// sheet "PODACI O VLASNIKU - ODGAJIVAČU" (IspisPodatakaV), the official forms
// over the owner (Ispis_koo_ovce, IspisZahtevZem, IspisPodsticaj and the
// priced IspisPodsticajAP after "PODSTICAJ", PostavkePodsticaj) and the
// register's contract merged. The contract's print, the link to the central
// registry and its holdings are families/flock/owners/flockowners.h's.

#include "common/letters/officialforms.h"
#include "families/flock/owners/flockownerprints.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui {
class ProcedureRegistry;
struct ProcedureCall;
} // namespace ui

class QWidget;

namespace ovce {

using OwnerList = common::FlockOwnerList;

// The owners' list; `place` for OfPlace, `query` the register's.
std::unique_ptr<report::ViewReport> ownerListReport(data::Session &session, OwnerList kind, const QString &place,
                                                   const QString &query);

// The data sheet of owner `code`.
std::unique_ptr<report::ViewReport> ownerDataSheet(data::Session &session, const QString &code);

// The official form `name` (Ispis_koo_ovce, IspisZahtevZem, IspisPodsticaj,
// IspisPodsticajAP) of owner `code`; the priced request with `calculation`.
std::unique_ptr<report::ViewReport> ownerForm(data::Session &session, const QString &name, const QString &code,
                                             const common::SubsidyCalculation &calculation = {});

// The place IspisVlasnikaMesto prints: the one the calling register's third
// tab lists; the MESTA buffer's when it is called from elsewhere.
QString listedPlace(const ui::ProcedureCall &call);

// The figures "PODSTICAJ" last left (kept while the program runs).
common::SubsidyCalculation &subsidyCalculation();

// The owner's contract in the session's buffer, merged as RTF.
QByteArray ownerContract(data::Session &session);

void registerOwnerPrints(ui::ProcedureRegistry &registry);

} // namespace ovce
