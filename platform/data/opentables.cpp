/*
 * Opens a list of tables one after another, given either by dictionary label or by definition, and
 * optionally closes each again at once. The four public functions differ only in the kind of list
 * and in the `After` they pass; labels are resolved to definitions and both lists end in the same
 * open(). The first failure stops the walk.
 */
#include "opentables.h"

#include "session.h"
#include "tableaccess.h"
#include "tabledef.h"

namespace data {

namespace {

enum class After { KeepOpen, Close };

Result open(Session &session, const TableDef &table, After after)
{
    TableAccess &access = session.access(table);
    if (Result r = access.open(); !r)
        return r;
    // Pairs with the open() above; a failed open has already returned and is not closed.
    if (after == After::Close)
        access.close();
    return {};
}

// Each pointer is dereferenced, so none may be null; only the overload for labels has a way to
// leave an entry out.
Result openAll(Session &session, std::initializer_list<const TableDef *> tables, After after)
{
    for (const TableDef *table : tables)
        if (Result r = open(session, *table, after); !r)
            return r;
    return {};
}

Result openAll(Session &session, const QStringList &labels, UnknownTable unknown, After after)
{
    for (const QString &label : labels) {
        if (label.isEmpty())
            continue;
        const TableDef *table = session.dictionary().table(label.toLatin1().constData());
        // A given `unknown` supplies the whole error, so the default text applies only when the
        // pointer is null.
        if (!table)
            return unknown ? unknown(label) : Error(TableMissing, QStringLiteral("No table %1 in the dictionary.").arg(label));
        if (Result r = open(session, *table, after); !r)
            return r;
    }
    return {};
}

} // namespace

Result openTableList(Session &session, const QStringList &labels, UnknownTable unknown)
{
    return openAll(session, labels, unknown, After::KeepOpen);
}

Result openTableList(Session &session, std::initializer_list<const TableDef *> tables)
{
    return openAll(session, tables, After::KeepOpen);
}

Result checkTableList(Session &session, const QStringList &labels, UnknownTable unknown)
{
    return openAll(session, labels, unknown, After::Close);
}

Result checkTableList(Session &session, std::initializer_list<const TableDef *> tables)
{
    return openAll(session, tables, After::Close);
}

} // namespace data
