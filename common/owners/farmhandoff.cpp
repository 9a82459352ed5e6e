#include "farmhandoff.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <memory>

namespace common {

namespace {

QAtomicInt farmFileCounter;

// A connection of its own to the hand-off file (closed when it goes).
std::unique_ptr<data::Connection> farmFileConnection(const QString &path)
{
    data::ConnectionSettings s;
    s.engine = data::Engine::Sqlite;
    const QFileInfo info(path);
    s.dataFolder = info.absolutePath();
    s.mainFile = info.absoluteFilePath();
    s.databases.insert(QStringLiteral("VezaSQL"), QStringLiteral("main"));
    return std::make_unique<data::Connection>(
        s, QStringLiteral("hb_farmhandoff_%1").arg(farmFileCounter.fetchAndAddRelaxed(1)));
}

data::Result farmStatement(data::Connection &c, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q = c.query();
    if (!q.prepare(sql))
        return c.errorOf(q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return c.errorOf(q.lastError());
    return {};
}

// A text as the file keeps it: never NULL (a missing name is an empty one), cut to `width`.
QString farmText(const QString &text, int width)
{
    const QString kept = width < 0 ? text : text.left(width);
    return kept.isNull() ? QStringLiteral("") : kept;
}

data::Result writeFarmRow(data::Connection &c, const FarmHandOff &r)
{
    if (data::Result step = c.exec(QStringLiteral("DROP TABLE IF EXISTS \"REGFARM\"")); !step)
        return step;
    if (data::Result step = c.exec(QStringLiteral(
            "CREATE TABLE \"REGFARM\" (\"RB\" INTEGER NOT NULL PRIMARY KEY, \"OOO\" INTEGER NOT NULL, "
            "\"SH_VLASNIKA\" TEXT NOT NULL, \"NAZIV\" TEXT NOT NULL, \"PROGRAM\" TEXT NOT NULL)"));
        !step)
        return step;
    return farmStatement(c,
                         QStringLiteral("INSERT INTO \"REGFARM\" (\"RB\", \"OOO\", \"SH_VLASNIKA\", \"NAZIV\", \"PROGRAM\") "
                                        "VALUES (1, ?, ?, ?, ?)"),
                         {qint16(r.organisation), farmText(r.owner, farmOwnerWidth), farmText(r.name, farmNameWidth),
                          farmText(r.program, -1)});
}

} // namespace

data::Result writeFarmHandOff(const QString &path, const FarmHandOff &record)
{
    const QFileInfo file(path);
    if (file.isDir())
        return data::Error(data::FileCreationError, QStringLiteral("%1 is a folder").arg(path));
    // The connection would make a missing folder; the file goes only where the caller's folder is.
    if (!QFileInfo(file.absolutePath()).isDir())
        return data::Error(data::FileCreationError, QStringLiteral("%1: no such folder").arg(file.absolutePath()));
    std::unique_ptr<data::Connection> c = farmFileConnection(path);
    if (data::Result r = c->open(); !r)
        return r;
    if (data::Result r = c->begin(); !r)
        return r;
    if (data::Result r = writeFarmRow(*c, record); !r) {
        (void)c->rollback();
        return r;
    }
    return c->commit();
}

std::optional<FarmHandOff> readFarmHandOff(const QString &path)
{
    // Reading never makes a file.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    std::unique_ptr<data::Connection> c = farmFileConnection(path);
    if (!c->open())
        return std::nullopt;
    std::optional<FarmHandOff> out;
    {
        QSqlQuery q = c->query();
        if (q.exec(QStringLiteral("SELECT \"OOO\", \"SH_VLASNIKA\", \"NAZIV\", \"PROGRAM\" FROM \"REGFARM\" WHERE \"RB\" = 1")) &&
            q.next())
            out = FarmHandOff{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    }
    return out;
}

data::Result copyFarmHandOff(const QString &path, const QString &destination)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return data::Error(data::AccessDenied, QStringLiteral("%1: %2").arg(path, source.errorString()));
    const QByteArray bytes = source.readAll();
    // Written whole beside the destination first, so a copy that cannot be written leaves the older one.
    const QString part = destination + QStringLiteral(".part");
    {
        QFile out(part);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
            return data::Error(data::FileCreationError, QStringLiteral("%1: %2").arg(destination, out.errorString()));
    }
    if (QFileInfo::exists(destination) && !QFile::remove(destination)) {
        QFile::remove(part);
        return data::Error(data::AccessDenied, QStringLiteral("%1 cannot be replaced").arg(destination));
    }
    if (!QFile::rename(part, destination)) {
        QFile::remove(part);
        return data::Error(data::FileCreationError, QStringLiteral("%1 cannot be written").arg(destination));
    }
    QFile check(destination);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes)
        return data::Error(data::FileCreationError, QStringLiteral("%1 differs from the file written").arg(destination));
    return {};
}

} // namespace common
