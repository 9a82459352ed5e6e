#pragma once
// An owner's deactivation and the culling of his animals, the fixture and
// the tests the two small-ruminant programs share, over the owners' fixture
// Base (flockownersfixture.h) and the program's traits P: its animal table
// (Animal), its animals (cullingAnimals: owner 0001's two still kept and one
// culled before, each with its identifier, owner and culling day) and what
// the animals' rows are after owner 0001 is deactivated with "Da" on day
// `today` (culledAfterDeactivation). Making an owner inactive asks
// "IZLUČENJE GRLA"; "Da" culls exactly his animals still kept with the day
// and "Prekid kontrole", "Ne" none; an owner inactive already is not asked;
// a culling the database refuses is told with "#A " and the owner stays
// saved and inactive.

#include "flockownersfixture.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace flockownerstest {

// An animal of the culling's fixture: its identifier, owner and culling day.
struct CullingAnimal
{
    const char *id, *owner;
    qint32 culled = 0;
};

template<class Base, class P>
class CullingCases : public Base
{
protected:
    using Animal = typename P::Animal;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        for (const CullingAnimal &a : P::cullingAnimals)
            ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
                o.ACS = QString::fromLatin1(a.id);
                o.SH_VLASNIKA = QString::fromLatin1(a.owner);
                o.DATUMIZL = a.culled;
                if (a.culled)
                    o.UZROK = u"Prodaja"_s;
            }));
    }

    // Owner `code` made inactive on his form, `answer` given to the question.
    void deactivate(const QString &code, int answer)
    {
        using namespace Qt::StringLiterals;
        using V = typename P::VLASNICI::Field;
        this->messages->setAnswer(answer);
        this->onOwner(code, [&](typename Base::Register &w) {
            this->withForm(w, u"change"_s, [&](ui::FormWindow &f) {
                f.field(V::NEAKTIVAN)->setEditValue(1);
                f.field(V::NEAKTIVAN)->commit();
                EXPECT_TRUE(f.pressOk());
            });
        });
    }

    QStringList animals() { return this->rows(QStringLiteral("SELECT ACS, DATUMIZL, UZROK FROM {Ovce} ORDER BY ACS")); }

    QStringList ownerInactive()
    {
        return this->rows(QStringLiteral("SELECT NEAKTIVAN FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"));
    }

    void deactivationCullsExactlyTheOwnersKeptAnimals()
    {
        using namespace Qt::StringLiterals;
        const QStringList before = animals();
        deactivate(u"0001"_s, 2);
        EXPECT_EQ(this->shown(), QStringList{u"IZLUČENJE GRLA: Izluči sva grla sa gazdinstva?"_s});
        EXPECT_EQ(animals(), before);
        this->exec(u"UPDATE {VLASNICI} SET NEAKTIVAN = 0 WHERE SH_VLASNIKA = '0001'"_s);

        deactivate(u"0001"_s, 1);
        EXPECT_EQ(animals(), P::culledAfterDeactivation(this->state->today()));
        EXPECT_EQ(ownerInactive(), QStringList{u"1"_s});

        const qsizetype asked = this->messages->messages().size();
        deactivate(u"0004"_s, 1);   // inactive already
        EXPECT_EQ(this->messages->messages().size(), asked);
    }

    void refusedCullingIsToldAndTheOwnerStaysSaved()
    {
        using namespace Qt::StringLiterals;
        const QStringList before = animals();
        this->refuseUpdates(u"Ovce"_s);
        deactivate(u"0001"_s, 1);
        const QStringList shown = this->shown();
        ASSERT_EQ(shown.size(), 2) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.at(1).startsWith(u"IZLUČENJE GRLA: Grla vlasnika 0001 nisu izlučena, a vlasnik je sačuvan kao "
                                           u"neaktivan. Da biste ih izlučili, sačuvajte vlasnika ponovo kao aktivnog, pa "
                                           u"ga opet označite kao neaktivnog i na pitanje odgovorite „Da“.\n"_s))
            << shown.at(1).toStdString();
        EXPECT_TRUE(shown.at(1).section(u'\n', 1).contains(u" #A "_s)) << shown.at(1).toStdString();
        EXPECT_TRUE(shown.at(1).contains(u"refused"_s)) << shown.at(1).toStdString();
        EXPECT_EQ(ownerInactive(), QStringList{u"1"_s});
        EXPECT_EQ(animals(), before);
    }
};

} // namespace flockownerstest

// The culling tests of the program whose owners' fixture is `Base` and traits
// `Traits`, as the suite `Suite`, on every engine.
#define FLOCK_OWNER_CULLING_TESTS(Suite, Base, Traits)                                                             \
    class Suite : public flockownerstest::CullingCases<Base, Traits>                                               \
    {                                                                                                              \
    };                                                                                                             \
    TEST_P(Suite, DeactivationCullsExactlyTheOwnersKeptAnimals) { deactivationCullsExactlyTheOwnersKeptAnimals(); } \
    TEST_P(Suite, RefusedCullingIsToldAndTheOwnerStaysSaved) { refusedCullingIsToldAndTheOwnerStaysSaved(); }       \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES)
