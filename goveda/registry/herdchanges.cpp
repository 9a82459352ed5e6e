#include "herdchanges.h"

#include "families/cattle/registry/holdingfills.h"
#include "families/cattle/registry/kinshipfills.h"
#include "families/cattle/registry/takeoverfills.h"
#include "families/cattle/extracts/pedigreeprints.h"

#include "govedaanimalprofile.h"

#include "goveda/owners/govedaowners.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace goveda {

namespace {

common::TakeOverDeclaration cattleHandedOver()
{
    return cattle::takeOverDeclaration(dictionary(), animalProfile());
}

} // namespace

const common::TakeOverDeclaration &cattleTakeOver()
{
    static const common::TakeOverDeclaration declaration = cattleHandedOver();
    return declaration;
}

const common::HoldingTables &holdingTables()
{
    static const common::HoldingTables tables = cattle::holdingTables<VLASNICI, HIDOVI>();
    return tables;
}

common::KinshipMarks markCalvingKinship(data::Session &session)
{
    // Recomputed: a mark that a corrected calving no longer supports goes.
    return common::markKinship(session, animalProfile(), cattle::kinshipDeclaration<Promene, GRLA>(true));
}

data::Result writeMajorityBreeds(data::Session &session, int *rows)
{
    if (rows)
        *rows = 0;
    if (data::Result r = session.access<Promene>().open(); !r)
        return r;
    data::Statement st(session, QStringLiteral("UPDATE {Promene} SET RASA = GR1 WHERE DATUM_T > 0 AND GPR1 > :half"));
    st.bind(QStringLiteral("half"), 50.0);
    data::Result r = st.execInTransaction();
    if (r) {
        if (rows)
            *rows = st.rowsAffected();
        session.changed({&Promene::def(), data::Change::Changed, {}});
    }
    return r;
}

const common::OwnerProfile &herdMoveProfile()
{
    static const common::OwnerProfile profile = [] {
        common::OwnerProfile p = ownerProfile();
        p.staysWithOwner = GRLA::Field::FLAG_PROMENA;
        // The events (the calves of the calving register with them) move when asked.
        p.animalRows = {{&Promene::def(), Promene::Field::IDG, Promene::Field::SH_VLASNIKA, Promene::Field::SH_MESTA,
                         common::OwnerProfile::AnimalRows::OnRequest}};
        return p;
    }();
    return profile;
}

cattle::PedigreeOrderHead pedigreeOrderHead(const PEDN &order)
{
    return cattle::extracts::pedigreeOrderHeadOf(order);
}

} // namespace goveda
