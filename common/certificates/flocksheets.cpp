/*
 * Supplies the fixed codes and field names by which offspring are tallied from a litters table,
 * and turns one year's tally into a report row. The profile carries the litter shares with it, and
 * the row's fields share one prefix.
 */
#include "flocksheets.h"

using namespace Qt::StringLiterals;

namespace common::flocksheets {

// Each share is 1000 divided by 1, 2, 3 or 4 and rounded down, so three young of type "T" add up
// to 999, not 1000.
QList<LitterShare> litterShares()
{
    return {{u"J"_s, 1000}, {u"B"_s, 500}, {u"T"_s, 333}, {u"4"_s, 250}};
}

OffspringProfile offspring(const data::TableDef &litters)
{
    // Only the table's address is kept, so `litters` must outlive the profile.
    return {.litters = &litters,
            .sireId = u"IDO"_s,
            .year = u"GODREG"_s,
            .klass = u"KLASA"_s,
            .sex = u"POL"_s,
            .type = u"TIP"_s,
            .use = u"UPOTREBA"_s,
            .weight = u"TEZINA"_s,
            .male = u"M"_s,
            .classes = {u"I"_s, u"II"_s, u"III"_s},
            .firstClassUses = {u"P"_s},
            .single = u"J"_s,
            .twins = u"B"_s,
            .triplets = u"T"_s,
            .shares = litterShares(),
            .breeding = u"P"_s,
            .slaughtered = u"Z"_s,
            .died = u"U"_s};
}

report::Row offspringRow(const OffspringYear &y)
{
    report::Row row;
    // Prefixes each name, so "M1" is stored as "PRI:M1".
    const auto set = [&](const char *name, const QVariant &value) { row.set(u"PRI:"_s + QString::fromLatin1(name), value); };
    set("GODINA", y.year);
    set("KLASA", QString());
    set("UKUPNOP", y.litters);
    set("UKUPNOOJ", y.litters);
    set("UKUPNOJA", 0);
    set("UKUPNOPO", 0);
    const char *males[] = {"M1", "M2", "M3"};
    const char *females[] = {"Z1", "Z2", "Z3"};
    // Index 0 goes to M1 and Z1, index 2 to M3 and Z3; the name lists must stay as long as the
    // loop.
    for (int i = 0; i < 3; ++i) {
        set(males[i], y.male[i]);
        set(females[i], y.female[i]);
    }
    set("UJ", y.young);
    const char *types[] = {"U1", "U2", "U3", "U4"};
    for (int i = 0; i < 4; ++i)
        set(types[i], y.byType[i]);
    set("TEZ1", y.averageWeight);
    set("PM", y.breeding[0]);
    set("PZ", y.breeding[1]);
    set("ZM", y.slaughtered[0]);
    set("ZZ", y.slaughtered[1]);
    set("UM", y.died[0]);
    set("UZ", y.died[1]);
    return row;
}

} // namespace common::flocksheets
