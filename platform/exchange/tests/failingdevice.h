#pragma once
// A device that gives its bytes and then fails as a damaged disk or a
// removed stick does: every further read is an error with the system's
// words, never the end of the file.

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

#include <algorithm>
#include <cstring>

class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(QByteArray bytes, QString cause = QStringLiteral("Input/output error"))
        : m_bytes(std::move(bytes)), m_cause(std::move(cause))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    // The reads the device answered with an error.
    int failedReads() const { return m_failedReads; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        if (m_pos >= m_bytes.size()) {
            ++m_failedReads;
            setErrorString(m_cause);
            return -1;
        }
        const qint64 n = std::min<qint64>(max, m_bytes.size() - m_pos);
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    QString m_cause;
    qint64 m_pos = 0;
    int m_failedReads = 0;
};
