#include "registerexport.h"

#include "platform/report/safefilename.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/viewrowsource.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace common {

namespace {

QString exportPictured(const char *picture, const QVariant &value)
{
    return core::Picture::cached(QString::fromLatin1(picture)).format(value);
}

// Rows read a page at a time; a large page keeps the keyset statements few.
constexpr int kExportPage = 10000;

// The file's lines straight from one statement: the same joins and order as
// the register's view, only the layout's columns read. Used when no query narrows
// the rows (the query is a condition over the view and needs it).
data::Result streamLines(data::Session &session, const RegisterTables &t, const RegisterExportRequest &request,
                         exchange::DelimitedWriter &writer, const RegisterExport::Progress &progress, bool *cancelled)
{
    QStringList columns;
    QStringList pictures;
    static const char *const aliases[] = {"p", "g", "v", "a", "m", "l", "b"};
    for (const RegisterExportColumn &c : t.exportColumns) {
        columns << QStringLiteral("%1.%2").arg(QLatin1String(aliases[c.table]), c.field);
        pictures << c.picture;
    }
    const QString from = QStringLiteral(" FROM {%1} p LEFT JOIN {%2} g ON g.%4 = p.%5"
                                        " LEFT JOIN {%3} v ON v.%6 = p.%7"
                                        " WHERE p.%8 >= :e_od AND p.%8 <= :e_do")
                                 .arg(t.calvings, t.animals, t.owners, t.animalIdentifier, t.dam, t.ownerCode, t.owner,
                                      t.birthDay)
                             + (request.book.isEmpty() ? QString() : QStringLiteral(" AND p.%1 = :e_book").arg(t.book));
    qint64 total = 0;
    if (progress) {
        data::Statement count(session, QStringLiteral("SELECT COUNT(*)") + from);
        count.bind(QStringLiteral("e_od"), request.from);
        count.bind(QStringLiteral("e_do"), request.to);
        if (!request.book.isEmpty())
            count.bind(QStringLiteral("e_book"), request.book);
        if (data::Result r = count.exec(); !r)
            return r;
        if (count.next())
            total = count.value(0).toLongLong();
        if (!progress(0)) {
            *cancelled = true;
            return {};
        }
    }
    data::Statement rows(session, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + from
                                      + (request.registerOrder
                                             ? QStringLiteral(" ORDER BY p.%1, p.%2, p.%3, p.%4")
                                                   .arg(t.book, t.registerYear, t.registerNumber, t.rowId)
                                             : QStringLiteral(" ORDER BY p.%1, p.%2").arg(t.birthDay, t.rowId)));
    rows.bind(QStringLiteral("e_od"), request.from);
    rows.bind(QStringLiteral("e_do"), request.to);
    if (!request.book.isEmpty())
        rows.bind(QStringLiteral("e_book"), request.book);
    if (data::Result r = rows.exec(); !r)
        return r;
    QStringList values;
    qint64 done = 0;
    int shown = 0;
    while (rows.next()) {
        values.clear();
        for (int i = 0; i < pictures.size(); ++i) {
            const QVariant v = rows.value(i);
            values << (pictures[i].isEmpty() ? RegisterExport::value(v)
                                             : core::Picture::cached(pictures[i]).format(v.isNull() ? QVariant(0) : v));
        }
        writer.writeLine(values.join(QLatin1Char('\t')));
        ++done;
        if (progress && total > 0) {
            const int percent = int(done * 100 / total);
            if (percent != shown) {
                shown = percent;
                if (!progress(percent)) {
                    *cancelled = true;
                    return {};
                }
            }
        }
    }
    return rows.readResult();
}

} // namespace

QString RegisterExport::title(const RegisterExportRequest &request)
{
    return value(request.firm) + QLatin1Char('\t') + value(request.bookName) + QLatin1Char('\t')
           + exportPictured("@d6.", request.from) + QLatin1Char('-') + exportPictured("@d6.", request.to);
}

QString RegisterExport::value(const QVariant &stored)
{
    QString v = registerText(stored);
    for (QChar &c : v)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return v;
}

QString RegisterExport::proposedName(const QString &firm, const QString &bookName)
{
    return report::safeFileName(registerText(firm) + QStringLiteral("_Reg_") + registerText(bookName) + QStringLiteral(".txt"));
}

QString RegisterExport::resolvedPath(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\'))
        || QFileInfo(trimmed).isAbsolute())
        return trimmed;
    return QDir::current().absoluteFilePath(trimmed);
}

data::Result RegisterExport::write(data::Session &session, const RegisterTables &tables, const QString &path,
                                   const RegisterExportRequest &request, const Progress &progress, bool *cancelled)
{
    bool stopped = false;
    if (cancelled)
        *cancelled = false;
    if (request.query.trimmed().isEmpty()) {
        if (data::Result r = data::openTableList(session, {&registerTable(session, tables.calvings),
                                                           &registerTable(session, tables.animals),
                                                           &registerTable(session, tables.owners)});
            !r)
            return r;
        exchange::DelimitedWriter writer(exchange::DelimitedFormat::rawLines());
        if (!writer.open(path))
            return data::Error(data::FileCreationError, writer.errorString());
        writer.writeLine(title(request));
        writer.writeLine(tables.exportHeader);
        const data::Result r = streamLines(session, tables, request, writer, progress, &stopped);
        if (cancelled)
            *cancelled = stopped;
        // Lines cut short by a failed read make no file: the one before stays.
        if (!r) {
            writer.cancel();
            return r;
        }
        if (!writer.close())
            return data::Error(data::BackEndError, writer.errorString());
        return r;
    }
    const data::TableDef &calvings = registerTable(session, tables.calvings);
    data::View view(session, calvings);
    const RegisterViewIndices at = joinRegisterTables(session, view, tables);
    const int day = registerField(calvings, tables.birthDay);
    // In the key the register names; without one, in the columns the file's
    // other path orders by.
    const QString key = request.registerOrder ? tables.registerKey : tables.dateKey;
    if (const int k = key.isEmpty() ? -1 : calvings.keyIndex(key.toLatin1().constData()); k >= 0)
        view.orderByKey(k);
    else if (request.registerOrder)
        view.orderBy({{RegCalving, registerField(calvings, tables.book)},
                      {RegCalving, registerField(calvings, tables.registerYear)},
                      {RegCalving, registerField(calvings, tables.registerNumber)},
                      {RegCalving, registerField(calvings, tables.rowId)}});
    else
        view.orderBy({{RegCalving, day}, {RegCalving, registerField(calvings, tables.rowId)}});
    data::Condition filter = data::Condition::between(RegCalving, day, request.from, request.to);
    if (!request.book.isEmpty())
        filter = filter
                 && data::Condition::compare(RegCalving, registerField(calvings, tables.book), data::Condition::Op::Equal,
                                             request.book);
    if (!request.query.trimmed().isEmpty()) {
        QString error;
        const std::optional<data::Condition> query = report::filterLanguage(view)(request.query, &error);
        if (!query)
            return data::Error(data::BackEndError, error);
        filter = filter && *query;
    }
    view.setFilter(filter);
    if (data::Result r = view.open(); !r)
        return r;
    qint64 total = 0;
    if (progress) {
        if (data::Result r = view.count(&total); !r)
            return r;
        if (!progress(0)) {
            if (cancelled)
                *cancelled = true;
            return {};
        }
    }

    // The columns by the view's tables; a column of a table not joined is empty.
    const QString labels[] = {tables.calvings, tables.animals, tables.owners, tables.assistants,
                              tables.places,   tables.services, tables.bulls};
    struct Resolved { int table; int field; QString picture; };
    QList<Resolved> columns;
    for (const RegisterExportColumn &c : tables.exportColumns) {
        const int table = at[c.table];
        columns.append({table, table < 0 ? -1 : registerField(registerTable(session, labels[c.table]), c.field),
                        c.picture});
    }

    exchange::DelimitedWriter writer(exchange::DelimitedFormat::rawLines());
    if (!writer.open(path))
        return data::Error(data::FileCreationError, writer.errorString());
    writer.writeLine(title(request));
    writer.writeLine(tables.exportHeader);

    qint64 done = 0;
    int shown = 0;
    QStringList values;
    data::Result r = view.first(kExportPage);
    while (r && !view.page().empty()) {
        for (const data::ViewRow &row : view.page()) {
            values.clear();
            for (const Resolved &c : columns) {
                const QVariant v = c.field < 0 ? QVariant() : view.value(row, c.table, c.field);
                values << (c.picture.isEmpty() ? value(v)
                                               : core::Picture::cached(c.picture).format(v.isNull() ? QVariant(0) : v));
            }
            writer.writeLine(values.join(QLatin1Char('\t')));
            ++done;
            if (progress && total > 0) {
                const int percent = int(done * 100 / total);
                if (percent != shown) {
                    shown = percent;
                    if (!progress(percent)) {
                        if (cancelled)
                            *cancelled = true;
                        writer.close();
                        return {};
                    }
                }
            }
        }
        if (view.atEnd())
            break;
        r = view.next(kExportPage);
    }
    if (!r && r.code() != data::RecordNotFound) {
        writer.cancel();
        return r;
    }
    if (!writer.close())
        return data::Error(data::BackEndError, writer.errorString());
    return r.code() == data::RecordNotFound ? data::Result() : r;
}

} // namespace common
