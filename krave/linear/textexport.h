#pragma once
// The linearly evaluated animals of one breed group as a tab-separated text file
// (ExportLOHF: LO_HF.txt, breeds beginning with "H"; ExportLOSIM: LO_SIM.txt, breeds
// beginning with "S"): a header line, then per animal her owner and office, dam,
// dam's sire and dam's dam, sire, first calving, every trait of the group's scheme
// in the catalogue's export order and her first closed lactation. Code page 1250,
// CR LF, never quoted. A value wider than its column is written whole; a missing
// date is an empty field; a TAB, CR or LF inside a text is written as a blank.

#include "families/cattle/dictionary/linearschemes.h"

#include "platform/data/error.h"

#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::linear {

struct LinearExportRequest
{
    LinearScheme scheme = LinearScheme::Holstein;   // Holstein or Simmental
    QString firm;    // the organisation's name (NAZIVFIRME)
    QString query;   // the animal list's query in the filter language; empty: none
};

// "LO_HF.txt" or "LO_SIM.txt".
QString linearExportName(LinearScheme scheme);
// The header line's names.
QStringList linearExportHeader(LinearScheme scheme);

// Called with the animals done and the animals in all; false stops, and the file is
// left as it was before the run (nothing of this run is written).
using LinearExportProgress = std::function<bool(qint64 done, qint64 total)>;

// Writes the file whole in place of `path`, or leaves `path` as it was; a file that
// cannot be created or written, or a row that cannot be read, is an error.
data::Result writeLinearExport(data::Session &session, const QString &path, const LinearExportRequest &request,
                               const LinearExportProgress &progress = {});

// ExportLOHF and ExportLOSIM: the file in the data root, narrowed by the query the
// animal list handed over; "Kreirana je datoteka ..." only after a whole write.
void registerLinearExports(ui::ProcedureRegistry &registry);

} // namespace krave::linear
