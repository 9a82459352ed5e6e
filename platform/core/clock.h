#pragma once
// The program's source of "now" and of random numbers. Features ask
// Clock::current() instead of the system clock or a random generator, so that
// tests can fix both with a FixedClock.

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>

namespace core {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    // A whole number from `low` to `high`, both included.
    virtual qint32 random(qint32 low, qint32 high);

    qint32 today() const;     // day number
    qint32 clockNow() const;  // clock value

    static Clock &current();
    // Installs `clock` (not owned) as the current one; nullptr restores the system clock.
    static void setCurrent(Clock *clock);

protected:
    // now() as today() and clockNow() read it: its local date and time (the
    // system clock's without a look-up of the time zone at every call).
    virtual QDateTime wallTime() const;
};

// A clock that stands still at a chosen moment and draws from a seeded generator.
class FixedClock : public Clock
{
public:
    explicit FixedClock(const QDateTime &moment, quint32 seed = 1);
    QDateTime now() const override { return m_moment; }
    qint32 random(qint32 low, qint32 high) override;
    void setNow(const QDateTime &moment) { m_moment = moment; }

protected:
    QDateTime wallTime() const override { return m_moment; }

private:
    QDateTime m_moment;
    QRandomGenerator m_random;
};

// Installs a clock for the lifetime of the guard (tests).
class ClockOverride
{
public:
    explicit ClockOverride(Clock &clock) { Clock::setCurrent(&clock); }
    ~ClockOverride() { Clock::setCurrent(nullptr); }
    ClockOverride(const ClockOverride &) = delete;
    ClockOverride &operator=(const ClockOverride &) = delete;
};

} // namespace core
