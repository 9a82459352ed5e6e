#pragma once
// The rows the calving register's e-report tests of both cattle programs
// name besides the calvings: the bull "HB1" ("Bik", central identifier
// "ID-HB1") and the herd book "K1" ("Glavna knjiga"), over the program's
// bulls and books; and the calvings' registration as both write it.

#include "platform/data/tests/support/enginetest.h"

#include "platform/data/session.h"

#include <QtCore/QString>

#include <functional>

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

// A calving (Promene) of owner "0002" registered under `number` in book
// `book`, sired by `sire`, its calf "T<number>"; `breed`, when given, its breed.
template<class Promene>
std::function<void(Promene &)> registeredCalving(int number, const char *book, const char *sire, const QString &breed = {})
{
    return [=](Promene &p) {
        p.REGBR = number;
        p.KNJIGA = QString::fromLatin1(book);
        p.BIK_OS = QString::fromLatin1(sire);
        p.SH_VLASNIKA = QStringLiteral("0002");
        p.ID_TELETA = QStringLiteral("T%1").arg(number);
        if (!breed.isEmpty())
            p.RASA = breed;
    };
}

} // namespace cattletest
