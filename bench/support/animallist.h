#pragma once
// The list bench/ui and bench/postgres open over their million animals: two
// orders (by identifier, by name) and seven columns, over the benchmark
// dictionary's ANIMAL table of either namespace.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>

namespace benchsupport {

template<class ANIMAL>
ui::ListDeclaration animalList()
{
    ui::ListDeclaration d;
    d.table<ANIMAL>();
    d.order(QStringLiteral("&1) ID"), ANIMAL::Key::Po_IDG);
    d.order(QStringLiteral("&2) Ime"), ANIMAL::Key::Po_Imenu);
    d.column(QStringLiteral("IDG"), ANIMAL::Field::IDG, QStringLiteral("@s13"));
    d.column(QStringLiteral("IME"), ANIMAL::Field::IME, QStringLiteral("@s20"));
    d.column(QStringLiteral("VLASNIK"), ANIMAL::Field::SH_VLASNIKA, QStringLiteral("@s5"));
    d.column(QStringLiteral("RASA"), ANIMAL::Field::RASA, QStringLiteral("@s4"));
    d.column(QStringLiteral("DATUM"), ANIMAL::Field::DATUM, QStringLiteral("@d6."));
    d.column(QStringLiteral("LAKT"), ANIMAL::Field::LAKT, QStringLiteral("@n2"));
    d.column(QStringLiteral("MLEKO"), ANIMAL::Field::MLEKO, QStringLiteral("@n7.1"));
    return d;
}

} // namespace benchsupport
