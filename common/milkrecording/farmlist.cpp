/*
 * Writes animals, joined to their owners and places, to a text file with one line per animal.
 * FarmListExport describes one such file through its select list, filter and line formatter, while
 * writeAnimalFile() does the work for any AnimalFile description. It opens the tables, then the
 * output, counts the rows and reads page after page, handing each row's values to the
 * description's formatter. Column positions tie these parts together, so the select list, the key
 * positions and the formatter have to change as one.
 */
#include "farmlist.h"

#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/exchange/delimitedwriter.h"

namespace common {

namespace {

// Cuts blanks at the end only, so leading ones stay: "  AB  " becomes "  AB". A null value comes
// out as an empty field.
QString farmText(const QVariant &v)
{
    QString t = v.toString();
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

QString farmDate(const QVariant &v)
{
    // NULL converts to 0, so a missing date and a stored 0 both give an empty field.
    const qint32 day = v.toInt();
    thread_local const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    return day > 0 ? d5.format(day) : QString();
}

} // namespace

QString FarmListExport::columns()
{
    // Other code counts on this order, from 0: line() formats 6 and 13 as dates and 14 as a
    // number, and file() names 11, 0 and 3 as the paging keys.
    return QStringLiteral("g.SH_VLASNIKA, v.IME, g.TETOVIR_GR, g.IDG, g.HB, g.IME_GRLA, g.DATUM, g.RASA, g.OTAC, g.TM,"
                          " g.IDM, g.SH_MESTA, m.NAZIV, g.DATUM_T, g.RBR");
}

QString FarmListExport::line(const QVariantList &v)
{
    thread_local const core::Picture &n2 = core::Picture::cached(QStringLiteral("@n2"));
    QStringList fields;
    fields.reserve(15);
    for (int i = 0; i < 15; ++i) {
        if (i == 6 || i == 13)
            fields << farmDate(v.value(i));
        else if (i == 14)
            fields << n2.format(v.value(i).toLongLong());
        else
            fields << farmText(v.value(i));
    }
    return fields.join(QLatin1Char(';'));
}

AnimalFile FarmListExport::file()
{
    return AnimalFile{.columns = columns(),
                          .placeColumn = 11,
                          .ownerColumn = 0,
                          .idColumn = 3,
                          .where = QStringLiteral("g.STATUS <> 'I' AND g.NEAKTIVAN = 0"),
                          .header = QString(),
                          .line = &FarmListExport::line};
}

data::Result FarmListExport::write(data::Session &session, const QString &path, const FarmListTables &tables,
                                   const Progress &progress, bool *cancelled, qint64 *lines)
{
    return writeAnimalFile(session, path, file(), tables, progress, cancelled, lines);
}

// Keyset pages over (place, owner, identifier): each page continues after the
// last row of the one before, so every statement is read to its end at once.
data::Result writeAnimalFile(data::Session &session, const QString &path, const AnimalFile &file,
                             const FarmListTables &tables, const AnimalFileProgress &progress, bool *cancelled,
                             qint64 *lines)
{
    // Both results are reset before anything can fail, so an early error leaves no old values with
    // the caller.
    if (cancelled)
        *cancelled = false;
    if (lines)
        *lines = 0;
    for (const QString &label : {tables.animals, tables.owners, tables.places}) {
        const data::TableDef *table = session.dictionary().table(label.toLatin1().constData());
        if (!table)
            return data::Error(data::BackEndError, QStringLiteral("no table ") + label);
        if (data::Result r = session.access(*table).open(); !r)
            return r;
    }
    // The output is opened only after all three tables, so an unknown table leaves a file already
    // at this path untouched.
    exchange::DelimitedWriter out(exchange::DelimitedFormat::rawLines());
    if (!out.open(path))
        return data::Error(data::BackEndError, out.errorString());
    if (!file.header.isEmpty() && !out.writeLine(file.header))
        return data::Error(data::BackEndError, out.errorString());
    // The left joins keep an animal whose owner or place has no row. The filter is put in
    // parentheses because the paging condition follows it with AND, which would otherwise bind to
    // just the last part of an OR. With no filter, 1 = 1 gives that AND something to follow.
    const QString from = QStringLiteral(" FROM {%1} g LEFT JOIN {%2} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                                        " LEFT JOIN {%3} m ON m.SH_MESTA = g.SH_MESTA WHERE ")
                             .arg(tables.animals, tables.owners, tables.places)
                         + (file.where.isEmpty() ? QStringLiteral("1 = 1") : QStringLiteral("(") + file.where + QStringLiteral(")"));
    const qint64 total = data::scalar(session, QStringLiteral("SELECT COUNT(*)") + from).toLongLong();
    const QString order = QStringLiteral(" ORDER BY g.SH_MESTA, g.SH_VLASNIKA, g.IDG");
    // The leading column bounded on its own too, so that the engine reads the key's range from there.
    const QString after = QStringLiteral(" AND g.SH_MESTA >= :m AND (g.SH_MESTA > :m OR (g.SH_MESTA = :m AND (g.SH_VLASNIKA > :v"
                                         " OR (g.SH_VLASNIKA = :v AND g.IDG > :i))))");
    const QString firstPage = session.dialect().selectLimited(file.columns + from + order, file.pageRows);
    const QString nextPage = session.dialect().selectLimited(file.columns + from + after + order, file.pageRows);
    // Counted by commas: FarmListExport's 14 give 15 columns. An expression with a comma of its
    // own, such as COALESCE(a, b), would push the count past the real columns.
    const int columnCount = int(file.columns.count(QLatin1Char(','))) + 1;
    qint64 written = 0;
    QVariantList last;
    QVariantList values;
    bool more = true;
    while (more) {
        data::Statement s(session, last.isEmpty() ? firstPage : nextPage);
        if (!last.isEmpty()) {
            // The keys are bound as the database returned them, before any trimming by the
            // formatter. After a row with place 5, owner 20, identifier 7, the next page may start
            // at 5/20/8, 5/21/1 or 6/1/1, but not at 5/20/7 again.
            s.bind(QStringLiteral("m"), last.value(file.placeColumn));
            s.bind(QStringLiteral("v"), last.value(file.ownerColumn));
            s.bind(QStringLiteral("i"), last.value(file.idColumn));
        }
        if (data::Result r = s.exec(); !r)
            return r;
        int rows = 0;
        while (s.next()) {
            values.clear();
            for (int c = 0; c < columnCount; ++c)
                values << s.value(c);
            if (!out.writeLine(file.line(values)))
                return data::Error(data::BackEndError, out.errorString());
            ++rows;
            last = values;
        }
        written += rows;
        if (lines)
            *lines = written;
        // A short page is the last one. With pages of 100, 250 rows end on a third page of 50,
        // while 200 rows take a third, empty page to find the end.
        more = rows == file.pageRows;
        // Called after each page, the last included. A refusal ends the loop, yet the file is
        // still closed and success returned, so `cancelled` is what tells the caller about it.
        if (progress && !progress(written, total)) {
            if (cancelled)
                *cancelled = true;
            break;
        }
    }
    if (!out.close())
        return data::Error(data::BackEndError, out.errorString());
    return {};
}

} // namespace common
