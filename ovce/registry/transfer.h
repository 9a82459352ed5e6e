#pragma once
// Sheep taken over by transfer code (UvozOOO, PreuzmiPoKodu): the code another
// holding of this organisation or another organisation handed the sheep over
// under, the new owner and the breeder. Characters 7 to 9 of the code are the
// issuing organisation's number: this organisation's own code moves its sheep
// to the new owner with their lambings and production; another's imports the
// sheep, their lambings (a ram's offspring too), production and a ram's
// mating plans. The engine is common/registry's take-over, declared
// through the flock programs' families/flock/registry/flocktakeover.h.

namespace common {
struct TakeOverDeclaration;
}

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

const common::TakeOverDeclaration &sheepTakeOver();

void registerTransferProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
