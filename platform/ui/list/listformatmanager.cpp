#include "listformatmanager.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"

#include <QtCore/QMap>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHeaderView>

namespace ui {

struct ListFormatManager::Private
{
    data::Session *session = nullptr;
    QString program, procedure, user, control;
    QMap<int, QPair<QString, QString>> memory;   // without a session: id -> (name, layout)
    mutable QString error;
    mutable data::Connection *connection = nullptr;

    // The format file's connection, its table made when missing.
    data::Connection *file() const
    {
        if (connection || !session)
            return connection;
        data::Error e;
        data::Connection *c = session->localFile(session->localFilePath(QStringLiteral("Formats.FDB")), &e);
        if (!c) {
            error = e.text();
            return nullptr;
        }
        const data::Result r = c->exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS FORMATS (APPNAME varchar(32) NOT NULL, PROCID varchar(64) NOT NULL, "
            "USERID varchar(32) NOT NULL, CTRLID varchar(32) NOT NULL, FORMATID integer NOT NULL, "
            "FORMATNAME varchar(64), FLAG integer, FORMAT text, "
            "PRIMARY KEY (APPNAME, PROCID, USERID, CTRLID, FORMATID))"));
        if (!r) {
            error = r.text();
            return nullptr;
        }
        connection = c;
        return c;
    }

    // A statement on the file with the list's key bound (:app, :proc, :user, :ctrl).
    bool run(QSqlQuery &q, const QString &sql, const QVariantMap &more = {}) const
    {
        if (!q.prepare(sql)) {
            error = q.lastError().text();
            return false;
        }
        q.bindValue(QStringLiteral(":app"), program);
        q.bindValue(QStringLiteral(":proc"), procedure);
        q.bindValue(QStringLiteral(":user"), user);
        q.bindValue(QStringLiteral(":ctrl"), control);
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (!q.exec()) {
            error = q.lastError().text();
            return false;
        }
        return true;
    }
};

namespace {
const char *kKey = "APPNAME = :app AND PROCID = :proc AND USERID = :user AND CTRLID = :ctrl";
}

ListFormatManager::ListFormatManager(data::Session *session, const QString &program, const QString &procedure,
                                     const QString &control)
    : d(std::make_unique<Private>())
{
    d->session = session;
    d->program = program;
    d->procedure = procedure;
    d->control = control;
    d->user = AppState::instance().userName();
}

ListFormatManager::~ListFormatManager() = default;

int ListFormatManager::orderLayout(int order, int orderCount)
{
    return order >= 1 && order <= orderCount ? order + 1 : 2;
}

QString ListFormatManager::layout(int id) const
{
    data::Connection *c = d->file();
    if (!c)
        return d->memory.value(id).second;
    QSqlQuery q = c->query();
    if (!d->run(q, QStringLiteral("SELECT FORMAT FROM FORMATS WHERE %1 AND FORMATID = :id").arg(QLatin1String(kKey)),
                {{QStringLiteral("id"), id}}))
        return QString();
    const QString text = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return text;
}

bool ListFormatManager::store(int id, const QString &name, const QString &layout)
{
    data::Connection *c = d->file();
    if (!c) {
        d->memory.insert(id, {name, layout});
        return true;
    }
    QSqlQuery q = c->query();
    return d->run(q, QStringLiteral("INSERT OR REPLACE INTO FORMATS (APPNAME, PROCID, USERID, CTRLID, FORMATID, "
                                    "FORMATNAME, FLAG, FORMAT) VALUES (:app, :proc, :user, :ctrl, :id, :name, 0, :layout)"),
                  {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("layout"), layout}});
}

bool ListFormatManager::remove(int id)
{
    data::Connection *c = d->file();
    if (!c)
        return d->memory.remove(id) > 0;
    QSqlQuery q = c->query();
    return d->run(q, QStringLiteral("DELETE FROM FORMATS WHERE %1 AND FORMATID = :id").arg(QLatin1String(kKey)),
                  {{QStringLiteral("id"), id}});
}

QList<ListFormatManager::Format> ListFormatManager::userFormats() const
{
    QList<Format> out;
    data::Connection *c = d->file();
    if (!c) {
        for (auto it = d->memory.constBegin(); it != d->memory.constEnd(); ++it)
            if (it.key() >= kFirstUserFormat)
                out.append({it.key(), it.value().first});
    } else {
        QSqlQuery q = c->query();
        if (d->run(q, QStringLiteral("SELECT FORMATID, FORMATNAME FROM FORMATS WHERE %1 AND FORMATID >= :first "
                                     "ORDER BY FORMATNAME").arg(QLatin1String(kKey)),
                   {{QStringLiteral("first"), kFirstUserFormat}}))
            while (q.next())
                out.append({q.value(0).toInt(), q.value(1).toString()});
        q.finish();
    }
    std::sort(out.begin(), out.end(), [](const Format &a, const Format &b) { return a.name < b.name; });
    return out;
}

int ListFormatManager::saveUserFormat(const QString &name, const QString &layout)
{
    int id = kFirstUserFormat;
    for (const Format &f : userFormats()) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            id = f.id;
            break;
        }
        id = qMax(id, f.id + 1);
    }
    return store(id, name, layout) ? id : 0;
}

QString ListFormatManager::layoutOf(const QHeaderView &header)
{
    QStringList parts;
    for (int v = 0; v < header.count(); ++v) {
        const int l = header.logicalIndex(v);
        parts << QStringLiteral("%1:%2%3").arg(l).arg(header.sectionSize(l)).arg(header.isSectionHidden(l) ? QStringLiteral(":h") : QString());
    }
    return parts.join(u';');
}

bool ListFormatManager::apply(QHeaderView &header, const QString &layout)
{
    if (layout.isEmpty())
        return false;
    const QStringList parts = layout.split(u';', Qt::SkipEmptyParts);
    int visual = 0;
    for (const QString &part : parts) {
        const QStringList f = part.split(u':');
        bool ok = false;
        const int logical = f.value(0).toInt(&ok);
        if (!ok || logical < 0 || logical >= header.count())
            continue;
        header.moveSection(header.visualIndex(logical), visual++);
        const int width = f.value(1).toInt(&ok);
        if (ok && width > 0)
            header.resizeSection(logical, width);
        header.setSectionHidden(logical, f.value(2) == QLatin1String("h"));
    }
    return true;
}

QString ListFormatManager::errorText() const { return d->error; }

} // namespace ui
