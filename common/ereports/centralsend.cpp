/*
 * Sends a report's rows to a central table with one INSERT ... SELECT, inside a transaction that
 * also holds whatever must be replaced or checked first. Both ways of sending run through send():
 * replacePeriod deletes the organisation's earlier rows of the period, while sendMarked deletes
 * nothing and refuses a code already in use. The order is guards, tables, transaction, delete or
 * code check, insert, optional stamp, commit, and last a count of the rows left out. Statements
 * are built with named parameters, and valuesOf supplies the values under the same names, so the
 * two must change together. A Run carries these values and the outcome through the steps.
 */
#include "centralsend.h"

#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QVariantMap>

namespace common::ereports {

namespace {

// The label in braces is not SQL; it marks the place where the data layer puts the table's real
// name when the statement runs.
QString tableRef(const data::TableDef &table)
{
    return QLatin1Char('{') + QString::fromLatin1(table.label) + QLatin1Char('}');
}

// Gives null for a column the table does not declare, and callers then go on without a known
// length. The pointer leads into the table's own field list and is not to be freed.
const data::FieldDef *fieldOf(const data::TableDef &table, const QString &column)
{
    const int i = table.fieldIndex(column.toLatin1().constData());
    return i < 0 ? nullptr : &table.fields[i];
}

// The SQL type a parameter is cast to in the SELECT list (PostgreSQL does not
// take it from the target column there).
QString paramType(const data::FieldDef *field)
{
    // A column the table does not declare is taken as text of up to 100 characters.
    if (!field)
        return QStringLiteral("VARCHAR(100)");
    // A field of 40 characters gives VARCHAR(40); a field without a character length counts as a
    // whole number.
    if (field->maxChars > 0)
        return QStringLiteral("VARCHAR(%1)").arg(field->maxChars);
    return QStringLiteral("INTEGER");
}

// Builds the one SELECT expression that fills a central column. Source kinds use the report's SQL,
// the others a bound parameter or a constant.
QString valueOf(const data::Dialect &dialect, const data::TableDef &table, const CentralColumn &c)
{
    const data::FieldDef *field = fieldOf(table, c.column);
    auto param = [&](const char *name) { return dialect.cast(QStringLiteral(":") + QLatin1String(name), paramType(field)); };
    switch (c.kind) {
    case CentralColumn::Source: return c.expression;
    // Cuts the source to the column's length, so that a longer text does not make the whole insert
    // fail. Without a known length the expression goes in as it is.
    case CentralColumn::SourceCut:
        return field && field->maxChars > 0
                   ? dialect.substring(c.expression, QStringLiteral("1"), QString::number(field->maxChars))
                   : c.expression;
    // The CASE has no ELSE, so a day that is 0, negative or NULL is sent as NULL. DayAsDateOrZero
    // differs: it turns NULL into day 0 and converts that, so the column still gets a date.
    case CentralColumn::DayAsDate:
        return QStringLiteral("CASE WHEN %1 > 0 THEN %2 END").arg(c.expression, dialect.dayToDate(c.expression));
    case CentralColumn::OrganisationName: return param("org_name");
    case CentralColumn::OrganisationId: return param("org_id");
    case CentralColumn::Year: return dialect.cast(QStringLiteral(":e_god"), QStringLiteral("INTEGER"));
    case CentralColumn::From: return dialect.cast(QStringLiteral(":e_od"), QStringLiteral("INTEGER"));
    case CentralColumn::To: return dialect.cast(QStringLiteral(":e_do"), QStringLiteral("INTEGER"));
    case CentralColumn::PeriodText: return param("e_oddo");
    case CentralColumn::Today: return dialect.dayToDate(dialect.today());
    case CentralColumn::Code: return param("e_code");
    case CentralColumn::Blank: return dialect.cast(QStringLiteral("''"), paramType(field));
    case CentralColumn::Null: return QStringLiteral("NULL");
    case CentralColumn::PeriodMark: return param("e_mark");
    case CentralColumn::DayAsDateOrZero:
        return dialect.dayToDate(QStringLiteral("COALESCE(%1, 0)").arg(c.expression));
    case CentralColumn::Dialectal: {
        // Calling an empty std::function would throw, so a column without a builder sends NULL.
        const QString e = c.build ? c.build(dialect) : QStringLiteral("NULL");
        return field && field->maxChars > 0 ? dialect.substring(e, QStringLiteral("1"), QString::number(field->maxChars)) : e;
    }
    }
    // Every column must yield some expression, or the SELECT list would be shorter than the column
    // list.
    return QStringLiteral("NULL");
}

QString sourceClause(const CentralReport &report)
{
    QString sql = QStringLiteral(" FROM ") + report.source;
    QStringList where;
    // The brackets keep an OR inside the report's condition together: without them "A OR B AND C"
    // would apply the region test to B alone.
    if (!report.where.isEmpty())
        where << QLatin1Char('(') + report.where + QLatin1Char(')');
    // COALESCE keeps rows whose mark is NULL. A bare NULL <> 'BG' is neither true nor false, and
    // WHERE would drop them.
    if (!report.regionMark.isEmpty())
        where << QStringLiteral("COALESCE(%1, '') <> 'BG'").arg(report.regionMark);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return sql;
}

// Binds the values the statement names (a name it does not use is not bound).
void bindValues(data::Statement &s, const QString &sql, const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The word boundary keeps one name from being found inside a longer one: a statement with
        // only :e_oddo must not get e_od bound, nor one with only :org_was10 get org_was1.
        const QRegularExpression used(QLatin1Char(':') + it.key() + QStringLiteral("\\b"));
        if (used.match(sql).hasMatch())
            s.bind(it.key(), it.value());
    }
}

QVariantMap valuesOf(const data::TableDef &table, const Organisation &organisation, const Period &period,
                     const QString &code)
{
    // An organisation whose name or number is not set yet sends them empty,
    // never NULL: a NULL would match no row, and the next send would add its
    // rows beside the earlier ones instead of replacing them.
    const auto text = [](const QString &s) { return s.isNull() ? QStringLiteral("") : s; };
    // Holds the values for every statement built here; bindValues picks those a given text uses.
    // The name passes through centralName so that the delete compares exactly the text the insert
    // stores.
    QVariantMap values{
        {QStringLiteral("org_name"), text(centralName(table, organisation.name))},
        {QStringLiteral("org_id"), text(organisation.id.trimmed())},
        {QStringLiteral("e_god"), period.year},
        {QStringLiteral("e_od"), period.from},
        {QStringLiteral("e_do"), period.to},
        {QStringLiteral("e_oddo"), periodText(period)},
        {QStringLiteral("e_code"), code},
        {QStringLiteral("e_mark"), period.mark},
        {QStringLiteral("e_kv"), period.quarter},
    };
    // Two earlier numbers become org_was0 and org_was1. deleteStatement writes the same names from
    // the count alone, so both must number from 0.
    for (qsizetype i = 0; i < organisation.earlierIds.size(); ++i)
        values.insert(QStringLiteral("org_was%1").arg(i), text(organisation.earlierIds[i].trimmed()));
    return values;
}

// The period's rows of a replace, as the delete and the earlier numbers find them.
QString periodCondition(const CentralReport &report)
{
    // Without byYear both ends must match exactly: sending January to March leaves a row for
    // January to June in place.
    return report.byYear ? QStringLiteral("GODINA = :e_god") : QStringLiteral("ODDATUMA = :e_od AND DODATUMA = :e_do");
}

// The state of one send. It keeps references to the caller's objects, so it must not outlive the
// call. send() fills it by position, so the order of the members matters.
struct Run
{
    data::Session &session;
    const CentralReport &report;
    const QVariantMap values;
    const StepHook &hook;
    const SendTexts &texts;
    SendOutcome out;

    // Runs one statement with the values it names. The row count is written only on success; after
    // a failure the caller's number is unchanged.
    data::Result exec(const QString &sql, int *rows = nullptr)
    {
        data::Statement s(session, sql);
        bindValues(s, sql, values);
        const data::Result r = s.exec();
        if (r && rows)
            *rows = s.rowsAffected();
        return r;
    }
    // Without a hook the step succeeds. A failed result from the hook stops the send as a database
    // error would.
    data::Result step(SendStep st) { return hook ? hook(st) : data::Result(); }
    // The message of a failed step ("Transaction Error - " and the error code or
    // text, " #", the step, the driver's text).
    void fail(int failedStep, const data::Result &r)
    {
        // Delete, insert and stamp are told under the report's own numbers. With an insertStep of
        // 7 the message shows "07", while failedStep stays 2 for the program.
        const int told = failedStep == 1 ? report.deleteStep : failedStep == 2 ? report.insertStep
                         : failedStep == 5 ? report.stampStep : failedStep;
        failAs(failedStep, QStringLiteral("%1").arg(told, 2, 10, QLatin1Char('0')), r);
    }
    void failAs(int failedStep, const QString &tag, const data::Result &r)
    {
        // Set before tellRows, which reads it to decide whether the commit may have gone through.
        out.failedStep = failedStep;
        out.message = transactionErrorText(texts, r, tag);
        tellRows(r);
    }
    // What became of the central rows: a commit whose connection went may
    // have reached the server; every other failure rolled the send back.
    void tellRows(const data::Result &r)
    {
        const bool unknown = out.failedStep == 3 && r.code() == data::ConnectionLost;
        out.message += QStringLiteral("\n\n") + (unknown ? texts.commitUnknown : texts.nothingSent);
    }
    // Tries the central table and the sources before the transaction begins, so that a table that
    // cannot be opened is told before any row is touched.
    data::Result openTables()
    {
        if (data::Result r = session.access(*report.table).open(); !r)
            return r;
        const auto unknown = [](const QString &label) { return data::Error(data::BackEndError, QStringLiteral("%1?").arg(label)); };
        // A source left empty names no table: refused as an unknown one.
        const data::Result r = report.sourceTables.contains(QString())
                                   ? data::Result(unknown(QString()))
                                   : data::checkTableList(session, report.sourceTables, unknown);
        session.access(*report.table).close();
        return r;
    }
};

// Asks the guards in order and stops at the first that returns a text, which becomes the whole
// message. An empty text lets the send go on, and an empty guard is passed over.
bool refusedBy(const QList<SendGuard> &guards, SendOutcome &out)
{
    for (const SendGuard &guard : guards) {
        if (!guard)
            continue;
        if (const QString refusal = guard(); !refusal.isEmpty()) {
            out.message = refusal;
            return true;
        }
    }
    return false;
}

// A null code means replace the period; otherwise the rows are added under that code. Once the
// transaction has begun, each failure rolls back first and is told after.
SendOutcome send(data::Session &session, const CentralReport &report, const Organisation &organisation,
                 const Period &period, const QString *code, const QList<SendGuard> &guards,
                 const StepHook &hook, const SendTexts &texts)
{
    Run run{session, report, valuesOf(*report.table, organisation, period, code ? *code : QString()), hook, texts, {}};
    if (refusedBy(guards, run.out))
        return run.out;
    if (data::Result r = run.openTables(); !r) {
        // Told as the insert step when sending under a code, and as the delete step when
        // replacing.
        run.fail(code ? 2 : 1, r);
        return run.out;
    }
    if (data::Result r = run.step(SendStep::Named); !r) {
        run.fail(0, r);
        return run.out;
    }
    data::Transaction tx(session);
    if (!tx.started()) {
        run.fail(0, tx.started());
        return run.out;
    }
    if (data::Result r = run.step(SendStep::Begun); !r) {
        run.fail(0, r);
        return run.out;
    }
    const QString table = tableRef(*report.table);
    // A table without the organisation's name column knows its rows by the number alone.
    const QString mine = report.byNumberOnly ? QStringLiteral("IDOOO = :org_id")
                                             : QStringLiteral("NAZIVOOO = :org_name AND IDOOO = :org_id");
    if (code) {
        // The code must be new for the organisation.
        const QString codeColumn = report.codeColumn.isEmpty() ? columnOfKind(report, CentralColumn::Code)
                                                               : report.codeColumn;
        // Looks among this organisation's rows only, so another organisation may use the same
        // code.
        data::Statement s(session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3 = :e_code")
                                       .arg(table, mine, codeColumn));
        bindValues(s, s.sql(), run.values);
        data::Result r = s.exec();
        if (r && s.next() && s.value(0).toInt() > 0) {
            (void)tx.rollback();
            // The message is just the text about the code, and failedStep is not set: this is a
            // refusal, not a database error.
            run.out.message = texts.codeTaken.arg(*code);
            return run.out;
        }
        // The hook gets Deleted here too, though nothing was deleted, so both ways pass through
        // the same steps.
        if (r)
            r = run.step(SendStep::Deleted);
        if (!r) {
            (void)tx.rollback();
            run.fail(1, r);
            return run.out;
        }
    } else {
        // These statements run inside the transaction, so a later failure takes back their work as
        // well. The hook is called before each one.
        for (const PreparationStatement &p : report.preparation) {
            data::Result r = run.step(SendStep::Preparing);
            if (r)
                r = run.exec(p.sql);
            if (!r) {
                // Told as the work table's statements are: the code, "#", the letter, the driver's text.
                (void)tx.rollback();
                run.out.failedStep = 4;
                run.out.message = QString::number(r.code()) + QLatin1Char('#') + p.letter + QLatin1Char(' ') + r.text();
                run.tellRows(r);
                return run.out;
            }
        }
        // The count of earlier numbers must be that of the organisation given to valuesOf, or the
        // statement would name parameters that have no value.
        data::Result r = run.exec(deleteStatement(report, int(organisation.earlierIds.size())));
        if (r)
            r = run.step(SendStep::Deleted);
        if (!r) {
            (void)tx.rollback();
            run.fail(1, r);
            return run.out;
        }
    }
    int rows = 0;
    // Comes after the delete, so the new rows are not deleted with the old. Sharing its
    // transaction means that a failed insert also brings the earlier rows back.
    data::Result r = run.exec(insertStatement(session, report), &rows);
    if (r)
        r = run.step(SendStep::Inserted);
    if (!r) {
        (void)tx.rollback();
        run.fail(2, r);
        return run.out;
    }
    // The stamp works in the open transaction: rows and stamp are kept together or not at all.
    if (report.stamp) {
        r = report.stamp(session, period);
        if (r)
            r = run.step(SendStep::Stamped);
        if (!r) {
            (void)tx.rollback();
            run.fail(5, r);
            return run.out;
        }
    }
    // The last point at which the hook can stop the send. Its refusal rolls back and is told as
    // step 3, like a failed commit.
    r = run.step(SendStep::Committing);
    if (r)
        r = tx.commit();
    else
        (void)tx.rollback();
    if (!r) {
        run.fail(3, r);
        return run.out;
    }
    // Set only once the commit has succeeded.
    run.out.sent = true;
    run.out.rows = rows;
    if (!report.candidates.isEmpty()) {
        // Counted after the commit: a failed count leaves the send as it is,
        // and is told apart, never taken for nothing left out.
        data::Statement count(session, QStringLiteral("SELECT COUNT(*) FROM ") + report.candidates);
        QVariantMap values = run.values;
        // The report's own values are added to the usual ones, and replace any of the same name.
        values.insert(report.candidateValues);
        bindValues(count, count.sql(), values);
        data::Result counted = count.exec();
        if (counted && count.next())
            run.out.leftOut = qMax(0, count.value(0).toInt() - rows);
        else if (counted)
            counted = count.readResult();
        if (!counted)
            run.out.leftOutUncounted = counted.error().engineWords();
    }
    return run.out;
}

} // namespace

// The expression goes into the SELECT list as written; cut() is the one that shortens it to the
// column.
CentralColumn source(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::Source, QString::fromLatin1(expression)};
}

CentralColumn cut(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::SourceCut, QString::fromLatin1(expression)};
}

CentralColumn dayAsDate(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::DayAsDate, QString::fromLatin1(expression)};
}

CentralColumn dayOrZero(const char *column, const char *expression)
{
    return {QString::fromLatin1(column), CentralColumn::DayAsDateOrZero, QString::fromLatin1(expression)};
}

// The expression stays empty because its SQL depends on the engine; valueOf calls the builder when
// the session's dialect is known.
CentralColumn dialectal(const char *column, std::function<QString(const data::Dialect &)> build)
{
    return {QString::fromLatin1(column), CentralColumn::Dialectal, QString(), std::move(build)};
}

// For kinds that need no SQL from the report, such as the year or the organisation's number.
CentralColumn given(const char *column, CentralColumn::Kind kind)
{
    return {QString::fromLatin1(column), kind, QString()};
}

// With code 90, tag "02" and the text "disk full" the error reads "90 #02 disk full". The limit
// applies to this part alone; the opening words from texts come on top of it.
QString transactionErrorText(const SendTexts &texts, const data::Result &failure, const QString &tag)
{
    const QString lead = texts.errorLead == SendTexts::ErrorLead::PlatformText ? failure.error().message().text
                                                                              : QString::number(failure.code());
    QString error = lead + QStringLiteral(" #") + tag + QLatin1Char(' ') + failure.text();
    if (texts.errorLimit > 0 && error.size() > texts.errorLimit) {
        // With a limit of 10 and the first half of a pair in place 10, only 9 units are kept.
        qsizetype keep = texts.errorLimit;
        // A character written as two code units goes whole or not at all.
        if (error.at(keep - 1).isHighSurrogate())
            --keep;
        error.truncate(keep);
    }
    return texts.transactionError + error;
}

// Cuts before trimming, because the cut itself may end on a space: "Zadruga Banat" in a column of
// 8 becomes "Zadruga " and then "Zadruga". A table without the name column only gets the trimming.
QString centralName(const data::TableDef &table, const QString &name)
{
    const data::FieldDef *field = fieldOf(table, QStringLiteral("NAZIVOOO"));
    QString cut = name;
    if (field && field->maxChars > 0)
        cut = cut.left(field->maxChars);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut;
}

QString periodText(const Period &period)
{
    const core::Picture &d6 = core::Picture::cached(QStringLiteral("@d6."));
    return d6.format(QVariant(period.from)) + QLatin1Char('-') + d6.format(QVariant(period.to));
}

// The first column of the kind, or an empty text when there is none. Callers put the result
// straight into a WHERE, so a report that uses byPeriodMark must list a PeriodMark column.
QString columnOfKind(const CentralReport &report, CentralColumn::Kind kind)
{
    for (const CentralColumn &c : report.columns)
        if (c.kind == kind)
            return c.column;
    return QString();
}

QString insertStatement(data::Session &session, const CentralReport &report)
{
    QStringList columns, values;
    // One loop fills both lists, so each value stands in the place of its column.
    for (const CentralColumn &c : report.columns) {
        columns << c.column;
        values << valueOf(session.dialect(), *report.table, c);
    }
    // All three texts go into a single arg call, which replaces them in one pass. In chained calls
    // a "%2" inside an expression would be taken for a place to fill.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3")
               .arg(tableRef(*report.table), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")))
           + sourceClause(report);
}

QString deleteStatement(const CentralReport &report, int earlierIds)
{
    // Here the number and the mark decide alone; name, dates and earlier numbers play no part.
    if (report.byPeriodMark)
        return QStringLiteral("DELETE FROM %1 WHERE IDOOO = :org_id AND %2 = :e_mark")
            .arg(tableRef(*report.table), columnOfKind(report, CentralColumn::PeriodMark));
    QString number = QStringLiteral("IDOOO = :org_id");
    if (earlierIds > 0) {
        QStringList was;
        for (int i = 0; i < earlierIds; ++i)
            was << QStringLiteral(":org_was%1").arg(i);
        // Two earlier numbers give IN (:org_was0, :org_was1). COALESCE lets an empty earlier
        // number also find rows whose number is NULL, and the outer brackets keep the OR from
        // escaping the name and period conditions.
        number = QStringLiteral("(IDOOO = :org_id OR COALESCE(IDOOO, '') IN (%1))").arg(was.join(QStringLiteral(", ")));
    }
    return QStringLiteral("DELETE FROM %1 WHERE NAZIVOOO = :org_name AND %2 AND %3")
        .arg(tableRef(*report.table), number, periodCondition(report));
}

// Finds the other numbers under which this name has rows for the same period; given back as
// earlierIds, they let the delete take those rows too. An empty list can mean none or a failure,
// and only result tells which.
QStringList earlierNumbers(data::Session &session, const CentralReport &report, const Organisation &organisation,
                           const Period &period, data::Result *result)
{
    QStringList numbers;
    if (result)
        *result = {};
    // These reports do not look for rows by name, so there is nothing to search: the list is empty
    // and the result a success.
    if (!report.table || report.byNumberOnly || report.byPeriodMark || fieldOf(*report.table, QStringLiteral("NAZIVOOO")) == nullptr)
        return numbers;
    data::TableAccess &access = session.access(*report.table);
    data::Result r = access.open();
    if (r) {
        // A NULL number comes back as an empty text, the form in which deleteStatement matches it
        // again.
        const QString sql = QStringLiteral("SELECT DISTINCT COALESCE(IDOOO, '') FROM %1 WHERE NAZIVOOO = :org_name "
                                           "AND COALESCE(IDOOO, '') <> :org_id AND %2 ORDER BY 1")
                                .arg(tableRef(*report.table), periodCondition(report));
        data::Statement s(session, sql);
        bindValues(s, sql, valuesOf(*report.table, {organisation.name, organisation.id, {}}, period, QString()));
        r = s.exec();
        // The loop ends in the same way after the last row and after a read error, so readResult
        // is asked afterwards. On an error the numbers read so far are dropped, since part of a
        // list would look complete.
        while (r && s.next())
            numbers << s.value(0).toString().trimmed();
        if (r)
            r = s.readResult();
        access.close();
    }
    if (result)
        *result = r;
    return r ? numbers : QStringList();
}

SendOutcome replacePeriod(data::Session &session, const CentralReport &report, const Organisation &organisation,
                          const Period &period, const QList<SendGuard> &guards, const StepHook &hook,
                          const SendTexts &texts)
{
    return send(session, report, organisation, period, nullptr, guards, hook, texts);
}

SendOutcome sendMarked(data::Session &session, const CentralReport &report, const Organisation &organisation,
                       const Period &period, const QString &code, const QList<SendGuard> &guards,
                       const StepHook &hook, const SendTexts &texts)
{
    // The address is never null, so even an empty code takes the path that checks the code and
    // deletes nothing.
    return send(session, report, organisation, period, &code, guards, hook, texts);
}

} // namespace common::ereports
