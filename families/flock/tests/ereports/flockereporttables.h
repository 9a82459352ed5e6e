#pragma once
// The record types a flock program's e-report tests name, in one line of the
// program's traits (the send and period-list fixtures read them):
//
//   struct SendTraits : flocksendtest::EReportTables<ovcetest::EngineTest, Sluzbe, MESTA, VLASNICI, Rase, Ovce, PJAG,
//                                                    EIZAHTEVOOO> { ... };

namespace flocksendtest {

// The program's engine test; its offices, places, owners and breeds; its
// register and births; its request periods.
template<class EngineT, class OfficesT, class PlacesT, class OwnersT, class BreedsT, class AnimalT, class BirthsT,
         class PeriodsT>
struct EReportTables
{
    using Engine = EngineT;
    using Offices = OfficesT;
    using Places = PlacesT;
    using Owners = OwnersT;
    using Breeds = BreedsT;
    using Animal = AnimalT;
    using Births = BirthsT;
    using Periods = PeriodsT;
};

} // namespace flocksendtest
