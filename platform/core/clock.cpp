/*
 * Supplies dates, times and random numbers through one process-wide current clock, the system's
 * unless another is installed. today() and clockNow() both read wallTime(), so a subclass that
 * overrides it moves both. The current pointer is atomic but owns nothing: an installed clock must
 * live until it is replaced.
 */
#include "clock.h"
#include "daynumber.h"

#include <QtCore/QTimeZone>

#include <atomic>
#include <limits>

namespace core {

namespace {
Clock g_systemClock;
std::atomic<Clock *> g_current{nullptr};
} // namespace

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

// The system clock's UTC moved by the zone's offset. The zone is read once
// per thread and its offset kept until the zone's next transition (summer
// time), not looked up again for every call.
QDateTime Clock::wallTime() const
{
    struct Offset
    {
        QTimeZone zone;
        // From the largest to the smallest value is an empty range, so a thread's first call
        // always reads the zone.
        qint64 from = std::numeric_limits<qint64>::max();
        qint64 until = std::numeric_limits<qint64>::min();
        int seconds = 0;
    };
    thread_local Offset offset;
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const qint64 ms = utc.toMSecsSinceEpoch();
    // The lower bound catches a system clock set back before the moment of the last look-up.
    if (ms < offset.from || ms >= offset.until) {
        if (!offset.zone.isValid())
            offset.zone = QTimeZone::systemTimeZone();
        if (!offset.zone.isValid())
            return QDateTime::currentDateTime();
        offset.seconds = offset.zone.offsetFromUtc(utc);
        offset.from = ms;
        const QTimeZone::OffsetData next = offset.zone.nextTransition(utc);
        offset.until = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    }
    return utc.toOffsetFromUtc(offset.seconds);
}

qint32 Clock::random(qint32 low, qint32 high)
{
    if (high <= low)
        return low;
    // bounded() excludes its upper end, hence the + 1, done in 64 bits so that the largest qint32
    // cannot overflow.
    return qint32(QRandomGenerator::global()->bounded(qint64(low), qint64(high) + 1));
}

qint32 Clock::today() const
{
    return dayNumber(wallTime().date());
}

qint32 Clock::clockNow() const
{
    return clockValue(wallTime().time());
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
