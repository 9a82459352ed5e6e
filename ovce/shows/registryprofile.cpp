/*
 * Builds the sheep's profile for the central registry's shows and names the session's two summary
 * tables. The profile starts from what the flock's template derives from OvceShows and is then
 * completed field by field, so the assignments must follow that call.
 */
#include "registryprofile.h"
#include "showtraits_p.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/OPROIZ.h"

#include "common/roles/rolemap.h"
#include "families/flock/shows/flockprofiles.h"
#include "platform/data/session.h"

using namespace Qt::StringLiterals;

namespace ovce {

flock::shows::RegistryShowProfile registryShowProfile()
{
    using common::column;
    flock::shows::RegistryShowProfile p = flock::shows::registryShowProfileOf<OvceShows>();
    p.rows.number = column(SMOTRAGOO::F::RBSMOTRA_INT);
    // Filled by position, so the columns must keep this order; the inner list holds the measured
    // values.
    p.production = {common::label(OPROIZ::def()), column(OPROIZ::F::SH_VLASNIKA), column(OPROIZ::F::TETOVIR),
                    column(OPROIZ::F::ACS), column(OPROIZ::F::GODINA), column(OPROIZ::F::DATUM),
                    column(OPROIZ::F::SVEGA),
                    {column(OPROIZ::F::POSTRIGE), column(OPROIZ::F::RUNSKE), column(OPROIZ::F::OPRANE),
                     column(OPROIZ::F::FINOCA), column(OPROIZ::F::DUZINA), column(OPROIZ::F::DUZINA_LAK),
                     column(OPROIZ::F::MLEKA_KG), column(OPROIZ::F::MM_PROC), column(OPROIZ::F::PROT_PROC)}};
    // Counted back from the show, so the latest day has the smaller number.
    p.shearingLatest = 10;
    p.shearingEarliest = 20;
    p.wool = {.minimumAge = 330,
              .youngAge = 730,
              .maleSex = u"M"_s,
              .youngMale = {4, 5},
              .oldMale = {5, 7},
              .youngOther = {2, 3},
              .oldOther = {3, 4}};
    return p;
}

// The sheep register's office list calls this before it opens or empties the two tables.
void nameShowSummaries(data::Session &session)
{
    session.setName(names::SmotrarooName, u"#zzz_smotraroo"_s);
    session.setName(names::SmotravlaName, u"#zzz_smotravla"_s);
}

} // namespace ovce
