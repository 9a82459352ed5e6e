/*
 * Describes to the shared book-register engine where Svinje keeps its data: the tables of owners,
 * places, services and books, and for each register the columns of its day, book, year and number.
 * The three litter registers are variations of one description of SPRAS, while matings stand on
 * PRIPUST. Each description is a local static built on first use and returned by const reference,
 * so callers share one copy.
 */
#include "registerprofile.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace br = common::birthregister;

QString registerValue(Register r)
{
    // In the order of the enumerators of Register, whose value is the index: Weanings is 2 and
    // gives "Zalucenja".
    static const QString values[] = {u"Prasenja"_s, u"Prasadi"_s, u"Zalucenja"_s, u"Pripusta"_s};
    return values[int(r)];
}

const br::RegisterProfile &registerProfile()
{
    static const br::RegisterProfile profile = [] {
        br::RegisterProfile p;
        p.tables.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s};
        p.tables.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .service = u"SH_SLUZBE"_s};
        p.tables.services = {.table = u"Sluzbe"_s, .number = u"SH_SLUZBE"_s, .seat = u"MESTO"_s};
        p.tables.books = {.table = u"Knjige"_s, .key = u"KNJ:PO_KNJ"_s, .code = u"KNJIGA"_s, .name = u"NAZIV"_s,
                          .year = u"GODINA"_s, .number = u"REDBR"_s, .closedOn = u"DATUM"_s};
        // The same letters stand in ownBookRules() and regionalBook(); a change must reach all
        // three.
        p.books = {{.letter = u"RP"_s, .namePrefix = QString()}};
        p.bookNameWidth = 30;
        return p;
    }();
    return profile;
}

const NumberedRegister &numberedRegister(Register r)
{
    static const NumberedRegister litters{.table = u"SPRAS"_s,
                                              .key = {u"SH_VLAM"_s, u"TETOVIRM"_s, u"DATUM"_s, u"RECNO"_s},
                                              .day = u"DATUM"_s,
                                              .book = u"KNJIGA"_s,
                                              .year = u"GODINA"_s,
                                              .number = u"REDBR"_s,
                                              .outOfRegister = u"VANREGISTRA"_s,
                                              .condition = QString(),
                                              .order = {u"SH_VLAM"_s, u"TETOVIRM"_s},
                                              .owner = u"SH_VLAM"_s};
    static const NumberedRegister farrowings = litters;
    static const NumberedRegister piglets = [] {
        NumberedRegister p = litters;
        p.number = u"REGPRAS"_s;
        // Only a litter with a first tattoo in either column takes a number; NULL counts as 0, so
        // NULL and 120 passes, NULL and 0 does not.
        p.condition = u"COALESCE(ZTETOD, 0) <> 0 OR COALESCE(MTETOD, 0) <> 0"_s;
        return p;
    }();
    static const NumberedRegister weanings = [] {
        NumberedRegister p = litters;
        // Weaning has its own day and year: a litter born on 20 September and weaned on 25 October
        // falls into the next livestock year. The book column stays shared.
        p.day = u"DATUMZ"_s;
        p.year = u"GODINAZ"_s;
        p.number = u"REGZAL"_s;
        return p;
    }();
    static const NumberedRegister matings{.table = u"PRIPUST"_s,
                                              .key = {u"SH_V"_s, u"DATUM"_s, u"TETOVIR_K"_s},
                                              .day = u"DATUM"_s,
                                              .book = u"KNJIGA"_s,
                                              .year = u"GODINA"_s,
                                              .number = u"REGBR"_s,
                                              .outOfRegister = u"VANREGISTRA"_s,
                                              .condition = QString(),
                                              .order = {u"SH_V"_s, u"TETOVIR_K"_s},
                                              .owner = u"SH_V"_s};
    // Also in enumerator order, since the index below is not checked.
    const NumberedRegister *const registers[] = {&farrowings, &piglets, &weanings, &matings};
    return *registers[int(r)];
}

const OwnBookRules &ownBookRules()
{
    static const OwnBookRules rules{.ownRegister = u"POSEBANREG"_s, .regionalLetter = u"RP"_s};
    return rules;
}

QString regionalBook(int service)
{
    // Organisation 7 gives "RP07", within the five characters of a book code.
    return br::bookCode(u"RP"_s, service);
}

} // namespace svinje
