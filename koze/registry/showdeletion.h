#pragma once
// Koze's owner's show deletion (ObrisiSmotruVlasnika, showdeletion.cpp).

namespace common::shows {
struct FlockShowColumns;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const common::shows::FlockShowColumns &goatShowSlots();
void registerShowDeletionProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
