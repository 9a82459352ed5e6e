#pragma once
// Koze's yearlings from the kidding register (KreirajSiljezadOvce, yearlings.cpp).

namespace common::reviews {
struct RegisterBatchProgram;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

common::reviews::RegisterBatchProgram yearlingsProgram();
void registerYearlingProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
