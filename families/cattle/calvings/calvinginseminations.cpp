/*
 * Reads one animal's services from the program's own table, as records for the form to choose
 * from. The roles are checked first, then the table is opened, and only then is the query built
 * from the role names. The caller gets the complete list or an empty one, never a part.
 */
#include "families/cattle/calvings/calvinginseminations.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace cattle {
using namespace ::common;

QList<InseminationRecord> inseminationsBeforeCalving(data::Session &session, const CalvingTables::Services &t,
                                                     const QString &cow, qint32 calvingDay, data::Result *read)
{
    QList<InseminationRecord> records;
    // A role left empty reads nothing, and says which.
    if (const data::Result r = requiredRoles({{"services.table", t.table}, {"services.animal", t.animal},
                                              {"services.day", t.day}, {"services.sire", t.sire},
                                              {"services.checkDay", t.checkDay}, {"services.finding", t.finding},
                                              {"services.window", t.window.declared() ? t.table : QString()}});
        !r) {
        qWarning("inseminationsBeforeCalving: %s", qPrintable(r.text()));
        return records;
    }
    const data::TableDef *services = session.dictionary().table(t.table.toLatin1().constData());
    if (!services)
        return records;
    if (data::Result r = session.access(*services).open(); !r) {
        if (read)
            *read = r;
        return records;
    }
    data::Statement st(session, QStringLiteral("SELECT %1, %2, %3, %4 FROM {%5} WHERE %6 = :dam AND %1 >= :from AND %1 <= :to")
                                    .arg(t.day, t.sire, t.checkDay, t.finding, t.table, t.animal));
    st.bind(QStringLiteral("dam"), cow);
    // The window counts days back from the calving, so firstDay is the larger number: with 160 and
    // 140, a calving on day 1000 takes services from day 840 to day 860.
    st.bind(QStringLiteral("from"), calvingDay - t.window.firstDay);
    st.bind(QStringLiteral("to"), calvingDay - t.window.lastDay);
    data::Result r = st.exec();
    if (r) {
        while (st.next())
            records.append({st.value(0).toInt(), st.value(1).toString(), st.value(2).toInt(), st.value(3).toString()});
        // The loop ends alike after the last row and on a broken read; only readResult tells the
        // two apart.
        r = st.readResult();
    }
    if (!r) {
        // Part of them is no ground to fill anything from.
        records.clear();
        if (read)
            *read = r;
    }
    return records;
}

} // namespace cattle
