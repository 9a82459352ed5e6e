#pragma once
// The process-wide values of a running program, one copy for all windows:
// program and connection values, the organisation, its settings and lock
// dates, the logged-in user, the period that the period dialogs keep, the
// number of copies the copies dialog offers next, the switches and inputs
// other dialogs keep for their next opening, the user and workstation names,
// and the running-reports counter. What a window hands to a print or export it starts
// is passed to that call, never kept here.
//
// Values are guarded by a lock, so a worker may read them; the running-reports
// counter, its close-requested flag and the number of copies are atomic.

#include <QtCore/QString>

#include <any>
#include <memory>

class QPrinter;

namespace core { class Clock; }

namespace ui {

// The logged-in user (an assistant of the organisation) and his rights.
struct Login
{
    QString user;             // code of the assistant, empty when nobody logged in
    QString name;
    bool administrator = false;
    bool confirmed = false;   // the login succeeded
    bool readOnly = false;    // may only look: every form of his opens in view mode
};

// The working period kept by the period dialogs; dates are day numbers.
struct Period
{
    qint32 from = 0;          // period start
    qint32 to = 0;            // period end
    qint32 reportDate = 0;    // the date printed on reports ("today" unless changed)
    qint32 workingDate = 0;
    QString breed = {};          // the breed chosen in the dialogs
    QString regionalOffice = {}; // the regional breeding organisation chosen
};

class AppState
{
public:
    AppState();
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    // The program's state: the one the program created, else a default.
    static AppState &instance();

    // The program.
    QString programName() const;
    void setProgramName(const QString &name);
    QString version() const;
    void setVersion(const QString &version);

    // Where the program is connected (never the password).
    QString server() const;
    void setServer(const QString &server);
    QString loginName() const;
    void setLoginName(const QString &name);
    int serverPort() const;
    void setServerPort(int port);
    QString databaseName() const;
    void setDatabaseName(const QString &name);

    // The organisation: its three-digit number (0 = none stored) and its name.
    int organisationNumber() const;
    void setOrganisationNumber(int number);
    QString organisationName() const;
    void setOrganisationName(const QString &name);

    // The organisation's settings texts by name (without regard to case), read once per start.
    QString setting(const QString &name) const;
    void setSetting(const QString &name, const QString &value);

    // Lock dates by name (without regard to case; day numbers, 0 = nothing locked);
    // they take effect at once.
    qint32 lockDate(const QString &name) const;
    void setLockDate(const QString &name, qint32 day);

    Login login() const;
    void setLogin(const Login &login);

    Period period() const;
    void setPeriod(const Period &period);
    // Sets the period of a new start: 1 January of the current year to today,
    // report and working date today, as the clock tells.
    void resetPeriod();

    // The number of copies last chosen in the copies dialog, which it offers
    // next; 0 until the dialog first opens. A print takes its number from the
    // dialog's answer, not from here.
    int numberOfCopies() const;
    void setNumberOfCopies(int copies);

    // The switches a program's dialogs keep for their next opening, for as long
    // as the program runs, by name (without regard to case); off until set.
    bool keptSwitch(const QString &name) const;
    void setKeptSwitch(const QString &name, bool on);
    // What a window keeps of its last input for its next opening (the place
    // typed, the book chosen, the year asked for), by name (without regard to
    // case), for as long as the program runs: a T, made as T{} on first use.
    // The reference stays valid while the state lives; the windows' thread
    // only. A new state (the next start, a test) keeps nothing of the last.
    template<class T>
    T &keptInput(const QString &name)
    {
        std::any &slot = keptSlot(name);
        T *kept = std::any_cast<T>(&slot);
        return kept ? *kept : slot.emplace<T>();
    }

    // The desktop session's user and workstation names.
    QString userName() const;
    void setUserName(const QString &name);
    QString workstationName() const;
    void setWorkstationName(const QString &name);

    // The program's clock (core::Clock::current(); tests install a fixed one).
    core::Clock &clock() const;
    qint32 today() const;
    // The period's working date, today (by the clock) while none is set.
    qint32 workingDay() const;

    // The printer chosen in the printer set-up; reports print on it.
    QPrinter &printer();

    // Report and process windows that run. While any runs, the program refuses
    // to close and notes that closing was asked for.
    int runningReports() const;
    void reportStarted();
    void reportEnded();
    bool closeRequested() const;
    void setCloseRequested(bool requested);

private:
    std::any &keptSlot(const QString &name);

    struct Private;
    std::unique_ptr<Private> d;
};

// Counts a report or process window among the running ones while it lives.
class RunningReportGuard
{
public:
    explicit RunningReportGuard(AppState &state = AppState::instance());
    ~RunningReportGuard();
    RunningReportGuard(const RunningReportGuard &) = delete;
    RunningReportGuard &operator=(const RunningReportGuard &) = delete;

private:
    AppState &m_state;
};

} // namespace ui
