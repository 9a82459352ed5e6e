#pragma once
// Koze's flock profile: the goat register's tables, their fields by the
// small ruminants' shared layout, Koze's words, the buttons of the register
// and of the owner's goats, and the goat form's fields tab by tab.

namespace flock {
struct FlockProfile;
}

namespace koze {

const flock::FlockProfile &goatProfile();

} // namespace koze
