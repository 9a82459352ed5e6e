#pragma once
// A transaction that waits for another connection's lock at most a given
// time, however long the connection itself waits: its begin (SQLite takes the
// write lock there) and its statements give up after `ms` and the work is
// rolled back. Outside it the connection's own wait holds again.
//
//     data::Result r = data::runWithLockWait(session, 1000, [&]() -> data::Result {
//         return data::exec(session, "UPDATE {GRLA} SET OTAC = :to WHERE OTAC = :from", values);
//     });

#include "session.h"

namespace data {

// Sets the connection's wait for the next transaction (SQLite) or for the
// transaction just begun (other engines); restore() gives the connection's
// own wait back.
class LockWait
{
public:
    LockWait(Session &session, int ms);
    ~LockWait();
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;

    // Run first inside the transaction (nothing where the begin waited already).
    Result apply();

private:
    Session &m_session;
    int m_ms;
    bool m_changed = false;
};

template<class Work> Result runWithLockWait(Session &session, int ms, Work &&work)
{
    LockWait wait(session, ms);
    return Transaction::run(session, [&]() -> Result {
        if (Result r = wait.apply(); !r)
            return r;
        return std::forward<Work>(work)();
    });
}

} // namespace data
