// The breed lists over the small flock's own tables, on every engine, through
// the flock's map alone: its breeds with the central numbers they link to,
// the central list by number, the culling reasons without "no reason"; and a
// map that leaves a role empty registers no list.

#include "families/cattle/codelists/breedlists.h"

#include "common/smallherd/support/listedrows.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/CDL_RASEC.h"
#include "smallherd_dict/tables/CDL_RAZLOZI.h"
#include "smallherd_dict/tables/Rase.h"

using namespace Qt::StringLiterals;

namespace {

using namespace smallherd;
using Tables = cattle::BreedListTables<Rase, CDL_RASEC, CDL_RAZLOZI>;

// Returns a complete map by value, so a test may empty one role of its copy without affecting
// another. IDRASE of a breed holds the BROJ of a CDL_RASEC row, which is the link the breeds list
// shows.
Tables flockBreedTables()
{
    Tables t;
    t.breedsKey = Rase::Key::PO_RASI;
    t.breed = Rase::F::RASA;
    t.centralId = Rase::F::IDRASE;
    // The number is copied whatever it is, so choosing a row numbered 0 would write 0 over the
    // breed's link.
    t.takeCentral = [](Rase &row, const CDL_RASEC &chosen) { row.IDRASE = chosen.BROJ; };
    t.centralKey = CDL_RASEC::Key::PO_BROJU;
    t.centralCode = CDL_RASEC::F::BROJ;
    t.centralName = CDL_RASEC::F::OPIS;
    t.reasonsKey = CDL_RAZLOZI::Key::PO_KODU;
    t.reasonCode = CDL_RAZLOZI::F::KOD;
    t.reasonName = CDL_RAZLOZI::F::TEKST;
    t.reasonsFilter = u"CDLZ:KOD <> 0"_s;
    return t;
}

// Gives both tests the same rows, inserted out of key order, so that the order expected of a list
// has to come from the list's own key.
class SmallFlockBreedLists : public datatest::DatabaseTest
{
protected:
    SmallFlockBreedLists() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Without a session there is nothing to insert into, and the dereferences below need one.
        if (!session)
            return;
        // MIS carries 0 and has no central row, yet it must still be listed, as "0|MIS".
        for (const auto &[breed, central] : {std::pair{u"PRAMENKA"_s, 7}, std::pair{u"AVASI"_s, 3}, std::pair{u"MIS"_s, 0}})
            datatest::insertRow<Rase>(*session, [&](Rase &r) {
                r.RASA = breed;
                r.IDRASE = qint16(central);
            });
        for (const auto &[number, name] : {std::pair{7, u"Pramenka"_s}, std::pair{3, u"Avasi"_s}})
            datatest::insertRow<CDL_RASEC>(*session, [&](CDL_RASEC &c) {
                c.BROJ = qint16(number);
                c.OPIS = name;
            });
        // Code 0 is there for the reasons filter to drop: 0, 2, 1 go in, and only 1 and 2, in that
        // order, are expected back.
        for (const auto &[code, reason] : {std::pair{0, u"bez razloga"_s}, std::pair{2, u"starost"_s}, std::pair{1, u"bolest"_s}})
            datatest::insertRow<CDL_RAZLOZI>(*session, [&](CDL_RAZLOZI &z) {
                z.KOD = quint8(code);
                z.TEKST = reason;
            });
    }

    QStringList listed(const ui::CodeListSpec &list) { return smallherd::testing::listedRows(*session, list.listDeclaration()); }
};

TEST_P(SmallFlockBreedLists, ListTheFlocksBreedsCentralBreedsAndReasons)
{
    const auto lists = cattle::breedLists(flockBreedTables(), {.centralTitle = u"RASE OVACA"_s});
    // The central number before the breed, by breed.
    EXPECT_EQ(listed(lists.breeds), (QStringList{u"3|AVASI"_s, u"0|MIS"_s, u"7|PRAMENKA"_s}));
    EXPECT_EQ(listed(lists.central), (QStringList{u"3|Avasi"_s, u"7|Pramenka"_s}));
    EXPECT_EQ(lists.central.list.title, u"RASE OVACA"_s);
    EXPECT_EQ(listed(lists.reasons), (QStringList{u"1|bolest"_s, u"2|starost"_s}));
}

TEST_P(SmallFlockBreedLists, AMapWithAnEmptyRoleRegistersNoList)
{
    // Each role is emptied in the way its type allows: a reset, a null function, -1 for a key, a
    // cleared string. The role text must equal what unfilledRole returns.
    const struct { const char *role; std::function<void(Tables &)> clear; } cases[] = {
        {"breed", [](Tables &t) { t.breed.reset(); }},
        {"takeCentral", [](Tables &t) { t.takeCentral = nullptr; }},
        {"centralKey", [](Tables &t) { t.centralKey = -1; }},
        {"reasonsFilter", [](Tables &t) { t.reasonsFilter.clear(); }},
    };
    for (const auto &c : cases) {
        // A fresh map for each case leaves just one role empty, so the name reported can only be
        // that role's.
        Tables t = flockBreedTables();
        c.clear(t);
        EXPECT_EQ(cattle::unfilledRole(t), QString::fromLatin1(c.role));
        ui::ProcedureRegistry registry;
        cattle::registerBreedLists(registry, t, {});
        EXPECT_TRUE(registry.names().isEmpty()) << c.role;
    }
    // The counterpart of the loop: the untouched map does register its lists, so the empty
    // registries above are due to the cleared role.
    ui::ProcedureRegistry registry;
    cattle::registerBreedLists(registry, flockBreedTables(), {});
    EXPECT_TRUE(registry.names().contains(u"BrowseRase"_s) && registry.names().contains(u"BrowseRaseGOO"_s)
                && registry.names().contains(u"UpdateRIZL"_s));
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockBreedLists, HB_ENGINES);

} // namespace
