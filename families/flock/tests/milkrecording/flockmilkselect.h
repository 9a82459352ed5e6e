#pragma once
// The lactation windows' tests of a flock program start from a lactation and
// its animal in the windows' buffers, as the lactations' list leaves them.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

namespace flockmilktest {

// Loads lactation `number` of `acs` in `year` (Lactation, the program's
// KPROIZ) and the animal `acs` (Animal) into the session's buffers.
template<class Lactation, class Animal>
void selectLactation(data::Session &session, const char *acs, int year, int number)
{
    Lactation &l = session.record<Lactation>();
    l = Lactation();
    l.ID = QString::fromLatin1(acs);
    l.GODINA = qint16(year);
    l.RBLAKT = qint16(number);
    ASSERT_TRUE(session.access<Lactation>().open());
    ASSERT_TRUE(session.access<Lactation>().fetch(Lactation::Key::PO_ID));
    Animal &o = session.record<Animal>();
    o = Animal();
    o.ACS = QString::fromLatin1(acs);
    ASSERT_TRUE(session.access<Animal>().open());
    ASSERT_TRUE(session.access<Animal>().fetch(Animal::Key::PO_ACS));
}

} // namespace flockmilktest
