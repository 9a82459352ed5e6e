#pragma once
// The young-stock tests of both cattle programs write their calves alike
// (the owner "0001"'s female calf of the dam "DAM", tattoo "T-DAM", born 30
// days before the test's day, in the register of 2025 under the program's
// book, breed and sire) and put a calf into a window's buffer as the
// young-stock list leaves it: read by its register key.

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include "platform/data/tests/support/enginetest.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>

namespace cattletest {

// What a program's calves are written with.
struct CalfDefaults
{
    qint32 born = 0;   // the day of birth
    QString book;      // KNJIGA
    QString breed;     // RASA
    QString sire;      // OTAC; empty: none
};

// The calf `tattoo` with the identifier `id` and register number `number`,
// filled further by `more`; a refused row fails the test.
template<class Podmlad>
void insertCalf(data::Session &session, const CalfDefaults &defaults, const QString &tattoo, const QString &id,
                int number, const std::function<void(Podmlad &)> &more = {})
{
    ASSERT_TRUE(datatest::insertRow<Podmlad>(session, [&](Podmlad &p) {
        p.TETOVIR_GR = tattoo;
        p.IDG = id;
        p.SH_VLASNIKA = QStringLiteral("0001");
        p.IDM = QStringLiteral("DAM");
        p.TM = QStringLiteral("T-DAM");
        p.DATUM = defaults.born;
        p.KNJIGA = defaults.book;
        p.GODREG = 2025;
        p.REGBR = number;
        p.RASA = defaults.breed;
        p.STATUS_T = QStringLiteral("Ž");
        if (!defaults.sire.isEmpty())
            p.OTAC = defaults.sire;
        if (more)
            more(p);
    }));
}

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
