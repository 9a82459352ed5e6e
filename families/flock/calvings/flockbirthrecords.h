#pragma once
// The record types a flock program's birth windows read (flockbirthform.h,
// flockbirthlists.h), which both flock programs keep under the same names in
// their own dictionaries: the births, the dams with the sires' and the
// young's buffers of the register, its breeds, the owners with their places
// and offices, and the breeder's owner, place and office as second buffers.
// A program's records derive from this and add its profile, tables and words:
//
//   struct LambingRecords : flock::FlockBirthRecords<PJAG, Ovce, AOVCE, OvceAlias, Rase, VLASNICI, MESTA, Sluzbe,
//                                                     AVLASNICI, AMESTA, SluzbeAlias>
//   { static const FlockBirthProfile &profile(); ... };

namespace flock {

template<class BirthsT, class DamsT, class SiresT, class YoungT, class BreedsT, class OwnersT, class PlacesT,
         class OfficesT, class BreederOwnersT, class BreederPlacesT, class BreederOfficesT>
struct FlockBirthRecords
{
    using Births = BirthsT;
    using Dams = DamsT;
    using Sires = SiresT;
    using Young = YoungT;
    using Breeds = BreedsT;
    using Owners = OwnersT;
    using Places = PlacesT;
    using Offices = OfficesT;
    using BreederOwners = BreederOwnersT;
    using BreederPlaces = BreederPlacesT;
    using BreederOffices = BreederOfficesT;
};

} // namespace flock
