#pragma once
// runProgram: the start of every program, called by its main() once the
// QApplication exists. The profile becomes the running program's before any
// procedure registers, because the shell's registrations read it (File /
// Update under the profile's `versionCheckProcedure`).

#include <functional>

namespace ui { class ProcedureRegistry; }

namespace common {

struct Profile;

// What a program registers: its own procedures and the shell's it takes.
using PartsRegistration = std::function<void(ui::ProcedureRegistry &registry)>;

// Makes `profile` the running program's, installs what its prints need (the
// bar and QR code encoders), then registers the program's procedures with
// `registry`. runProgram's first steps, apart for tests, which start a
// program through it as its main does.
void registerProgram(const Profile &profile, ui::ProcedureRegistry &registry, const PartsRegistration &registerParts);

// The application from the profile's names, INI file and folder, the
// procedures registered with the program's registry (registerProgram), then the start
// (common::Main). Answers the process's exit code: the event loop's once the
// frame opened, 0 when the connection window was cancelled, 1 when a start-up
// check halted the program.
int runProgram(const Profile &profile, const PartsRegistration &registerParts);

} // namespace common
