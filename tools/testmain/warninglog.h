#pragma once
// The warnings written while one lives, kept out of the test's output: a test
// that asserts a warning for the developer reads them from lines().

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace herdbooktest {

class WarningLog
{
public:
    WarningLog() { s_lines = &m_lines; m_previous = qInstallMessageHandler(&WarningLog::handle); }
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;
    const QStringList &lines() const { return m_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (s_lines && type == QtWarningMsg)
            *s_lines << text;
    }
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace herdbooktest
