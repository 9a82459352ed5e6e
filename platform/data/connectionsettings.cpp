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

namespace {

QString percentDecoded(const QString &s)
{
    return QUrl::fromPercentEncoding(s.toUtf8());
}

// Whether `key` names a password in any of the forms a server entry may
// carry one (an address's query, libpq's or ODBC's keywords).
bool isPasswordKey(const QString &key)
{
    const QString k = percentDecoded(key).trimmed();
    for (const char *name : {"password", "pwd", "passwd"}) {
        if (k.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Where the value that starts at `from` ends: a braced value ("{a;b}", with
// "}}" for a brace inside) or a quoted one ('a b', with \' inside) runs to its
// closing mark; any other runs to the next separator.
qsizetype valueEnd(const QString &text, qsizetype from, const QString &separators)
{
    if (from < text.size() && (text[from] == u'{' || text[from] == u'\'')) {
        const QChar close = text[from] == u'{' ? u'}' : u'\'';
        for (qsizetype i = from + 1; i < text.size(); ++i) {
            if (close == u'\'' && text[i] == u'\\') {
                ++i;
            } else if (text[i] == close) {
                if (close == u'}' && i + 1 < text.size() && text[i + 1] == u'}') {
                    ++i;
                    continue;
                }
                return i + 1;
            }
        }
        return text.size();
    }
    qsizetype end = from;
    while (end < text.size() && !separators.contains(text[end]))
        ++end;
    return end;
}

// Takes every password setting ("password=", "Pwd=", "?passwd=", ...) out of
// `text`, with one separator beside it; the first one's value goes to `found`.
QString withoutPasswordSettings(const QString &text, QString *found)
{
    // Settings are separated by ';' (ODBC), '?' and '&' (an address's query)
    // or, in libpq's form without either, blanks.
    const bool blanksSeparate = !text.contains(u';') && !text.contains(u'&');
    const QString separators = blanksSeparate ? QStringLiteral(";&? \t") : QStringLiteral(";&?");
    const qsizetype n = text.size();
    QString out;
    qsizetype i = 0;
    while (i < n) {
        qsizetype keyEnd = i;
        while (keyEnd < n && text[keyEnd] != u'=' && !separators.contains(text[keyEnd]))
            ++keyEnd;
        if (keyEnd < n && text[keyEnd] == u'=') {
            const qsizetype end = valueEnd(text, keyEnd + 1, separators);
            if (isPasswordKey(text.mid(i, keyEnd - i))) {
                if (found && found->isEmpty()) {
                    QString value = text.mid(keyEnd + 1, end - keyEnd - 1);
                    if (value.size() >= 2 && value.front() == u'{')
                        value = value.mid(1, value.size() - 2).replace(QStringLiteral("}}"), QStringLiteral("}"));
                    else if (value.size() >= 2 && value.front() == u'\'')
                        value = value.mid(1, value.size() - 2).replace(QStringLiteral("\\'"), QStringLiteral("'"));
                    *found = percentDecoded(value);
                }
                if (end < n) {
                    i = end + 1;   // with the separator after it
                } else {
                    if (!out.isEmpty() && separators.contains(out.back()))
                        out.chop(1);   // the last one goes with the separator before it
                    i = end;
                }
                continue;
            }
            out += text.mid(i, end - i);
            i = end;
        } else {
            out += text.mid(i, keyEnd - i);
            i = keyEnd;
        }
        if (i < n)
            out += text[i++];
    }
    return out;
}

} // namespace

QString ConnectionSettings::withoutCredentials(const QString &entry, QString *user, QString *password)
{
    QString name, secret;
    QString out = entry;
    const qsizetype slashes = entry.indexOf(QLatin1String("//"));
    const qsizetype start = slashes < 0 ? 0 : slashes + 2;
    // A keyword entry ("Server=x;Pwd=y") has no login before an '@'.
    const bool keywords = slashes < 0 && entry.contains(u'=');
    if (const qsizetype firstAt = entry.indexOf(u'@', start); firstAt >= 0 && !keywords) {
        // The address ends at the first '/', '?' or '#' after the first '@':
        // a login or password may hold '@', '#' or '?', and an '@' further on
        // ("postgres://a:b@host/x@y") belongs to the database, never the host.
        qsizetype end = firstAt;
        while (end < entry.size() && entry[end] != u'/' && entry[end] != u'?' && entry[end] != u'#')
            ++end;
        const qsizetype at = entry.lastIndexOf(u'@', end - 1);
        const QString userInfo = entry.mid(start, at - start);
        const qsizetype colon = userInfo.indexOf(u':');
        name = percentDecoded(colon < 0 ? userInfo : userInfo.left(colon));
        secret = colon < 0 ? QString() : percentDecoded(userInfo.mid(colon + 1));
        out = entry.left(start) + entry.mid(at + 1);
    }
    QString setting;
    out = withoutPasswordSettings(out, &setting);
    if (user)
        *user = name;
    if (password)
        *password = secret.isEmpty() ? setting : secret;
    return out;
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
