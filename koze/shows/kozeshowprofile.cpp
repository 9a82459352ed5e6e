/*
 * Builds the goat settings for the shared flock show code: each profile starts from a template
 * instantiated with KozeShows and then has single columns and switches overridden. The record
 * profile takes its animal columns from the finished registry profile, so an override made there,
 * such as the form score, reaches both. Naming the summary work tables is separate and acts on a
 * session.
 */
#include "kozeshowprofile.h"
#include "showtraits_p.h"

#include "koze/dictionary/sessiontables.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/PODPOR_O.h"

#include "common/roles/rolemap.h"
#include "families/flock/shows/flockprofiles.h"
#include "families/flock/shows/flockshowfill.h"
#include "platform/data/session.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// The lactations as the records read a goat's milk: the latest year's last lactation.
flock::shows::ProductionColumns lactations()
{
    using common::column;
    using L = KPROIZ::F;
    // Initialised by position, so the order must follow the fields of ProductionColumns; the last
    // one is left empty.
    return {common::label(KPROIZ::def()), column(L::SH_VLASNIKA), column(L::TETOVIR), column(L::ID),
            column(L::GODINA),    column(L::RBLAKT),      column(L::MLEKA_KG),      {}};
}

} // namespace

flock::shows::RegistryShowProfile registryShowProfile()
{
    using common::column;
    flock::shows::RegistryShowProfile p = flock::shows::registryShowProfileOf<KozeShows>();
    p.rows.yearAsText = true;
    p.rows.number = column(SMOTRAGOO::F::RBSMOTRA);
    p.rows.formScore = column(SMOTRAGOO::F::OCENAOBLIK);
    p.rows.horns = column(SMOTRAGOO::F::ROGOVI);
    p.animals.formScore = column(Ovce::F::OCENAOBLIK);
    p.zeroWoolKept = false;
    p.laterShowKept = false;
    p.longNumbersCut = false;
    return p;
}

void nameShowSummaries(data::Session &session)
{
    nameWorkTable(session, names::SmotrarooName, u"#zzz_smotraroo"_s);
    nameWorkTable(session, names::SmotravlaName, u"#zzz_smotravla"_s);
}

flock::shows::FlockRecordProfile recordProfile()
{
    // Only the animals part is handed over; registry switches such as zeroWoolKept don't travel
    // with it.
    flock::shows::FlockRecordProfile p =
        flock::shows::recordProfileOf<KozeShows, PODPOR_O, HIDOVI>(registryShowProfile().animals);
    p.register_.formProduction = common::column(Ovce::F::MLEKAKG);
    p.production = lactations();
    // Replaces the whole fill, so makesUpProduction has to be cleared after this line or the
    // assignment would overwrite it.
    p.fill = flock::shows::flockShowDataFill();
    p.fill.makesUpProduction = false;
    p.writesProduction = false;
    p.supplementSkipsShown = false;
    // The two dam switches are independent and set opposite ways here; changing one leaves the
    // other as it is.
    p.rebuildDamByTattoo = false;
    p.formDamByTattoo = true;
    p.copiesHolding = false;
    p.rebuildFillsHoldingPlace = false;
    p.registerTextLeftAligned = true;
    p.registerNumbersTakeIdentifier = true;
    return p;
}

} // namespace koze
