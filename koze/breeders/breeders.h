#pragma once
// Koze's breeders list of quality breeding stock: BrowseSpisakOdg after
// KojaRasa, its prints IspisOdgajivaca and IspisOdgajivacaD and its file
// "spisak_odgajivaca_koze.XML" (ExportOdgajivaciXML), declared over the small
// ruminants' breeders engine (families/flock/breeders/flockbreederslist.h).

#include "common/breeders/flockbreedersoutput.h"

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace koze {

// The list's words, work table and counts as the goats' program has them.
const common::breeders::FlockBreedersSetup &breedersSetup();
// The work table named in `session` and filled for `breed` (empty: every breed).
common::breeders::FillOutcome fillBreeders(data::Session &session, const QString &breed);

void registerBreedersProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
