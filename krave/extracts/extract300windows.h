#pragma once
// The 300 extract: its work table filled for a period, its list, the printed
// extract of the rows 1 to 300 with the e-extract, the subsidy list of the
// further rows that name a calf, and the certificates of a range of rows.

#include "families/cattle/extracts/extract300.h"
#include "common/extracts/extractrows.h"

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

// The work table "#zzz_izvod300" named, created and filled with the rows; how many.
data::Result fill300(data::Session &session, const QList<cattle::extracts::Extract300Row> &rows);
// The extract's lines of the work table's rows 1 to 300, in the order of birth date and tattoo.
QList<common::extracts::ExtractLine> lines300(data::Session &session, data::Result *error);

// How they are sent: an extract (not a supplement) with the sire's central key and the
// animal's holding, without the short number, the owner's address and the parity.
common::extracts::SendOptions send300Options();

struct ExtractLayout;
// The printed extract of the rows 1 to 300: the organisation's extract with its own two
// headings of the animal's and the dam's numbers.
ExtractLayout layout300(qint32 signatureDay);

// The words of the list IV, the cow's identifier in its thirteen places.
cattle::extracts::SubsidyListTexts subsidyTexts();

void registerExtract300(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
