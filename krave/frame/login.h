#pragma once
// The login: when the settings ask for it ("PRIJAVLJIVANJE" = "DA"), the user
// logs in as one of the organisation's assistants in the window Prijava
// ("EVIDENCIJA GRLA PRIJAVA": code and password). An administrator reaches
// everything; another assistant works without Ostalo, Finansije and the
// administrator's procedures; a view-only assistant sees every form in view
// mode; a failed or cancelled login leaves nobody logged in, in the
// restricted frame. Without the setting every user is administrator 99.

class QWidget;

namespace data { class Session; }
namespace ui { class AppState; }

namespace krave {

struct FrameRights;

// Runs the login and stores its outcome in the state's login; returns the
// rights the frame is to grant.
FrameRights logIn(data::Session &session, ui::AppState &state, QWidget *parent = nullptr);

} // namespace krave
