#pragma once
// The boars' counting, as the production form of boars and the results of
// the insemination centres' boars make it with windows and filters of their
// own: the matings of a window counted per boar (found in the register by
// breeder and tattoo), each a sow's when the female's earliest litter is
// dated on or before the mating and a gilt's otherwise; and the litters each
// counted boar sired in a litter window, a gilt's when its litter number is
// 1 and a sow's otherwise. Litters are not tied to the matings counted, so
// a boar may have more litters than matings.
//
// boarCounts() is a derived table with one row per counted boar:
// ODG, TET (the boar's breeder and tattoo as the register writes them), RASA, HB (his breed and herd-book
// number), K_OSEM, UK_OSEM (sows' and all matings), K_OPR, N_OPR, UK_OPR
// (litters), K_Z, K_M, N_Z, N_M (piglets born alive and dead of sows' and
// gilts' litters). Its conditions name the mating `p`, the boar `b` and,
// for the litters, the litter `s` and its sire `b`.

#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace data {
class Dialect;
class Statement;
} // namespace data

namespace svinje {

struct BoarCounting
{
    qint32 matingsFrom = 0;   // both ends included
    qint32 matingsTo = 0;
    qint32 littersFrom = 0;
    qint32 littersTo = 0;
    QString matingJoins;      // further tables of the matings ("JOIN {VLASNICI} o ON ...")
    QString matingCondition;  // empty: every mating of a registered boar
    QString litterJoins;
    QString litterCondition;  // empty: every litter of a counted boar
    QVariantMap values;       // the conditions' named values
};

QString boarCounts(const data::Dialect &dialect, const BoarCounting &counting);
// The matings' side alone, one row per counted boar: ODG, TET, RASA, HB,
// K_OSEM, UK_OSEM (the litter window's values are bound but not used).
QString boarMatings(const data::Dialect &dialect, const BoarCounting &counting);
void bindBoarCounting(data::Statement &statement, const BoarCounting &counting);

} // namespace svinje
