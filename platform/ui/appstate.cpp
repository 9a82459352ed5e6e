/*
 * Keeps the process-wide values behind one mutex, with atomics for the report counter, the close
 * flag and the copies. Live states form a chain through Private::previous, whose head is
 * g_currentState; instance() returns that head, or a fallback when the chain is empty. Getters
 * return copies taken under the lock, so a caller never holds it, whereas printer() and keptSlot()
 * hand out references into the state. Named values share one key rule: the name trimmed and
 * case-folded.
 */
#include "appstate.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtPrintSupport/QPrinter>

#include <atomic>
#include <map>

namespace ui {

namespace {
// Head of the chain of live states, the newest first; null when there is none.
AppState *g_currentState = nullptr;
}

struct AppState::Private
{
    AppState *previous = nullptr;
    // Not recursive: a method that holds it must not call another that locks it, or it would block
    // itself. This is why resetPeriod() and workingDay() take no lock of their own and go through
    // period().
    mutable QMutex mutex;
    QString programName, version;
    QString server, loginName, databaseName;
    int serverPort = 0;
    int organisationNumber = 0;
    QString organisationName;
    QHash<QString, QString> settings;
    QHash<QString, qint32> lockDates;
    QHash<QString, bool> keptSwitches;
    // Node-based, so that a kept input's reference outlives later insertions.
    std::map<QString, std::any> keptInputs;
    Login login;
    Period period;
    QString userName, workstationName;
    std::unique_ptr<QPrinter> printer;
    std::atomic<int> runningReports{0};
    std::atomic<bool> closeRequested{false};
    std::atomic<int> copies{0};
};

AppState::AppState()
    : d(std::make_unique<Private>())
{
    // The newest one is the process's; it hands over to the one before it when it goes.
    d->previous = g_currentState;
    g_currentState = this;
}

AppState::~AppState()
{
    // States may go in any order (a test fixture's replaced by a newer one):
    // the one made after this one hands over to the one before it, so that
    // the current state is never one that has gone.
    if (g_currentState == this) {
        g_currentState = d->previous;
        return;
    }
    // Finds the state made just after this one and links it past this one. With A, B and C made in
    // that order, destroying B makes C point to A, so A becomes current when C goes. A state
    // outside the chain matches nothing and the loop ends at null.
    for (AppState *later = g_currentState; later; later = later->d->previous) {
        if (later->d->previous == this) {
            later->d->previous = d->previous;
            return;
        }
    }
}

AppState &AppState::instance()
{
    if (g_currentState)
        return *g_currentState;
    // Used when the program made none (tests of single classes); never current itself.
    static AppState *fallback = [] {
        // The constructor makes itself current, so the pointer is put back to null, its value on
        // entry here. Otherwise the next state made would link to the fallback and hand over to
        // it. It is never deleted, so references to it hold until the process ends.
        auto *made = new AppState;
        g_currentState = nullptr;
        return made;
    }();
    return *fallback;
}

// Defines a getter and setter pair for one member, each locking for a single copy. Two calls are
// two separate locks, so values that belong together travel as one struct, as Login and Period do.
#define HB_FIELD(Type, getter, setter, member)            \
    Type AppState::getter() const                         \
    {                                                     \
        QMutexLocker lock(&d->mutex);                     \
        return d->member;                                 \
    }                                                     \
    void AppState::setter(const Type &value)              \
    {                                                     \
        QMutexLocker lock(&d->mutex);                     \
        d->member = value;                                \
    }

HB_FIELD(QString, programName, setProgramName, programName)
HB_FIELD(QString, version, setVersion, version)
HB_FIELD(QString, server, setServer, server)
HB_FIELD(QString, loginName, setLoginName, loginName)
HB_FIELD(QString, databaseName, setDatabaseName, databaseName)
HB_FIELD(QString, organisationName, setOrganisationName, organisationName)
HB_FIELD(QString, userName, setUserName, userName)
HB_FIELD(QString, workstationName, setWorkstationName, workstationName)
HB_FIELD(Login, login, setLogin, login)
HB_FIELD(Period, period, setPeriod, period)

#undef HB_FIELD

int AppState::serverPort() const
{
    QMutexLocker lock(&d->mutex);
    return d->serverPort;
}

void AppState::setServerPort(int port)
{
    QMutexLocker lock(&d->mutex);
    d->serverPort = port;
}

int AppState::organisationNumber() const
{
    QMutexLocker lock(&d->mutex);
    return d->organisationNumber;
}

void AppState::setOrganisationNumber(int number)
{
    QMutexLocker lock(&d->mutex);
    d->organisationNumber = number;
}

QString AppState::setting(const QString &name) const
{
    QMutexLocker lock(&d->mutex);
    // " Abc " and "ABC" reach the same entry; a name never set gives an empty string.
    return d->settings.value(name.trimmed().toCaseFolded());
}

void AppState::setSetting(const QString &name, const QString &value)
{
    QMutexLocker lock(&d->mutex);
    d->settings.insert(name.trimmed().toCaseFolded(), value);
}

qint32 AppState::lockDate(const QString &name) const
{
    QMutexLocker lock(&d->mutex);
    return d->lockDates.value(name.trimmed().toCaseFolded(), 0);
}

void AppState::setLockDate(const QString &name, qint32 day)
{
    QMutexLocker lock(&d->mutex);
    d->lockDates.insert(name.trimmed().toCaseFolded(), day);
}

void AppState::resetPeriod()
{
    const qint32 today = clock().today();
    // Starts from a copy of the current period, so the breed and regional office chosen earlier
    // survive the reset of the dates.
    Period p = period();
    p.from = core::dayNumber(core::yearOf(today), 1, 1);
    p.to = today;
    p.reportDate = today;
    p.workingDate = today;
    setPeriod(p);
}

core::Clock &AppState::clock() const
{
    return core::Clock::current();
}

qint32 AppState::today() const
{
    return clock().today();
}

qint32 AppState::workingDay() const
{
    const qint32 working = period().workingDate;
    // Day number 0 stands for no working date.
    return working ? working : today();
}

QPrinter &AppState::printer()
{
    QMutexLocker lock(&d->mutex);
    // Made on first use, so a state can exist without any printer being set up; later calls return
    // the same object with its settings kept.
    if (!d->printer)
        d->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *d->printer;
}

int AppState::runningReports() const
{
    return d->runningReports.load();
}

void AppState::reportStarted()
{
    ++d->runningReports;
}

void AppState::reportEnded()
{
    // An end without a start would take the count from 0 to -1; it is put back to 0 so that the
    // next report counts as 1 and not as 0.
    if (--d->runningReports < 0) {
        qWarning("AppState: a report ended that had not started");
        d->runningReports = 0;
    }
}

bool AppState::closeRequested() const
{
    return d->closeRequested.load();
}

void AppState::setCloseRequested(bool requested)
{
    d->closeRequested = requested;
}

int AppState::numberOfCopies() const
{
    return d->copies.load();
}

void AppState::setNumberOfCopies(int copies)
{
    d->copies = copies;
}

bool AppState::keptSwitch(const QString &name) const
{
    QMutexLocker lock(&d->mutex);
    return d->keptSwitches.value(name.trimmed().toCaseFolded(), false);
}

void AppState::setKeptSwitch(const QString &name, bool on)
{
    QMutexLocker lock(&d->mutex);
    d->keptSwitches.insert(name.trimmed().toCaseFolded(), on);
}

std::any &AppState::keptSlot(const QString &name)
{
    QMutexLocker lock(&d->mutex);
    // Inserts an empty std::any for a new name, which keptInput() then fills with T{}. Each name
    // must stay with one type: asking for it as another type replaces the kept value and
    // invalidates references to the old one. The lock covers the lookup only, not later use of the
    // reference.
    return d->keptInputs[name.trimmed().toCaseFolded()];
}

// Pairs the two counter calls, so the count also drops on an early return or an exception. The
// state is held by reference and must outlive the guard.
RunningReportGuard::RunningReportGuard(AppState &state)
    : m_state(state)
{
    m_state.reportStarted();
}

RunningReportGuard::~RunningReportGuard()
{
    m_state.reportEnded();
}

} // namespace ui
