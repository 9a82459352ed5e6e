#include "govedarequestprofile.h"

#include "families/cattle/requests/requestfills.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"

namespace goveda {

// The cattle request over Goveda's line table, whose columns beyond the named
// ones (the four linear scores) come from GRLA's same-named columns. The
// numbers given are taken over from the main organisation's answers
// (KRAVE_HBBROJ), which carry no organisation's number: the request's code,
// made of it, tells this organisation's rows.
common::requests::RequestProfile govedaRequestProfile(const data::Dialect &d)
{
    common::requests::RequestProfile p = cattle::requestProfile(d, ZAHTEVHBS::def(), GRLA::def());
    p.takeOverLines = QStringLiteral("KRAVE_HBBROJ");
    p.takeOverOrganisation.clear();
    return p;
}

} // namespace goveda
