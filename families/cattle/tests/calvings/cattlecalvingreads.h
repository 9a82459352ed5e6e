#pragma once
// What both cattle programs' calving tests read back alike: the first row of
// a query, its first `columns` values trimmed (none when the query gives no
// row; a failed query is a test failure).

#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace cattletest {

inline QStringList firstRow(data::Session &session, const QString &sql, int columns)
{
    data::Statement st(session, sql);
    EXPECT_TRUE(st.exec());
    QStringList out;
    if (st.next())
        for (int i = 0; i < columns; ++i)
            out << st.value(i).toString().trimmed();
    return out;
}

} // namespace cattletest
