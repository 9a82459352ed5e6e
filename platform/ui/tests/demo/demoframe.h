#pragma once
// A small program on the shell, for the tests and the screenshot: a frame
// whose menu starts a registered form ("UpdateDemo"), a registered process
// ("SetDemoObrada") and a procedure that nobody registered ("SpisakPripustenih").

#include "platform/ui/menudeclaration.h"

namespace ui { class ProcedureRegistry; }

namespace demo {

// The menu and toolbar of the demo frame.
ui::FrameDeclaration declaration();

// Registers the demo's procedures.
void registerProcedures(ui::ProcedureRegistry &registry);

// Names of the form's controls, for tests.
inline constexpr char kCode[] = "sifra";
inline constexpr char kName[] = "naziv";
inline constexpr char kDate[] = "datum";
inline constexpr char kKind[] = "vrsta";
inline constexpr char kActive[] = "aktivan";
inline constexpr char kNote[] = "napomena";
inline constexpr char kList[] = "lista";
inline constexpr char kOk[] = "ok";
inline constexpr char kCancel[] = "cancel";

// How many rows the demo process passes over.
inline constexpr int kProcessRows = 500;

} // namespace demo
