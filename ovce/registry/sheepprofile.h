#pragma once
// Ovce's flock profile: the sheep register's tables, their fields by the
// small ruminants' shared layout, Ovce's words, the buttons of the register
// and of the owner's flock, and the sheep form's fields tab by tab.

namespace flock {
struct FlockProfile;
}

namespace ovce {

const flock::FlockProfile &sheepProfile();

} // namespace ovce
