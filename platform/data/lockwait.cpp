#include "lockwait.h"

#include "dialect.h"
#include "exec.h"

namespace data {

namespace {

// SQLite's wait is the connection's busy timeout, which its BEGIN IMMEDIATE
// already obeys: it is set before the transaction begins.
void setSqliteWait(Session &session, int ms)
{
    (void)scalar(session, QStringLiteral("PRAGMA busy_timeout = %1").arg(qMax(0, ms)));
}

} // namespace

LockWait::LockWait(Session &session, int ms) : m_session(session), m_ms(ms)
{
    if (m_session.settings().engine == Engine::Sqlite && !m_session.inTransaction()) {
        setSqliteWait(m_session, m_ms);
        m_changed = true;
    }
}

LockWait::~LockWait()
{
    if (m_changed)
        setSqliteWait(m_session, m_session.settings().busyTimeoutMs);
}

Result LockWait::apply()
{
    if (m_session.settings().engine == Engine::Sqlite)
        return {};
    const QString wait = m_session.dialect().transactionLockWait(m_ms);
    return wait.isEmpty() ? Result() : exec(m_session, wait);
}

} // namespace data
