#pragma once
// What identifies the Ovce program: its name and the code under which the
// start log knows it. Its version and its code in the version database are
// settings of the installation (ovceprofile.h).

namespace ovce {

inline constexpr char kProgramName[] = "Ovce";
// The program in the start log.
inline constexpr char kStartLogCode[] = "ovce";

} // namespace ovce
