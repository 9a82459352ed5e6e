#pragma once
// What identifies the Koze program: its name, its version and the codes under
// which the version database and the start log know it.

namespace koze {

inline constexpr char kProgramName[] = "Koze";
inline constexpr char kVersion[] = "4.2.40";
// The program in the version database.
inline constexpr char kProgramCode[] = "kozesql";
// The program in the start log.
inline constexpr char kStartLogCode[] = "koze";
// The row of the version check file that keeps the day of the last check.
inline constexpr int kCheckRow = 8;

} // namespace koze
