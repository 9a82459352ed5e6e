#pragma once
// The owner changes on every engine, the fixture and the tests the two
// small-ruminant programs share, written once over the program's register
// traits P (flockregisterfixture.h) with its owners and production tables
// (Owner, OPROIZ) and the owner pickers an unknown code opens in the test
// (ownerPickers()): one animal moved twice takes the births it bore and its
// production along and its history stops at 120 characters; a blank,
// unknown or unchanged new owner moves nothing; Esc in the whole flock's
// window is Cancel; the whole flock moves with what the program adds to it
// (WholeFlockMove).

#include "flockregisterfixture.h"

#include "common/registry/ownerchangewindow.h"
#include "common/registry/tests/ownerchangekeys.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace flockregistrytest {

template<class P>
class OwnerChangeCases : public RowsFixture<P>
{
protected:
    using Base = RowsFixture<P>;
    using Animal = typename P::Animal;
    using Birth = typename P::Birth;
    using OPROIZ = typename P::OPROIZ;
    using Base::addAnimal;
    using Base::addBirth;
    using Base::rows;
    using Base::shownMessages;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        for (const QString &owner : {u"0001"_s, u"0002"_s, u"0003"_s})
            ASSERT_TRUE(datatest::addOwner<typename P::Owner>(*this->session, owner));
        P::ownerPickers(this->registry);
    }

    // The owner change window of `procedure`: the first owner (when it is entered) and the new one, OK.
    void change(const QString &procedure, const QString &first, const QString &second)
    {
        this->template callWindow<common::OwnerChangeWindow>(procedure, ui::RequestCode::None,
                                                             [&](common::OwnerChangeWindow &w) {
                                                                 if (!w.currentOwner()->isReadOnly())
                                                                     w.currentOwner()->setText(first);
                                                                 w.newOwner()->setText(second);
                                                                 w.transfer();
                                                             });
    }
    void changeOne(const QString &acs, const QString &to)
    {
        ASSERT_TRUE(this->windows->template access<Animal>().open());
        this->windows->template record<Animal>().ACS = acs;
        ASSERT_TRUE(this->windows->template access<Animal>().fetch(Animal::Key::PO_ACS));
        change(QStringLiteral("MenjajVlasnika"), QString(), to);
    }

public:
    // RS01 (E1) moved to 0002 and then 0003, RS02 (E2, of sex `secondSex`,
    // its history 110 characters long) to 0002: the history gets each new
    // owner's name and stops at 120; RS01's birth as a dam and her production
    // go with her, her sired birth and another dam's with her tattoo stay,
    // with the birth rows `moreBirths` adds: the owners of the birth rows are
    // `births`. The whole flock's window then opens with the last animal's
    // old owner as its first.
    void oneAnimalTakesItsBirthsAndProductionAndItsHistoryStopsAt120(const QString &secondSex,
                                                                      const std::function<void()> &moreBirths,
                                                                      const QStringList &births)
    {
        using namespace Qt::StringLiterals;
        addAnimal(u"RS01"_s, u"E1"_s, u"0001"_s);
        addAnimal(u"RS02"_s, u"E2"_s, u"0001"_s, secondSex, [](Animal &o) { o.PROMENEVLASNIKA = QString(110, u'x'); });
        addBirth([](Birth &p) { p.TETOVIR_M = u"E1"_s; p.IDM = u"RS01"_s; });
        addBirth([](Birth &p) { p.TETOVIR_M = u"E1"_s; p.IDM = u"RS99"_s; });
        addBirth([](Birth &p) { p.TETOVIR_O = u"E1"_s; p.IDO = u"RS01"_s; });
        if (moreBirths)
            moreBirths();
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(*this->session, [](OPROIZ &p) {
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
        EXPECT_EQ(rows(u"SELECT RECNO, SH_VLASNIKA FROM {PJAG} ORDER BY RECNO"_s), births);
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ}"_s), QStringList{u"0003"_s});
        this->template callWindow<common::OwnerChangeWindow>(u"PromenaVlasnika"_s, ui::RequestCode::None,
                                                             [](common::OwnerChangeWindow &w) {
                                                                 EXPECT_EQ(w.currentOwner()->text(), u"0001"_s);
                                                                 EXPECT_EQ(w.currentName()->text(), u"Vlasnik 0001"_s);
                                                             });
    }

    // What a program's whole flock holds beside the shared animals: its sire's
    // sex and row (sireSex, sireRow), its own animals after the dam (addOwn),
    // and the register's rows it expects after the move, by identifier.
    struct WholeFlockMove
    {
        QString sireSex{};
        std::function<void(Animal &)> sireRow{};
        std::function<void()> addOwn{};
        QStringList animals{};
    };

    // The whole flock of 0001 moves to 0002 with the births and production it
    // holds, each animal's history naming the old owner; an animal of the same
    // tattoo under another owner, and its births, stay; nothing is asked.
    void wholeFlockMoves(const WholeFlockMove &c)
    {
        using namespace Qt::StringLiterals;
        addAnimal(u"RS10"_s, u"001"_s, u"0001"_s, {}, [](Animal &o) {
            o.TETOVIR_M = u"900"_s;
            o.TETOVIR_O = u"100"_s;
        });
        addAnimal(u"RS11"_s, u"100"_s, u"0001"_s, c.sireSex, c.sireRow);
        addAnimal(u"RS12"_s, u"900"_s, u"0001"_s);
        if (c.addOwn)
            c.addOwn();
        addAnimal(u"RS14"_s, u"900"_s, u"0003"_s);   // the same tattoo under another owner
        addBirth([](Birth &p) { p.TETOVIR = u"L1"_s; });
        addBirth([](Birth &p) {
            p.TETOVIR = u"L2"_s;
            p.SH_VLASNIKA = u"0003"_s;
        });
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(*this->session, [](OPROIZ &p) {
            p.ACS = u"RS99"_s;
            p.SH_VLASNIKA = u"0001"_s;
        }));

        change(u"PromenaVlasnika"_s, u"0001"_s, u"0002"_s);
        EXPECT_EQ(shownMessages(), QStringList{});
        EXPECT_EQ(rows(u"SELECT ACS, SH_VLASNIKA, M_ID, O_ID, PROMENEVLASNIKA FROM {Ovce} ORDER BY ACS"_s), c.animals);
        EXPECT_EQ(rows(u"SELECT RECNO, SH_VLASNIKA FROM {PJAG} ORDER BY RECNO"_s), (QStringList{u"1/0002"_s, u"2/0003"_s}));
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ}"_s), QStringList{u"0002"_s});
    }

    void blankUnknownOrUnchangedOwnerMovesNothing()
    {
        using namespace Qt::StringLiterals;
        addAnimal(u"RS01"_s, u"E1"_s, u"0001"_s);
        for (const QString &to : {QString(), u"9999"_s, u"0001"_s}) {
            SCOPED_TRACE(to.toStdString());
            changeOne(u"RS01"_s, to);
            change(u"PromenaVlasnika"_s, u"0001"_s, to);
        }
        // An unknown code opens the picker first (where the test registers none, its placeholder).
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
    void escClosesTheWholeFlocksWindowAsCancel()
    {
        using namespace Qt::StringLiterals;
        addAnimal(u"RS01"_s, u"E1"_s, u"0001"_s);
        const qsizetype before = this->messages->messages().size();
        EXPECT_TRUE(ownerchangetest::escClosesTheWholeFlocksWindow(*this->frame, u"0001"_s, u"0002"_s));
        EXPECT_EQ(this->messages->messages().size(), before);
        EXPECT_EQ(rows(u"SELECT ACS, SH_VLASNIKA FROM {Ovce}"_s), QStringList{u"RS01/0001"_s});
    }
};

} // namespace flockregistrytest

// The owner change's tests of the program whose traits are `Traits`, as the
// suite `Suite`, on every engine; the program adds its own to the suite after it.
#define FLOCK_OWNER_CHANGE_TESTS(Suite, Traits)                                                                       \
    class Suite : public flockregistrytest::OwnerChangeCases<Traits>                                                  \
    {                                                                                                                 \
    };                                                                                                                \
    TEST_P(Suite, BlankUnknownOrUnchangedOwnerMovesNothing) { blankUnknownOrUnchangedOwnerMovesNothing(); }           \
    TEST_P(Suite, EscClosesTheWholeFlocksWindowAsCancel) { escClosesTheWholeFlocksWindowAsCancel(); }                 \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES)
