/*
 * Keeps procedures in a table by trimmed, case-folded name and runs their entries. start() and
 * call() take the same path: copy the entry out under the mutex, let mayRun() ask the rights hook,
 * fill a ProcedureCall, put the name on this thread's list of running procedures and run the entry
 * with the mutex released. They differ in the session, which start() gets new from the factory
 * while call() passes on the caller's. An unknown or refused name ends as Cancelled before any
 * entry runs.
 */
#include "procedureregistry.h"

#include "errormanager.h"
#include "form/formaccess.h"
#include "frame.h"
#include "messagebox.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace ui {

struct ProcedureRegistry::Private
{
    // Guards the table and the factory. It is not recursive, so entries, factories and message
    // boxes run with it released: each of them may come back into the registry.
    mutable QMutex mutex;
    QHash<QString, ProcedureInfo> procedures; // by case-folded name
    SessionFactory sessionFactory;

    // " BrowseGrla " and "browsegrla" give the same key; the spelling as registered stays in
    // ProcedureInfo::name.
    static QString key(const QString &name) { return name.trimmed().toCaseFolded(); }
};

namespace {

// The procedures whose entries run on this thread, the innermost last.
thread_local QStringList t_running;

// Names `name` the running procedure while the entry runs.
class RunningProcedure
{
public:
    // The destructor takes the name off again, also when the entry throws, so nested calls unwind
    // in order and running() falls back to the calling procedure.
    explicit RunningProcedure(const QString &name) { t_running.append(name); }
    ~RunningProcedure() { t_running.removeLast(); }
    RunningProcedure(const RunningProcedure &) = delete;
    RunningProcedure &operator=(const RunningProcedure &) = delete;
};

// A procedure that writes runs only for a user the rights hook lets change
// data; anybody else is told so, and the procedure does not start.
bool mayRun(const ProcedureInfo &info, const std::shared_ptr<data::Session> &session, QWidget *parent)
{
    const FormAccessCheck &check = formAccessCheck();
    // A procedure that only reads passes unasked, and so does everything when the program has
    // installed no hook.
    if (info.data != DataUse::Writes || !check)
        return true;
    FormAccessQuery query;
    query.procedure = info.name;
    // The request code of the call plays no part: a writing procedure called with View is still
    // asked about as a Change.
    query.request = RequestCode::Change;
    query.session = session.get();
    if (check(query) == FormAccess::Full)
        return true;
    MessageBox::show(formAccessRefusedText(), QString(), MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                     parent);
    return false;
}

} // namespace

ProcedureRegistry::ProcedureRegistry()
    : d(std::make_unique<Private>())
{
}

ProcedureRegistry::~ProcedureRegistry() = default;

ProcedureRegistry &ProcedureRegistry::program()
{
    // Built on first use, so ProcedureRegistration objects may fill it during static
    // initialisation, whatever order their source files are initialised in.
    static ProcedureRegistry registry;
    return registry;
}

ProcedureRegistry &ProcedureRegistry::forCall(const ProcedureCall &call)
{
    return call.frame ? call.frame->procedures() : program();
}

bool ProcedureRegistry::add(ProcedureInfo info)
{
    if (info.name.trimmed().isEmpty() || !info.entry) {
        qWarning("ProcedureRegistry: a procedure without name or entry was refused");
        return false;
    }
    QMutexLocker lock(&d->mutex);
    // Taken before `info` is moved into the table, as the key comes from its name.
    const QString key = Private::key(info.name);
    if (d->procedures.contains(key)) {
        qWarning("ProcedureRegistry: %s is registered twice; the second was refused",
                 qPrintable(info.name));
        return false;
    }
    d->procedures.insert(key, std::move(info));
    return true;
}

bool ProcedureRegistry::add(const QString &name, ProcedureKind kind, SessionUse use,
                            ProcedureEntry entry, DataUse data)
{
    return add(ProcedureInfo{name, kind, use, std::move(entry), data});
}

void ProcedureRegistry::remove(const QString &name)
{
    QMutexLocker lock(&d->mutex);
    d->procedures.remove(Private::key(name));
}

bool ProcedureRegistry::contains(const QString &name) const
{
    QMutexLocker lock(&d->mutex);
    return d->procedures.contains(Private::key(name));
}

const ProcedureInfo *ProcedureRegistry::find(const QString &name) const
{
    QMutexLocker lock(&d->mutex);
    auto it = d->procedures.constFind(Private::key(name));
    return it == d->procedures.cend() ? nullptr : &it.value();
}

QStringList ProcedureRegistry::names() const
{
    QMutexLocker lock(&d->mutex);
    QStringList list;
    for (const ProcedureInfo &info : d->procedures)
        list << info.name;
    list.sort(Qt::CaseInsensitive);
    return list;
}

void ProcedureRegistry::setSessionFactory(SessionFactory factory)
{
    QMutexLocker lock(&d->mutex);
    d->sessionFactory = std::move(factory);
}

std::shared_ptr<data::Session> ProcedureRegistry::newSession(const QString &procedure) const
{
    // Copied under the lock and called outside it, so a slow factory holds up no other thread and
    // may itself use the registry.
    SessionFactory factory;
    {
        QMutexLocker lock(&d->mutex);
        factory = d->sessionFactory;
    }
    return factory ? factory(procedure) : nullptr;
}

ResponseCode ProcedureRegistry::start(const QString &name, Frame *frame)
{
    ProcedureInfo info;
    SessionFactory factory;
    {
        QMutexLocker lock(&d->mutex);
        auto it = d->procedures.constFind(Private::key(name));
        if (it == d->procedures.cend()) {
            // Released first, because the message may run an event loop from which the registry is
            // used again.
            lock.unlock();
            return notDefined(name);
        }
        info = it.value();
        factory = d->sessionFactory;
    }
    // Asked before the factory is called, so a refused start creates no session; the hook
    // therefore sees a null one.
    if (!mayRun(info, nullptr, frame))
        return ResponseCode::Cancelled;
    ProcedureCall call;
    call.name = info.name;
    call.frame = frame;
    // Every start from the frame works in a session of its own.
    if (factory)
        call.session = factory(info.name);
    const RunningProcedure running(info.name);
    // None is passed on as it is: the window stays open, though its name leaves the running list
    // as soon as the entry returns.
    return info.entry(call);
}

ResponseCode ProcedureRegistry::call(const QString &name, RequestCode request,
                                     const ProcedureCall &caller, QWidget *callerWindow,
                                     ProcedureHandover handed)
{
    ProcedureInfo info;
    {
        QMutexLocker lock(&d->mutex);
        auto it = d->procedures.constFind(Private::key(name));
        if (it == d->procedures.cend()) {
            lock.unlock();
            return notDefined(name);
        }
        info = it.value();
    }
    QWidget *parent = callerWindow ? callerWindow : static_cast<QWidget *>(caller.frame);
    if (!mayRun(info, caller.session, parent))
        return ResponseCode::Cancelled;
    ProcedureCall call;
    call.name = info.name;
    call.request = request;
    call.session = caller.session;
    call.frame = caller.frame;
    // A called window is modal to its caller, also when the caller gave no window.
    call.caller = parent;
    call.handed = std::move(handed);
    // A query of blanks only becomes empty, so the called procedure need only test isEmpty(); any
    // other query keeps its spaces.
    if (call.handed.query.trimmed().isEmpty())
        call.handed.query.clear();
    const RunningProcedure running(info.name);
    const ResponseCode response = info.entry(call);
    // The caller needs an outcome, so an entry that answers None counts as cancelled.
    return response == ResponseCode::None ? ResponseCode::Cancelled : response;
}

ResponseCode ProcedureRegistry::notDefined(const QString &name)
{
    ErrorManager::instance().throwMessage(PlatformMessage::ProcedureNotDefined, name);
    return ResponseCode::Cancelled;
}

QString ProcedureRegistry::running()
{
    return t_running.isEmpty() ? QString() : t_running.constLast();
}

ProcedureRegistration::ProcedureRegistration(ProcedureInfo info)
{
    ProcedureRegistry::program().add(std::move(info));
}

} // namespace ui
