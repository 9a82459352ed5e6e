#include "platform/report/viewrowsource.h"

#include "platform/data/error.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"

#include <QtCore/QSet>

namespace report {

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
    std::size_t position = 0;
    bool started = false;
    bool exhausted = false;
    bool isOpen = false;

    Private(data::View &v, QList<const data::TableDef *> t, int rows) : view(v), tables(std::move(t)), pageRows(rows)
    {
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
    }
};

ViewRowSource::ViewRowSource(data::View &view, QList<const data::TableDef *> tables, int pageRows)
    : d(std::make_unique<Private>(view, std::move(tables), qMax(1, pageRows)))
{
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
            if (error)
                *error = r.text();
            return false;
        }
        d->isOpen = true;
    }
    d->applyFilter();
    d->rewind();
    return true;
}

bool ViewRowSource::applyFilter(const QString &filter, QString *error)
{
    if (!d->translator) {
        if (error)
            *error = QStringLiteral("No filter language is installed for this report.");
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
            return false;
        }
    }
    const data::ViewRow &current = d->view.page().at(d->position++);
    row = Row();
    for (const Private::Column &c : d->columns) {
        const QVariant value = d->view.value(current, c.table, c.field);
        row.set(c.qualified, value);
        if (!c.plain.isEmpty())
            row.set(c.plain, value);
    }
    return true;
}

void ViewRowSource::close()
{
    if (d->isOpen)
        d->view.close();
    d->isOpen = false;
}

} // namespace report
