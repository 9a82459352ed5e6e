/*
 * Supplies the goats' words, columns and summary rows to the flock family's Table 1 and registers
 * the procedure that prints it. Registration passes the address of flockTable1Profile(), not a
 * built profile, so the profile is made when that function is first called.
 */
#include "kozetable1.h"

#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/T1OVCE.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/shows/flocktable1tables.h"

using namespace Qt::StringLiterals;

namespace koze {

const flock::shows::FlockTable1Profile &flockTable1Profile()
{
    // Built once, on the first call, then shared by reference, so no caller can change it.
    static const flock::shows::FlockTable1Profile profile = [] {
        flock::shows::FlockTable1Profile p;
        flock::shows::setFlockTable1Tables<Ovce, PJAG, HIDOVI, Sluzbe, T1OVCE>(p);
        p.name = u"IspisTabele11"_s;
        p.female = u"koza"_s;
        p.male = u"jarac"_s;
        p.older = u"dviska"_s;
        p.yearling = u"šilježe"_s;
        p.newborn = u"jare"_s;
        // The keys are the category words assigned above; moved before them, these pairs would get
        // empty keys.
        p.totals = {{p.female, u"Козе"_s}, {p.male, u"Јарчеви"_s}, {p.older, u"Движад"_s},
                    {p.yearling, u"Шиљежад"_s}, {p.newborn, u"Јарад"_s}};
        p.title = u"Списак грла коза на газдинству"_s;
        // Five categories in the order of the totals, then the row for all together.
        p.summaryRows = {u"Козе"_s, u"Јарчеви"_s, u"Движад (старости од 12 месеци до јарења)"_s,
                         u"Шиљежад (старости од 6-12 месеци)"_s, u"Јарад (старости 0-6 месеци)"_s, u"Укупно"_s};
        using C = flock::shows::FlockTable1Column;
        p.columns = {C::Line, C::Id, C::Tattoo, C::Category, C::Show, C::HerdBook};
        p.addressJoin = u" "_s;
        return p;
    }();
    return profile;
}

void registerTable1Procedures(ui::ProcedureRegistry &registry)
{
    // The goats window's query, when it handed one, narrows the goats listed.
    flock::shows::registerFlockTable1<VLASNICI, MESTA>(registry, u"IspisTabele11"_s, &flockTable1Profile,
                                                        true);
}

} // namespace koze
