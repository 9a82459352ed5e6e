// Koze's owner changes on every engine: a doe moved twice takes the kiddings
// she bore and her production along (another dam's with her tattoo stays), a
// buck's sired kids stay with his old owner, the history gets each new
// owner's name and stops at 120 characters; a herd moves whole with its culled
// goats and the first owner's name, its parents as they are; a blank, unknown
// or unchanged new owner moves nothing, nor does a change whose statement
// fails. The fixture and the tests alike in both small-ruminant programs are
// written once (families/flock/tests/registry/flockownerchangecases.h).

#include "goatrows.h"

#include "koze_dict/tables/OPROIZ.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/tests/registry/flockownerchangecases.h"

using namespace Qt::StringLiterals;

namespace {

using namespace koze;

struct OwnerChangeTraits : koze_registry_test::RegistryTraits
{
    // The pickers an unknown code opens: closed at once.
    static void ownerPickers(ui::ProcedureRegistry &registry)
    {
        for (const QString &picker : {u"IzborVlasnika1"_s, u"IzborVlasnika2"_s}) {
            registry.remove(picker);
            registry.add(picker, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                         [](const ui::ProcedureCall &) { return ui::ResponseCode::Cancelled; });
        }
    }
};

FLOCK_OWNER_CHANGE_TESTS(KozeOwnerChange, OwnerChangeTraits);

// The second goat a buck whose sired kid stays with his old owner.
TEST_P(KozeOwnerChange, OneGoatTakesItsKiddingsAndProductionAndItsHistoryStopsAt120)
{
    oneAnimalTakesItsBirthsAndProductionAndItsHistoryStopsAt120(
        u"M"_s, [&] { addBirth([](PJAG &p) { p.TETOVIR_O = u"E2"_s; p.IDO = u"RS02"_s; }); },
        {u"1/0003"_s, u"2/0001"_s, u"3/0001"_s, u"4/0001"_s});
}

TEST_P(KozeOwnerChange, HerdMovesWholeWithCulledGoatsAndParentsAsTheyAre)
{
    wholeFlockMoves({.sireSex = u"M"_s,
                     .sireRow = [](Ovce &o) { o.DATUMIZL = 500; },
                     .animals = {u"RS10/0002///Vlasnik 0001,"_s, u"RS11/0002///Vlasnik 0001,"_s,
                                 u"RS12/0002///Vlasnik 0001,"_s, u"RS14/0003///"_s}});
}

TEST_P(KozeOwnerChange, AFailingStatementLeavesEveryRowAsItWas)
{
    addAnimal(u"RS01"_s, u"E1"_s, u"0001"_s);
    addBirth([](PJAG &p) { p.TETOVIR_M = u"E1"_s; p.IDM = u"RS01"_s; });
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) {
        p.ACS = u"RS01"_s;
        p.TETOVIR = u"E1"_s;
        p.SH_VLASNIKA = u"0001"_s;
    }));
    failOn(u"OPROIZ"_s, u"UPDATE"_s);   // the production rows' statement fails
    changeOne(u"RS01"_s, u"0002"_s);
    change(u"PromenaVlasnika"_s, u"0001"_s, u"0002"_s);
    EXPECT_EQ(shownMessages().size(), 2);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, PROMENEVLASNIKA FROM {Ovce}"_s), QStringList{u"0001/"_s});
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {PJAG}"_s), QStringList{u"0001"_s});
}

// One goat's change shows its owner read-only with no picker beside: the
// owner's name keeps its distance from the code, so that the frame drawn
// round the focused code never covers the name's first letters.
TEST_P(KozeOwnerChange, TheOwnersNameStandsClearOfTheFramedCode)
{
    addAnimal(u"RS01"_s, u"E1"_s, u"0001"_s);
    ASSERT_TRUE(windows->access<Ovce>().open());
    windows->record<Ovce>().ACS = u"RS01"_s;
    ASSERT_TRUE(windows->access<Ovce>().fetch(Ovce::Key::PO_ACS));
    callWindow<common::OwnerChangeWindow>(u"MenjajVlasnika"_s, ui::RequestCode::None, [](common::OwnerChangeWindow &w) {
        w.window()->show();
        EXPECT_EQ(w.currentName()->text(), u"Vlasnik 0001"_s);
        const QRect code = w.currentOwner()->geometry();
        const QRect name = w.currentName()->geometry();
        EXPECT_GE(name.left() - code.right(), 8) << code.right() << " " << name.left();
    });
}

} // namespace
