#pragma once
// The owner half of the owner profile of the programs that link their owners
// to the central registry (the small ruminants', Rudiv's), over their shared
// owner layout: the species flag OVCEKOZE, the holding's ID IDPO_O, no
// overdue control. The program fills the animals' half after it.
//
//     common::OwnerProfile p = common::linkedOwnerProfile<VLASNICI>(QStringLiteral("Rudiv"));
//     p.animals = &KONJI::def();

#include "ownerprofile.h"

#include <QtCore/QString>

namespace common {

template<class Owners>
OwnerProfile linkedOwnerProfile(const QString &program)
{
    using V = typename Owners::Field;
    OwnerProfile p;
    p.program = program;
    p.owners = &Owners::def();
    p.code = V::SH_VLASNIKA;
    p.name = V::IME;
    p.place = V::SH_MESTA;
    p.inactive = V::NEAKTIVAN;
    p.lastControl = V::POSLEDNJAKONTROLA;
    p.speciesFlag = V::OVCEKOZE;
    p.speciesFlags = {V::OVCEKOZE};
    p.overdueDays = 0;
    p.centralId = V::IDPO_O;
    return p;
}

} // namespace common
