/*
 * Reads one cow's inseminations from a span of days before a calving, with the table and field
 * names supplied by the caller. Roles left empty, a table that can't be opened and a failed query
 * all give an empty list, the same as no insemination found.
 */
#include "calvinginseminations.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace common {

QList<InseminationRecord> inseminationsBeforeCalving(data::Session &session, const CalvingTables::Services &t,
                                                     const QString &cow, qint32 calvingDay)
{
    QList<InseminationRecord> records;
    const bool filled = requiredRoles({{"services.table", t.table}, {"services.animal", t.animal}, {"services.day", t.day},
                                       {"services.sire", t.sire}, {"services.checkDay", t.checkDay},
                                       {"services.finding", t.finding}})
                            .ok();
    Q_ASSERT_X(filled, "inseminationsBeforeCalving", "CalvingTables::Services");
    const data::TableDef *services = filled ? session.dictionary().table(t.table.toLatin1().constData()) : nullptr;
    if (!services || !session.access(*services).open())
        return records;
    // Names can't be bound as parameters, so they are put into the text, while the cow and the
    // days are bound.
    data::Statement st(session, QStringLiteral("SELECT %1, %2, %3, %4 FROM {%5} WHERE %6 = :dam AND %1 >= :from AND %1 <= :to")
                                    .arg(t.day, t.sire, t.checkDay, t.finding, t.table, t.animal));
    st.bind(QStringLiteral("dam"), cow);
    // The larger distance gives the earlier day: with a window of 315 to 225 days, a calving on
    // day 1000 reads days 685 to 775.
    st.bind(QStringLiteral("from"), calvingDay - kInseminationFirstDay);
    st.bind(QStringLiteral("to"), calvingDay - kInseminationLastDay);
    if (st.exec())
        while (st.next())
            records.append({st.value(0).toInt(), st.value(1).toString(), st.value(2).toInt(), st.value(3).toString()});
    return records;
}

} // namespace common
