#pragma once
// The kinship check of the registry over the cattle layout: a calving of the
// calvings `Promene` (a row with a calving day) of the animal IDG by the bull
// BIK_OS marks the calf in the animal register's TELE. The program says
// whether the check starts again from nothing.

#include "common/registry/registerbatches.h"

namespace cattle {

template<class Promene, class GRLA>
common::KinshipDeclaration kinshipDeclaration(bool clearStale)
{
    common::KinshipDeclaration d;
    d.events = &Promene::def();
    d.eventAnimal = Promene::Field::IDG;
    d.eventCalvingDay = Promene::Field::DATUM_T;
    d.eventBull = Promene::Field::BIK_OS;
    d.mark = GRLA::Field::TELE;
    d.clearStale = clearStale;
    return d;
}

} // namespace cattle
