/*
 * Connects the shared request windows to Krave by handing them one struct of tables and static
 * hooks as a template argument. The windows reach the profile and the prints of this program
 * through those hooks, so no object of the struct is created here.
 */
#include "kraverequestwindows.h"

#include "kraverequestprints.h"
#include "kraverequestprofile.h"

#include "families/cattle/requests/requestfills.h"
#include "common/requests/requestwindows.h"
#include "krave_dict/tables/HBBROJ.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAHTEVHB.h"
#include "krave_dict/tables/ZAHTEVHBS.h"
#include "krave_dict/tables/ZAHTEVHBV.h"

namespace krave::herdbook {

namespace {

// Krave's tables and hooks for the request windows of common/requests.
struct KraveRequestTables
    : cattle::RequestRecords<ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ, VLASNICI, MESTA, Rase, Sluzbe>
{
    static common::requests::RequestProfile profile(const data::Dialect &dialect) { return requestProfile(dialect); }
    static common::requests::RequestWindowFields windowFields()
    {
        // The picture is the one value this program adds to the shared field set.
        return cattle::requestWindowFields(QStringLiteral("@s3"));
    }
    static void print(data::Session &session, common::requests::RequestPrint kind, const data::FilterExpression &query,
                      QWidget *caller)
    {
        // Keeps the hook's signature apart from printRequest, whose last parameter is the parent
        // widget; the calling window takes that role.
        printRequest(session, kind, query, caller);
    }
    static constexpr common::requests::OwnersTool ownersTool = common::requests::OwnersTool::RefreshLines;
};

} // namespace

void registerRequestWindows(ui::ProcedureRegistry &registry)
{
    common::requests::registerRequestWindows<KraveRequestTables>(registry);
}

} // namespace krave::herdbook
