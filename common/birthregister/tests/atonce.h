#pragma once
// Two workstations at once, for the registers' tests: each piece of work on
// a session of its own, connected and run on a thread of its own, all
// started together.

#include "platform/data/error.h"
#include "platform/data/session.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace atonce {

// Runs each of `works` on a new session from `newSession`; the failures'
// texts (empty when every piece succeeded).
inline QStringList runAtOnce(const std::function<std::unique_ptr<data::Session>()> &newSession,
                             const std::vector<std::function<data::Result(data::Session &)>> &works)
{
    std::vector<QString> failures(works.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < works.size(); ++i) {
        threads.emplace_back([&, i] {
            std::unique_ptr<data::Session> own = newSession();
            data::Result r = own->connect();
            if (r)
                r = works.at(i)(*own);
            if (!r)
                failures.at(i) = r.text().isEmpty() ? QStringLiteral("refused") : r.text();
        });
    }
    for (std::thread &t : threads)
        t.join();
    QStringList out;
    for (const QString &f : failures)
        if (!f.isEmpty())
            out << f;
    return out;
}

} // namespace atonce
