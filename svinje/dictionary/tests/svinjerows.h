#pragma once
// Rows the tests of Svinje's registers put in and read back as text: a sow's
// litter, and the rows of a statement with their values joined.

#include "svinje_dict/tables/SPRAS.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace svinjetest {

// A litter of sow `tattoo` of `owner` born on `day` (register book "RP", the
// second, ten born alive and one dead); `more` sets what a case needs.
inline void addLitter(data::Session &session, const QString &owner, const QString &tattoo, qint32 day,
                      const std::function<void(svinje::SPRAS &)> &more = {})
{
    ASSERT_TRUE(datatest::insertRow<svinje::SPRAS>(session, [&](svinje::SPRAS &l) {
        l.SH_VLAM = owner;
        l.TETOVIRM = tattoo;
        l.DATUM = day;
        l.RECNO = QStringLiteral("%1-%2-%3").arg(owner, tattoo).arg(day);
        l.REDBR = 1;
        l.KNJIGA = QStringLiteral("RP");
        l.LEGLO = 2;
        l.ZIVIH = 10;
        l.MRTVIH = 1;
        if (more)
            more(l);
    }));
}

// The rows of `sql`, values joined by "|": numbers with at most two
// decimals, NULL as nothing, texts trimmed.
inline QStringList rowValues(data::Session &session, const QString &sql)
{
    QStringList out;
    data::Statement st(session, sql);
    EXPECT_TRUE(st.exec()) << sql.toStdString();
    while (st.next()) {
        QStringList row;
        for (int i = 0; i < st.columnCount(); ++i) {
            const QVariant v = st.value(i);
            if (v.isNull())
                row << QString();
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                row << QString::number(std::round(v.toDouble() * 100) / 100);
            else
                row << v.toString().trimmed();
        }
        out << row.join(u'|');
    }
    return out;
}

} // namespace svinjetest
