#pragma once
// Every row of a query read whole before the caller goes on: a caller that
// writes while it walks the rows would otherwise end the read on engines that
// share one connection. A failure of the statement or of any row's read is
// the result, and then no row is given:
//
//     const svinje::ReadRows read = svinje::readRows(session, u"SELECT ID FROM {SVINJE}"_s);
//     if (!read.result)
//         return read.result;
//     for (const QVariantList &row : read.rows) ...

#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QList>
#include <QtCore/QVariantList>

namespace svinje {

struct ReadRows
{
    data::Result result;
    QList<QVariantList> rows;   // each row's columns in the statement's order
};

inline ReadRows readRows(data::Session &session, const QString &sql, const QVariantMap &values = {})
{
    ReadRows out;
    data::Statement st(session, sql);
    st.bind(values);
    if (out.result = st.exec(); !out.result)
        return out;
    while (st.next()) {
        QVariantList row;
        for (int i = 0; i < st.columnCount(); ++i)
            row.append(st.value(i));
        out.rows.append(row);
    }
    if (out.result = st.readResult(); !out.result)
        out.rows.clear();
    return out;
}

} // namespace svinje
