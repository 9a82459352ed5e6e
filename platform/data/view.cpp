#include "view.h"

#include "connection.h"
#include "dialect.h"
#include "fieldvalue.h"
#include "keyset.h"
#include "session.h"
#include "sqlquery.h"
#include "tableaccess.h"
#include "tabledef.h"
#include "viewpage.h"

#include "platform/core/decimal.h"

#include <QtCore/QRegularExpression>

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace data {

namespace {
bool isMemoOrBlob(const FieldDef &f) { return f.type == FieldType::Memo || f.type == FieldType::Blob; }
}

struct View::Private
{
    Session *session;
    struct Table
    {
        const TableDef *def;
        Join kind = Join::Inner;
        QList<QPair<int, int>> on;
        int from = 0;
        int offset = 0;            // first value of this table in a row
        QList<int> fields;         // the fields selected (not memos and blobs)
        QList<int> at;             // per field of the table, its value's index in a row (-1: not selected)
    };
    std::vector<Table> tables;
    Condition filter;
    QList<OrderColumn> order;
    int key = -1;
    bool opened = false;
    std::vector<ViewRow> page;
    std::vector<ViewRow> spare;   // a page's rows let go, kept for the room they take
    int readRows = 0;             // the rows the last page read held (some handed over)
    bool atEnd = false, atStart = false;
    size_t bytesPerRow = 64;   // texts of a row read so far, at most: a page's buffer is made once

    // Built by open().
    QString from, select;
    QStringList joins;             // per table after the first, its JOIN ... ON clause
    QList<Internal::OrderColumn> orderColumns;
    QList<int> orderIndex;         // index of each order column in a row
    // Per order column, the blank its NULL orders as: a nullable text's or an
    // outer-joined text's '', an outer-joined number's 0 (a row without its
    // joined row orders as that row's blanks, on every engine).
    enum class Blank : char { None, Text, Number };
    QList<Blank> orderBlank;
    QString orderSql[2];           // ORDER BY backward [0] and forward [1]

    // The start of every page's statement, made at the first page after
    // open() or setFilter(): SELECT ... FROM ... with the filter's WHERE
    // clause and its values (or the error rendering it gave). A filter set
    // again that renders the same text (a list's tab chosen again, its
    // filters as they were) keeps the head's text and the page statements
    // made from it, so that they are neither written nor looked up anew;
    // only its values are taken again.
    struct Head
    {
        bool made = false;
        bool texts = false;      // `sql` and the page texts stand for `filterSql`
        QString filterSql;       // the filter as rendered into `sql`
        QString sql;
        bool where = false;
        QVariantList params;
        Error error;
    } head;
    struct PageText
    {
        int keyColumns;
        bool forward;
        bool inclusive;
        int rows;
        QString sql;
    };
    std::vector<PageText> pageTexts;   // the page statements made since the head

    const Dialect &dialect() const { return session->connection().dialect(); }

    // Whether joining table `t` leaves the rows of the view as they are:
    // an outer join on every component of a unique key of the joined table
    // matches one row or none, so it neither drops nor repeats a row. A key
    // that leaves blank rows out is not unique over them, and is not taken.
    bool keepsRows(size_t t) const
    {
        const Table &tb = tables[t];
        if (tb.kind != Join::LeftOuter)
            return false;
        for (int k = 0; k < tb.def->keyCount; ++k) {
            const KeyDef &key = tb.def->keys[k];
            if (!key.isUnique() || key.has(KeyOptional))
                continue;
            bool covered = true;
            for (int c = 0; covered && c < key.componentCount; ++c) {
                bool joined = false;
                for (const auto &p : tb.on)
                    joined = joined || p.second == key.components[c].field;
                covered = joined;
            }
            if (covered)
                return true;
        }
        return false;
    }

    // The FROM clause of a count or total whose own SQL is `used` (its
    // expressions and WHERE as sent): the joined tables that keep the rows
    // and that nothing of `used` names are left out, with every table a
    // remaining join is made from kept. A million-row count with its lookups
    // joined costs a key search per row and table for values it never reads.
    QString countingFrom(const QString &used) const
    {
        static const QRegularExpression alias(QStringLiteral("(?<![A-Za-z0-9_$\"])t([0-9]+)\\."));
        std::vector<bool> needed(tables.size(), false);
        for (auto it = alias.globalMatch(used); it.hasNext();) {
            const size_t t = it.next().captured(1).toUInt();
            if (t < needed.size())
                needed[t] = true;
        }
        for (size_t t = tables.size(); t-- > 1;) {
            needed[t] = needed[t] || !keepsRows(t);
            if (needed[t])
                needed[size_t(tables[t].from)] = true;
        }
        QString out = session->access(*tables[0].def).sqlName() + QLatin1String(" t0");
        for (size_t t = 1; t < tables.size(); ++t)
            if (needed[t])
                out += joins[qsizetype(t - 1)];
        return out;
    }

    QString column(int t, int field) const { return columnsOf(t).value(field); }

    bool nullable(int t, int field) const { return tables[size_t(t)].def->fields[field].nullable; }
    // The column as an operand of comparisons and orders: a nullable text's
    // NULL is its blank, so it compares and sorts as '' does and keyset
    // reads past it find the rows that follow (no index is lost: a nullable
    // text is in no key).
    QString operand(int t, int field) const
    {
        return nullable(t, field) ? QStringLiteral("COALESCE(%1, '')").arg(column(t, field)) : column(t, field);
    }
    // What an order column's NULL orders as, and the column as the order and
    // the keyset reads compare it: an outer-joined table's column is NULL in
    // a row without its joined row, and a NULL neither orders alike on the
    // engines (first in SQLite, last in PostgreSQL) nor compares with the key
    // a page is read on from, so it orders as the blank.
    Blank blankOf(int t, int field) const
    {
        if (nullable(t, field))
            return Blank::Text;
        if (t == 0 || tables[size_t(t)].kind != Join::LeftOuter)
            return Blank::None;
        return tables[size_t(t)].def->fields[field].maxChars > 0 ? Blank::Text : Blank::Number;
    }
    QString orderOperand(int t, int field) const
    {
        switch (blankOf(t, field)) {
        case Blank::Text:
            return QStringLiteral("COALESCE(%1, '')").arg(column(t, field));
        case Blank::Number:
            return QStringLiteral("COALESCE(%1, 0)").arg(column(t, field));
        case Blank::None:
            break;
        }
        return column(t, field);
    }
    // Binds the blank an order column's NULL stands for (NULL where none).
    void bindBlank(SqlQuery &q, int at, int c) const
    {
        switch (orderBlank[c]) {
        case Blank::Text:
            q.bindUtf8(at, QByteArrayView());
            return;
        case Blank::Number:
            q.bindInteger(at, 0);
            return;
        case Blank::None:
            break;
        }
        q.bindNull(at);
    }

    // The SQL of every column of the view's table `t` (t0."IDG", ...), by field:
    // made once per table, position and engine, as views are made and opened
    // again for every list page and tab. A table's columns are checked against
    // the names it was made from, so a declaration made anew is never mistaken.
    const QStringList &columnsOf(int t) const
    {
        struct Made
        {
            std::vector<const char *> names;
            QStringList columns;
        };
        thread_local std::unordered_map<QByteArray, Made> made;
        const TableDef *def = tables[size_t(t)].def;
        const Engine engine = session->connection().engine();
        QByteArray key(reinterpret_cast<const char *>(&def->fields), sizeof def->fields);
        key.append(char(t)).append(char(t >> 8)).append(char(engine));
        Made &m = made[key];
        bool same = m.names.size() == size_t(def->fieldCount);
        for (int i = 0; same && i < def->fieldCount; ++i)
            same = m.names[size_t(i)] == def->fields[i].column;
        if (!same) {
            m.names.clear();
            m.columns.clear();
            const QString prefix = QStringLiteral("t%1.").arg(t);
            for (int i = 0; i < def->fieldCount; ++i) {
                m.names.push_back(def->fields[i].column);
                m.columns << prefix + dialect().quote(QString::fromUtf8(def->fields[i].column));
            }
        }
        return m.columns;
    }

    int rowIndex(int t, int field) const
    {
        if (t < 0 || size_t(t) >= tables.size())
            return -1;
        return tables[size_t(t)].at.value(field, -1);
    }

    QString aliases(QString s) const
    {
        for (size_t t = 0; t < tables.size(); ++t)
            s.replace(QStringLiteral("{t%1}").arg(t), QStringLiteral("t%1").arg(t));
        return s;
    }

    // `SELECT columns` of a count or total over the view's rows: the FROM
    // of the tables it needs and the view's filter as its WHERE clause, when
    // it has one.
    QString counting(const QString &columns, QVariantList *params, Error *error) const
    {
        const QString f = render(filter, params, error);
        const QString where = f.isEmpty() ? QString() : QLatin1String(" WHERE ") + f;
        return QLatin1String("SELECT ") + columns + QLatin1String(" FROM ") + countingFrom(columns + where) + where;
    }

    QString render(const Condition &c, QVariantList *params, Error *error) const
    {
        const Condition::Node *n = c.node();
        if (!n)
            return QString();
        switch (n->kind) {
        case Condition::Node::And:
        case Condition::Node::Or: {
            QStringList parts;
            for (const Condition &ch : n->children)
                parts << render(ch, params, error);
            return QLatin1Char('(') + parts.join(n->kind == Condition::Node::And ? QLatin1String(" AND ") : QLatin1String(" OR "))
                   + QLatin1Char(')');
        }
        case Condition::Node::Not:
            return QLatin1String("(NOT ") + render(n->children.front(), params, error) + QLatin1Char(')');
        case Condition::Node::Sql: {
            QString missing;
            const QString s = Internal::namedToPositional(aliases(n->fragment), n->parameters, params, &missing);
            if (!missing.isEmpty() && error && !error->isError())
                *error = Error(BackEndError, QStringLiteral("The filter has no value for :%1.").arg(missing));
            return QLatin1Char('(') + s + QLatin1Char(')');
        }
        case Condition::Node::Compare: {
            const FieldDef &f = tables[size_t(n->table)].def->fields[n->field];
            const QString col = column(n->table, n->field);
            const bool text = f.maxChars > 0;
            const QString blank = text ? QStringLiteral("''") : QStringLiteral("0");
            QVariant v = n->value;
            if (text && v.typeId() == QMetaType::QString) {
                QString s = v.toString();
                while (s.endsWith(QLatin1Char(' ')))
                    s.chop(1);
                v = s;
            }
            // A nullable text compared with no value (bound as NULL) compares with its blank.
            if (f.nullable && v.toString().isEmpty())
                v = QString(QLatin1String(""));
            static const char *ops[] = {"=", "<>", "<", "<=", ">", ">="};
            switch (n->op) {
            case Condition::Op::IsBlank:
                return QStringLiteral("(%1 IS NULL OR %1 = %2)").arg(col, blank);
            case Condition::Op::IsNotBlank:
                return QStringLiteral("(%1 IS NOT NULL AND %1 <> %2)").arg(col, blank);
            case Condition::Op::Like:
                *params << v;
                return QStringLiteral("%1 LIKE %2").arg(dialect().fold(operand(n->table, n->field)),
                                                        dialect().fold(QStringLiteral("?")));
            default:
                *params << v;
                return QStringLiteral("%1 %2 ?").arg(operand(n->table, n->field), QLatin1String(ops[int(n->op)]));
            }
        }
        }
        return QString();
    }

    // Prepares (once per connection), binds and runs a statement; nullptr
    // with the error when that fails.
    // A read the lost server connection failed outside a transaction is read
    // again on the connection made anew.
    // `bindRest(query, from)` binds the values after `params`, from the
    // `from`-th on.
    template <class BindRest>
    SqlQuery *run(const QString &sql, const QVariantList &params, Error *error, BindRest bindRest)
    {
        Connection &c = session->connection();
        for (int attempt = 0;; ++attempt) {
            SqlQuery *q = c.prepared(sql, error);
            Result r = q ? Result() : Result(*error);
            if (q) {
                for (int i = 0; i < params.size(); ++i)
                    q->bindValue(i, params[i]);
                bindRest(*q, int(params.size()));
                r = q->exec();
            }
            if (r)
                return q;
            if (attempt > 0 || !c.reopenedAfter(&r)) {
                *error = r.error();
                return nullptr;
            }
        }
    }
    SqlQuery *run(const QString &sql, const QVariantList &params, Error *error)
    {
        return run(sql, params, error, [](SqlQuery &, int) {});
    }

    // Binds value `at` from order column `c` of `row` as the row's page
    // holds it: a PostgreSQL value as the server wrote it, an SQLite value
    // as read (a text's UTF-8), so that a key read on from is made neither a
    // QVariant nor a text anew. A nullable text's NULL is its blank, as a
    // locate's value is. Bytes, and SQL Server's values, go as QVariants.
    void bindKey(SqlQuery &q, int at, const ViewRow &row, int c) const
    {
        const int index = orderIndex[c];
        const Internal::ViewPage *p = row.values.page();
        const int r = row.values.m_row;
        if (p && index >= 0 && index < p->columns) {
            if (p->pg && !p->pg->holdsBytes(index)) {
                int size = 0;
                if (const char *text = p->pg->text(r, index, &size))
                    q.bindUtf8(at, QByteArrayView(text, size));
                else
                    bindBlank(q, at, c);
                return;
            }
            if (!p->pg && p->variants.empty()) {
                const size_t i = size_t(r) * size_t(p->columns) + size_t(index);
                const quint64 n = p->numbers[i];
                switch (p->kinds[i]) {
                case Internal::ViewPage::Integer:
                    q.bindInteger(at, qint64(n));
                    return;
                case Internal::ViewPage::Real: {
                    double real;
                    std::memcpy(&real, &n, sizeof real);
                    q.bindReal(at, real);
                    return;
                }
                case Internal::ViewPage::Text:
                    q.bindUtf8(at, QByteArrayView(p->bytes.data() + (n >> 32), qsizetype(n & 0xffffffffu)));
                    return;
                case Internal::ViewPage::Null:
                    bindBlank(q, at, c);
                    return;
                case Internal::ViewPage::Blob:
                    break;
                }
            }
        }
        const QVariant value = row.values.value(index);
        if (value.isNull() && orderBlank[c] != Blank::None)
            bindBlank(q, at, c);
        else
            q.bindValue(at, value);
    }

    // Lets the rows of a page go, keeping their room for the next page.
    void letGo(std::vector<ViewRow> &rows)
    {
        rows.clear();
        spare = std::move(rows);
    }

    // The text of a page's statement: the head, the keyset condition over
    // the first `keyColumns` order columns (none: 0), the order and the
    // limit. Kept by its shape until the head is made again, so that paging,
    // which sends the same few statements again and again, writes each once.
    const QString &pageSql(int keyColumns, bool forward, bool inclusive, int rows)
    {
        for (const PageText &t : pageTexts)
            if (t.keyColumns == keyColumns && t.forward == forward && t.inclusive == inclusive && t.rows == rows)
                return t.sql;
        QString body = head.sql;
        if (keyColumns > 0) {
            QVariantList unused;
            const QVariantList marks(keyColumns);
            body += (head.where ? QLatin1String(" AND ") : QLatin1String(" WHERE "))
                    + Internal::keysetCondition(dialect(), orderColumns.mid(0, keyColumns), marks, forward, inclusive, &unused);
        }
        body += QLatin1String(" ORDER BY ") + orderSql[forward ? 1 : 0];
        pageTexts.push_back({keyColumns, forward, inclusive, rows, dialect().selectLimited(body, rows)});
        return pageTexts.back().sql;
    }

    // Where a page is read from: the leading order columns' values, given
    // (`values`) or those of a row (`row`, its first `columns`); neither:
    // the view's end.
    struct Key
    {
        const QVariantList *values = nullptr;
        const ViewRow *row = nullptr;
        int columns = 0;
    };

    // Reads a page: from the view's end (no key), or from the row whose
    // leading order columns hold the key's values on (`inclusive`: that row
    // too), forward or backward.
    Result query(const Key &key, bool forward, bool inclusive, int rows, TakenRows *taken = nullptr)
    {
        if (!head.made) {
            QVariantList params;
            Error rendered;
            const QString f = render(filter, &params, &rendered);
            if (!head.texts || f != head.filterSql) {
                pageTexts.clear();
                head.sql = select + QLatin1String(" FROM ") + from;
                head.where = !f.isEmpty();
                if (head.where)
                    head.sql += QLatin1String(" WHERE ") + f;
                head.filterSql = f;
                head.texts = true;
            }
            head.params = std::move(params);
            head.error = std::move(rendered);
            head.made = true;
        }
        if (head.error.isError())
            return head.error;
        Error error;
        const int given = key.values ? int(key.values->size()) : key.row ? key.columns : 0;
        const int keyColumns = int(qMin(qsizetype(given), orderColumns.size()));
        const QString &sql = pageSql(keyColumns, forward, inclusive, rows);
        SqlQuery *q = run(sql, head.params, &error, [&](SqlQuery &bound, int at) {
            Internal::forEachKeysetValue(dialect(), orderColumns, keyColumns, [&](int c) {
                if (key.values)
                    bound.bindValue(at++, (*key.values)[c]);
                else
                    bindKey(bound, at++, *key.row, c);
            });
        });
        if (!q)
            return error;
        auto values = std::make_unique<Internal::ViewPage>();
        values->columns = tables.back().offset + int(tables.back().fields.size());
        const Result read = q->readPage(*values, size_t(qBound(0, rows, 1024)), bytesPerRow);
        q->finish();
        // A page cut short is not the end of the rows: the page shown stays.
        if (!read)
            return read;
        if (values->rows > 0)
            bytesPerRow = qMax(bytesPerRow, values->bytes.size() / size_t(values->rows));
        // The rows go into the room of a page let go before, each with one
        // of the shares the page is given at once (none read: it goes).
        std::vector<ViewRow> out = std::move(spare);
        out.clear();
        const int count = values->rows;
        readRows = count;
        if (count > 0 && taken) {
            // Handed over whole (read forward): the page keeps its first and
            // last row, the taker the shares of all of them.
            const int kept = count > 1 ? 2 : 1;
            values->shares.store(size_t(count + kept), std::memory_order_relaxed);
            const Internal::ViewPage *shared = values.release();
            out.push_back(ViewRow{ViewValues(shared, 0)});
            if (count > 1)
                out.push_back(ViewRow{ViewValues(shared, count - 1)});
            taken->hand(shared, count);
        } else if (count > 0) {
            out.reserve(size_t(count));
            values->shares.store(size_t(count), std::memory_order_relaxed);
            const Internal::ViewPage *shared = values.release();
            // Read backward, the page still runs forward.
            for (int i = 0; i < count; ++i)
                out.push_back(ViewRow{ViewValues(shared, forward ? i : count - 1 - i)});
        }
        page.swap(out);
        letGo(out);
        return {};
    }

    // The first page (forward) or the last.
    Result readEnd(bool forward, int rows)
    {
        Result r = query(Key(), forward, false, rows);
        (forward ? atStart : atEnd) = true;
        (forward ? atEnd : atStart) = int(page.size()) < rows;
        return r;
    }

    // The page after the current one (forward) or before it. At the end the
    // current page stays and RecordNotFound comes back. The rows turned from
    // go to `*left` when given; the rows read to `*taken` when given, the
    // page keeping its first and last row.
    Result turnPage(bool forward, int rows, std::vector<ViewRow> *left = nullptr, TakenRows *taken = nullptr)
    {
        std::vector<ViewRow> keep;
        keep.swap(page);
        // Keyed on the row's values as its page holds them (`keep` stays as
        // it is while the page is read).
        const ViewRow &from = forward ? keep.back() : keep.front();
        if (Result r = query(Key{nullptr, &from, int(orderColumns.size())}, forward, false, rows, forward ? taken : nullptr); !r) {
            page = std::move(keep);
            return r;
        }
        (forward ? atEnd : atStart) = readRows < rows;
        (forward ? atStart : atEnd) = false;
        if (page.empty()) {
            page.swap(keep);
            letGo(keep);
            return Error(RecordNotFound, forward ? QStringLiteral("No more rows.") : QStringLiteral("No earlier rows."));
        }
        if (left)
            left->swap(keep);
        letGo(keep);
        return {};
    }
};

View::View(Session &session, const TableDef &primary) : d(std::make_unique<Private>())
{
    d->session = &session;
    d->tables.push_back({&primary, Join::Inner, {}, 0, 0, {}, {}});
}

View::~View()
{
    close();
}

int View::join(const TableDef &table, Join kind, const QList<QPair<int, int>> &on, int from)
{
    d->tables.push_back({&table, kind, on, from, 0, {}, {}});
    return int(d->tables.size()) - 1;
}

void View::setFilter(const Condition &filter)
{
    d->filter = filter;
    d->head.made = false;
}

Session &View::session() const { return *d->session; }

QList<const TableDef *> View::tables() const
{
    QList<const TableDef *> out;
    for (const Private::Table &t : d->tables)
        out.append(t.def);
    return out;
}

void View::orderByKey(int key)
{
    d->key = key;
    d->order.clear();
}

void View::orderBy(const QList<OrderColumn> &columns)
{
    d->key = -1;
    d->order = columns;
}

Result View::open()
{
    if (d->opened)
        return {};
    for (auto &t : d->tables)
        if (Result r = d->session->access(*t.def).open(); !r) {
            for (auto &u : d->tables) {
                if (&u == &t)
                    break;
                d->session->access(*u.def).close();
            }
            return r;
        }
    d->opened = true;

    // Columns and FROM: the select list written in place, its length known
    // first (a view is often made for one page only).
    std::vector<const QStringList *> tableColumns(d->tables.size());
    qsizetype length = 0;
    for (size_t t = 0; t < d->tables.size(); ++t) {
        tableColumns[t] = &d->columnsOf(int(t));
        for (const QString &column : *tableColumns[t])
            length += column.size() + 2;
    }
    d->select.resize(length);
    QChar *out = d->select.data();
    const QChar *const start = out;
    const auto write = [&out](QStringView text) {
        std::memcpy(static_cast<void *>(out), text.data(), size_t(text.size()) * sizeof(QChar));
        out += text.size();
    };
    int offset = 0;
    for (size_t t = 0; t < d->tables.size(); ++t) {
        auto &tb = d->tables[t];
        tb.offset = offset;
        tb.fields.clear();
        tb.fields.reserve(tb.def->fieldCount);
        tb.at.fill(-1, tb.def->fieldCount);
        const QStringList &columns = *tableColumns[t];
        for (int i = 0; i < tb.def->fieldCount; ++i)
            if (!isMemoOrBlob(tb.def->fields[i])) {
                tb.at[i] = offset + int(tb.fields.size());
                tb.fields << i;
                if (out != start)
                    write(u", ");
                write(columns[i]);
            }
        offset += int(tb.fields.size());
    }
    d->select.truncate(out - start);
    d->from = d->session->access(*d->tables[0].def).sqlName() + QLatin1String(" t0");
    d->joins.clear();
    for (size_t t = 1; t < d->tables.size(); ++t) {
        const auto &tb = d->tables[t];
        QStringList on;
        // The joined table's column first: SQLite compares with the left
        // operand's collation, so the joined table's (case-insensitive) key
        // index is used instead of a scan of that table for every row.
        for (const auto &p : tb.on)
            on << d->column(int(t), p.second) + QLatin1String(" = ") + d->column(tb.from, p.first);
        d->joins << (tb.kind == Join::Inner ? QLatin1String(" JOIN ") : QLatin1String(" LEFT JOIN "))
                        + d->session->access(*tb.def).sqlName() + QStringLiteral(" t%1 ON ").arg(t)
                        + on.join(QLatin1String(" AND "));
        d->from += d->joins.back();
    }

    // The order: the key's or the chosen columns, then the primary key of the
    // primary table so that it is total and keyset paging never skips a row.
    QList<OrderColumn> order = d->order;
    const TableDef &p = *d->tables[0].def;
    if (d->key >= 0) {
        const KeyDef &k = p.keys[d->key];
        for (int c = 0; c < k.componentCount; ++c)
            order << OrderColumn{0, k.components[c].field, k.components[c].descending};
    }
    // Without a unique key every plain field of the row breaks ties.
    const int pk = p.primaryKey();
    QList<int> tieBreak;
    if (pk >= 0) {
        for (int c = 0; c < p.keys[pk].componentCount; ++c)
            tieBreak << p.keys[pk].components[c].field;
    } else {
        tieBreak = d->tables[0].fields;
    }
    for (int f : tieBreak) {
        bool present = false;
        for (const auto &o : order)
            present = present || (o.table == 0 && o.field == f);
        if (!present)
            order << OrderColumn{0, f, false};
    }
    d->orderColumns.clear();
    d->orderIndex.clear();
    d->orderBlank.clear();
    for (const auto &o : order) {
        d->orderColumns << Internal::OrderColumn{d->orderOperand(o.table, o.field), o.descending};
        d->orderIndex << d->rowIndex(o.table, o.field);
        d->orderBlank << d->blankOf(o.table, o.field);
    }
    d->orderSql[0] = Internal::orderBy(d->orderColumns, false);
    d->orderSql[1] = Internal::orderBy(d->orderColumns, true);
    d->head.made = false;
    d->head.texts = false;   // the columns and the order are made anew
    return {};
}

void View::close()
{
    if (!d->opened)
        return;
    for (auto &t : d->tables)
        d->session->access(*t.def).close();
    d->opened = false;
    d->page.clear();
}

Result View::first(int rows)
{
    if (Result r = open(); !r)
        return r;
    return d->readEnd(true, rows);
}

Result View::last(int rows)
{
    if (Result r = open(); !r)
        return r;
    return d->readEnd(false, rows);
}

Result View::next(int rows)
{
    if (d->page.empty())
        return first(rows);
    return d->turnPage(true, rows);
}

Result View::previous(int rows)
{
    if (d->page.empty())
        return last(rows);
    return d->turnPage(false, rows);
}

Result View::next(int rows, TakenRows *taken)
{
    if (d->page.empty())
        return first(rows);
    return d->turnPage(true, rows, nullptr, taken);
}

Result View::previous(int rows, std::vector<ViewRow> *left)
{
    if (d->page.empty())
        return last(rows);
    return d->turnPage(false, rows, left);
}

Result View::locate(const QVariantList &values, int rows)
{
    if (Result r = open(); !r)
        return r;
    const int n = int(qMin(values.size(), d->orderColumns.size()));
    // A text that orders its NULL as its blank, located from no value,
    // starts at its blank; so does a number from none.
    QVariantList from = values.mid(0, n);
    for (int i = 0; i < n; ++i)
        if (d->orderBlank[i] == Private::Blank::Text && from[i].toString().isEmpty())
            from[i] = QString(QLatin1String(""));
        else if (d->orderBlank[i] == Private::Blank::Number && from[i].isNull())
            from[i] = 0;
    Result r = d->query(Private::Key{&from}, true, true, rows);
    d->atEnd = int(d->page.size()) < rows;
    d->atStart = false;
    return r;
}

Result View::locate(const ViewRow &row, int keyColumns, int rows)
{
    if (Result r = open(); !r)
        return r;
    Result r = d->query(Private::Key{nullptr, &row, qMax(0, keyColumns)}, true, true, rows);
    d->atEnd = int(d->page.size()) < rows;
    d->atStart = false;
    return r;
}

const std::vector<ViewRow> &View::page() const { return d->page; }
bool View::atEnd() const { return d->atEnd; }
bool View::atStart() const { return d->atStart; }

Result View::count(qint64 *rows)
{
    if (Result r = open(); !r)
        return r;
    QVariantList params;
    Error error;
    const QString sql = d->counting(QStringLiteral("COUNT(*)"), &params, &error);
    if (error.isError())
        return error;
    SqlQuery *q = d->run(sql, params, &error);
    if (!q)
        return error;
    *rows = q->next() ? q->value(0).toLongLong() : 0;
    q->finish();
    return {};
}

Result View::aggregate(const QStringList &expressions, QVariantList *values)
{
    values->clear();
    if (Result r = open(); !r)
        return r;
    QVariantList params;
    Error error;
    const QString sql = d->counting(d->aliases(expressions.join(QLatin1String(", "))), &params, &error);
    if (error.isError())
        return error;
    SqlQuery *q = d->run(sql, params, &error);
    if (!q)
        return error;
    if (q->next()) {
        for (int i = 0; i < expressions.size(); ++i)
            values->append(q->value(i));
    }
    q->finish();
    return {};
}

namespace {

// 10^places as an SQL literal.
QString scaleFactor(int places)
{
    return QLatin1Char('1') + QString(places, QLatin1Char('0'));
}

// A database number (an integer, a REAL holding a whole number, a NUMERIC
// text) as whole units.
core::Decimal unitsOf(const QVariant &v)
{
    if (v.isNull())
        return core::Decimal(qint64(0));
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return core::Decimal(v.toLongLong());
    case QMetaType::Double:
        return core::Decimal(qint64(std::llround(v.toDouble())));
    default:
        return core::Decimal::fromString(v.toString()).rounded(0);
    }
}

} // namespace

Result View::totals(const QList<Total> &totals, QVariantList *values)
{
    values->clear();
    if (totals.isEmpty())
        return {};
    if (Result r = open(); !r)
        return r;
    // Each total is one or two columns of one SELECT; parameters are bound
    // positionally in the order the columns and the filter use them.
    QStringList select{QStringLiteral("COUNT(*)")};
    QVariantList params;
    Error error;
    QList<int> columnOf;   // per total, its (first) column
    int columns = 1;       // the COUNT(*) first; an average takes two
    for (const Total &t : totals) {
        // A row outside `where` adds nothing (NULL is skipped by every
        // aggregate). Each use renders anew, so the parameters follow the text.
        auto only = [&](const QString &pattern) -> QString {
            QVariantList own;
            QString where;
            if (!t.where.isEmpty())
                where = d->render(t.where, &own, &error);
            QString value = pattern;
            if (pattern.contains(QLatin1String("%e"))) {
                QString missing;
                value.replace(QLatin1String("%e"),
                              Internal::namedToPositional(d->aliases(t.expression), t.parameters, &own, &missing));
                if (!missing.isEmpty() && !error.isError())
                    error = Error(BackEndError, QStringLiteral("The total has no value for :%1.").arg(missing));
            }
            params += own;
            return where.isEmpty() ? value : QStringLiteral("CASE WHEN %1 THEN %2 END").arg(where, value);
        };
        QString column;
        switch (t.kind) {
        case Total::Count:
            column = t.where.isEmpty() ? QStringLiteral("COUNT(*)") : QStringLiteral("COUNT(%1)").arg(only(QStringLiteral("1")));
            break;
        case Total::CountDistinct:
            column = QStringLiteral("COUNT(DISTINCT %1)").arg(only(QStringLiteral("%e")));
            break;
        case Total::Sum:
        case Total::Average:
            column = QStringLiteral("SUM(%1)").arg(only(t.places > 0 ? QStringLiteral("ROUND((%e) * ") + scaleFactor(t.places) + QLatin1Char(')')
                                                                     : QStringLiteral("%e")));
            if (t.kind == Total::Average)
                column += t.where.isEmpty() ? QStringLiteral(", COUNT(*)") : QStringLiteral(", COUNT(%1)").arg(only(QStringLiteral("1")));
            break;
        }
        if (error.isError())
            return error;
        columnOf << columns;
        columns += t.kind == Total::Average ? 2 : 1;
        select << column;
    }
    const QString sql = d->counting(select.join(QLatin1String(", ")), &params, &error);
    if (error.isError())
        return error;
    SqlQuery *q = d->run(sql, params, &error);
    if (!q)
        return error;
    const bool row = q->next();
    for (int i = 0; i < totals.size(); ++i) {
        const Total &t = totals[i];
        const QVariant v = row ? q->value(columnOf[i]) : QVariant();
        switch (t.kind) {
        case Total::Count:
        case Total::CountDistinct:
            values->append(QVariant::fromValue(qint64(v.toLongLong())));
            break;
        case Total::Sum: {
            const core::Decimal units = unitsOf(v);
            values->append(t.places > 0 ? QVariant::fromValue(core::Decimal::fromUnits(units.toInteger(), t.places))
                                        : QVariant::fromValue(units.toInteger()));
            break;
        }
        case Total::Average: {
            const qint64 n = row ? q->value(columnOf[i] + 1).toLongLong() : 0;
            const core::Decimal sum = core::Decimal::fromUnits(unitsOf(v).toInteger(), t.places);
            values->append(QVariant::fromValue(n ? sum.divided(core::Decimal(n), t.places)
                                                 : core::Decimal(qint64(0)).rounded(t.places)));
            break;
        }
        }
    }
    q->finish();
    return {};
}

void View::load(const ViewRow &row) const
{
    for (const auto &t : d->tables) {
        TableAccess &a = d->session->access(*t.def);
        QVariantList values;
        values.reserve(t.def->fieldCount);
        for (int i = 0; i < t.def->fieldCount; ++i) {
            const int idx = t.at.value(i, -1);
            values << (idx < 0 ? QVariant() : row.values.value(idx));
        }
        // A number its field cannot hold leaves the row refused by update().
        (void)a.loadRow(values);
    }
}

QVariant View::value(const ViewRow &row, int table, int field) const
{
    const int i = d->rowIndex(table, field);
    return i < 0 ? QVariant() : row.values.value(i);
}

QString View::column(int table, int field) const
{
    return d->column(table, field);
}

void Internal::dropPage(const PageShares *page) { delete static_cast<const ViewPage *>(page); }

const Internal::ViewPage *ViewValues::page() const { return static_cast<const Internal::ViewPage *>(m_page); }

qsizetype ViewValues::size() const { return m_page ? page()->columns : 0; }

QVariant ViewValues::value(qsizetype index) const
{
    if (!m_page || index < 0 || index >= page()->columns)
        return QVariant();
    return page()->value(m_row, int(index));
}

QVariantList ViewValues::toList() const
{
    QVariantList out;
    const qsizetype n = size();
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        out << page()->value(m_row, int(i));
    return out;
}

} // namespace data
