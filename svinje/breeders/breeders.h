#pragma once
// Svinje's breeders list with the herd's breakdown: OdrediRasu asks the
// breed, SpisakOdgajivaca ("SPISAK ODGAJIVAČA") counts every active owner's
// gilts, sows and boars by number and the young stock in test, with the
// totals below, and IspisSpiskaOdg prints it.

#include "common/breeders/breederslist.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The work table "#spisodg" named in `session` and filled for `breed` (empty:
// every breed) on the application state's today.
common::breeders::FillOutcome fillBreedersBreakdown(data::Session &session, const QString &breed);

// The print of the work table, the rows `query` keeps (empty: all); `breed` in its header.
std::unique_ptr<report::ViewReport> breedersBreakdownPrint(data::Session &session, const QString &query,
                                                               const QString &breed);

void registerBreedersProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
