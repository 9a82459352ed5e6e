#include "passwordchange.h"

#include "platform/core/serbiantext.h"
#include "platform/data/connectionsettings.h"

#include <QtCore/QAtomicInt>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace krave {

namespace {

QAtomicInt connectionCounter;

data::Error errorOf(const QSqlError &e)
{
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.driverText();
    return data::Error(data::BackEndError, text.trimmed(), e.nativeErrorCode());
}

// A connection of its own under `login`, removed from Qt's list when it goes.
class LoginConnection
{
public:
    LoginConnection(const data::ConnectionSettings &s, const QString &login, const QString &password)
        : m_name(QStringLiteral("krave_password_%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
    {
        QSqlDatabase db;
        if (s.engine == data::Engine::Postgres) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
            db.setHostName(s.host);
            if (s.port > 0)
                db.setPort(s.port);
            db.setDatabaseName(s.serverDatabase);
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
            QString server = s.host;
            if (s.port > 0)
                server += QLatin1Char(',') + QString::number(s.port);
            db.setDatabaseName(QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};SERVER=%1;"
                                              "TrustServerCertificate=yes;")
                                   .arg(server));
        }
        db.setUserName(login);
        db.setPassword(password);
        if (!db.open())
            m_error = errorOf(db.lastError());
    }
    ~LoginConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    const data::Error &error() const { return m_error; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    data::Error m_error;
};

// SQL Server's quoting: a closing bracket doubled inside [ ], a quote doubled inside N' '.
QString bracketed(const QString &name)
{
    QString n = name;
    return QLatin1Char('[') + n.replace(QLatin1Char(']'), QLatin1String("]]")) + QLatin1Char(']');
}

QString unicodeLiteral(const QString &text)
{
    QString t = text;
    return QLatin1String("N'") + t.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

} // namespace

QString passwordLoginName(const QString &connectionLogin)
{
    const int at = connectionLogin.indexOf(QLatin1Char('@'), 1);
    const QString name = at >= 1 && at < 20 ? connectionLogin.left(at) : connectionLogin.left(20);
    return core::rightTrimmed(name);
}

bool hasDatabaseLogin(const data::ConnectionSettings &settings)
{
    return settings.engine != data::Engine::Sqlite;
}

/*
** PostgreSQL takes no parameters in ALTER ROLE, so the statement is made by
** the server: format() quotes the name as an identifier (%I) and the password
** as a literal (%L) by the server's own rules, from bound values; the text it
** returns is run at once and kept nowhere. It runs on the connection that
** verified the old password, so the login changes its own password and needs
** no other right.
*/
data::Result changeLoginPassword(const data::ConnectionSettings &settings, const QString &login,
                                 const QString &oldPassword, const QString &newPassword)
{
    if (!hasDatabaseLogin(settings))
        return data::Error(data::AccessDenied, QStringLiteral("The embedded database has no login."));
    LoginConnection conn(settings, login, oldPassword);
    if (conn.error().isError())
        return conn.error();
    QSqlQuery q(conn.db());
    if (settings.engine == data::Engine::Postgres) {
        q.prepare(QStringLiteral("SELECT format('ALTER ROLE %I PASSWORD %L', CAST(? AS text), CAST(? AS text))"));
        q.addBindValue(login);
        q.addBindValue(newPassword);
        if (!q.exec() || !q.next())
            return errorOf(q.lastError());
        QString statement = q.value(0).toString();
        q.finish();
        const bool done = q.exec(statement);
        statement.fill(QLatin1Char(' '));
        if (!done)
            return errorOf(q.lastError());
        return {};
    }
    QString statement = QStringLiteral("ALTER LOGIN %1 WITH PASSWORD = %2 OLD_PASSWORD = %3")
                            .arg(bracketed(login), unicodeLiteral(newPassword), unicodeLiteral(oldPassword));
    const bool done = q.exec(statement);
    statement.fill(QLatin1Char(' '));
    if (!done)
        return errorOf(q.lastError());
    return {};
}

QString passwordErrorMessage(const data::Error &error)
{
    return QStringLiteral("%1#%2 - %3").arg(error.code()).arg(error.sqlState(), error.text());
}

} // namespace krave
