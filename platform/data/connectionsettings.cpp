#include "connectionsettings.h"

#include "platform/core/installationsettings.h"

#include <QtCore/QUrl>

namespace data {

ConnectionSettings ConnectionSettings::fromServerEntry(const QString &entry)
{
    ConnectionSettings s;
    const QString e = entry.trimmed();
    if (e.isEmpty() || e.compare(QLatin1String("local"), Qt::CaseInsensitive) == 0) {
        s.engine = Engine::Sqlite;
    } else if (e.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)
               || e.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)) {
        s = fromPostgresUrl(e);
    } else {
        s.engine = Engine::SqlServer;
        s.host = e;
    }
    s.setOrganisation(0);
    return s;
}

QString ConnectionSettings::withoutCredentials(const QString &entry, QString *user, QString *password)
{
    const qsizetype slashes = entry.indexOf(QLatin1String("//"));
    if (slashes < 0)
        return entry;
    const qsizetype at = entry.lastIndexOf(QLatin1Char('@'));
    if (at < slashes + 2)
        return entry;
    const QString userInfo = entry.mid(slashes + 2, at - slashes - 2);
    const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
    auto decoded = [](const QString &s) { return QUrl::fromPercentEncoding(s.toUtf8()); };
    if (user)
        *user = decoded(colon < 0 ? userInfo : userInfo.left(colon));
    if (password)
        *password = colon < 0 ? QString() : decoded(userInfo.mid(colon + 1));
    return entry.left(slashes + 2) + entry.mid(at + 1);
}

ConnectionSettings ConnectionSettings::fromPostgresUrl(const QString &url)
{
    ConnectionSettings s;
    s.engine = Engine::Postgres;
    const QUrl u(url);
    s.host = u.host();
    s.port = u.port(0);
    s.user = u.userName(QUrl::FullyDecoded);
    s.password = u.password(QUrl::FullyDecoded);
    s.serverDatabase = u.path().mid(1);
    if (s.serverDatabase.isEmpty())
        s.serverDatabase = QStringLiteral("herdbook");
    s.setOrganisation(0);
    return s;
}

void ConnectionSettings::setOrganisation(int number)
{
    databases.insert(QStringLiteral("VezaSQL"),
                     number > 0 ? QStringLiteral("DRVC_%1").arg(number, 3, 10, QLatin1Char('0'))
                                : QStringLiteral("DRVC_XXX"));
    const std::pair<const char *, const char *> defaults[] = {
        {"VezaCentralna", "DRVC_000"}, {"VezaGOO", "GOO"},
        {"VezaGOOTranzit", "GOO_Tranzit"}, {"VezaVerzije", "VERZIJE"}};
    for (const auto &[connection, database] : defaults)
        if (!databases.contains(QLatin1String(connection)))
            databases.insert(QLatin1String(connection), QLatin1String(database));
}

void ConnectionSettings::applyInstallation(const core::InstallationSettings &installation)
{
    using D = core::InstallationSettings::Database;
    const std::pair<const char *, D> connections[] = {
        {"VezaCentralna", D::Central}, {"VezaGOO", D::Registry}, {"VezaGOOTranzit", D::Transit}, {"VezaVerzije", D::Version}};
    for (const auto &[connection, which] : connections) {
        const core::DatabaseAddress a = installation.database(which);
        if (a.database.isEmpty())
            continue;
        databases.insert(QLatin1String(connection), a.database);
        if (engine == Engine::SqlServer && !a.isLocal() && !a.server.isEmpty()
            && a.server.compare(host, Qt::CaseInsensitive) != 0)
            linkedServers.insert(a.database, a.server);
    }
}

QString ConnectionSettings::databaseOf(const QString &connectionName) const
{
    auto it = databases.constFind(connectionName);
    if (it != databases.constEnd())
        return it.value();
    return databases.value(QStringLiteral("VezaSQL"));
}

} // namespace data
