/*
 * Prints the breeders list for the extracts by handing the flock's shared print a description of
 * Koze's tables. Registration passes the print function on, and that function combines the
 * caller's session and query with the one static description.
 */
#include "breedersforextracts.h"

#include "koze/dictionary/kozetables.h"

#include "families/flock/extracts/flockextractbreeders.h"

using namespace Qt::StringLiterals;

namespace koze::extracts {

namespace {

const flock::extracts::FlockExtractBreeders &breeders()
{
    using J = data::View::Join;
    static const flock::extracts::FlockExtractBreeders b{
        .species = u"KOZE"_s,
        .number = flock::extracts::FlockExtractBreeders::Number::OwnerCode,
        .countPicture = u"@n-7"_s,
        .join = [](data::View &v) {
            // Left outer joins keep an owner without a place or office on the list. The trailing 1
            // and 2 say which joined table the left key comes from: VLASNICI for the place, then
            // MESTA for the office, so the joins must stay in this order.
            v.join(VLASNICI::def(), J::LeftOuter, {{QSpisak::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
            v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
            v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, 2);
            v.orderByKey(QSpisak::Key::po_shvlasnika);
        }};
    return b;
}

} // namespace

std::unique_ptr<report::ViewReport> breedersForExtractsPrint(data::Session &session, const QString &query)
{
    return flock::extracts::flockExtractBreedersPrint<QSpisak, VLASNICI>(session, breeders(), query);
}

void registerBreedersForExtracts(ui::ProcedureRegistry &registry)
{
    flock::extracts::registerFlockExtractBreeders(registry, &breedersForExtractsPrint);
}

} // namespace koze::extracts
