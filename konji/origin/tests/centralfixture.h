#pragma once
// The main organisation's registry of horses over five generations with its
// gaps, beside the horse register's world (horsefixture.h), and the pick of
// one of them in the registry's list as a form's key button makes it.
//
// The subject 101 and its ancestors are keyed by their place in a full
// pedigree: the horse at 100 + i has its sire at 100 + 2i and its dam at
// 100 + 2i + 1 ("Grlo <i>"), so 102 is O, 103 M, 105 OM, 131 MMMM. The gaps:
// the dam 103 names no sire (so MO and all beyond it are unknown, though
// their rows are there), the sire's dam 105 names a dam 111 the registry
// does not hold, 104 has no chip, 105 year 0, 107 no name, 103 a chip of 21
// characters; the subject has sex 2, herd-book number 0 and register number
// 57. Beside them: 132 with neither number, 133 and 134 sharing a name, 135
// without a sire, 136 named as an origin record is in other letters, four
// more, and a row with key 0 that nothing may reach.

#include "konji/registry/tests/horsefixture.h"

#include "rudiv_dict/tables/KONJIGOO.h"

#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QToolButton>

namespace rudivhorsetest {

inline int depthOf(int index)
{
    int depth = 0;
    while (index > 1) {
        index /= 2;
        ++depth;
    }
    return depth;
}

inline QList<rudiv::KONJIGOO> centralHorses()
{
    using rudiv::KONJIGOO;
    QList<KONJIGOO> rows;
    for (int i = 1; i <= 31; ++i) {
        if (i == 11)
            continue;
        KONJIGOO g;
        g.GRLO = 100 + i;
        g.OTAC = i <= 15 ? 100 + 2 * i : 0;
        g.MAJKA = i <= 15 ? 100 + 2 * i + 1 : 0;
        g.POL = i % 2 == 0 ? 1 : 0;
        g.IME_GRLA = u"Grlo %1"_s.arg(i);
        g.MIKROCIP = u"9410000000%1"_s.arg(i, 5, 10, QLatin1Char('0'));
        g.GODROD = 2020 - 6 * depthOf(i);
        g.GME_HB = 1000 + i;
        g.GME_DEO = u"A-deo"_s;
        g.DATUMRODJENJA = 80000 + i;
        rows << g;
    }
    auto at = [&](int key) -> KONJIGOO & {
        for (KONJIGOO &g : rows)
            if (g.GRLO == key)
                return g;
        return rows.first();
    };
    at(101).POL = 2;
    at(101).GME_HB = 0;
    at(101).GME_RB = 57;
    at(101).RASANAZIV = u"LIPICANER IZ STARE ERGELE LIPICA U SLOVENIJI"_s;
    at(101).LINIJA = u"Maestoso Austria Bona XXI"_s;
    at(101).ROD = u"Sardinia"_s;
    at(101).REGISTARBROJ = u"R-101"_s;
    at(101).ZIG_LEVO = u"LEVI-ZIG-12"_s;
    at(101).ZIG_DESNO = u"D1"_s;
    at(101).BOJA_NAZIV = u"Siva"_s;
    at(101).LABREF = u"LAB-101"_s;
    at(103).OTAC = 0;
    at(103).MIKROCIP = u"123456789012345678901"_s;
    at(104).MIKROCIP.clear();
    at(105).GODROD = 0;
    at(107).IME_GRLA.clear();
    auto extra = [&](qint32 key, const QString &name, qint32 sire, qint32 dam) {
        KONJIGOO g;
        g.GRLO = key;
        g.OTAC = sire;
        g.MAJKA = dam;
        g.IME_GRLA = name;
        g.MIKROCIP = u"9420000000%1"_s.arg(key, 5, 10, QLatin1Char('0'));
        g.GODROD = 2010;
        rows << g;
    };
    extra(132, u"Bez Broja"_s, 0, 0);
    extra(133, u"Favory"_s, 102, 103);
    extra(134, u"FAVORY"_s, 104, 105);
    extra(135, u"Bez Oca"_s, 0, 115);
    extra(136, u"KOBILA MARA"_s, 0, 0);
    for (qint32 key = 137; key <= 140; ++key)
        extra(key, u"Tulipan %1"_s.arg(key), 0, 0);
    extra(0, u"NULA"_s, 101, 101);
    return rows;
}

class CentralFixture : public HorseFixture
{
protected:
    void SetUp() override
    {
        HorseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const rudiv::KONJIGOO &g : centralHorses())
            ASSERT_TRUE(datatest::insertRow<rudiv::KONJIGOO>(*session, [&](rudiv::KONJIGOO &r) { r = g; }));
    }

    // Clicks the form's key button and picks `key` in the registry's list
    // (0: the list is closed without a pick).
    static void pick(ui::FormWindow &form, qint32 key)
    {
        uitest::actOn(
            u"BrowseKonjiGOO"_s,
            [&](ui::WindowController &c) {
                ui::ListWindow &list = uitest::asList(c);
                if (key == 0) {
                    uitest::click(list, u"close"_s);
                    return;
                }
                ASSERT_TRUE(uitest::moveTo(list, QString::number(key), 1)) << key;
                uitest::click(list, u"select"_s);
            },
            [&] {
                auto *button = form.widget()->window()->findChild<QToolButton *>(u"registry"_s);
                ASSERT_TRUE(button);
                button->click();
            });
    }
};

} // namespace rudivhorsetest
