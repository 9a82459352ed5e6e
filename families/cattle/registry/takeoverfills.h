#pragma once
// The take-over of the animals another organisation handed over, over the
// cattle tables: the animals through YYGRLA by its KOD, the new owner's place
// and its office, an animal culled by "Prekid kontrole" or sold ("Prodaja...")
// living again, and the tables that come with the animal: the calvings
// (Promene through YYPROMENE, replaced as imported, following an owner move,
// their register reference kept as text) and the inseminations (Osemen
// through YYOSEM, added where missing).

// takeover.h holds QVariants without including their header.
#include <QtCore/QVariant>

#include "common/registry/takeover.h"

namespace data { struct Dictionary; }

namespace cattle {

// The tables of takeOverDeclaration(), in their order; a program adds its own after them.
enum TakenOverTable { TakenOverEvents, TakenOverInseminations, TakenOverCattleTables };

// The declaration over the program's `dictionary`, the animals of `animals`.
common::TakeOverDeclaration takeOverDeclaration(const data::Dictionary &dictionary, const common::AnimalProfile &animals);

} // namespace cattle
