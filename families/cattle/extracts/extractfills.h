#pragma once
// The extract engines' maps over the cattle tables Krave and Goveda share: the
// extract profile, the pedigree orders' hand-over, and the 300 extract's list
// and its subsidy list. A program takes each and sets what differs.

#include "families/cattle/extracts/extract300.h"
#include "common/extracts/extractprofile.h"
#include "common/extracts/pedigreetransfer.h"

namespace cattle {

// The animals (GRLA) with their sires, calvings, inseminations, owners, places, offices
// and holdings, the engine's own tables, the 300 extract's work table (ZZIZVOD: the columns
// both programs' tables have), and the cattle values (a culled "I", a live "Ž", the owner "999" left
// out, the categories "KRAVA", "JUNICA", "TELE", a calf born dead "M", the uncounted
// calving marks "U" and "I").
common::extracts::ExtractProfile extractProfile();

// The pedigree orders' hand-over: the animals (without their pen and holding), their
// inseminations and calvings copied into the YY tables.
common::extracts::PedigreeTransferTables pedigreeTransferTables();

// The list "IZVOD 300"'s keys by identifier and by date, the identifier's caption; the
// program sets the picture.
cattle::extracts::List300 list300();

// The list IV of the cows rearing calves for fattening.
cattle::extracts::SubsidyListTexts subsidyListTexts();

} // namespace cattle
