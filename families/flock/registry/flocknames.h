#pragma once
// The names and words both small-ruminant programs give their register
// alike, set on a flock profile before the program's own: the sexes ("M",
// "Ž"), the marks of a new animal ("U RASI"), the litter types, the owner
// change's question and caption, the warnings of missing parents, the
// flock's switch, the legend, the show's tip, the photographs' folder, and
// the procedures of the register, the owner's flock, the registry, the query
// family, the holdings and pens and the pedigree take-overs.

namespace flock {

struct FlockProfile;

void takeSharedNames(FlockProfile &profile);

} // namespace flock
