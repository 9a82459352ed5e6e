#pragma once
// One workstation of a register-number race: a thread with a session and a
// connection of its own on the test's databases, adding `count` animals whose
// identifiers are its prefix and 0, 1, 2, ...; each refused insert's text is
// kept in `errors`. The program's test gives how its session is made ready
// (its tables' test names, its connection: false with the reason when it cannot
// be) and how one animal is added (its buffer cleared, the identifier set, the
// insert with the register number).

#include "platform/data/connectionsettings.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>

#include <functional>
#include <utility>

namespace cattletest {

class NumberingWorkstation : public QThread
{
public:
    // Makes the session ready; false with `error` set when it cannot work.
    using Prepare = std::function<bool(data::Session &, QString *error)>;
    // Adds the animal of identifier `id` with its register number.
    using Insert = std::function<data::Result(data::Session &, const QString &id)>;

    NumberingWorkstation(const data::Dictionary &dictionary, const data::ConnectionSettings &settings, QString prefix,
                         int count, Insert insert, Prepare prepare = {})
        : m_dictionary(dictionary), m_settings(settings), m_prefix(std::move(prefix)), m_count(count),
          m_insert(std::move(insert)), m_prepare(std::move(prepare))
    {
    }
    QStringList errors;

protected:
    void run() override
    {
        data::Session s(m_dictionary, m_settings);
        QString error;
        if (m_prepare && !m_prepare(s, &error)) {
            errors << error;
            return;
        }
        for (int i = 0; i < m_count; ++i) {
            if (data::Result r = m_insert(s, m_prefix + QString::number(i)); !r)
                errors << r.text();
        }
    }

private:
    const data::Dictionary &m_dictionary;
    data::ConnectionSettings m_settings;
    QString m_prefix;
    int m_count;
    Insert m_insert;
    Prepare m_prepare;
};

} // namespace cattletest
