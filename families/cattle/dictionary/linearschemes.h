#pragma once
// Which linear-score e-report column each breed scheme fills from which field of the
// animal's linear-score block (block LINEAR, herdbook.dict).
//
// The block holds 95 one-byte scores: fields 1-50 are the Holstein-Friesian scheme,
// 51-95 the Simmental scheme, and Brown Swiss is scored on the Simmental fields. The
// three e-report tables EILOHF, EILOSIM and EILOBS carry the same eight leading and
// seven trailing columns; between them stand the scheme's traits in the order given
// here. A sender copies each row of this table: report column <- animal field.

#include <span>

namespace krave {

enum class LinearScheme { Holstein, Simmental, BrownSwiss };

// One trait column of a linear-score e-report.
struct LinearColumn {
    const char *column;    // column of the e-report table (EIL:, EILS:, EILB: without prefix)
    const char *field;     // field of the linear-score block (GRL: without prefix)
    bool asText;           // the column is a text column: the score is written as text
};

// The trait columns of a scheme, in the e-report table's column order.
std::span<const LinearColumn> linearColumns(LinearScheme scheme);
// The label of the scheme's e-report table ("EILOHF", "EILOSIM", "EILOBS").
const char *linearReportTable(LinearScheme scheme);
// The scheme's code as the breed groups are named ("HF", "SIM", "BS").
const char *linearSchemeCode(LinearScheme scheme);

} // namespace krave
