// The rows of the animal table the data layer's benchmarks fill, on either
// engine (bench/data, bench/postgres): row `i` of a file of `rows` animals,
// each column's value as both write it.
#pragma once

#include <QtCore/QLatin1Char>
#include <QtCore/QString>

namespace benchsupport {

template<class Animal>
void fillAnimalRow(Animal &a, int i, int rows)
{
    a.IDG = QStringLiteral("RS%1").arg(i * 7 % rows, 10, 10, QLatin1Char('0'));
    a.MATBR = i;
    a.SH_VLASNIKA = QString::number(i % 5000);
    a.IME = QStringLiteral("Krava %1").arg(i);
    a.TETOVIR_GR = QString::number(i);
    a.RASA = QStringLiteral("HF");
    a.POL = QStringLiteral("Ž");
    a.DATUM = 70000 + i % 9000;
    a.TEZINA = 500 + i % 100;
    a.LAKT = qint16(i % 9);
}

} // namespace benchsupport
