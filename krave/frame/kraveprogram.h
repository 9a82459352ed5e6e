#pragma once
// What identifies the Krave program: its name, its version and the code under
// which the version database, the start log and the updater know it.

namespace krave {

inline constexpr char kProgramName[] = "Krave";
inline constexpr char kVersion[] = "3.1.29";
// The key of this program in the version tables and the start log.
inline constexpr char kProgramCode[] = "krave";

} // namespace krave
