/*
 * Writes animals to a text file, one line each, in pages ordered by place, owner and identifier. A
 * description of the file supplies the columns, the filter and the function that formats a row,
 * and one shared writer does the reading, paging, progress and cancelling. The farm list is one
 * such description. Its column order is a contract: the line formatter and the three paging
 * positions find their values by index.
 */
#include "families/cattle/milkrecording/farmlistfile.h"

#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/exchange/delimitedwriter.h"

namespace cattle {
using namespace ::common;

namespace {

QString farmText(const QVariant &v)
{
    QString t = v.toString();
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// Days of 0 or less, and a null, print as an empty field.
QString farmDate(const QVariant &v)
{
    const qint32 day = v.toInt();
    thread_local const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    return day > 0 ? d5.format(day) : QString();
}

// The animal's place, or where the animal table keeps none its owner's (blank
// for an animal without one, so that the pages keep their order).
QString placeOf(const MilkRecordingProfile &p)
{
    // An animal without an owner row has a null place from the left join. Comparisons with null
    // are never true, so the paging condition would drop such a row; the empty text keeps it
    // comparable.
    return p.animals.place.isEmpty()
               ? QStringLiteral("(CASE WHEN v.%1 IS NULL THEN '' ELSE v.%1 END)").arg(QString::fromLatin1(p.owners.place))
               : QStringLiteral("g.") + QString::fromLatin1(p.animals.place);
}

} // namespace

// Fifteen columns. The positions used elsewhere are 0 owner, 3 identifier, 6 birth, 11 place, 13
// last calving and 14 the state's number, so a column put in between shifts them.
QString FarmListExport::columns(const MilkRecordingProfile &p)
{
    using milkrecording::column;
    const MilkRecordingProfile::Animals &a = p.animals;
    const char *state = milkrecording::stateJoin(p).alias;
    return QStringList{column("g", a.owner), column("v", p.owners.name), column("g", a.tattoo), column("g", a.identifier),
                       column("g", a.herdBook), column("g", a.name), column("g", a.birth), column("g", a.breed),
                       column("g", a.sire), column("g", a.damTattoo), column("g", a.dam), placeOf(p),
                       column("m", p.places.name), column(state, p.state.lastCalving), column(state, p.state.number)}
        .join(QStringLiteral(", "));
}

QString FarmListExport::line(const QVariantList &v)
{
    thread_local const core::Picture &n2 = core::Picture::cached(QStringLiteral("@n2"));
    QStringList fields;
    fields.reserve(15);
    for (int i = 0; i < 15; ++i) {
        // Positions 6 and 13 hold day numbers and 14 a count; the others are printed as text
        // without trailing blanks.
        if (i == 6 || i == 13)
            fields << farmDate(v.value(i));
        else if (i == 14)
            fields << n2.format(v.value(i).toLongLong());
        else
            fields << farmText(v.value(i));
    }
    return fields.join(QLatin1Char(';'));
}

AnimalFile FarmListExport::file(const MilkRecordingProfile &profile)
{
    // The three positions must point at the same expressions the shared writer sorts by, or the
    // next page would start at the wrong row.
    return AnimalFile{.columns = columns(profile),
                          .placeColumn = 11,
                          .ownerColumn = 0,
                          .idColumn = 3,
                          .where = profile.animals.listed,
                          .header = QString(),
                          .line = &FarmListExport::line};
}

data::Result FarmListExport::write(data::Session &session, const QString &path, const MilkRecordingProfile &profile,
                                   const Progress &progress, bool *cancelled, qint64 *lines)
{
    return writeAnimalFile(session, path, file(profile), profile, progress, cancelled, lines);
}

// Keyset pages over (place, owner, identifier): each page continues after the
// last row of the one before, so every statement is read to its end at once.
data::Result writeAnimalFile(data::Session &session, const QString &path, const AnimalFile &file,
                             const MilkRecordingProfile &p, const AnimalFileProgress &progress, bool *cancelled,
                             qint64 *lines)
{
    // Both outputs are reset before anything can fail, so the caller never reads old values after
    // an early return.
    if (cancelled)
        *cancelled = false;
    if (lines)
        *lines = 0;
    const MilkRecordingProfile::Animals &a = p.animals;
    const bool ownersPlace = a.place.isEmpty();
    // Only the place field that will be used is asked for: the owner's when the animal table has
    // none, else the animal's.
    if (data::Result r = milkrecording::needed({{&a.table, "animal table"}, {&a.identifier, "animal identifier"},
                                                {&a.owner, "animal's owner"}, {&p.owners.table, "owner table"},
                                                {&p.owners.code, "owner code"}, {&p.places.table, "place table"},
                                                {&p.places.code, "place code"},
                                                {ownersPlace ? &p.owners.place : &a.place, "animal's or owner's place"}});
        !r)
        return r;
    // The recording state is optional, but once its table is named its identifier is needed for
    // the join.
    if (!p.state.table.isEmpty() && p.state.identifier.isEmpty())
        return milkrecording::unfilled("recording state's identifier");
    if (data::Result r = milkrecording::openTables(session, {a.table, p.state.table, p.owners.table, p.places.table}); !r)
        return r;
    // The file is opened only after the profile and the tables have passed, so a failure there has
    // not touched it.
    exchange::DelimitedWriter out(exchange::DelimitedFormat::rawLines());
    if (!out.open(path))
        return data::Error(data::BackEndError, out.errorString());
    if (!file.header.isEmpty() && !out.writeLine(file.header))
        return data::Error(data::BackEndError, out.errorString());
    const QString place = placeOf(p);
    const QString owner = QStringLiteral("g.") + QString::fromLatin1(a.owner);
    const QString id = QStringLiteral("g.") + QString::fromLatin1(a.identifier);
    // The state's join text follows the alias directly and must bring its own leading blank.
    // Owners are joined before places because the place may come from the owner's row. The filter
    // stands in brackets, since the page condition is added with AND and an OR inside would
    // otherwise escape it; "1 = 1" gives that AND something to follow.
    const QString from = QStringLiteral(" FROM {%1} g%2 LEFT JOIN {%3} v ON v.%4 = %5 LEFT JOIN {%6} m ON m.%7 = %8 WHERE ")
                             .arg(QString::fromLatin1(a.table), milkrecording::stateJoin(p).join,
                                  QString::fromLatin1(p.owners.table), QString::fromLatin1(p.owners.code), owner,
                                  QString::fromLatin1(p.places.table), QString::fromLatin1(p.places.code), place)
                         + (file.where.isEmpty() ? QStringLiteral("1 = 1") : QStringLiteral("(") + file.where + QStringLiteral(")"));
    const qint64 total = data::scalar(session, QStringLiteral("SELECT COUNT(*)") + from).toLongLong();
    const QString order = QStringLiteral(" ORDER BY %1, %2, %3").arg(place, owner, id);
    // The leading column bounded on its own too, so that the engine reads the key's range from there.
    const QString after = QStringLiteral(" AND %1 >= :m AND (%1 > :m OR (%1 = :m AND (%2 > :v OR (%2 = :v AND %3 > :i))))")
                              .arg(place, owner, id);
    // After a row with place 5, owner 12 and identifier A7, the next page takes higher identifiers
    // of owner 12, then later owners of place 5, then later places. The comparison is strict, so
    // the three values together must be unique: rows equal to the last one would be skipped.
    const QString firstPage = session.dialect().selectLimited(file.columns + from + order, file.pageRows);
    const QString nextPage = session.dialect().selectLimited(file.columns + from + after + order, file.pageRows);
    // Counts commas, so 14 of them mean 15 columns. No column expression may contain a comma of
    // its own.
    const int columnCount = int(file.columns.count(QLatin1Char(','))) + 1;
    qint64 written = 0;
    QVariantList last;
    QVariantList values;
    bool more = true;
    while (more) {
        data::Statement s(session, last.isEmpty() ? firstPage : nextPage);
        if (!last.isEmpty()) {
            // Bound as read from the database, not as printed, so that they compare with the
            // stored values.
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
        // The loop above ends in the same way after the last row and after a failed read; this
        // check keeps a broken read from passing as a short last page.
        if (data::Result r = s.readResult(); !r)
            return r;
        written += rows;
        if (lines)
            *lines = written;
        // A full page may have a successor. With pages of 100 and 200 animals, a third query finds
        // no rows and ends the loop.
        more = rows == file.pageRows;
        // Asked once per page, after its lines are written, so a cancel falls between pages. It
        // leaves through the normal close with a successful result, and the flag alone tells the
        // caller.
        if (progress && !progress(written, total)) {
            if (cancelled)
                *cancelled = true;
            break;
        }
    }
    // Closing can still report a write error, so success is returned only after it.
    if (!out.close())
        return data::Error(data::BackEndError, out.errorString());
    return {};
}

} // namespace cattle
