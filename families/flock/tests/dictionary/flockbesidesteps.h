#pragma once
// The steps a flock program's test of one database shared with another
// program takes on the program's own session: a settings row the other
// program wrote, read back through the program's own record; and the
// program's owners, none of the other program's among them, then an owner
// 0001 of its own beside the other program's owner 0001.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace flockdictionarytest {

// Settings row `row` as the program's Paramet reads it holds `expected`.
template<class Paramet>
void expectSettingsRow(data::Session &session, qint16 row, const QString &expected)
{
    data::TableAccess &settingsRows = session.access<Paramet>();
    ASSERT_TRUE(settingsRows.open());
    session.record<Paramet>().RB = row;
    ASSERT_TRUE(settingsRows.fetch(Paramet::Key::Po_RB));
    EXPECT_EQ(session.record<Paramet>().PODACI, expected);
}

// The program's owners are none at first; its own owner 0001 `name` is then written.
template<class Owner>
void expectOwnersOfItsOwn(data::Session &session, const QString &name)
{
    data::TableAccess &owners = session.access<Owner>();
    ASSERT_TRUE(owners.open());
    qint64 n = -1;
    ASSERT_TRUE(owners.count({}, {}, &n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(datatest::insertRow<Owner>(session, [&](Owner &v) {
        v.SH_VLASNIKA = QStringLiteral("0001");
        v.IME = name;
    }));
}

} // namespace flockdictionarytest
