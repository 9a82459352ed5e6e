#include "platform/report/viewrowsource.h"

#include "platform/data/error.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"

#include <QtCore/QSet>

namespace report {

namespace {

// Why the rows could not be read: the data layer's message where it words
// the failure for the user (what happened and what to do, the engine's words
// on a line of their own), else the engine's words alone.
QString failureText(const data::Result &r)
{
    return r.error().hasMessage() ? r.error().message().text : r.text();
}

} // namespace

struct ViewRowSource::Private
{
    data::View &view;
    QList<const data::TableDef *> tables;
    int pageRows;
    data::Condition base;
    data::Condition narrowing;
    FilterTranslator translator;
    // Names of every column, made once: (table, field, names).
    struct Column
    {
        int table;
        int field;
        QString qualified;
        QString plain; // empty when an earlier table has a field of that name
    };
    std::vector<Column> columns;
    // Each name's position in a view row (which holds the tables' fields in
    // the same order), shared by every row read.
    std::shared_ptr<const report::Row::Layout> layout;
    std::size_t position = 0;
    bool started = false;
    bool exhausted = false;
    QString readError;
    bool worded = false;   // the last failure's text is the data layer's message
    bool isOpen = false;

    Private(data::View &v, QList<const data::TableDef *> t, int rows) : view(v), tables(std::move(t)), pageRows(rows)
    {
    }

    // The names of the tables' columns, made once (at the first open when
    // the tables are the view's, so that joins made after the source count).
    void nameColumns()
    {
        if (!columns.empty())
            return;
        if (tables.isEmpty())
            tables = view.tables();
        QSet<QString> seen;
        for (int ti = 0; ti < tables.size(); ++ti) {
            const data::TableDef *def = tables.at(ti);
            for (int fi = 0; fi < def->fieldCount; ++fi) {
                const data::FieldDef &f = def->fields[fi];
                if (f.type == data::FieldType::Memo || f.type == data::FieldType::Blob)
                    continue;
                const QString name = QString::fromLatin1(f.name).toUpper();
                columns.push_back({ti, fi, QString::fromLatin1(def->prefix).toUpper() + QLatin1Char(':') + name,
                                   seen.contains(name) ? QString() : name});
                seen.insert(name);
            }
        }
        auto names = std::make_shared<report::Row::Layout>();
        names->reserve(qsizetype(columns.size()) * 2);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            names->insert(columns[c].qualified, int(c));
            if (!columns[c].plain.isEmpty())
                names->insert(columns[c].plain, int(c));
        }
        layout = std::move(names);
    }

    void applyFilter()
    {
        if (base.isEmpty())
            view.setFilter(narrowing);
        else if (narrowing.isEmpty())
            view.setFilter(base);
        else
            view.setFilter(base && narrowing);
    }

    void rewind()
    {
        position = 0;
        started = false;
        exhausted = false;
        readError.clear();
    }
};

ViewRowSource::ViewRowSource(data::View &view, QList<const data::TableDef *> tables, int pageRows)
    : d(std::make_unique<Private>(view, std::move(tables), qMax(1, pageRows)))
{
}

ViewRowSource::ViewRowSource(data::View &view, int pageRows) : ViewRowSource(view, {}, pageRows)
{
    d->translator = filterLanguage(view);
}

ViewRowSource::~ViewRowSource() = default;

void ViewRowSource::setBaseFilter(const data::Condition &filter)
{
    d->base = filter;
}

void ViewRowSource::setFilterTranslator(FilterTranslator translator)
{
    d->translator = std::move(translator);
}

bool ViewRowSource::open(QString *error)
{
    if (!d->isOpen) {
        const data::Result r = d->view.open();
        if (!r) {
            d->worded = r.error().hasMessage();
            if (error)
                *error = failureText(r);
            return false;
        }
        d->isOpen = true;
    }
    d->nameColumns();
    d->applyFilter();
    d->rewind();
    return true;
}

bool ViewRowSource::applyFilter(const QString &filter, QString *error)
{
    d->worded = false;
    if (!d->translator) {
        if (error)
            *error = QStringLiteral("Za ovaj izveštaj nije ugrađen jezik upita, pa se upit ne može primeniti.");
        return false;
    }
    const std::optional<data::Condition> condition = d->translator(filter, error);
    if (!condition)
        return false;
    d->narrowing = *condition;
    d->applyFilter();
    d->rewind();
    return true;
}

std::optional<qint64> ViewRowSource::count()
{
    qint64 rows = 0;
    if (!d->view.count(&rows))
        return std::nullopt;
    return rows;
}

bool ViewRowSource::next(Row &row)
{
    if (d->exhausted)
        return false;
    if (!d->started || d->position >= d->view.page().size()) {
        if (d->started && d->view.atEnd()) {
            d->exhausted = true;
            return false;
        }
        const data::Result r = d->started ? d->view.next(d->pageRows) : d->view.first(d->pageRows);
        d->started = true;
        d->position = 0;
        if (!r || d->view.page().empty()) {
            d->exhausted = true;
            if (!r) {
                d->readError = failureText(r);
                d->worded = r.error().hasMessage();
            }
            return false;
        }
    }
    const data::ViewRow &current = d->view.page().at(d->position++);
    // The view's values are the columns in the same order: the row takes
    // them as they are, named by the shared layout.
    if (current.values.size() >= qsizetype(d->columns.size())) {
        row = Row(d->layout, current.values);
        return true;
    }
    row = Row();
    for (const Private::Column &c : d->columns) {
        const QVariant value = d->view.value(current, c.table, c.field);
        row.set(c.qualified, value);
        if (!c.plain.isEmpty())
            row.set(c.plain, value);
    }
    return true;
}

QString ViewRowSource::readError() const
{
    return d->readError;
}

bool ViewRowSource::failureWorded() const
{
    return d->worded;
}

void ViewRowSource::close()
{
    if (d->isOpen)
        d->view.close();
    d->isOpen = false;
}

ViewRowSource::FilterTranslator filterLanguage(data::View &view)
{
    data::View *v = &view;
    return [v](const QString &text, QString *error) -> std::optional<data::Condition> {
        data::FilterScope scope;
        const QList<const data::TableDef *> tables = v->tables();
        for (int i = 0; i < tables.size(); ++i)
            scope.addTable(i, *tables.at(i));
        const data::FilterExpression expression = data::FilterExpression::parse(text, scope);
        if (!expression.isValid()) {
            if (error)
                *error = expression.errorText();
            return std::nullopt;
        }
        return expression.condition(v->session().dialect());
    };
}

} // namespace report
