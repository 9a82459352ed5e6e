#pragma once
// The day shift the small ruminants' birth registers use: a whole number from
// 4 to 6, drawn once per start from the clock's random source (tests fix it
// with their own clock), kept in the application state.

namespace ui { class AppState; }

namespace flock {

// The application state's name of the shift.
inline constexpr char kDayShiftSetting[] = "POMAKDANA";

// Draws the shift and keeps it in the application state.
void drawDayShift(ui::AppState &state);

} // namespace flock
