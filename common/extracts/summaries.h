#pragma once
// The summary of what an organisation sent under a code: per owner and holding
// (and regional organisation, when asked) the animals sent, and of them those
// in part "B", part "C" and part "D" of the herd-book.

#include "extractrows.h"

namespace common::extracts {

struct CodeSummaryRow
{
    QString owner;       // IDVLASNIKA (the owner's BPG)
    QString name, place; // VLASNIK, MESTO
    QString holding;     // HID
    QString regional;    // IDROO; empty unless grouped by it
    int partB = 0;
    int partC = 0;
    int total = 0;
    int partD = 0;
};

// One row per distinct owner, name, place and holding (and regional organisation with
// `byRegional`) of the rows of `selection` (its owner, when set, is not used), in the order
// of name and owner, or with `byRegional` of regional organisation (none first) and name.
QList<CodeSummaryRow> codeSummary(data::Session &session, const SentSelection &selection, bool byRegional,
                                  data::Result *error = nullptr);

} // namespace common::extracts
