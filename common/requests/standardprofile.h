#pragma once
// The request profile both cattle programs share: the head ZAHTEVHB, the
// owners ZAHTEVHBV, the lines ZAHTEVHBS with their central copy HBBROJ and
// the status HBSTAT; a line built from GRLA with its owner, holding, place,
// regional organisation, breed and sire (all outer joins); the automatic
// fill's rules (no herd-book or register number, live, not excluded, no
// heifer, the request's organisation and breed, an active owner, a linear
// evaluation unless waived, a first calving in the period when asked); the
// take-over of the issued numbers into HB and DEOGME, FLAG3 for the extract
// supplement. Columns of the line the named ones do not cover are taken from
// the animal's same-named column (the linear scores and traits).

#include "requestprofile.h"

namespace data {
class Dialect;
struct TableDef;
} // namespace data

namespace common::requests {

// `lines` is the program's ZAHTEVHBS, `animals` its GRLA.
RequestProfile standardRequestProfile(const data::Dialect &dialect, const data::TableDef &lines,
                                      const data::TableDef &animals);

} // namespace common::requests
