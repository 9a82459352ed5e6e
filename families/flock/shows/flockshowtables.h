#pragma once
// The record types a flock program's show windows and prints read
// (flockregistrywindows.h, flockrecordwindows.h, flocksheetprint.h), which
// both flock programs keep under the same names in their own dictionaries.
// A program's show type derives from this and adds its own values (the rows'
// running number and form score, the period mark, the profiles and words):
//
//   struct OvceShows : flock::shows::FlockShowTables<SMOTRAGOO, SMOTRAROO, SMOTRAVLA, KZAPO_N_NS,
//                                                            KZAPO_NS, Ovce, VLASNICI, MESTA, Sluzbe, Rase, PJAG>
//   { ... };

namespace flock::shows {

// The central rows with the office and owner summaries, the commission
// record's heads and items, the register, its owners, places, offices,
// breeds and births.
template<class RowsT, class OfficeSummaryT, class OwnerSummaryT, class HeadsT, class ItemsT, class AnimalT,
         class OwnersT, class PlacesT, class OfficesT, class BreedsT, class BirthsT>
struct FlockShowTables
{
    using Rows = RowsT;
    using OfficeSummary = OfficeSummaryT;
    using OwnerSummary = OwnerSummaryT;
    using Heads = HeadsT;
    using Items = ItemsT;
    using Animal = AnimalT;
    using Owners = OwnersT;
    using Places = PlacesT;
    using Offices = OfficesT;
    using Breeds = BreedsT;
    using Births = BirthsT;
};

} // namespace flock::shows
