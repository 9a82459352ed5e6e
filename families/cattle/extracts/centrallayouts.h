#pragma once
// The cattle's layouts of the extract engine's tables (common/extracts): the
// central e-extract table EIIZVODKRAVE (and its certified copy
// IZVODI_OVERENI, one block of columns) and the pedigree items' table PEDS,
// which Krave and Goveda keep alike. The flock's central extract and pedigree
// tables keep layouts of their own.

#include "common/extracts/extractprofile.h"
#include "common/extracts/extractrows.h"

namespace cattle {

common::extracts::ExtractProfile::Central centralExtractColumns();
common::extracts::ExtractProfile::PedigreeItemColumns pedigreeItemColumns();

} // namespace cattle

namespace cattle::extracts {

// sentLines from a cattle program's central table or its certified copy (centralExtractColumns()).
QList<common::extracts::ExtractLine> sentLines(data::Session &session, const common::extracts::SentSelection &selection, data::Result *error = nullptr);

} // namespace cattle::extracts
