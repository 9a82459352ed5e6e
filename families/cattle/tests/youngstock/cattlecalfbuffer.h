#pragma once
// The young-stock tests of both cattle programs put a calf into a window's
// buffer as the young-stock list leaves it: read by its register key.

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace cattletest {

// The calf of tattoo `tattoo` into `windows`' buffer of Podmlad (the
// program's young-stock record), fetched by its book, year and number.
template<class Podmlad>
void currentCalf(data::Session &windows, const QString &tattoo)
{
    data::Statement st(windows, QStringLiteral("SELECT KNJIGA, GODREG, REGBR FROM {Podmlad} WHERE TETOVIR_GR = :t"));
    st.bind(QStringLiteral("t"), tattoo);
    ASSERT_TRUE(st.exec());
    ASSERT_TRUE(st.next());
    Podmlad &p = windows.record<Podmlad>();
    p = Podmlad();
    p.KNJIGA = st.value(0).toString();
    p.GODREG = decltype(p.GODREG)(st.value(1).toInt());
    p.REGBR = st.value(2).toInt();
    ASSERT_TRUE(windows.access<Podmlad>().open());
    ASSERT_TRUE(windows.access<Podmlad>().fetch(Podmlad::Key::Po_Registru));
}

} // namespace cattletest
