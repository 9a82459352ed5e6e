#pragma once
// The program's procedures by name. The frame starts a menu item's procedure
// by name, lists and forms call one another by name; a name with nothing behind
// it shows the platform's "procedure not defined" message, so a program's whole
// menu works from the first day and fills in as procedures land.

#include "procedure.h"

#include <QtCore/QStringList>

#include <memory>

namespace ui {

class ProcedureRegistry
{
public:
    using SessionFactory = std::function<std::shared_ptr<data::Session>(const QString &procedure)>;

    ProcedureRegistry();
    ~ProcedureRegistry();
    ProcedureRegistry(const ProcedureRegistry &) = delete;
    ProcedureRegistry &operator=(const ProcedureRegistry &) = delete;

    // The registry of the running program; ProcedureRegistration objects fill it.
    static ProcedureRegistry &program();
    // The registry a call finds the procedures it calls in: its frame's, else the program's.
    static ProcedureRegistry &forCall(const ProcedureCall &call);

    // Registers a procedure. A second procedure under the same name (names compare
    // without regard to case) is a programmer's error: it is logged and refused.
    bool add(ProcedureInfo info);
    bool add(const QString &name, ProcedureKind kind, SessionUse use, ProcedureEntry entry,
             DataUse data = DataUse::Reads);
    void remove(const QString &name);
    bool contains(const QString &name) const;
    const ProcedureInfo *find(const QString &name) const;
    QStringList names() const;

    // Where a procedure started from the frame gets its own session; the data
    // layer installs it once the connection is open. Without one, sessions are null.
    void setSessionFactory(SessionFactory factory);
    // A new session for `procedure` (null without a factory): what a start from
    // the frame gets, and what work on a worker thread takes for itself.
    std::shared_ptr<data::Session> newSession(const QString &procedure) const;

    // Starts a procedure from the frame's menu or toolbar in a session of its own.
    // An unknown name shows message 30 and answers cancelled. A procedure that
    // writes (DataUse::Writes) first asks the program's rights hook (formaccess.h)
    // as a change would: a user who may only look gets its refusal and cancelled,
    // before the procedure asks or writes anything; so does call().
    ResponseCode start(const QString &name, Frame *frame);

    // Calls a procedure on the caller's session with a request code and what
    // the caller hands over (the called procedure reads it from its call's
    // `handed`; a blank query is handed as none), and returns its response once
    // its window has ended. An unknown name shows message 30 and answers cancelled.
    ResponseCode call(const QString &name, RequestCode request, const ProcedureCall &caller,
                      QWidget *callerWindow, ProcedureHandover handed = {});

    // Shows the "procedure not defined" message for `name` and answers cancelled:
    // the body of a placeholder procedure.
    static ResponseCode notDefined(const QString &name);

    // The procedure whose entry runs on this thread: the innermost, when one
    // calls another; empty when none runs.
    static QString running();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Registers a procedure with the program's registry when the program starts:
//   static const ui::ProcedureRegistration registration{{"BrowseGrla", ui::ProcedureKind::ListWindow,
//                                                        ui::SessionUse::OwnSession, &browseGrla}};
// The object must be linked into the program: a library that registers this way
// is linked whole (see README), or the program calls ProcedureRegistry::add itself.
class ProcedureRegistration
{
public:
    explicit ProcedureRegistration(ProcedureInfo info);
};

} // namespace ui
