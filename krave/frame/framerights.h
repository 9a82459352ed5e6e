#pragma once
// What the login decides in the frame: which menus and large buttons a user
// reaches. A user who did not log in (wrong code or password, Cancel) works
// in the restricted frame; a user who is not an administrator has Ostalo
// disabled, Finansije hidden and none of the administrator's procedures
// (settings, locked periods, users' rights, schema conversion).

namespace ui { class Frame; }

namespace krave {

struct FrameRights
{
    bool loggedIn = false;       // the login succeeded or none is required
    bool administrator = false;
};

// Enables, disables and hides the frame's menus for `rights`.
void applyFrameRights(ui::Frame &frame, const FrameRights &rights);

// The frame's hidden key (Ctrl+O): for an administrator it enables Ostalo and
// shows "Dopisi osemenjavanja"; for anybody else it does nothing.
void unlockHiddenItems(ui::Frame &frame);

// The administrator's procedures start with this: for anybody else it shows
// "Nemate pravo pristupa podacima!" and answers false.
bool administratorMayProceed();

} // namespace krave
