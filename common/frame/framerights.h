#pragma once
// What the login decides in the frame: which menus and large buttons a user
// reaches (the profile's FrameRightsKeys), and the one rule every procedure
// and form is let open by. A user who did not log in (wrong code or password,
// Cancel) works in the restricted frame and changes nothing; a user who is
// not an administrator has the administrator's menus disabled or hidden and
// none of the administrator's procedures (the settings, the users' rights,
// the locked periods, the schema conversion, the migration, as each program's
// menu declares them, and their forms). An administrator is never view-only
// in those windows, whatever "Samo pregled" says of him, so that he can always
// untick it again.

#include <QtCore/QString>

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

// Whether `procedure` is one of the administrator's: the profile's
// administratorProcedures (the menu items a program declares so) or a form
// that only their lists open (UpdateParamet, UpdatePrava, UpdateZPER).
// Names compare without regard to case.
bool isAdministratorProcedure(const QString &procedure);

// What a user may do with a form or a procedure that writes (the rights hook
// of forms and of the procedure registry, installed at start):
// - the administrator's procedures and forms: fully an administrator's (also
//   one marked "Samo pregled"), refused to everybody else;
// - nobody logged in (a failed or cancelled login): view only;
// - a user who is no administrator opens an existing record that belongs to
//   an owner only when the record's assistant, as the form looked it up, is
//   his own (adding is not restricted);
// - a view-only user only views.
ui::FormAccess formAccess(const ui::FormAccessQuery &query);

// The administrator's procedures start with this too: for anybody but a
// logged-in administrator it shows "Nemate pravo pristupa podacima!" and
// answers false.
bool administratorMayProceed();

} // namespace common
