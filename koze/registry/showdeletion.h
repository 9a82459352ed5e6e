#pragma once
// Koze's owner's show deletion (ObrisiSmotruVlasnika, showdeletion.cpp).

namespace flock::shows {
struct FlockShowColumns;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const flock::shows::FlockShowColumns &goatShowSlots();
void registerShowDeletionProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
