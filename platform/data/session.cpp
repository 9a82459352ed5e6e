/*
 * Keeps one session's state and makes its parts on demand: asking for a table's relations makes
 * its access manager, which takes the record buffer, and all three stay in one entry until the
 * destructor. Writes reach the listener through changed(), which queues them while a transaction
 * is open; commit() delivers the queue once the depth is back to 0. Resolved statement texts are
 * cached until a run-time name changes or the connection is opened again. Nothing here locks, so a
 * session must stay on one thread.
 */
#include "session.h"

#include "connection.h"
#include "dialect.h"
#include "tableaccess.h"
#include "tablerelations.h"

#include "platform/core/serbiantext.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace data {

namespace {
// Sessions may be made on several threads at once; the atomic add gives each its own number.
QAtomicInt sessionCounter;
}

struct Session::Private
{
    // Not owned: the dictionary must outlive the session, whose destructor still calls
    // destroyBuffer() through it.
    const Dictionary *dictionary;
    ConnectionSettings settings;
    QString id;
    std::unique_ptr<Connection> connection;
    struct Entry
    {
        void *buffer = nullptr;
        std::unique_ptr<TableAccess> access;
        std::unique_ptr<TableRelations> relations;
    };
    std::vector<Entry> tables;
    // Tables outside the dictionary, by their definition.
    std::unordered_map<const TableDef *, Entry> platformTables;
    QStringList names;
    QHash<QString, Connection *> localFiles;
    std::vector<std::unique_ptr<Connection>> localConnections;
    ChangeListener listener;
    std::vector<Change> pending;
    QHash<QString, ResolvedText> resolved;
    int resolvedOpening = -1;
    std::unordered_map<std::type_index, std::shared_ptr<void>> attachments;

    // The address is compared as well as the index, so a platform table whose index falls in the
    // dictionary's range does not get another table's entry. The reference stays valid while other
    // entries are made: the vector is sized once, in the constructor, and an unordered_map does
    // not move its elements. access() and relations() rely on this, as they hold an entry while
    // calling back into this lookup.
    Entry &entry(const TableDef &t)
    {
        if (t.index >= 0 && t.index < dictionary->tableCount && dictionary->tables[t.index] == &t)
            return tables[size_t(t.index)];
        return platformTables[&t];
    }
};

Session::Session(const Dictionary &dictionary, ConnectionSettings settings) : d(std::make_unique<Private>())
{
    d->dictionary = &dictionary;
    d->settings = std::move(settings);
    d->id = QStringLiteral("hb_session_%1").arg(sessionCounter.fetchAndAddRelaxed(1));
    d->tables.resize(size_t(dictionary.tableCount));
    d->names.resize(dictionary.nameVariableCount);
    d->connection = std::make_unique<Connection>(d->settings, d->id);
}

Session::~Session()
{
    // What the code kept on the session first (it may refer to the rest), then
    // managers (they close their tables), then buffers, then connections.
    d->attachments.clear();
    // Relation managers go before the access managers they were given by reference.
    for (auto &e : d->tables)
        e.relations.reset();
    for (auto &[def, e] : d->platformTables)
        e.relations.reset();
    for (auto &e : d->tables)
        e.access.reset();
    for (auto &[def, e] : d->platformTables)
        e.access.reset();
    for (int i = 0; i < int(d->tables.size()); ++i)
        if (d->tables[size_t(i)].buffer)
            d->dictionary->tables[i]->destroyBuffer(d->tables[size_t(i)].buffer);
    for (auto &[def, e] : d->platformTables)
        if (e.buffer)
            def->destroyBuffer(e.buffer);
    d->localConnections.clear();
    d->connection.reset();
}

const Dictionary &Session::dictionary() const { return *d->dictionary; }
const ConnectionSettings &Session::settings() const { return d->settings; }

Result Session::connect()
{
    return d->connection->open();
}

Connection &Session::connection() { return *d->connection; }
const Dialect &Session::dialect() const { return d->connection->dialect(); }

const TableDef &Session::table(int index) const { return *d->dictionary->tables[index]; }

void *Session::buffer(const TableDef &t)
{
    auto &e = d->entry(t);
    if (!e.buffer)
        e.buffer = t.createBuffer();
    return e.buffer;
}

TableAccess &Session::access(const TableDef &t)
{
    auto &e = d->entry(t);
    if (!e.access)
        e.access = std::make_unique<TableAccess>(*this, t, buffer(t));
    return *e.access;
}

TableRelations &Session::relations(const TableDef &t)
{
    auto &e = d->entry(t);
    if (!e.relations)
        e.relations = std::make_unique<TableRelations>(*this, access(t));
    return *e.relations;
}

void Session::setName(NameVar variable, const QString &name)
{
    // Setting the name already in force keeps the cache of resolved texts. An index outside the
    // list is ignored.
    if (variable.index >= 0 && variable.index < d->names.size() && d->names[variable.index] != name) {
        d->names[variable.index] = name;
        d->resolved.clear();
    }
}

QString Session::name(NameVar variable) const
{
    return variable.index >= 0 && variable.index < d->names.size() ? d->names[variable.index] : QString();
}

void Session::setName(const char *variable, const QString &name)
{
    setName(NameVar{std::int16_t(d->dictionary->nameVariable(variable))}, name);
}

QString Session::nameOf(const TableDef &t) const
{
    if (t.sqlName)
        return QString::fromUtf8(t.sqlName);
    return core::rightTrimmed(name(NameVar{t.nameVariable}));
}

Result Session::begin(OnFailure onFailure)
{
    if (Result r = connect(); !r)
        return r;
    return d->connection->begin(onFailure);
}

Result Session::commit()
{
    Result r = d->connection->commit();
    if (d->connection->transactionDepth() == 0) {
        // The queue is emptied before the listener runs, so a listener that writes through this
        // session cannot alter the list being walked. When the outermost commit fails, the changes
        // are discarded unheard; after an inner commit they go on waiting.
        std::vector<Change> pending;
        pending.swap(d->pending);
        if (r && d->listener)
            for (const Change &c : pending)
                d->listener(c);
    }
    return r;
}

Result Session::rollback()
{
    Result r = d->connection->rollback();
    if (d->connection->transactionDepth() == 0)
        d->pending.clear();
    return r;
}

bool Session::inTransaction() const { return d->connection->transactionDepth() > 0; }

std::shared_ptr<void> &Session::attachmentSlot(const std::type_info &type)
{
    return d->attachments[std::type_index(type)];
}

void Session::setChangeListener(ChangeListener listener) { d->listener = std::move(listener); }

bool Session::hearsChanges() const { return bool(d->listener); }

void Session::changed(const Change &change)
{
    if (!d->listener)
        return;
    if (inTransaction())
        d->pending.push_back(change);
    else if (d->listener)
        d->listener(change);
}

QString Session::localFilePath(const QString &name) const
{
    // With data folder D, "rad" gives D/rad.tbl and "rad.dat" gives D/rad.dat, while "x\rad" gives
    // x/rad with neither folder nor extension added.
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFileInfo info(n);
    if (info.isAbsolute() || n.contains(QLatin1Char('/')))
        return n;
    // The local-file driver's own extension, as the files were always named.
    if (info.suffix().isEmpty())
        n += QLatin1String(".tbl");
    return QDir(d->settings.dataFolder).filePath(n);
}

Connection *Session::localFile(const QString &path, Error *error)
{
    // Files are found by the path's exact text, so two spellings of one path give two connections.
    // A file that fails to open is not kept, and the next call tries again.
    auto it = d->localFiles.constFind(path);
    if (it != d->localFiles.constEnd())
        return it.value();
    ConnectionSettings s;
    s.engine = Engine::Sqlite;
    const QFileInfo info(path);
    s.dataFolder = info.absolutePath();
    s.mainFile = info.absoluteFilePath();
    s.databases.insert(QStringLiteral("VezaSQL"), QStringLiteral("main"));
    s.busyTimeoutMs = d->settings.busyTimeoutMs;
    // The count of local connections makes the name unique: the first of hb_session_3 is
    // hb_session_3_local_0.
    auto c = std::make_unique<Connection>(s, d->id + QLatin1String("_local_") + QString::number(d->localConnections.size()));
    if (Result r = c->open(); !r) {
        if (error)
            *error = r.error();
        return nullptr;
    }
    Connection *raw = c.get();
    d->localConnections.push_back(std::move(c));
    d->localFiles.insert(path, raw);
    return raw;
}

const Session::ResolvedText *Session::resolvedText(const QString &text) const
{
    if (d->resolvedOpening != d->connection->openings()) {
        d->resolved.clear();
        d->resolvedOpening = d->connection->openings();
        return nullptr;
    }
    // The pointer returned is good until the next keepResolvedText() or change of a name, since
    // either may move or clear the hash.
    const auto it = d->resolved.constFind(text);
    return it == d->resolved.cend() ? nullptr : &it.value();
}

void Session::keepResolvedText(const QString &text, ResolvedText resolved)
{
    // Checked here too, so that a text stored without a lookup first is not filed among those of
    // an earlier opening.
    if (d->resolvedOpening != d->connection->openings()) {
        d->resolved.clear();
        d->resolvedOpening = d->connection->openings();
    }
    // Texts made with values inside them make no endless list.
    if (d->resolved.size() >= 2048)
        d->resolved.clear();
    d->resolved.insert(text, std::move(resolved));
}

} // namespace data
