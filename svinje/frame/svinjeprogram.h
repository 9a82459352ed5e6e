#pragma once
// What identifies the Svinje program: its name, its version, the code under
// which the version database and the updater know it, and the name it writes
// into the start log.

namespace svinje {

inline constexpr char kProgramName[] = "Svinje";
inline constexpr char kVersion[] = "2.1.28";
// The key of this program in the version tables.
inline constexpr char kProgramCode[] = "dediro";
// The program's column of the central start log.
inline constexpr char kStartLogCode[] = "svinje";

} // namespace svinje
