#pragma once
// The cattle's layouts of the extract engine's tables (common/extracts): the
// central e-extract table EIIZVODKRAVE (and its certified copy
// IZVODI_OVERENI, one block of columns) and the pedigree items' table PEDS,
// which Krave and Goveda keep alike. The flock's central extract and pedigree
// tables keep layouts of their own.

#include "common/extracts/extractprofile.h"
#include "common/extracts/extractrows.h"

namespace common::cattle {

extracts::ExtractProfile::Central centralExtractColumns();
extracts::ExtractProfile::PedigreeItemColumns pedigreeItemColumns();

} // namespace common::cattle

namespace common::extracts {

// sentLines from a cattle program's central table or its certified copy (centralExtractColumns()).
QList<ExtractLine> sentLines(data::Session &session, const SentSelection &selection, data::Result *error = nullptr);

} // namespace common::extracts
