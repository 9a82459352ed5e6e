#pragma once
// The herd both cattle programs' reproduction print tests print from, and
// the owner's cards they check alike over it. Three cows of the owner
// "0001": COW1 "Milka" (the program's breed and sire) with ten calvings, a
// calving card's nine and more, the fourth registered by text ("R2-77"), and
// two inseminations, the later one found "steona"; COW2 "Zora" with one
// insemination and no calving; COW3 "Šara", culled, with one insemination.
// The program writes each row its own way (its helpers, its defaults).

#include "families/cattle/reproduction/reproductionprints.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace cattletest {

template<class GRLA, class Promene>
struct ReproductionHerdRows
{
    // An animal of the owner "0001", filled further by `more`.
    std::function<void(const QString &id, const std::function<void(GRLA &)> &more)> animal;
    // The animal's calving of `day` and `parity`, filled further by `more`.
    std::function<void(const QString &id, qint32 day, int parity, const std::function<void(Promene &)> &more)> calving;
    // An insemination by the bull `bull`, with its finding (empty: none).
    std::function<void(const QString &id, qint32 day, const QString &bull, const QString &finding)> insemination;
    QString breed;   // COW1's
    QString sire;    // COW1's
};

// The herd around `printDay`: COW1's calving n on printDay + n * 400, its
// insemination 280 days before, by "B1" for an odd n and "NN" for an even
// one, the calf "CALF0n", book "K", year 1990 + n, number 100 + n.
template<class GRLA, class Promene>
void plantReproductionHerd(const ReproductionHerdRows<GRLA, Promene> &rows, qint32 printDay)
{
    using namespace Qt::StringLiterals;
    rows.animal(u"COW1"_s, [&](GRLA &g) {
        g.IME_GRLA = u"Milka"_s;
        g.RASA = rows.breed;
        g.OTAC = rows.sire;
    });
    for (int n = 1; n <= 10; ++n)
        rows.calving(u"COW1"_s, printDay + n * 400, n, [n, printDay](Promene &p) {
            p.DAT_OS = printDay + n * 400 - 280;
            p.DATUM_O = printDay + n * 400 - 280;
            p.BIK_OS = n % 2 ? u"B1"_s : u"NN"_s;
            p.ID_TELETA = u"CALF%1"_s.arg(n, 2, 10, QLatin1Char('0'));
            p.KNJIGA = u"K"_s;
            p.GODREG = qint16(1990 + n);
            p.REGBR = 100 + n;
            if (n == 4)
                p.REGISTAR2 = u"R2-77"_s;
        });
    rows.insemination(u"COW1"_s, printDay + 400 - 280, u"B1"_s, QString());
    rows.insemination(u"COW1"_s, printDay + 5000, u"B2"_s, u"steona"_s);
    rows.animal(u"COW2"_s, [](GRLA &g) { g.IME_GRLA = u"Zora"_s; });
    rows.insemination(u"COW2"_s, printDay + 130, u"B2"_s, QString());
    rows.animal(u"COW3"_s, [](GRLA &g) {
        g.IME_GRLA = u"Šara"_s;
        g.STATUS = u"I"_s;
    });
    rows.insemination(u"COW3"_s, printDay + 200, u"B1"_s, QString());
}

// With the culled COW3 current, the owner's cards `ownerCards` hold COW1 and
// COW2 and none of `leftOut` (texts of the culled cow); her own cards `alone`
// still print her name.
inline void expectOwnerCardsLeaveTheCulledOut(const std::function<QString(cattle::reproduction::Print)> &print,
                                              std::initializer_list<cattle::reproduction::Print> ownerCards,
                                              std::initializer_list<cattle::reproduction::Print> alone,
                                              const QStringList &leftOut)
{
    using namespace Qt::StringLiterals;
    for (cattle::reproduction::Print kind : ownerCards) {
        const QString text = print(kind);
        EXPECT_TRUE(text.contains(u"COW1"_s)) << int(kind);
        EXPECT_TRUE(text.contains(u"COW2"_s)) << int(kind);
        for (const QString &culled : leftOut)
            EXPECT_FALSE(text.contains(culled)) << int(kind) << " " << culled.toStdString();
    }
    for (cattle::reproduction::Print kind : alone)
        EXPECT_TRUE(print(kind).contains(u"Šara"_s)) << int(kind);
}

} // namespace cattletest
