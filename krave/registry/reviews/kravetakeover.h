#pragma once
// Taking over animals that another organisation (or this one) handed over in
// the central transfer tables under a transfer code: their rows, events,
// inseminations and closed lactations, under a new owner and holding. The
// engine is common/registry's; Krave declares its tables.

#include "common/registry/takeover.h"

namespace data { class Session; }

namespace krave::reviews {

using TakeOverRequest = common::TakeOverRequest;

struct TakeOverResult : common::TakeOverResult
{
    int events = 0;            // events copied
    int inseminations = 0;     // inseminations added
    int lactations = 0;        // closed lactations added
};

// "Preuzeto je N grla.  Postoje u bazi od pre M !"
using common::takeOverMessage;
// The REGISTAR2 text of an imported event.
using common::importedRegisterReference;

// Krave's take-over: GRLA from YYGRLA; the events of Promene from YYPROMENE
// (earlier imported events of the code replaced, the register reference kept
// in REGISTAR2); the inseminations of Osemen from YYOSEM and the closed
// lactations of ZLaktac from YYZL, each animal getting those it lacks. See
// common::takeOverAnimals.
const common::TakeOverDeclaration &cowTakeOver();

TakeOverResult takeOverAnimals(data::Session &session, const TakeOverRequest &request);

} // namespace krave::reviews
