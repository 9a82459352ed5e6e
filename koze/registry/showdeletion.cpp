// ObrisiSmotruVlasnika: a show year taken out of the eight show slots of an
// owner's goats (families/flock/shows/ownershowremoval.h).

#include "showdeletion.h"

#include "families/flock/shows/ownershowremoval.h"
#include "koze_dict/tables/Ovce.h"

using namespace Qt::StringLiterals;

namespace koze {

const flock::shows::FlockShowColumns &goatShowSlots()
{
    static const flock::shows::FlockShowColumns columns = [] {
        flock::shows::FlockShowColumns c;
        c.table = u"Ovce"_s;
        c.identifier = u"ACS"_s;
        c.owner = u"SH_VLASNIKA"_s;
        c.showNumber = u"RBNASMOTRI"_s;
        for (int slot = 1; slot <= 8; ++slot)
            c.classes << flock::shows::ClassSlotColumns{u"GOD%1"_s.arg(slot), u"KL%1"_s.arg(slot),
                                                         u"RBSMOTRA%1"_s.arg(slot), slot == 4 ? 2 : 3};
        return c;
    }();
    return columns;
}

void registerShowDeletionProcedures(ui::ProcedureRegistry &registry)
{
    // The goats' question carries the question icon.
    flock::shows::registerOwnersShowRemoval(registry, u"ObrisiSmotruVlasnika"_s, goatShowSlots(), &Ovce::def(),
                                            flock::shows::OwnerMatch::AnyCase, ui::MessageIcon::Question);
}

} // namespace koze
