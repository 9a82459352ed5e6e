#pragma once
// What identifies the Goveda program: its name, its version and the code under
// which the version database, the start log and the updater know it.

namespace goveda {

inline constexpr char kProgramName[] = "Goveda";
inline constexpr char kVersion[] = "3.1.27";
// The key of this program in the version tables and the start log.
inline constexpr char kProgramCode[] = "goveda";

} // namespace goveda
