#pragma once
// What follows a cow's new identifier in Krave and in Goveda alike: the
// animal's own history in the organisation's database (events and a calf's
// identifier in its dam's calvings, inseminations, closed lactations,
// treatments, notes, matings and pairings, young stock) and the herd-book
// request lines not yet sent. What went to the central organisation keeps the
// identifier it went under: a request line with its send code, the show and
// commission records, the extracts and every central table.

#include "common/registry/animalprofile.h"

#include <vector>

namespace data {
struct Dictionary;
}

namespace cattle {

// One column that follows the animal: its table's label, the column, and the
// text column whose value marks a line as sent (empty: every row follows).
struct IdentifierFollower
{
    const char *table;
    const char *column;
    const char *sentMark = "";
};

// The catalogue, in the order the rename runs it; a table the program's
// dictionary does not have is passed over.
const std::vector<IdentifierFollower> &identifierFollowers();

// The catalogue over `dictionary`, as the animal profile names its columns.
std::vector<common::AnimalProfile::RenamedColumn> renamedColumns(const data::Dictionary &dictionary);

} // namespace cattle
