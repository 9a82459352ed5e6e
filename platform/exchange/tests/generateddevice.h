#pragma once
// A device that makes up a file while it is read (a head, a pattern repeated
// many times, a tail), so that a test of a reader's memory needs neither the
// disk nor the memory such a file would take; and the process's peak memory.

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

#include <sys/resource.h>

#include <algorithm>
#include <cstring>

class GeneratedDevice : public QIODevice
{
public:
    GeneratedDevice(QByteArray head, QByteArray pattern, qint64 times, QByteArray tail = {})
        : m_head(std::move(head)), m_pattern(std::move(pattern)), m_times(times), m_tail(std::move(tail))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 size() const override { return m_head.size() + m_pattern.size() * m_times + m_tail.size(); }
    qint64 bytesAvailable() const override { return size() - m_pos + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_pos >= size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 body = m_pattern.size() * m_times;
        qint64 n = 0;
        while (n < max && m_pos < size()) {
            const char *from;
            qint64 left;
            if (m_pos < m_head.size()) {
                from = m_head.constData() + m_pos;
                left = m_head.size() - m_pos;
            } else if (m_pos < m_head.size() + body) {
                const qint64 at = (m_pos - m_head.size()) % m_pattern.size();
                from = m_pattern.constData() + at;
                left = m_pattern.size() - at;
            } else {
                const qint64 at = m_pos - m_head.size() - body;
                from = m_tail.constData() + at;
                left = m_tail.size() - at;
            }
            const qint64 run = std::min(max - n, left);
            std::memcpy(data + n, from, size_t(run));
            n += run;
            m_pos += run;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
    QByteArray m_pattern;
    qint64 m_times;
    QByteArray m_tail;
    qint64 m_pos = 0;
};

// The process's peak resident memory so far, in kB.
inline qint64 peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
