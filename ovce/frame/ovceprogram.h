#pragma once
// What identifies the Ovce program: its name, its version, its code in the
// version database and the code under which the start log knows it. The
// installation may name another version, code or check file row
// (ovceprofile.h).

namespace ovce {

inline constexpr char kProgramName[] = "Ovce";
inline constexpr char kVersion[] = "4.2.40";
// The program in the version database.
inline constexpr char kProgramCode[] = "ovcesql";
// The row of the version check file that keeps the day of the last check
// (the goats' program, in the same folder, keeps row 8).
inline constexpr int kCheckRow = 7;
// The program in the start log.
inline constexpr char kStartLogCode[] = "ovce";

} // namespace ovce
