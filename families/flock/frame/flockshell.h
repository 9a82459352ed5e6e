#pragma once
// What the small flocks' programs declare alike in their shell profile:
//
//     common::Profile p;
//     common::declareFlockShell(p);
//     p.programName = ...;   // then the program's own
//
// the files under the user's application data, the record card as the
// program's icon, only the exact version current (an update offered also
// when it is), no block list of computers, no users' login, no hidden
// unlock key, the ruminants' setting rows with the organisation's name in
// row 2 and no caption written over, and the registration number's setting.

namespace common {

struct Profile;

void declareFlockShell(Profile &profile);

} // namespace common
