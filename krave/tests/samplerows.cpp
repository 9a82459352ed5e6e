/*
 * Fills a new database by handing the shared cattle herd routine Krave's own table types, the
 * breed and three cows, two of owner 0001 and one of 0002. The routine writes through the small
 * inserter defined here.
 */
#include "samplerows.h"

#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIPERIODI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"

#include "families/cattle/tests/support/cattlesampleherd.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <functional>

namespace kravetest {

namespace {

// A row written through the session's table manager.
struct PlainInsert
{
    template<class R>
    static bool row(data::Session &session, const std::function<void(R &)> &fill)
    {
        data::TableAccess &a = session.access<R>();
        if (!a.open())
            return false;
        R &r = session.record<R>();
        // The record is the session's own, reached by reference, so it is cleared first; fields
        // that `fill` leaves alone would otherwise keep the values of the row before.
        r = R();
        fill(r);
        return bool(a.insert());
    }
};

} // namespace

bool addSampleRows(data::Session &s)
{
    using namespace krave;
    return cattletest::addSampleHerd<PlainInsert, MESTA, Asist, VLASNICI, Rase, BIKOVI, EIPERIODI, GRLA>(
        s, {.breed = "HF",
            .animals = {{.id = "RS100000001", .name = "Milka", .owner = "0001"},
                        {.id = "RS100000002", .name = "Cvetka", .owner = "0001"},
                        {.id = "RS100000003", .name = "Zlatka", .owner = "0002"}}});
}

} // namespace kravetest
