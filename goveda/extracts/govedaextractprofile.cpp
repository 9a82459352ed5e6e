#include "govedaextractprofile.h"

#include "families/cattle/extracts/extractfills.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/ZZIZVOD.h"

namespace goveda::extracts {

namespace {

using common::extracts::columnOf;
using common::extracts::labelOf;

// The cattle layout's map; Goveda sends the sex and selects by herd kind, names a calving's
// sire, takes a bull's natural matings, and its 300 extract's table keeps the sex.
common::extracts::ExtractProfile cattle()
{
    common::extracts::ExtractProfile p = cattle::extractProfile();
    p.animals.sex = columnOf(GRLA::def(), GRLA::Field::POL);
    p.animals.herdKind = columnOf(GRLA::def(), GRLA::Field::VRSTA);
    p.animals.idPicture = QStringLiteral("@s14");   // the identifier whole on the orders' lists
    p.animals.yearPicture = QStringLiteral("@n04b"); // a year of 0 left blank there
    p.calvings.sire = columnOf(Promene::def(), Promene::Field::ID_BIKA);
    // A bull's natural matings are the rows that name him.
    p.matings = {.table = labelOf(PRIPUST::def()), .animal = columnOf(PRIPUST::def(), PRIPUST::Field::IDG),
                 .day = columnOf(PRIPUST::def(), PRIPUST::Field::DATUM)};
    p.work300.sex = columnOf(ZZIZVOD::def(), ZZIZVOD::Field::POL);
    p.male = QStringLiteral("M");
    return p;
}

} // namespace

const common::extracts::ExtractProfile &extractProfile()
{
    static const common::extracts::ExtractProfile profile = cattle();
    return profile;
}

} // namespace goveda::extracts
