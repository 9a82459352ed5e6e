#pragma once
// The cattle request over the shared cattle tables: the head ZAHTEVHB, the
// owners ZAHTEVHBV, the lines ZAHTEVHBS with their central copy HBBROJ and the
// status HBSTAT; a line built from GRLA with its owner, holding, place,
// regional organisation, breed and sire; the automatic fill's rules and the
// take-over of the issued numbers.

#include "families/cattle/requests/numberrequests.h"
#include "common/requests/requestprofile.h"
#include "common/requests/requestwindowfields.h"

namespace data {
class Dialect;
struct TableDef;
} // namespace data

namespace cattle {

// The request profile on a dialect (the line's SQL dates and texts are written
// through it). A program passes its own line table and animal register: the
// line's columns that the named ones do not cover are taken from the animal's
// same-named column (the linear scores and traits the program's line has).
common::requests::RequestProfile requestProfile(const data::Dialect &dialect, const data::TableDef &lines,
                                        const data::TableDef &animals);

// The request windows' columns of the cattle line, its central copy and the
// animal register (IDG, the tattoo, the sire's herd-book number and central
// key, the dam, the show number, the linear evaluation); `breedPicture` shows
// the picker's breed (a code "@s3", or a name).
common::requests::RequestWindowFields requestWindowFields(const QString &breedPicture);

// The work table ZAHB from GRLA with the sire's name (BIKOVI) and the holding
// (HIDOVI); an animal without a herd-book or register number, live, not
// excluded, no heifer; the first calvings are read from Promene.
const requests::NumberRequestSource &numberRequestSource();

// A program's request records as the request windows take them
// (common/requests/requestwindows.h), the holdings in "HIDOVI"; the program's
// tables struct derives from it and adds its profile, columns, prints and
// owners' tool.
template<class ZAHTEVHBT, class ZAHTEVHBVT, class ZAHTEVHBST, class HBBROJT, class VLASNICIT, class MESTAT, class RaseT,
         class SluzbeT>
struct RequestRecords
{
    using ZAHTEVHB = ZAHTEVHBT;
    using ZAHTEVHBV = ZAHTEVHBVT;
    using ZAHTEVHBS = ZAHTEVHBST;
    using HBBROJ = HBBROJT;
    using VLASNICI = VLASNICIT;
    using MESTA = MESTAT;
    using Rase = RaseT;
    using Sluzbe = SluzbeT;
    static constexpr const char *holdings = "HIDOVI";
};

} // namespace cattle
