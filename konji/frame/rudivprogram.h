#pragma once
// What identifies the Rudiv program: its name, its version and the code under
// which the version database, the start log and the updater know it.

namespace rudiv {

inline constexpr char kProgramName[] = "Rudiv";
inline constexpr char kVersion[] = "1.3.29";
// The key of this program in the version tables and the start log.
inline constexpr char kProgramCode[] = "konji";

} // namespace rudiv
