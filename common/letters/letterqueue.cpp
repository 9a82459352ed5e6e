/*
 * Stores each merged RTF under the next number, starting at 1.
 */
#include "letterqueue.h"

namespace common {

quint32 LetterQueue::add(QByteArray rtf)
{
    m_documents.append({++m_last, std::move(rtf)});
    return m_last;
}

} // namespace common
