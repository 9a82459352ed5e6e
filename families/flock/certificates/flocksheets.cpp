/*
 * Supplies what the sheet templates in the header share: the text for a failed read, the profiles
 * that tell the ancestor block and the offspring count which columns and codes to read, and the
 * conversion of a counted year into report values. The two profiles keep pointers to the table
 * definitions they are given, so those definitions must outlive them. No function here reads the
 * database or keeps state.
 */
#include "flocksheets.h"

using namespace Qt::StringLiterals;

namespace flock::flocksheets {
using namespace ::common;

// `what` completes the phrase after "podaci", so callers pass words such as "o grlu". `failed`
// must be a result that did fail, as its error is read unconditionally.
QString unreadSheetText(const QString &id, const QString &what, const data::Result &failed)
{
    // Both values go in with one arg() call, so a "%2" inside the identifier stays as it is; the
    // engine's words are joined afterwards and may hold percent signs.
    return u"Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci %2, pa ništa nije odštampano niti "
           u"upisano u datoteku. Proverite vezu sa bazom, pa pokušajte ponovo.\n"_s.arg(id.trimmed(), what)
           + failed.error().engineWords();
}

QList<LitterShare> litterShares()
{
    // In thousandths of a litter: two B young add up to 1000, three T young to 999.
    return {{u"J"_s, 1000}, {u"B"_s, 500}, {u"T"_s, 333}, {u"4"_s, 250}};
}

AncestorBlockProfile ancestry(const data::TableDef &animals, const data::TableDef &ancestors,
                              const data::TableDef &outside, const data::TableDef &litters,
                              const data::TableDef &production, const QString &productionValue)
{
    using V = AncestorValue;
    using C = AncestorComputed;
    return {.animals = &animals,
            .ancestors = &ancestors,
            .ownerField = u"SH_VLASNIKA"_s,
            .tattooField = u"TETOVIR"_s,
            .tattooFields = {{u"O"_s, u"TETOVIR_O"_s}, {u"M"_s, u"TETOVIR_M"_s}},
            .idSuffix = u"_ID"_s,
            .values = {V{u"ID"_s, u"_ID"_s, u"ACS"_s, u"ID"_s},
                       V{u"HB"_s, u"_HB"_s, u"HB"_s, u"HB"_s},
                       V{u"DATUM"_s, u"_DATUM"_s, u"DATUM"_s, u"DATUM"_s},
                       V{u"PEDIGRE"_s, u"_PEDBR"_s, u"BROJPEDIGREA"_s, u"PEDIGRE"_s},
                       V{u"KLASA"_s, u"_KLASA"_s, u"KLASA"_s, u"KLASA"_s},
                       V{u"MASA"_s, u"_MASA"_s, u"MASA"_s, u"TM"_s},
                       V{u"PLODNOST"_s, u"_PLODNOST"_s, u"PLODN"_s, u"PLODNOST"_s, C::Fertility}},
            .outside = &outside,
            .outsideTattoo = u"TETOVIR"_s,
            .outsideSire = u"O"_s,
            .outsideDam = u"M"_s,
            .outsideUpTo = 6,
            .litters = &litters,
            .litterOwner = u"SH_VLASNIKA"_s,
            .litterDamTattoo = u"TETOVIR_M"_s,
            .litterSireTattoo = u"TETOVIR_O"_s,
            .litterType = u"TIP"_s,
            .shares = litterShares(),
            .production = &production,
            .productionOwner = u"SH_VLASNIKA"_s,
            .productionTattoo = u"TETOVIR"_s,
            .productionValue = productionValue};
}

OffspringProfile offspring(const data::TableDef &litters)
{
    // The type codes J, B and T are the same as in litterShares(), so a change to one belongs in
    // both.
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
            .breeding = u"P"_s,
            .slaughtered = u"Z"_s,
            .died = u"U"_s};
}

report::Row offspringRow(const OffspringYear &y)
{
    report::Row row;
    // Each value is stored under "PRI:" and its name, so GODINA becomes PRI:GODINA.
    const auto set = [&](const char *name, const QVariant &value) { row.set(u"PRI:"_s + QString::fromLatin1(name), value); };
    set("GODINA", y.year);
    set("KLASA", QString());
    set("UKUPNOP", y.litters);
    set("UKUPNOOJ", y.litters);
    set("UKUPNOJA", 0);
    set("UKUPNOPO", 0);
    const char *males[] = {"M1", "M2", "M3"};
    const char *females[] = {"Z1", "Z2", "Z3"};
    // Arrays count from 0 and the names from 1: male[2] goes to PRI:M3.
    for (int i = 0; i < 3; ++i) {
        set(males[i], y.male[i]);
        set(females[i], y.female[i]);
    }
    set("UJ", y.young);
    const char *types[] = {"U1", "U2", "U3", "U4"};
    // byType needs four entries, the last going to PRI:U4. In the pairs below, index 0 goes to the
    // name ending in M and index 1 to the one ending in Z.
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

} // namespace flock::flocksheets
