#include "tablerelations.h"

#include "session.h"
#include "tableaccess.h"
#include "tabledef.h"

#include <functional>
#include <vector>

namespace data {

namespace Internal {
namespace {
void (*relationStepHook)() = nullptr;
}
void setRelationStepHook(void (*hook)()) { relationStepHook = hook; }
} // namespace Internal

namespace {

void step()
{
    if (Internal::relationStepHook)
        Internal::relationStepHook();
}

// The relations that act for a table: its own and, for an alias, those of the
// table it stands for.
std::vector<const RelationDef *> relationsOf(Session &s, const TableDef &t)
{
    std::vector<const RelationDef *> out;
    if (t.aliasOf >= 0) {
        const TableDef &base = s.table(t.aliasOf);
        for (int i = 0; i < base.relationCount; ++i)
            out.push_back(&base.relations[i]);
    }
    for (int i = 0; i < t.relationCount; ++i)
        out.push_back(&t.relations[i]);
    return out;
}

// A run-time-named table (a work table) whose name is not set cannot hold
// related rows: opening passes it over and the relation actions leave it alone.
bool canHoldRows(const Session &s, const TableDef &t)
{
    return !s.nameOf(t).isEmpty();
}

QVariant blankFor(const FieldDef &f)
{
    if (f.maxChars > 0)
        return QString(QLatin1String(""));
    if (f.type == FieldType::Date)
        return QVariant(QMetaType(QMetaType::QDate));
    if (f.type == FieldType::Time)
        return QVariant(QMetaType(QMetaType::QTime));
    return 0;
}

} // namespace

bool isBlankKey(const QVariantList &values)
{
    for (const QVariant &v : values) {
        if (v.isNull())
            continue;
        switch (v.typeId()) {
        case QMetaType::QString:
            if (!v.toString().trimmed().isEmpty())
                return false;
            break;
        case QMetaType::QDate:
            if (v.toDate().isValid())
                return false;
            break;
        case QMetaType::QTime:
            if (v.toTime().isValid())
                return false;
            break;
        case QMetaType::QDateTime:
            if (v.toDateTime().isValid())
                return false;
            break;
        default:
            if (v.toDouble() != 0.0)
                return false;
        }
    }
    return true;
}

namespace {

// A table manager over a buffer of its own, for the related rows a cascade
// walks through, so that the session's buffers stay as they were.
struct Scratch
{
    const TableDef &def;
    void *buffer;
    std::unique_ptr<TableAccess> access;
    Scratch(Session &s, const TableDef &t) : def(t), buffer(t.createBuffer()), access(std::make_unique<TableAccess>(s, t, buffer)) {}
    ~Scratch()
    {
        access.reset();
        def.destroyBuffer(buffer);
    }
};

// Opens a table for the time of one relation step.
struct Opened
{
    TableAccess &access;
    Result result;
    explicit Opened(TableAccess &a) : access(a), result(a.open()) {}
    ~Opened()
    {
        if (result)
            access.close();
    }
};

struct Links
{
    QList<int> fields, related;
};

Links linksOf(const RelationDef &rel)
{
    Links l;
    for (int i = 0; i < rel.linkCount; ++i) {
        l.fields << rel.links[i].field;
        l.related << rel.links[i].relatedField;
    }
    return l;
}

QVariantList valuesOf(const QVariantList &row, const QList<int> &fields)
{
    QVariantList values;
    for (int f : fields)
        values << row.value(f);
    return values;
}

// The related table a relation acts on for these linking values; nullptr when
// there is nothing to do (blank values, or a work table without a name).
const TableDef *actsOn(Session &s, const RelationDef &rel, const QVariantList &values)
{
    if (isBlankKey(values))
        return nullptr;
    const TableDef &rt = s.table(rel.relatedTable);
    return canHoldRows(s, rt) ? &rt : nullptr;
}

// Whether rows of `rt` hold the linking values (the restrict check).
Result hasRelatedRows(Session &s, const TableDef &rt, const Links &l, const QVariantList &values, bool *found)
{
    Opened o(s.access(rt));
    if (!o.result)
        return o.result;
    qint64 n = 0;
    if (Result r = o.access.count(l.related, values, &n); !r)
        return r;
    *found = n > 0;
    return {};
}

// Message 37 (RelationUpdateRefused) or 36 (RelationDeleteRefused).
Error refused(ErrorCode code, const TableDef &t, const TableDef &rt)
{
    const QString related = QString::fromUtf8(rt.label);
    Error e(code, QStringLiteral("Related rows of %1 exist in %2.").arg(QString::fromUtf8(t.label), related));
    e.setMessage(code == RelationUpdateRefused ? messages::referentialUpdate(related) : messages::referentialDelete(related));
    return e;
}

// Blanks the linking fields of the related rows, set-based.
Result clearRelated(Session &s, const TableDef &rt, const Links &l, const QVariantList &values)
{
    QVariantList blanks;
    for (int f : l.related)
        blanks << blankFor(rt.fields[f]);
    Opened o(s.access(rt));
    if (!o.result)
        return o.result;
    return o.access.updateRows(l.related, values, l.related, blanks);
}

// Applies `action` to the related rows one by one, each read into a buffer of
// its own, so that the related table's own relations apply in turn.
Result cascadeTo(Session &s, const TableDef &rt, const Links &l, const QVariantList &values,
                 const std::function<Result(TableAccess &)> &action)
{
    Scratch sc(s, rt);
    if (Result r = sc.access->open(); !r)
        return r;
    std::vector<QVariantList> rows;
    Result r = sc.access->selectRows(l.related, values, &rows);
    for (size_t i = 0; r && i < rows.size(); ++i) {
        r = sc.access->loadRow(rows[i]);
        if (r)
            r = action(*sc.access);
    }
    sc.access->close();
    return r;
}

// Changes the current row of `a` (its buffer holds the new values) and carries
// changed linking values to the related rows.
Result updateRow(Session &s, TableAccess &a)
{
    const TableDef &t = a.def();
    const QVariantList oldRow = a.currentRow();
    if (!a.hasCurrentRow())
        return a.update();   // reports the missing read
    struct Action
    {
        const RelationDef *rel;
        const TableDef *related;
        QVariantList oldValues, newValues;
    };
    std::vector<Action> actions;
    for (const RelationDef *rel : relationsOf(s, t)) {
        if (rel->isOtherEnd() || rel->onUpdate == RelationMode::None)
            continue;
        const Links l = linksOf(*rel);
        QVariantList newValues;
        bool changed = false;
        for (int f : l.fields) {
            newValues << a.sqlValue(f);
            if (oldRow.value(f).isNull() ? !a.isBlank(f) : oldRow.value(f) != a.sqlValue(f))
                changed = true;
        }
        const QVariantList oldValues = valuesOf(oldRow, l.fields);
        const TableDef *rt = changed ? actsOn(s, *rel, oldValues) : nullptr;
        if (!rt)
            continue;
        if (rel->onUpdate == RelationMode::Restrict) {
            bool found = false;
            if (Result r = hasRelatedRows(s, *rt, l, oldValues, &found); !r)
                return r;
            if (found) {
                // The values were read from this row, so they fit its fields.
                for (int i = 0; i < l.fields.size(); ++i)
                    (void)a.setSqlValue(l.fields[i], oldValues[i]);
                return refused(RelationUpdateRefused, t, *rt);
            }
            continue;
        }
        actions.push_back({rel, rt, oldValues, newValues});
    }
    if (Result r = a.update(); !r)
        return r;
    step();
    for (const Action &act : actions) {
        const Links l = linksOf(*act.rel);
        const Result r = act.rel->onUpdate == RelationMode::Clear
                             ? clearRelated(s, *act.related, l, act.oldValues)
                             : cascadeTo(s, *act.related, l, act.oldValues, [&](TableAccess &row) {
                                   for (int k = 0; k < l.related.size(); ++k)
                                       if (Result set = row.setSqlValue(l.related[k], act.newValues[k]); !set)
                                           return set;
                                   return updateRow(s, row);
                               });
        if (!r)
            return r;
        step();
    }
    return {};
}

// Deletes the current row of `a` with the delete modes of its relations.
Result removeRow(Session &s, TableAccess &a)
{
    const TableDef &t = a.def();
    if (!a.hasCurrentRow())
        return a.remove();
    const QVariantList row = a.currentRow();
    const auto relations = relationsOf(s, t);
    for (const RelationDef *rel : relations) {
        if (rel->isOtherEnd() || rel->onDelete != RelationMode::Restrict)
            continue;
        const Links l = linksOf(*rel);
        const QVariantList values = valuesOf(row, l.fields);
        const TableDef *rt = actsOn(s, *rel, values);
        if (!rt)
            continue;
        bool found = false;
        if (Result r = hasRelatedRows(s, *rt, l, values, &found); !r)
            return r;
        if (found)
            return refused(RelationDeleteRefused, t, *rt);
    }
    if (Result r = a.remove(); !r)
        return r;
    step();
    for (const RelationDef *rel : relations) {
        if (rel->isOtherEnd() || rel->onDelete == RelationMode::None || rel->onDelete == RelationMode::Restrict)
            continue;
        const Links l = linksOf(*rel);
        const QVariantList values = valuesOf(row, l.fields);
        const TableDef *rt = actsOn(s, *rel, values);
        if (!rt)
            continue;
        const Result r = rel->onDelete == RelationMode::Clear
                             ? clearRelated(s, *rt, l, values)
                             : cascadeTo(s, *rt, l, values, [&](TableAccess &related) { return removeRow(s, related); });
        if (!r)
            return r;
        step();
    }
    return {};
}

} // namespace

struct TableRelations::Private
{
    Session *session;
    TableAccess *access;
    int opens = 0;
    std::vector<TableAccess *> related;
};

TableRelations::TableRelations(Session &session, TableAccess &access) : d(std::make_unique<Private>())
{
    d->session = &session;
    d->access = &access;
}

TableRelations::~TableRelations()
{
    while (d->opens > 0)
        close();
}

TableAccess &TableRelations::access() const { return *d->access; }

Result TableRelations::open()
{
    if (Result r = d->access->open(); !r)
        return r;
    if (d->opens++ > 0)
        return {};
    d->related.clear();
    for (const RelationDef *rel : relationsOf(*d->session, d->access->def())) {
        const TableDef &rt = d->session->table(rel->relatedTable);
        TableAccess &ra = d->session->access(rt);
        if (&ra == d->access || !canHoldRows(*d->session, rt))
            continue;
        if (Result r = ra.open(); !r) {
            close();
            return r;
        }
        d->related.push_back(&ra);
    }
    return {};
}

void TableRelations::close()
{
    if (d->opens == 0)
        return;
    if (--d->opens == 0) {
        for (TableAccess *ra : d->related)
            ra->close();
        d->related.clear();
    }
    d->access->close();
}

// A relation write is one transaction: the lost server connection rolled it
// back whole, or took only the commit's answer, which the row's key tells.
Result TableRelations::insert()
{
    Result r;
    {
        Transaction tx(*d->session);
        if (!tx.started())
            return tx.started();
        r = d->access->insert();
        if (r)
            r = tx.commit();
    }
    return d->access->settleLostWrite(r, TableAccess::Write::Insert);
}

// After a refused or failed write the current row is again the row as read,
// while the buffer keeps what the caller put there.
static void restoreCurrentRow(TableAccess &a, const QVariantList &before)
{
    if (before.isEmpty())
        return;
    const TableDef &t = a.def();
    void *keep = t.createBuffer();
    t.copyBuffer(keep, a.buffer());
    (void)a.loadRow(before);   // read before: a refusal stays with the row
    t.copyBuffer(a.buffer(), keep);
    t.destroyBuffer(keep);
}

Result TableRelations::update()
{
    const QVariantList before = d->access->currentRow();
    Result r;
    {
        Transaction tx(*d->session);
        if (!tx.started())
            return tx.started();
        r = updateRow(*d->session, *d->access);
        if (!r)
            (void)tx.rollback();   // the change's error is the one reported
        else
            r = tx.commit();
        if (!r && d->access->hasCurrentRow())
            restoreCurrentRow(*d->access, before);
    }
    return d->access->settleLostWrite(r, TableAccess::Write::Update, before);
}

Result TableRelations::remove()
{
    Transaction tx(*d->session);
    if (!tx.started())
        return tx.started();
    const QVariantList before = d->access->currentRow();
    const bool had = d->access->hasCurrentRow();
    Result r = removeRow(*d->session, *d->access);
    if (!r)
        (void)tx.rollback();   // the delete's error is the one reported
    else
        r = tx.commit();
    if (r || !had)
        return r;
    restoreCurrentRow(*d->access, before);
    return d->access->settleLostWrite(r, TableAccess::Write::Remove, before);
}

} // namespace data
