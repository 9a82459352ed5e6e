#pragma once
// Svinje's owner prints and export, started from the owners register with
// its owner, place and query: the lists "EVIDENCIJA VLASNIKA" by name
// (IspisVlasnikaIme), by code (IspisVlasnikaSifra) and of one place
// (IspisVlasnikaMesto), the data sheet "PODACI O VLASNIKU - ODGAJIVAČU"
// (IspisPodatakaV), the subsidy application (IspisPodsticaj) and the request
// for the land lease (IspisZahtevaZem) and the official note on the control
// of his holding (IspisKoordinacija) drawn with the owner's values at their
// places, and the owners' tab-separated file (ExportVlasnici).

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

enum class OwnerList { ByName, ByCode, OfPlace };

// Every owner the register's `query` lets through, in the list's order; of
// `place` only for OfPlace. Each counted under "Ukupno:".
std::unique_ptr<report::ViewReport> ownerListReport(data::Session &session, OwnerList kind, const QString &place,
                                                    const QString &query);

// The data sheet of owner `code`.
std::unique_ptr<report::ViewReport> ownerDataSheet(data::Session &session, const QString &code);

enum class OwnerForm { Subsidy, LandRequest, Coordination };

// One owner's form over its drawing.
std::unique_ptr<report::ViewReport> ownerFormReport(data::Session &session, OwnerForm form, const QString &code);

// "Vlasnici_Ovce_" and the organisation's name (the 60 characters of the
// name kept), made a safe file name.
QString ownerExportFileName(const QString &organisation);

// Every owner `query` lets through, by code, under the 13 names; written
// beside `path`, then in place of an older file.
data::Result exportOwners(data::Session &session, const QString &path, const QString &query,
                          const std::function<bool(int)> &keepGoing = {}, bool *cancelled = nullptr);

void registerOwnerPrints(ui::ProcedureRegistry &registry);

} // namespace svinje
