#include "clock.h"
#include "daynumber.h"

#include <atomic>

namespace core {

namespace {
Clock g_systemClock;
std::atomic<Clock *> g_current{nullptr};
} // namespace

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

qint32 Clock::random(qint32 low, qint32 high)
{
    if (high <= low)
        return low;
    return qint32(QRandomGenerator::global()->bounded(qint64(low), qint64(high) + 1));
}

qint32 Clock::today() const
{
    return dayNumber(now().date());
}

qint32 Clock::clockNow() const
{
    return clockValue(now().time());
}

Clock &Clock::current()
{
    Clock *c = g_current.load();
    return c ? *c : g_systemClock;
}

void Clock::setCurrent(Clock *clock)
{
    g_current.store(clock);
}

FixedClock::FixedClock(const QDateTime &moment, quint32 seed)
    : m_moment(moment), m_random(seed)
{
}

qint32 FixedClock::random(qint32 low, qint32 high)
{
    if (high <= low)
        return low;
    return qint32(m_random.bounded(qint64(low), qint64(high) + 1));
}

} // namespace core
