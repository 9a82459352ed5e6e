#include "calvinginseminations.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace common {

QList<InseminationRecord> inseminationsBeforeCalving(data::Session &session, const QString &cow, qint32 calvingDay)
{
    QList<InseminationRecord> records;
    const data::TableDef *inseminations = session.dictionary().table("Osemen");
    if (!inseminations || !session.access(*inseminations).open())
        return records;
    data::Statement st(session, QStringLiteral("SELECT DATUM_O, BIK_OS, DATUM_K, NALAZ FROM {Osemen} WHERE IDG = :idg "
                                               "AND DATUM_O >= :from AND DATUM_O <= :to"));
    st.bind(QStringLiteral("idg"), cow);
    st.bind(QStringLiteral("from"), calvingDay - kInseminationFirstDay);
    st.bind(QStringLiteral("to"), calvingDay - kInseminationLastDay);
    if (st.exec())
        while (st.next())
            records.append({st.value(0).toInt(), st.value(1).toString(), st.value(2).toInt(), st.value(3).toString()});
    return records;
}

} // namespace common
