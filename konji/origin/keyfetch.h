#pragma once
// The registry's keys given by name to every horse and origin record without
// one ("&Help" / "Preuzmi kljuceve").

namespace common {
struct NameKeysDeclaration;
}

namespace ui {
class ProcedureRegistry;
}

namespace rudiv {

const common::NameKeysDeclaration &horseNameKeys();
void registerKeyFetch(ui::ProcedureRegistry &registry);

} // namespace rudiv
