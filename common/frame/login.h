#pragma once
// The login: when the profile has it and the settings ask for it (its login
// setting = "DA"), the user logs in as one of the organisation's assistants
// in the window Prijava (the profile's title; code and password). An
// administrator reaches everything; another assistant works without the
// menus the profile keeps for administrators; a view-only assistant sees every form in view
// mode; a failed or cancelled login leaves nobody logged in, in the
// restricted frame, where nothing changes data (framerights.h). Without the
// setting every user is administrator 99.

class QWidget;

namespace data { class Session; }
namespace ui { class AppState; }

namespace common {

struct FrameRights;

// Runs the login and stores its outcome in the state's login; returns the
// rights the frame is to grant.
FrameRights logIn(data::Session &session, ui::AppState &state, QWidget *parent = nullptr);

} // namespace common
