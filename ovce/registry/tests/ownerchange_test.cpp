// Ovce's owner changes on every engine: one sheep moved twice takes the
// lambings it bore and its production along (its sired lambs and another
// ewe's stay), its history gets each new owner's name and stops at 120
// characters; a flock moves whole, its empty parent identifiers found under
// the first owner whatever the order of the tattoos; a blank, unknown or
// unchanged new owner moves nothing.

#include "sheeprows.h"

#include "common/registry/ownerchangewindow.h"
#include "common/registry/tests/ownerchangekeys.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/data/statement.h"
#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace ovce;

class OvceOwnerChange : public ovce_registry_test::SheepRowsTest
{
protected:
    void SetUp() override
    {
        RowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &owner : {u"0001"_s, u"0002"_s, u"0003"_s})
            ASSERT_TRUE(datatest::addOwner<VLASNICI>(*session, owner));
    }

    // The owner change window of `procedure`: the first owner (when it is entered) and the new one, OK.
    void change(const QString &procedure, const QString &first, const QString &second)
    {
        callWindow<common::OwnerChangeWindow>(procedure, RequestCode::None, [&](common::OwnerChangeWindow &w) {
            if (!w.currentOwner()->isReadOnly())
                w.currentOwner()->setText(first);
            w.newOwner()->setText(second);
            w.transfer();
        });
    }
    void changeOne(const QString &acs, const QString &to)
    {
        ASSERT_TRUE(windows->access<Ovce>().open());
        windows->record<Ovce>().ACS = acs;
        ASSERT_TRUE(windows->access<Ovce>().fetch(Ovce::Key::PO_ACS));
        change(u"MenjajVlasnika"_s, QString(), to);
    }
};

TEST_P(OvceOwnerChange, OneSheepTakesItsLambingsAndProductionAndItsHistoryStopsAt120)
{
    addAnimal(u"RS01"_s, u"E1"_s, u"0001"_s);
    addAnimal(u"RS02"_s, u"E2"_s, u"0001"_s, {}, [](Ovce &o) { o.PROMENEVLASNIKA = QString(110, u'x'); });
    addBirth([](PJAG &p) { p.TETOVIR_M = u"E1"_s; p.IDM = u"RS01"_s; });
    addBirth([](PJAG &p) { p.TETOVIR_M = u"E1"_s; p.IDM = u"RS99"_s; });
    addBirth([](PJAG &p) { p.TETOVIR_O = u"E1"_s; p.IDO = u"RS01"_s; });
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) {
        p.ACS = u"RS01"_s;
        p.TETOVIR = u"E1"_s;
        p.SH_VLASNIKA = u"0001"_s;
    }));

    changeOne(u"RS01"_s, u"0002"_s);
    changeOne(u"RS01"_s, u"0003"_s);
    changeOne(u"RS02"_s, u"0002"_s);
    EXPECT_EQ(shownMessages(), QStringList{});
    EXPECT_EQ(rows(u"SELECT ACS, SH_VLASNIKA, PROMENEVLASNIKA FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"RS01/0003/Vlasnik 0002,Vlasnik 0003,"_s, u"RS02/0002/"_s + QString(110, u'x') + u"Vlasnik 00"_s}));
    // The dam's lambing went with her twice; the sired lamb and the other ewe's stayed.
    EXPECT_EQ(rows(u"SELECT RECNO, SH_VLASNIKA FROM {PJAG} ORDER BY RECNO"_s),
              (QStringList{u"1/0003"_s, u"2/0001"_s, u"3/0001"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ}"_s), QStringList{u"0003"_s});
    // The flock window opens with the last sheep's old owner as its first.
    callWindow<common::OwnerChangeWindow>(u"PromenaVlasnika"_s, RequestCode::None, [](common::OwnerChangeWindow &w) {
        EXPECT_EQ(w.currentOwner()->text(), u"0001"_s);
        EXPECT_EQ(w.currentName()->text(), u"Vlasnik 0001"_s);
    });
}

TEST_P(OvceOwnerChange, FlockMovesWholeWithParentsFoundWhateverTheirOrder)
{
    addAnimal(u"RS10"_s, u"001"_s, u"0001"_s, {}, [](Ovce &o) { o.TETOVIR_M = u"900"_s; o.TETOVIR_O = u"100"_s; });
    addAnimal(u"RS11"_s, u"100"_s, u"0001"_s);
    addAnimal(u"RS12"_s, u"900"_s, u"0001"_s);
    addAnimal(u"RS13"_s, u"950"_s, u"0001"_s, {}, [](Ovce &o) { o.TETOVIR_M = u"900"_s; o.M_ID = u"RS77"_s; });
    addAnimal(u"RS14"_s, u"900"_s, u"0003"_s);   // the same tattoo under another owner
    addBirth([](PJAG &p) { p.TETOVIR = u"L1"_s; });
    addBirth([](PJAG &p) { p.TETOVIR = u"L2"_s; p.SH_VLASNIKA = u"0003"_s; });
    ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [](OPROIZ &p) { p.ACS = u"RS99"_s; p.SH_VLASNIKA = u"0001"_s; }));

    change(u"PromenaVlasnika"_s, u"0001"_s, u"0002"_s);
    EXPECT_EQ(shownMessages(), QStringList{});
    EXPECT_EQ(rows(u"SELECT ACS, SH_VLASNIKA, M_ID, O_ID, PROMENEVLASNIKA FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"RS10/0002/RS12/RS11/Vlasnik 0001,"_s, u"RS11/0002///Vlasnik 0001,"_s,
                           u"RS12/0002///Vlasnik 0001,"_s, u"RS13/0002/RS77//Vlasnik 0001,"_s, u"RS14/0003///"_s}));
    EXPECT_EQ(rows(u"SELECT RECNO, SH_VLASNIKA FROM {PJAG} ORDER BY RECNO"_s), (QStringList{u"1/0002"_s, u"2/0003"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ}"_s), QStringList{u"0002"_s});
}

TEST_P(OvceOwnerChange, BlankUnknownOrUnchangedOwnerMovesNothing)
{
    addAnimal(u"RS01"_s, u"E1"_s, u"0001"_s);
    for (const QString &to : {QString(), u"9999"_s, u"0001"_s}) {
        SCOPED_TRACE(to.toStdString());
        changeOne(u"RS01"_s, to);
        change(u"PromenaVlasnika"_s, u"0001"_s, to);
    }
    // An unknown code opens the picker first (none is registered here).
    QStringList refusals = shownMessages();
    refusals.removeIf([](const QString &m) { return m.startsWith(u"The Procedure IzborVlasnika2"_s); });
    EXPECT_EQ(refusals, (QStringList{u"Unesite šifru trenutnog i novog vlasnika!"_s, u"Unesite šifru trenutnog i novog vlasnika!"_s,
                                     u"Vlasnik sa šifrom 9999 ne postoji!"_s, u"Vlasnik sa šifrom 9999 ne postoji!"_s,
                                     u"Trenutni i novi vlasnik moraju biti različiti!"_s,
                                     u"Trenutni i novi vlasnik moraju biti različiti!"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, PROMENEVLASNIKA FROM {Ovce}"_s), QStringList{u"0001/"_s});
}

// Esc in the whole flock's window opened from the menu, the new owner
// typed, is Cancel: the window closes, nothing moves and nothing is asked.
TEST_P(OvceOwnerChange, EscClosesTheWholeFlocksWindowAsCancel)
{
    addAnimal(u"RS01"_s, u"E1"_s, u"0001"_s);
    const qsizetype before = messages->messages().size();
    EXPECT_TRUE(ownerchangetest::escClosesTheWholeFlocksWindow(*frame, u"0001"_s, u"0002"_s));
    EXPECT_EQ(messages->messages().size(), before);
    EXPECT_EQ(rows(u"SELECT ACS, SH_VLASNIKA FROM {Ovce}"_s), QStringList{u"RS01/0001"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOwnerChange, HB_ENGINES);

} // namespace
