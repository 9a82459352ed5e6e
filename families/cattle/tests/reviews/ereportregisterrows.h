#pragma once
// The rows the calving register's e-report tests of both cattle programs
// name besides the calvings: the bull "HB1" ("Bik", central identifier
// "ID-HB1") and the herd book "K1" ("Glavna knjiga"), over the program's
// bulls and books.

#include "platform/data/tests/support/enginetest.h"

#include "platform/data/session.h"

namespace cattletest {

template<class BIKOVI, class Knjige>
void insertRegisterSireAndBook(data::Session &session)
{
    datatest::insertRow<BIKOVI>(session, [](BIKOVI &b) {
        b.HB = QStringLiteral("HB1");
        b.IME_BIKA = QStringLiteral("Bik");
        b.ID = QStringLiteral("ID-HB1");
    });
    datatest::insertRow<Knjige>(session, [](Knjige &k) {
        k.KNJIGA = QStringLiteral("K1");
        k.NAZIV1 = QStringLiteral("Glavna knjiga");
    });
}

} // namespace cattletest
