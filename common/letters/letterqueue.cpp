#include "letterqueue.h"

#include <map>

namespace common {

quint32 LetterQueue::add(QByteArray rtf)
{
    m_documents.append({++m_last, std::move(rtf)});
    return m_last;
}

LetterQueue &LetterQueue::of(const std::shared_ptr<data::Session> &session)
{
    // Keyed by the session's address, held with a weak pointer: a queue whose
    // session has ended is dropped before a new session can reuse its address.
    struct Entry
    {
        std::weak_ptr<data::Session> session;
        std::unique_ptr<LetterQueue> queue;
    };
    static std::map<const data::Session *, Entry> queues;
    for (auto it = queues.begin(); it != queues.end();)
        it = it->second.session.expired() ? queues.erase(it) : std::next(it);
    Entry &e = queues[session.get()];
    if (!e.queue) {
        e.session = session;
        e.queue = std::make_unique<LetterQueue>();
    }
    return *e.queue;
}

} // namespace common
