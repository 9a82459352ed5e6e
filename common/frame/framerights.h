#pragma once
// What the login decides in the frame: which menus and large buttons a user
// reaches (the profile's FrameRightsKeys). A user who did not log in (wrong
// code or password, Cancel) works in the restricted frame; a user who is not
// an administrator has the administrator's menus disabled or hidden and none
// of the administrator's procedures.

namespace ui {
class Frame;
enum class FormAccess;
struct FormAccessQuery;
} // namespace ui

namespace common {

struct FrameRights
{
    bool loggedIn = false;       // the login succeeded or none is required
    bool administrator = false;
};

// Enables, disables and hides the frame's menus for `rights`.
void applyFrameRights(ui::Frame &frame, const FrameRights &rights);

// The frame's hidden key (Ctrl+O): for an administrator it enables the locked
// menus and shows the hidden items; for anybody else it does nothing.
void unlockHiddenItems(ui::Frame &frame);

// What a user may do with a form (the form window's rights hook, installed at
// start): a view-only user only views; a user who is no administrator opens
// an existing record that belongs to an owner only when the record's
// assistant, as the form looked it up, is his own (adding is not restricted).
ui::FormAccess formAccess(const ui::FormAccessQuery &query);

// The administrator's procedures start with this: for anybody else it shows
// "Nemate pravo pristupa podacima!" and answers false.
bool administratorMayProceed();

} // namespace common
