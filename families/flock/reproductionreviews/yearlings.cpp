/*
 * Builds one SELECT from the selection's filled-in columns, holds its rows in memory, then passes
 * them one at a time through the session's shared record buffer to transferCalf(). The same loop
 * serves both modes: run bare, refusals are collected and the run goes on; run inside a
 * transaction, the first refusal ends it.
 */
#include "yearlings.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <vector>

namespace flock {

YearlingsOutcome transferYearlings(data::Session &session, const DayRange &period, const common::AnimalFromBirthRules &rules,
                                   qint32 today, const common::BirthTables &tables, const YearlingSelection &selection,
                                   const std::function<void(int, int)> &step)
{
    YearlingsOutcome out;
    const data::TableDef *births = session.dictionary().table(tables.youngStock.table.toUtf8().constData());
    // Without the table's definition or a day column no query can be built, so the result is error
    // -1 before any SQL runs.
    if (!births || selection.day.isEmpty()) {
        out.result = data::Error(-1, QStringLiteral("YearlingSelection.day ?"));
        return out;
    }
    // The selection on the server; a blank text may be stored as NULL.
    QStringList where{QStringLiteral("%1 >= :od AND %1 <= :do").arg(selection.day)};
    // Both ends of the period are included. Values are bound, while column names go into the text
    // as they stand.
    QVariantMap values{{QStringLiteral("od"), period.from}, {QStringLiteral("do"), period.to}};
    for (const QString &column : selection.needed)
        where << QStringLiteral("COALESCE(%1, '') <> ''").arg(column);
    if (!selection.sex.isEmpty()) {
        where << QStringLiteral("COALESCE(%1, '') <> :male").arg(selection.sex);
        values.insert(QStringLiteral("male"), selection.male);
    }
    // Each use gets its own placeholder: two gone uses give :gone0 and :gone1. An empty use column
    // skips the loop.
    for (int i = 0; !selection.use.isEmpty() && i < selection.goneUses.size(); ++i) {
        where << QStringLiteral("COALESCE(%1, '') <> :gone%2").arg(selection.use).arg(i);
        values.insert(QStringLiteral("gone%1").arg(i), selection.goneUses.at(i));
    }
    if (!selection.description.isEmpty()) {
        where << QStringLiteral("COALESCE(%1, '') <> :excluded").arg(selection.description);
        values.insert(QStringLiteral("excluded"), selection.excludedDescription);
    }
    // Columns are named in the definition's field order, so position i of a row belongs to field i
    // when the buffer is loaded.
    QStringList columns;
    for (int i = 0; i < births->fieldCount; ++i)
        columns << QString::fromLatin1(births->fields[i].column);
    const QStringList order = selection.order.isEmpty() ? QStringList{selection.day} : selection.order;
    data::Statement read(session, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 ORDER BY %4")
                                      .arg(columns.join(u", "), tables.youngStock.table, where.join(u" AND "),
                                           order.join(u", ")));
    read.bind(values);
    if (out.result = read.exec(); !out.result)
        return out;
    // Read to the end before anything is written.
    std::vector<QVariantList> rows;
    while (read.next()) {
        QVariantList row;
        for (int i = 0; i < births->fieldCount; ++i)
            row << read.value(i);
        rows.push_back(std::move(row));
    }
    // The loop also ends when a read fails; without this check a cut-off list would be transferred
    // as if complete.
    if (out.result = read.readResult(); !out.result)
        return out;
    data::TableAccess &buffer = session.access(*births);
    const int total = int(rows.size());
    const auto transferAll = [&]() -> data::Result {
        for (int i = 0; i < total; ++i) {
            // Counts rows already handled: three rows give 0, 1 and 2 of 3.
            if (step)
                step(i, total);
            (void)buffer.loadRow(rows.at(std::size_t(i)));
            // transferCalf() is handed no row, so the buffer must be loaded first. Outcomes other
            // than Transferred and Failed change neither written nor refused.
            const common::TransferResult r = common::transferCalf(session, rules, today, tables);
            if (r.outcome == common::TransferOutcome::Transferred)
                ++out.written;
            else if (r.outcome == common::TransferOutcome::Failed && selection.oneTransaction)
                return r.result ? data::Result(data::Error(-1, r.message)) : r.result;
            else if (r.outcome == common::TransferOutcome::Failed)
                out.refused << QString::number(r.result.code()) + QLatin1Char(' ') + r.result.text();
        }
        return {};
    };
    // In this mode the loop returns no error; refusals are in out.refused.
    if (!selection.oneTransaction) {
        (void)transferAll();
        return out;
    }
    out.result = data::Transaction::run(session, transferAll);
    // The count rose before the rollback: a refusal on the fourth row would otherwise leave up to
    // 3 here.
    if (!out.result)
        out.written = 0;
    return out;
}

} // namespace flock
