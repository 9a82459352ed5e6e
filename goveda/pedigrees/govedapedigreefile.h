#pragma once
// Goveda's origin data (families/cattle/extracts/pedigreefile.h) on its tables: the
// dam by IDM or IDM2 (her parents only through IDM), and the text file
// written whole or not at all.

#include "families/cattle/extracts/pedigreefile.h"

namespace data { class Session; }

namespace goveda {

// The selected animals in the order of identifiers; `each` false stops the reading.
data::Result readOriginData(data::Session &session, const cattle::extracts::PedigreeSelection &selection,
                            const cattle::extracts::PedigreeEach &each);

// The text file of the selection (PEDIGRE_<breed>_<office>.TXT); a stopped
// or failed run leaves the earlier file as it was.
data::Result writeOriginFile(data::Session &session, const QString &path,
                             const cattle::extracts::PedigreeSelection &selection,
                             const std::function<bool(qint64 done, qint64 total)> &progress = {},
                             int *lines = nullptr);

void registerOriginDataProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
