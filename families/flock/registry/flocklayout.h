#pragma once
// The role map of the small ruminants' shared layouts: the register columns
// both programs' animal tables are made of, the owners', places', offices'
// and breeds' layout, the birth register's, the production records' and the
// registry's. A program sets the profile's tables and calls it; a table that
// lacks a field leaves its role -1.

namespace data {
struct Dictionary;
}

namespace flock {

struct FlockProfile;

void takeLayoutFields(FlockProfile &profile);

// The profile's dictionary and its tables by the labels both programs'
// dictionaries give them (Ovce, AOVCE, VLASNICI, AVLASNICI, MESTA, Sluzbe,
// Rase, PJAG, OPROIZ, OVCEGOO, PIZVEST, HIDOVI, BOKSOVI), then their fields
// as takeLayoutFields() takes them.
void takeLayout(FlockProfile &profile, const data::Dictionary &dictionary);

} // namespace flock
