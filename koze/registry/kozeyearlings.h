#pragma once
// Koze's yearlings from the kidding register (KreirajSiljezadOvce, yearlings.cpp).

namespace flock::reviews {
struct RegisterBatchProgram;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

flock::reviews::RegisterBatchProgram yearlingsProgram();
void registerYearlingProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
