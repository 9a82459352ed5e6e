// IspisTabele11: Table 1 of the owner in the owners' buffer (the owner's
// flock window's "TABELA 1"), the sheep by category, sent on request.

#include "licensingprocedures.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/T1OVCE.h"

#include "families/flock/shows/flocktable1tables.h"

using namespace Qt::StringLiterals;

namespace ovce {

// Declares Table 1 for sheep: which tables it reads, the word for each category and the headings
// printed. The profile is built on the first call and shared by later ones.
const common::shows::FlockTable1Profile &flockTable1Profile()
{
    static const common::shows::FlockTable1Profile profile = [] {
        common::shows::FlockTable1Profile p;
        common::shows::setFlockTable1Tables<Ovce, PJAG, HIDOVI, Sluzbe, T1OVCE>(p);
        p.name = u"IspisTabele11"_s;
        p.female = u"ovca"_s;
        p.male = u"ovan"_s;
        p.older = u"dviska"_s;
        p.yearling = u"šilježe"_s;
        p.newborn = u"jagnje"_s;
        // Pairs each category word with its caption. The words are read from the profile, so they
        // have to be assigned before this line.
        p.totals = {{p.female, u"Овце"_s}, {p.male, u"Овнови"_s}, {p.older, u"Движад"_s},
                    {p.yearling, u"Шиљежад"_s}, {p.newborn, u"Јагњад"_s}};
        p.title = u"Списак грла оваца на газдинству"_s;
        // The first five rows follow the order of the totals above; the sixth is the grand total.
        p.summaryRows = {u"Овце"_s, u"Овнови"_s, u"Движад (старости од 12 месеци до јагњења)"_s,
                         u"Шиљежад (старости од 6-12 месеци)"_s, u"Јагњад (старости од 0-6 месеци)"_s, u"Укупно"_s};
        using C = common::shows::FlockTable1Column;
        p.columns = {C::Line, C::Id, C::Tattoo, C::HerdBook, C::Category, C::Show};
        p.addressJoin = u","_s;
        return p;
    }();
    return profile;
}

void registerTable1Procedures(ui::ProcedureRegistry &registry)
{
    // Passes the function and not its result, so this call does not itself build the profile.
    common::shows::registerFlockTable1<VLASNICI, MESTA>(registry, u"IspisTabele11"_s, &flockTable1Profile);
}

} // namespace ovce
