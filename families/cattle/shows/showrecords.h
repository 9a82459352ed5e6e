#pragma once
// The record types the show engines (common/shows) read, as the cattle
// programs name them: a program's traits derive from one of these and add
// what they declare of their own (their flags, profile and prints).

namespace cattle {

// The shows, the organisations' visits and the show lines with the owners,
// places, offices and the animal register (common/shows/showwindows.h).
template<class SMOTRAOT, class SMOTRANT, class SMOTRAST, class VLASNICIT, class MESTAT, class SluzbeT, class GRLAT>
struct ShowRecords
{
    using SMOTRAO = SMOTRAOT;
    using SMOTRAN = SMOTRANT;
    using SMOTRAS = SMOTRAST;
    using VLASNICI = VLASNICIT;
    using MESTA = MESTAT;
    using Sluzbe = SluzbeT;
    using GRLA = GRLAT;
    using Animal = GRLAT;   // the commission record's animal register
};

// The show lines with the animals, owners, places, offices and breeds the
// commission records read (common/shows/commissionrecordlist.h).
template<class SMOTRAST, class GRLAT, class VLASNICIT, class MESTAT, class SluzbeT, class RaseT>
struct CommissionRecords
{
    using SMOTRAS = SMOTRAST;
    using GRLA = GRLAT;
    using VLASNICI = VLASNICIT;
    using MESTA = MESTAT;
    using Sluzbe = SluzbeT;
    using Rase = RaseT;
};

} // namespace cattle
